// SPDX-License-Identifier: MIT
#include "common/windows/menu_table.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>

#include "common/platform/menus.h"

namespace {

using workflow::Command;

}  // namespace

// Builds a trainer's menu bar from a flat list of rows and keeps it in step with the workflow's
// view. The row functions supply the menus both programs share, and a program joins them with its
// own rows before calling build. There a bar menu's row opens a menu, and the rows after it fill
// that menu until the next one. A click or an opening menu calls the program's act with the row's
// command and value; in the other direction, apply asks the view for the state of each command and
// sets the actions. Build must run before action, menu and apply have anything to work on.
QString MenuTable::caption(Command command) {
    switch (command) {
        // Two commands share one caption: whichever of them a program's row carries, the student
        // sees the same item.
        case Command::setup:
        case Command::open_polynomials:
            return QCoreApplication::translate("TrainerWindow", "&Настройка");
        case Command::input:
            return QCoreApplication::translate("TrainerWindow", "Вв&од");
        case Command::run:
            return QCoreApplication::translate("TrainerWindow", "&Моделирование");
        case Command::demonstration:
            return QCoreApplication::translate("TrainerWindow", "&Демонстрация");
        case Command::self_check:
            return QCoreApplication::translate("TrainerWindow", "&Самопроверка");
        case Command::hint:
            return QCoreApplication::translate("TrainerWindow", "&Подсказка");
        case Command::solution:
            return QCoreApplication::translate("TrainerWindow", "Показать &решение");
        case Command::help:
            return QCoreApplication::translate("TrainerWindow", "&Справка");
        case Command::about:
            return QCoreApplication::translate("TrainerWindow", "&О программе...");
        case Command::exit:
            return QCoreApplication::translate("TrainerWindow", "Вы&ход");
        case Command::finish_setup:
            return QCoreApplication::translate("TrainerWindow", "Закончить настройку");
        case Command::finish_input:
            return QCoreApplication::translate("TrainerWindow", "Закончить ввод");
        case Command::step_back:
            return QCoreApplication::translate("TrainerWindow", "Шаг назад");
        case Command::show:
            return QCoreApplication::translate("TrainerWindow", "Показать");
        case Command::timing_diagram:
            return QCoreApplication::translate("TrainerWindow", "&Временная диаграмма");
        case Command::signal_view:
            return QCoreApplication::translate("TrainerWindow", "&Сигналы на проводах");
        // A null string for a command without a caption here, such as those of the task menu,
        // whose rows bring their own text.
        default:
            return {};
    }
}

QString MenuTable::choice_caption() {
    return QCoreApplication::translate("TrainerWindow", "&Выбор");
}

std::vector<MenuRow> MenuTable::view_rows() {
    // The zoom's items show its keys, so that a zoom can be seen and undone without knowing
    // Ctrl+0.
    std::vector<MenuRow> rows = {
        MenuRow::bar_menu("view_menu", nullptr, std::nullopt,
                          QCoreApplication::translate("TrainerWindow", "В&ид")),
        MenuRow::zoom_item(platform::ZoomAction::in,
                           QCoreApplication::translate("TrainerWindow", "&Увеличить")),
        MenuRow::zoom_item(platform::ZoomAction::out,
                           QCoreApplication::translate("TrainerWindow", "У&меньшить")),
        MenuRow::zoom_item(platform::ZoomAction::reset,
                           QCoreApplication::translate("TrainerWindow", "&Обычный размер")),
        MenuRow::separator(), MenuRow::item("timing_item", Command::timing_diagram),
        // A check item: off at start, remembered (common/platform/signals_setting.h).
        MenuRow::item("signals_item", Command::signal_view)};
    return rows;
}

std::vector<MenuRow> MenuTable::task_rows() {
    return {MenuRow::bar_menu("task_menu", nullptr, std::nullopt,
                              QCoreApplication::translate("TrainerWindow", "&Задание")),
            MenuRow::item("open_task_item", Command::open_task, 0,
                          QCoreApplication::translate("TrainerWindow", "&Открыть задание…")),
            MenuRow::item("save_protocol_item", Command::save_protocol, 0,
                          QCoreApplication::translate("TrainerWindow", "&Сохранить протокол…")),
            MenuRow::item("end_work_item", Command::end_work, 0,
                          QCoreApplication::translate("TrainerWindow", "&Закончить работу"))};
}

std::vector<MenuRow> MenuTable::mode_rows() {
    return {MenuRow::bar_menu("mode_menu", nullptr, std::nullopt,
                              QCoreApplication::translate("TrainerWindow", "&Режим")),
            MenuRow::item("demonstration_item", Command::demonstration),
            MenuRow::item("self_check_item", Command::self_check)};
}

