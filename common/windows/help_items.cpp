// SPDX-License-Identifier: MIT
#include "common/windows/help_items.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include "common/platform/message_box.h"
#include "common/platform/visibility.h"

// Creates the two help actions, ties their enabled state to widgets, and shows the boxes they
// need. The actions are children of the menu, so the returned struct only points at them.
// follow_stage takes that struct, so it must run after insert_help_items. The two box functions
// touch neither the items nor the menu.
HelpItems insert_help_items(QMenu* help_menu, const QString& hint_name,
                            const QString& solution_name) {
    HelpItems items;
    // Null when the menu is empty; insertAction then appends. Both items go before this same
    // action, so the one inserted first stays on top.
    QAction* first = help_menu->actions().value(0);
    items.hint = new QAction(QCoreApplication::translate("HelpItems", "Подсказка"), help_menu);
    items.hint->setObjectName(hint_name);
    items.solution =
        new QAction(QCoreApplication::translate("HelpItems", "Показать решение"), help_menu);
    items.solution->setObjectName(solution_name);
    help_menu->insertAction(first, items.hint);
    help_menu->insertAction(first, items.solution);
    return items;
}

void follow_stage(const HelpItems& items, const std::vector<QWidget*>& pictures,
                  QWidget* stage_button) {
    QAction* hint = items.hint;
    // The flag tells of one picture only, so it is ignored and the whole list is asked again: with
    // one of two pictures hidden, the hint stays enabled. The list is captured by value because
    // the callback is kept beyond this call.
    const auto follow_pictures = [hint, pictures](bool) {
        bool shown = false;
        for (const QWidget* picture : pictures)
            shown = shown || !picture->isHidden();
        hint->setEnabled(shown);
    };
    for (QWidget* picture : pictures)
        platform::on_visibility_change(picture, follow_pictures);
    // Callbacks report later changes, so the starting state is set here. An empty list disables
    // the hint.
    follow_pictures(false);
    QAction* solution = items.solution;
    platform::on_visibility_change(stage_button,
                                   [solution](bool shown) { solution->setEnabled(shown); });
    solution->setEnabled(!stage_button->isHidden());
}

void show_hint(const std::string& hint) {
    platform::message_box(QString::fromStdString(hint),
                          QCoreApplication::translate("HelpItems", "Подсказка"),
                          platform::Buttons::ok);
}

bool confirm_solution() {
    return platform::message_box(
               QCoreApplication::translate(
                   "HelpItems", "Показать правильную настройку? Текущая настройка будет заменена."),
               QCoreApplication::translate("HelpItems", "Предупреждение"),
               platform::Buttons::yes_no) == platform::IDYES;
}
