// SPDX-License-Identifier: MIT
#include "common/windows/timing_diagram_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>

#include "common/platform/zoom.h"

namespace platform {

// Holds one signal table, the layout measured from it and the cell the keyboard is on, and draws
// the three together. A new table or a new zoom goes through lay_out(), which measures again,
// fixes the widget's size and asks for a repaint. Keys and mouse presses end in set_current(),
// which clamps the cell, then tells the screen reader and the signal's listeners. A change of
// table has to replace table_ first, since the layout and the painting read it.
TimingDiagramWidget::TimingDiagramWidget(QWidget* parent)
    : QWidget(parent), layout_(table_, zoom_factor()) {
    install_timing_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before paintEvent(), so the painting has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    lay_out();
}

void TimingDiagramWidget::set_table(timing::Table table) {
    // Both comparisons need the old table, so they come before the move.
    const bool shape_changed =
        table.rows.size() != table_.rows.size() || table.clocks != table_.clocks;
    const bool new_clock = table.clocks > table_.clocks;
    table_ = std::move(table);
    const int rows = static_cast<int>(table_.rows.size());
    if (rows == 0 || table_.clocks == 0) {
        row_ = -1;
        clock_ = -1;
    } else {
        row_ = std::clamp(row_, 0, rows - 1);
        // With the keyboard on clock 3 of 5, a table of 6 clocks moves it to 6, one of 4 leaves it
        // at 3 and one of 2 pulls it back to 2.
        clock_ = new_clock || clock_ < 1 ? table_.clocks : std::min(clock_, table_.clocks);
    }
    lay_out();
    notify_table_changed(this, shape_changed);
}

void TimingDiagramWidget::set_note(const QString& note) {
    note_ = note;
    update();
}

// Callers may ask for a cell one step outside the table: Left at clock 1 asks for clock 0, which
// is clamped to 1, and the unchanged cell returns before anything is repainted or announced.
void TimingDiagramWidget::set_current(int row, int clock) {
    const int rows = static_cast<int>(table_.rows.size());
    if (rows == 0 || table_.clocks == 0)
        return;
    row = std::clamp(row, 0, rows - 1);
    clock = std::clamp(clock, 1, table_.clocks);
    if (row == row_ && clock == clock_)
        return;
    row_ = row;
    clock_ = clock;
    update();
    notify_current_changed(this);
    emit current_changed();
}

QSize TimingDiagramWidget::sizeHint() const {
    return layout_.size();
}

void TimingDiagramWidget::lay_out() {
    layout_ = DiagramLayout(table_, zoom_factor());
    setFixedSize(layout_.size());
    updateGeometry();
    update();
}

void TimingDiagramWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paint_diagram(painter, table_, layout_, note_);
    if (hasFocus() && row_ >= 0 && clock_ >= 1) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = layout_.cell(row_, clock_).adjusted(1, 1, -1, -1);
        option.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        // A mark of its own as well: a focus frame some styles draw faintly.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel outline from drawRect() reaches one pixel past the rectangle's width and
        // height, so both are cut by one to stay inside the cell.
        painter.drawRect(layout_.cell(row_, clock_).adjusted(0, 0, -1, -1));
    }
}

void TimingDiagramWidget::keyPressEvent(QKeyEvent* event) {
    if (row_ < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            set_current(row_, clock_ - 1);
            break;
        case Qt::Key_Right:
            set_current(row_, clock_ + 1);
            break;
        case Qt::Key_Up:
            set_current(row_ - 1, clock_);
            break;
        case Qt::Key_Down:
            set_current(row_ + 1, clock_);
            break;
        case Qt::Key_Home:
            set_current(row_, 1);
            break;
        case Qt::Key_End:
            set_current(row_, table_.clocks);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Taken even at the table's edge, where the cell did not move, so the arrows do not go on to
    // the scroll area around the diagram.
    event->accept();
}

void TimingDiagramWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int row = layout_.row_at(at.y());
    const int clock = layout_.clock_at(at.x());
    if (row >= 0 && clock >= 1)
        set_current(row, clock);
    QWidget::mousePressEvent(event);
}

void TimingDiagramWidget::changeEvent(QEvent* event) {
    // The window follows the program's zoom by its font: a new zoom lays the drawing out
    // anew at it.
    if (event->type() == QEvent::FontChange && layout_.zoom() != zoom_factor())
        lay_out();
    QWidget::changeEvent(event);
}

void TimingDiagramWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cell's mark is painted only with the focus, so gaining it needs a repaint.
    update();
    notify_current_changed(this);
}

void TimingDiagramWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace platform
