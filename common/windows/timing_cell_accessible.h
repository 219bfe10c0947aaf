// SPDX-License-Identifier: MIT
#pragma once
// One cell of the timing diagram's table as a screen reader meets it (timing_accessible.cpp
// makes them): the header of a row (the signal) or of a column (the clock), or the cell
// with a signal's symbol at a clock. It reads everything from the diagram when asked, so it
// never tells an old table.
//
// The children of the table are laid out as a grid of (rows + 1) x (clocks + 1): grid row
// 0 holds the column headers, grid column 0 the row headers, (0, 0) the corner.

#include <QAccessible>
#include <QPointer>

#include "common/windows/timing_diagram_widget.h"

namespace platform {

class TimingCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TimingCellAccessible(TimingDiagramWidget* diagram, int grid_row, int grid_column)
        : diagram_(diagram), grid_row_(grid_row), grid_column_(grid_column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The cell's place: data cells count rows and columns from 0, headers stand at -1.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return grid_column_ - 1; }
    int rowIndex() const override { return grid_row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QAccessibleInterface* sibling(int grid_row, int grid_column) const;

    QPointer<TimingDiagramWidget> diagram_;
    int grid_row_;
    int grid_column_;
};

}  // namespace platform
