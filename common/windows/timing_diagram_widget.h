// SPDX-License-Identifier: MIT
#pragma once
// The timing diagram on the screen: the drawing of timing_diagram.h at the program's zoom,
// sharp on any screen (drawn as vectors at the screen's pixel ratio). The keyboard walks its
// cells with the arrow keys (Home and End: the first and last clock), and a screen reader
// meets it as a table (timing_accessible.cpp): a row per signal with the signal's name as
// its header, a column per clock with the clock's number as its header, and the symbol of
// each signal at each clock in its cell.

#include <QString>
#include <QWidget>

#include "common/model/timing.h"
#include "common/windows/timing_diagram.h"

namespace platform {

class TimingDiagramWidget : public QWidget {
    Q_OBJECT
  public:
    explicit TimingDiagramWidget(QWidget* parent = nullptr);

    // Shows the table; the cell the keyboard is on stays where it was as far as the table
    // has it (at a new clock the keyboard follows the newest clock).
    void set_table(timing::Table table);
    const timing::Table& table() const { return table_; }
    const DiagramLayout& layout() const { return layout_; }

    // The text written where the columns go while no clock is done.
    void set_note(const QString& note);

    // The cell the keyboard is on: row 0.., clock 1..; -1 while the table has none.
    int current_row() const { return row_; }
    int current_clock() const { return clock_; }
    void set_current(int row, int clock);

    QSize sizeHint() const override;

  signals:
    void current_changed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void lay_out();

    timing::Table table_;
    DiagramLayout layout_;
    QString note_;
    int row_ = -1;
    int clock_ = -1;
};

// What a screen reader is told when the table or the keyboard's cell changes (in
// timing_accessible.cpp, beside the table's accessible objects).
void install_timing_accessibility();
void notify_table_changed(TimingDiagramWidget* diagram, bool shape_changed);
void notify_current_changed(TimingDiagramWidget* diagram);

}  // namespace platform