std::vector<MenuRow> MenuTable::help_rows(const char* menu, const char* menu_object,
                                          const char* hint, const char* solution, const char* help,
                                          const char* about) {
    // The first name is the key for menu() and the name of the menu's action; the second, when
    // given, becomes the object name of the menu itself.
    return {MenuRow::bar_menu(menu, menu_object, std::nullopt,
                              QCoreApplication::translate("TrainerWindow", "&Помощь")),
            MenuRow::item(hint, Command::hint), MenuRow::item(solution, Command::solution),
            MenuRow::item(help, Command::help, 0, {}, QKeySequence(Qt::Key_F1)),
            MenuRow::item(about, Command::about)};
}

void MenuTable::build(QMainWindow* window, const std::vector<MenuRow>& rows, const Act& act) {
    auto* bar = new platform::MenuBar(window);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    window->setMenuBar(bar);
    // Null until the first bar menu's row, so a separator or a menu item must not stand ahead of
    // it in the list.
    platform::Menu* current = nullptr;
    QActionGroup* modes = nullptr;
    for (const MenuRow& row : rows) {
        // A row's own text wins over the command's; a row with neither gets an empty one.
        const QString text =
            row.caption.isEmpty() && row.command ? caption(*row.command) : row.caption;
        QAction* a = nullptr;
        switch (row.kind) {
            case MenuRow::Kind::separator:
                current->addSeparator();
                // Skips the rest of the loop: a separator has no action to name or connect and
                // gets no entry.
                continue;
            case MenuRow::Kind::bar_menu:
                current = bar->add_menu(text);
                current->setObjectName(
                    QString::fromLatin1(row.menu_name ? row.menu_name : row.name));
                menus_[QString::fromLatin1(row.name)] = current;
                a = current->menuAction();
                // Such a menu does its command as it opens, before its items are on view, so the
                // program can react to the menu being chosen.
                if (row.acts_on_open && row.command) {
                    QObject::connect(current, &QMenu::aboutToShow, window,
                                     [act, row] { act(*row.command, row.value); });
                }
                break;
            case MenuRow::Kind::bar_item:
                a = bar->add_item(text);
                break;
            case MenuRow::Kind::menu_item:
                // A zoom row shows the window's action for that zoom step instead of a new one, so
                // the item and the zoom's keys are one action.
                a = row.zoom ? current->add_item(platform::zoom_action(window, *row.zoom), text)
                             : current->add_item(text);
                break;
        }
        a->setObjectName(QString::fromLatin1(row.name));
        if (!row.shortcut.isEmpty())
            a->setShortcut(row.shortcut);
        if (row.command == Command::demonstration || row.command == Command::self_check) {
            // The group is made at the first mode row and reused for the second; a group for each
            // would leave both modes checked.
            if (modes == nullptr) {
                modes = new QActionGroup(current);
                modes->setExclusive(true);
            }
            a->setCheckable(true);
            modes->addAction(a);
        }
        // A check item: checked as the view says (apply), not by the click alone.
        if (row.command == Command::signal_view)
            a->setCheckable(true);
        // Bar menus are left out, as their command, if they act at all, is already connected to
        // the opening above.
        if (row.command && row.kind != MenuRow::Kind::bar_menu) {
            QObject::connect(a, &QAction::triggered, window,
                             [act, row] { act(*row.command, row.value); });
        }
        // The row is kept with its action, because apply needs the command and value again long
        // after build has returned.
        entries_.push_back({a, row});
    }
}

QAction* MenuTable::action(const char* name) const {
    const QString wanted = QString::fromLatin1(name);
    // Takes the first match in row order, and returns null for an unknown name. A bar menu is
    // found too, through its menu action, which carries the row's name.
    for (const Entry& e : entries_) {
        if (e.action->objectName() == wanted)
            return e.action;
    }
    return nullptr;
}

QMenu* MenuTable::menu(const char* name) const {
    // Looks under the row's name, not the menu's object name, which may differ.
    const auto it = menus_.find(QString::fromLatin1(name));
    return it == menus_.end() ? nullptr : it->second;
}

void MenuTable::apply(const workflow::TrainerView& view) const {
    for (const Entry& e : entries_) {
        // Rows without a command are outside the view's say and keep the state they have.
        if (!e.row.command)
            continue;
        // The value goes along with the command, so that rows sharing a command but differing in
        // value can each have their own state.
        const workflow::Control c = view.control(*e.row.command, e.row.value);
        e.action->setEnabled(c.enabled);
        // Setting the check from code emits toggled but not triggered, so following the view does
        // not call act and start the command again. It also puts right the check that a click has
        // flipped by itself, if the view says otherwise.
        if (e.action->isCheckable())
            e.action->setChecked(c.checked);
    }
}
