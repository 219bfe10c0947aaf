// SPDX-License-Identifier: MIT
#include "common/windows/timing_diagram.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/platform/fonts.h"
#include "common/platform/translations.h"
#include "common/platform/zoom.h"

namespace platform {

namespace {

// The measures of a diagram at 100 %, in pixels.
constexpr int margin = 8;
constexpr int title_height = 26;
constexpr int header_height = 20;
constexpr int row_height = 26;
constexpr int group_gap = 8;
constexpr int column_width = 30;
// Added to the widest name, so that the text ends short of the first column.
constexpr int label_padding = 14;
constexpr int minimum_label_width = 48;
// The trace inside a row's band: high for 1, low for 0, the middle for no symbol.
constexpr int high_offset = 6;
// Measured downwards from the band's top, so the low trace has the larger offset; the 14 pixels
// between the two hold the symbol.
constexpr int low_offset = 20;
// Halfway between the high and low traces, and also half of row_height.
constexpr int middle_offset = 13;
constexpr int trace_width = 2;

constexpr int label_font = 12;
constexpr int header_font = 11;
constexpr int symbol_font = 10;
constexpr int title_font = 13;

// Layout and painting both take their fonts from here, so the widths measured are those of the
// text drawn.
QFont font_at(int pixels, double zoom, bool bold = false) {
    return zoomed_font(sans_serif_font(pixels, bold), zoom);
}

// The colour of a row's trace and of the band under a 1: the circuit's signals in blue,
// its keys in purple, e in red, what enters and leaves in green. The value is always told
// by the trace's height and the symbol written in it as well, never by colour alone.
struct Colours {
    QColor trace;
    QColor high_fill;
};

Colours colours_of(timing::RowKind kind) {
    switch (kind) {
        case timing::RowKind::input:
        case timing::RowKind::output:
            return {QColor(0x0e, 0x6b, 0x1f), QColor(0xd9, 0xf2, 0xdc)};
        case timing::RowKind::key:
            return {QColor(0x7b, 0x1f, 0x7b), QColor(0xf3, 0xde, 0xf3)};
        case timing::RowKind::signal:
            return {QColor(0xa8, 0x10, 0x10), QColor(0xfb, 0xdc, 0xdc)};
        case timing::RowKind::cell:
            // Cells leave the switch for the blue pair below, which also serves a kind not listed.
            break;
    }
    return {QColor(0x0b, 0x3d, 0x91), QColor(0xdb, 0xe6, 0xfb)};
}

const QColor grid_colour(0xd4, 0xd4, 0xd4);
const QColor separator_colour(0x9a, 0x9a, 0x9a);
const QColor empty_colour(0x8c, 0x8c, 0x8c);
const QColor text_colour(0x10, 0x10, 0x10);

// Clocks count from 1. A clock past the stored values reads as empty, and so does clock 0, whose
// index wraps to the largest size_t.
cell value_at(const timing::Row& row, int clock) {
    const auto i = static_cast<std::size_t>(clock - 1);
    return i < row.values.size() ? row.values[i] : empty_cell;
}

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Fixes the label width, the top of each row and the total size once; the other methods derive
// their rectangles from these. A zoom that is not positive falls back to 1.0 and a negative clock
// count to 0.
DiagramLayout::DiagramLayout(const timing::Table& table, double zoom, bool titled)
    : zoom_(zoom > 0 ? zoom : 1.0),
      titled_(titled),
      rows_(static_cast<int>(table.rows.size())),
      clocks_(std::max(0, table.clocks)) {
    const QFontMetrics labels(font_at(label_font, zoom_));
    int widest = 0;
    for (const timing::Row& row : table.rows)
        widest = std::max(widest, labels.horizontalAdvance(text_of(row.name)));
    // The heading of the clock numbers stands in the label column too, so it also counts towards
    // the width.
    widest = std::max(widest, QFontMetrics(font_at(header_font, zoom_))
                                  .horizontalAdvance(model_text(timing::clock_heading)));
    label_width_ = std::max(px(minimum_label_width), widest + px(label_padding));
    // At 100 % without a title the first row starts at 8 + 20 = 28, the next at 54, or at 62 if it
    // opens a new group.
    int y = px(margin) + (titled_ ? px(title_height) : 0) + px(header_height);
    for (int r = 0; r < rows_; ++r) {
        if (r > 0 && table.rows[static_cast<std::size_t>(r)].group !=
                         table.rows[static_cast<std::size_t>(r - 1)].group)
            y += px(group_gap);
        tops_.push_back(y);
        y += px(row_height);
    }
    int width = px(margin) + label_width_ + clocks_ * px(column_width) + px(margin);
    if (titled_) {
        const QFontMetrics title(font_at(title_font, zoom_, true));
        // Few clocks can leave the columns narrower than the title; the drawing is then widened to
        // keep the title whole.
        width = std::max(width, 2 * px(margin) + title.horizontalAdvance(text_of(table.title)));
    }
    size_ = QSize(width, y + px(margin));
}

// Each measure is rounded by itself and then multiplied, which keeps the columns equally wide: at
// zoom 1.25 a column is 38 pixels (37.5 rounded) and 8 columns take 304, not 300.
int DiagramLayout::px(int at_100) const {
    return static_cast<int>(std::lround(at_100 * zoom_));
}

int DiagramLayout::row_top(int row) const {
    // at() throws for a row outside the table, so label(), band() and cell() need a valid row.
    return tops_.at(static_cast<std::size_t>(row));
}

QRect DiagramLayout::header() const {
    const int top = px(margin) + (titled_ ? px(title_height) : 0);
    // Covers the clock columns only; the space left of it belongs to the labels.
    return {px(margin) + label_width_, top, clocks_ * px(column_width), px(header_height)};
}

QRect DiagramLayout::label(int row) const {
    return {px(margin), row_top(row), label_width_, px(row_height)};
}

QRect DiagramLayout::band(int row) const {
    return {px(margin) + label_width_, row_top(row), clocks_ * px(column_width), px(row_height)};
}

QRect DiagramLayout::cell(int row, int clock) const {
    return {px(margin) + label_width_ + (clock - 1) * px(column_width), row_top(row),
            px(column_width), px(row_height)};
}

QRect DiagramLayout::column(int clock) const {
    const int top = header().top();
    // QRect::bottom() is the last pixel inside, top + height - 1, hence the + 1 in the height
    // below. Without rows the column ends with the header.
    const int bottom = rows_ > 0 ? band(rows_ - 1).bottom() : header().bottom();
    return {px(margin) + label_width_ + (clock - 1) * px(column_width), top, px(column_width),
            bottom - top + 1};
}

int DiagramLayout::row_at(int y) const {
    for (int r = 0; r < rows_; ++r) {
        // The lower edge is exclusive, so touching rows do not overlap, and a point in the gap
        // between two groups belongs to no row.
        if (y >= row_top(r) && y < row_top(r) + px(row_height))
            return r;
    }
    return -1;
}

int DiagramLayout::clock_at(int x) const {
    const int left = px(margin) + label_width_;
    // Needed before the division, which truncates towards zero: one pixel left of the first column
    // would otherwise count as clock 1.
    if (x < left || clocks_ == 0)
        return -1;
    // At 100 % a point 65 pixels into the columns gives 65 / 30 + 1 = clock 3.
    const int clock = (x - left) / px(column_width) + 1;
    return clock <= clocks_ ? clock : -1;
}

void paint_diagram(QPainter& painter, const timing::Table& table, const DiagramLayout& layout,
                   const QString& note) {
    const double zoom = layout.zoom();
    // Must round as DiagramLayout::px does, or the lines and text would drift from the layout's
    // rectangles.
    auto px = [zoom](int at_100) { return static_cast<int>(std::lround(at_100 * zoom)); };
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), layout.size()), Qt::white);
    // Every line is upright or level on whole pixels: drawn without smoothing it covers
    // whole pixels at every zoom and pixel ratio. Text is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QRect header = layout.header();
    // The layout does not expose its titled flag; a header that starts below the top margin shows
    // that room was kept for a title.
    if (header.top() > px(margin)) {
        painter.setFont(font_at(title_font, zoom, true));
        painter.setPen(text_colour);
        painter.drawText(QRect(px(margin), px(margin), layout.size().width() - 2 * px(margin),
                               header.top() - px(margin)),
                         Qt::AlignLeft | Qt::AlignTop, text_of(table.title));
    }

    const int rows = layout.rows();
    const int clocks = layout.clocks();
    // One past the last pixel of the last row, or of the header when there are no rows.
    const int bottom = rows > 0 ? layout.band(rows - 1).bottom() + 1 : header.bottom() + 1;

    // The clock numbers under their heading, and the columns' borders through every row.
    painter.setFont(font_at(header_font, zoom));
    painter.setPen(text_colour);
    painter.drawText(QRect(px(margin), header.top(), header.left() - px(margin), header.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, model_text(timing::clock_heading));
    for (int c = 1; c <= clocks; ++c) {
        const QRect column = layout.column(c);
        painter.setPen(text_colour);
        painter.drawText(QRect(column.left(), header.top(), column.width(), header.height()),
                         Qt::AlignCenter, QString::number(c));
    }
    // Small zooms could round the width to 0, so one pixel is the least.
    painter.setPen(QPen(grid_colour, std::max(1, px(1))));
    // One line more than there are clocks, to close the last column on the right; with no clocks a
    // single line remains.
    for (int c = 1; c <= clocks + 1; ++c) {
        const int x = header.left() + (c - 1) * px(column_width);
        painter.drawLine(x, header.top(), x, bottom);
    }
    if (clocks == 0 && !note.isEmpty()) {
        painter.setPen(empty_colour);
        painter.setFont(font_at(header_font, zoom));
        painter.drawText(QRect(header.left() + px(margin), header.top(),
                               layout.size().width() - header.left(), header.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, note);
    }

    for (int r = 0; r < rows; ++r) {
        const timing::Row& row = table.rows[static_cast<std::size_t>(r)];
        const QRect label = layout.label(r);
        const QRect band = layout.band(r);
        // Compares neighbours as the layout does when it adds group_gap, so the separator falls
        // inside a gap that exists.
        if (r > 0 && row.group != table.rows[static_cast<std::size_t>(r - 1)].group) {
            // A new register (or the keys, e, the output) begins: a line across.
            const int y = label.top() - px(group_gap) / 2;
            painter.setPen(QPen(separator_colour, std::max(1, px(1)), Qt::DotLine));
            painter.drawLine(label.left(), y, band.right(), y);
        }
        painter.setPen(text_colour);
        painter.setFont(font_at(label_font, zoom));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text_of(row.name));

        const Colours colours = colours_of(row.kind);
        const int high = band.top() + px(high_offset);
        const int low = band.top() + px(low_offset);
        const int middle = band.top() + px(middle_offset);
        // The band under every 1, then the trace through each stretch of symbols, then the
        // dashed middle of each clock without one.
        for (int c = 1; c <= clocks; ++c) {
            if (value_at(row, c) == 1) {
                const QRect box = layout.cell(r, c);
                painter.fillRect(QRect(box.left(), high, box.width(), low - high),
                                 colours.high_fill);
            }
        }
        // One path holds the whole row. For 1, 0, empty, 1 it runs high through clock 1, drops at
        // the left edge of clock 2, runs low to its end, and starts afresh, high, at clock 4.
        QPainterPath trace;
        for (int c = 1; c <= clocks; ++c) {
            const cell v = value_at(row, c);
            const QRect box = layout.cell(r, c);
            if (v == empty_cell)
                continue;
            const int y = v == 1 ? high : low;
            // A first symbol, or one after an empty clock, starts a new subpath; a lineTo here
            // would draw across the gap.
            if (c == 1 || value_at(row, c - 1) == empty_cell) {
                trace.moveTo(box.left(), y);
            } else {
                trace.lineTo(box.left(), y);  // the edge where the symbol changes
            }
            // Uses left + width, not right(), which is one pixel less: the end meets the next
            // cell's left edge and the step there stays upright.
            trace.lineTo(box.left() + box.width(), y);
        }
        QPen trace_pen(colours.trace, std::max(1, px(trace_width)));
        // A flat cap ends the trace at the clock's border instead of reaching into an empty
        // neighbour; the miter join keeps the steps' corners square.
        trace_pen.setCapStyle(Qt::FlatCap);
        trace_pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(trace_pen);
        // With a brush set, drawPath would also fill the area enclosed by the trace.
        painter.setBrush(Qt::NoBrush);
        if (!trace.isEmpty())
            painter.drawPath(trace);
        painter.setPen(QPen(empty_colour, std::max(1, px(1)), Qt::DashLine));
        for (int c = 1; c <= clocks; ++c) {
            if (value_at(row, c) == empty_cell) {
                const QRect box = layout.cell(r, c);
                // The inset of 3 at each end separates the dashes of neighbouring empty clocks
                // from each other and from a trace beside them.
                painter.drawLine(box.left() + px(3), middle, box.left() + box.width() - px(3),
                                 middle);
            }
        }
        // The symbol in every clock, between the high and the low trace.
        painter.setFont(font_at(symbol_font, zoom, true));
        painter.setPen(colours.trace);
        for (int c = 1; c <= clocks; ++c) {
            const cell v = value_at(row, c);
            if (v == empty_cell)
                continue;
            const QRect box = layout.cell(r, c);
            painter.drawText(QRect(box.left(), high, box.width(), low - high), Qt::AlignCenter,
                             v == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    // Pairs with save() above, so the caller's pen, brush, font and render hints come back
    // unchanged.
    painter.restore();
}

}  // namespace platform
