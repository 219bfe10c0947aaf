// SPDX-License-Identifier: MIT
// The timing diagram as a screen reader meets it: a table whose rows are the signals and
// whose columns are the clocks, with a header cell for every row (the signal's name) and
// every column (the clock's number) and a cell for the symbol of each signal at each clock
// (timing_cell_accessible.h); the keyboard's cell is the table's focused child.

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <map>
#include <utility>

#include "common/platform/translations.h"
#include "common/windows/timing_cell_accessible.h"
#include "common/windows/timing_diagram_widget.h"

namespace platform {

namespace {

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

class TimingTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TimingTableAccessible(TimingDiagramWidget* diagram)
        : QAccessibleWidget(diagram, QAccessible::Table), diagram_(diagram) {}
    ~TimingTableAccessible() override { forget_cells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto it = ids_.find(index);
        if (it != ids_.end())
            return QAccessible::accessibleInterface(it->second);
        const int columns = columnCount() + 1;
        auto* cell = new TimingCellAccessible(diagram_, index / columns, index % columns);
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(cell);
        ids_[index] = id;
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (const auto& [index, known] : ids_) {
            if (known == id)
                return index;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = diagram_->mapFromGlobal(QPoint(x, y));
        const int row = diagram_->layout().row_at(at.y());
        const int clock = diagram_->layout().clock_at(at.x());
        return row >= 0 && clock >= 1 ? cellAt(row, clock - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!diagram_->hasFocus() || diagram_->current_row() < 0)
            return nullptr;
        return cellAt(diagram_->current_row(), diagram_->current_clock() - 1);
    }

    // The table interface: cells by the row and column counted from 0.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child((row + 1) * (columnCount() + 1) + column + 1);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return text_of(timing::clock_name(column + 1, model_piece));
    }
    QString rowDescription(int row) const override {
        if (row < 0 || row >= rowCount())
            return {};
        return text_of(diagram_->table().rows[static_cast<std::size_t>(row)].spoken);
    }
    int columnCount() const override { return diagram_->table().clocks; }
    int rowCount() const override { return static_cast<int>(diagram_->table().rows.size()); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override { forget_cells(); }

  private:
    // The cells of the old shape go: a reader asks for those of the new one.
    void forget_cells() {
        for (const auto& [index, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    // The interface lives no longer than its diagram: Qt deletes it with the widget.
    TimingDiagramWidget* diagram_;
    mutable std::map<int, QAccessible::Id> ids_;
};

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("platform::TimingDiagramWidget")) {
        if (auto* diagram = qobject_cast<TimingDiagramWidget*>(object))
            return new TimingTableAccessible(diagram);
    }
    // A window of its own beside the main window, not a pane inside it.
    if (class_name == QLatin1String("platform::TimingWindow")) {
        if (auto* window = qobject_cast<QWidget*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void install_timing_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void notify_table_changed(TimingDiagramWidget* diagram, bool shape_changed) {
    if (shape_changed) {
        // The cells of the old shape go also while no reader listens: the grid's numbering
        // of the children follows the number of clocks.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(diagram);
        if (table != nullptr && table->tableInterface() != nullptr)
            table->tableInterface()->modelChange(nullptr);
    }
    if (!QAccessible::isActive())
        return;
    if (shape_changed) {
        QAccessibleTableModelChangeEvent event(diagram,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleEvent event(diagram, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void notify_current_changed(TimingDiagramWidget* diagram) {
    if (!QAccessible::isActive() || !diagram->hasFocus() || diagram->current_row() < 0)
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(diagram);
    QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
    if (cells == nullptr)
        return;
    if (QAccessibleInterface* cell =
            cells->cellAt(diagram->current_row(), diagram->current_clock() - 1)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace platform
