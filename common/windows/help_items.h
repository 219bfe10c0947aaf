// SPDX-License-Identifier: MIT
#pragma once
// The two items both trainers put at the top of their menu "Помощь": "Подсказка" explains
// the setup on the circuit picture, "Показать решение" replaces it with a right one after
// asking. Each program explains and places through its own model; this is what the two
// windows share: the items, when they are offered, the boxes.

#include <QString>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

struct HelpItems {
    QAction* hint = nullptr;      // "Подсказка"
    QAction* solution = nullptr;  // "Показать решение"
};

// Inserts the two items, with the given object names, before the first item of the menu.
HelpItems insert_help_items(QMenu* help_menu, const QString& hint_name,
                            const QString& solution_name);

// Offers the hint while any of the pictures is shown and the solution while the stage
// button ("Закончить настройку") is: whichever handler shows or hides them.
void follow_stage(const HelpItems& items, const std::vector<QWidget*>& pictures,
                  QWidget* stage_button);

// The box "Подсказка" with the explanation.
void show_hint(const std::string& text);

// "Показать правильную настройку? Текущая настройка будет заменена." (Да/Нет); true on Да.
bool confirm_solution();
