// SPDX-License-Identifier: MIT
#include "common/windows/timing_cell_accessible.h"

#include <QCoreApplication>
#include <QWindow>

#include <cstddef>

#include "common/platform/translations.h"

namespace platform {

namespace {

// Answers a screen reader's questions about one place in the grid: its text, rectangle, role,
// state and headers. Each answer starts from the guarded diagram pointer and, where the table's
// contents matter, from isValid(), because the diagram may be gone or its table may have shrunk
// since the cell was made. Grid row 0 and grid column 0 are headers, so a signal's row is the grid
// row less one, while a clock's number equals its grid column. Header cells are fetched through
// the parent table, by the child index it uses.
QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

bool TimingCellAccessible::isValid() const {
    const TimingDiagramWidget* d = diagram_.data();
    // The bounds are inclusive because the headers take index 0: with 3 signals the grid rows run
    // from 0 to 3.
    return d != nullptr && grid_row_ <= static_cast<int>(d->table().rows.size()) &&
           grid_column_ <= d->table().clocks;
}

QWindow* TimingCellAccessible::window() const {
    const TimingDiagramWidget* d = diagram_.data();
    // The handle is null until the top-level widget has a native window.
    return d != nullptr ? d->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TimingCellAccessible::parent() const {
    TimingDiagramWidget* d = diagram_.data();
    return d != nullptr ? QAccessible::queryAccessibleInterface(d) : nullptr;
}

QString TimingCellAccessible::text(QAccessible::Text t) const {
    const TimingDiagramWidget* d = diagram_.data();
    if (d == nullptr || !isValid())
        return {};
    const timing::Table& table = d->table();
    const int clock = grid_column_;
    if (grid_row_ == 0) {
        if (t != QAccessible::Name)
            return {};
        return grid_column_ == 0 ? QCoreApplication::translate("platform::TimingWindow", "Сигнал")
                                 : text_of(timing::clock_name(clock, model_piece));
    }
    // Grid row 0 has returned above and isValid() bounds the rest, so the index stays inside the
    // rows.
    const timing::Row& row = table.rows[static_cast<std::size_t>(grid_row_ - 1)];
    if (grid_column_ == 0) {
        // The signal's words, and as the picture writes it.
        if (t == QAccessible::Name)
            return text_of(row.spoken);
        return t == QAccessible::Description ? text_of(row.name) : QString();
    }
    if (t == QAccessible::Name)
        return text_of(timing::spoken_value(row, clock, model_piece));
    // For readers that do not say the headers: the signal and the clock.
    if (t == QAccessible::Description)
        return text_of(row.spoken) + QStringLiteral(", ") +
               text_of(timing::clock_name(clock, model_piece));
    return {};
}

QRect TimingCellAccessible::rect() const {
    const TimingDiagramWidget* d = diagram_.data();
    if (d == nullptr || !isValid())
        return {};
    const DiagramLayout& layout = d->layout();
    QRect r;
    if (grid_row_ == 0 && grid_column_ == 0) {
        // The corner has no rectangle in the layout: it takes the space from the widget's left
        // edge to the first column, as high as the header.
        r = QRect(0, layout.header().top(), layout.header().left(), layout.header().height());
    } else if (grid_row_ == 0) {
        const QRect column = layout.column(grid_column_);
        // layout.column() runs down through the rows, so its height is cut to the header's.
        r = QRect(column.left(), column.top(), column.width(), layout.header().height());
    } else if (grid_column_ == 0) {
        r = layout.label(grid_row_ - 1);
    } else {
        r = layout.cell(grid_row_ - 1, grid_column_);
    }
    return {d->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::Role TimingCellAccessible::role() const {
    // The row is tested first, which makes the corner a column header.
    if (grid_row_ == 0)
        return QAccessible::ColumnHeader;
    if (grid_column_ == 0)
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State TimingCellAccessible::state() const {
    QAccessible::State state;
    const TimingDiagramWidget* d = diagram_.data();
    if (d == nullptr || !isValid()) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    state.invisible = !d->isVisible();
    if (grid_row_ > 0 && grid_column_ > 0) {
        state.focusable = true;
        // The diagram counts rows from 0 and clocks from 1, so only the row is shifted: grid cell
        // (3, 5) has the focus at current row 2, clock 5.
        state.focused = d->hasFocus() && d->current_row() == grid_row_ - 1 &&
                        d->current_clock() == grid_column_;
    }
    return state;
}

void* TimingCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

QList<QAccessibleInterface*> TimingCellAccessible::columnHeaderCells() const {
    if (grid_row_ == 0)
        return {};
    return {sibling(0, grid_column_)};
}

QList<QAccessibleInterface*> TimingCellAccessible::rowHeaderCells() const {
    if (grid_column_ == 0)
        return {};
    return {sibling(grid_row_, 0)};
}

QAccessibleInterface* TimingCellAccessible::sibling(int grid_row, int grid_column) const {
    const TimingDiagramWidget* d = diagram_.data();
    QAccessibleInterface* t = parent();
    if (t == nullptr || d == nullptr)
        return nullptr;
    // Must match the numbering in the table's child(): with 8 clocks, (2, 3) gives 2 * 9 + 3 = 21,
    // which child() splits back into 21 / 9 = 2 and 21 % 9 = 3.
    return t->child(grid_row * (d->table().clocks + 1) + grid_column);
}

}  // namespace platform
