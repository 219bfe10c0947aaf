// SPDX-License-Identifier: MIT
#pragma once
// The drawing of a run's timing diagram (common/model/timing.h), one drawing for the
// window, the files it is saved as, the printed page and the lab protocol: the signals'
// names at the left, the clocks numbered along the top, and for every signal a trace that
// is high where it carries 1 and low where it carries 0, its symbol written in every clock,
// and a dashed middle line where it carries no symbol. Everything is drawn as vectors on
// whole pixels of the zoom it is drawn at, so that it is sharp at any zoom and on any
// screen's pixel ratio.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include "common/model/timing.h"

class QPainter;

namespace platform {

// Where everything of a diagram goes, in pixels of the zoom it is laid out for.
class DiagramLayout {
  public:
    // The layout of `table` at `zoom` (1.0 is 100 %); `titled`: the table's title above.
    DiagramLayout(const timing::Table& table, double zoom, bool titled = false);

    double zoom() const { return zoom_; }
    // The whole drawing.
    QSize size() const { return size_; }
    // The clock numbers, the label of row `row` (0-based) and its trace band.
    QRect header() const;
    QRect label(int row) const;
    QRect band(int row) const;
    // Row `row` at clock `clock` (1-based): its trace band in that clock's column.
    QRect cell(int row, int clock) const;
    // The clock's column over the header and all rows.
    QRect column(int clock) const;
    int rows() const { return rows_; }
    int clocks() const { return clocks_; }
    // The row and clock at a point; -1 where there is none.
    int row_at(int y) const;
    int clock_at(int x) const;

  private:
    int px(int at_100) const;
    int row_top(int row) const;

    double zoom_;
    bool titled_;
    int rows_ = 0;
    int clocks_ = 0;
    int label_width_ = 0;
    std::vector<int> tops_;  // the top of each row's band
    QSize size_;
};

// Draws the diagram with its top left at (0, 0) of the painter; `titled` puts the table's
// title above it (the files and the printed page carry it, the window has it as its title).
// `note` is written where the columns go while no clock is done.
void paint_diagram(QPainter& painter, const timing::Table& table, const DiagramLayout& layout,
                   const QString& note = {});

// The diagram with its title as a PNG file's bytes, at 100 % with `pixel_ratio` pixels to a
// pixel of the drawing (2: twice as many pixels each way, for print and high-density
// screens). The protocol's page takes these bytes.
QByteArray timing_png(const timing::Table& table, double pixel_ratio = 2.0);

// The diagram with its title as an SVG file's bytes (vectors and text).
QByteArray timing_svg(const timing::Table& table);

}  // namespace platform
