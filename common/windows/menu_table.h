// SPDX-License-Identifier: MIT
#pragma once
// The menu bar of a trainer built from one table: each row a menu of the bar, an item of
// the bar or an item of the menu above it, with its object name, the workflow's command it
// takes (and is enabled by), its caption with an access key and its shortcut. Both
// programs give their bars as such tables; the items both have take the same captions
// (caption()), translated once. New menus and items are new rows.

#include <QKeySequence>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/model/workflow.h"
#include "common/platform/zoom.h"

class QAction;
class QMainWindow;
class QMenu;

// One row of a menu table.
struct MenuRow {
    enum class Kind {
        bar_menu,   // a menu of the bar; the menu_item rows after it are its items
        bar_item,   // an item of the bar that acts itself
        menu_item,  // an item of the last bar menu
        separator,  // a line between the items of the last bar menu
    };
    Kind kind = Kind::bar_item;
    const char* name = nullptr;       // the action's object name ("N11"; a menu's bar entry)
    const char* menu_name = nullptr;  // a bar menu's own object name; nullptr: `name`
    // What the item does, with its value; for a menu, what enables it. Empty: always usable.
    std::optional<workflow::Command> command;
    int value = 0;
    // The caption with its access key ("&Выбор"); empty: the one both trainers give the
    // command (TrainerWindow::caption).
    QString caption;
    QKeySequence shortcut;
    // A bar menu whose opening is itself an action (the command, e.g. "Настройка").
    bool acts_on_open = false;
    // An item of the zoom: the window's own action of the zoom keys (platform::zoom_action,
    // named "zoom_in", "zoom_out", "zoom_reset"), enabled as the zoom says, not by a command.
    std::optional<platform::ZoomAction> zoom;

    static MenuRow bar_menu(const char* name, const char* menu_name,
                            std::optional<workflow::Command> command, QString caption,
                            bool acts_on_open = false) {
        MenuRow r;
        r.kind = Kind::bar_menu;
        r.name = name;
        r.menu_name = menu_name;
        r.command = command;
        r.caption = std::move(caption);
        r.acts_on_open = acts_on_open;
        return r;
    }
    static MenuRow bar_item(const char* name, workflow::Command command, QString caption = {}) {
        MenuRow r;
        r.name = name;
        r.command = command;
        r.caption = std::move(caption);
        return r;
    }
    static MenuRow item(const char* name, workflow::Command command, int value = 0,
                        QString caption = {}, QKeySequence shortcut = {}) {
        MenuRow r = bar_item(name, command, std::move(caption));
        r.kind = Kind::menu_item;
        r.value = value;
        r.shortcut = std::move(shortcut);
        return r;
    }
    static MenuRow zoom_item(platform::ZoomAction which, QString caption) {
        const char* const names[] = {"zoom_in", "zoom_out", "zoom_reset"};
        MenuRow r;
        r.kind = Kind::menu_item;
        r.name = names[static_cast<int>(which)];
        r.caption = std::move(caption);
        r.zoom = which;
        return r;
    }
    static MenuRow separator() {
        MenuRow r;
        r.kind = Kind::separator;
        r.name = "";
        return r;
    }
};

class MenuTable {
  public:
    // The texts both trainers give the items of their commands (and the buttons "Закончить
    // настройку", "Закончить ввод", "Шаг назад", "Показать"), and the menus "Выбор", "Вид",
    // "Режим" and "Помощь".
    static QString caption(workflow::Command command);
    static QString choice_caption();
    // The rows of the menu "Задание": "Открыть задание…", "Сохранить протокол…", "Закончить
    // работу" (task_menu: open_task_item, save_protocol_item, end_work_item).
    static std::vector<MenuRow> task_rows();
    // The rows of the menus "Вид", "Режим" and "Помощь" (its items named as given).
    static std::vector<MenuRow> view_rows();
    static std::vector<MenuRow> mode_rows();
    static std::vector<MenuRow> help_rows(const char* menu, const char* menu_object,
                                          const char* hint, const char* solution, const char* help,
                                          const char* about);

    using Act = std::function<void(workflow::Command command, int value)>;
    // The window's menu bar from the rows; an item chosen (a menu opened that acts) calls
    // `act` with its command and value.
    void build(QMainWindow* window, const std::vector<MenuRow>& rows, const Act& act);
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;
    // Every item with a command enabled (and a mode or a check item checked) as the view
    // says.
    void apply(const workflow::TrainerView& view) const;

  private:
    struct Entry {
        QAction* action;
        MenuRow row;
    };
    std::vector<Entry> entries_;
    std::map<QString, QMenu*> menus_;
};
