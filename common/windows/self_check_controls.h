#pragma once
// The controls both trainers add for self-check and step back: the menu "Режим" with its
// radio items "Демонстрация" (checked at start) and "Самопроверка", the buttons
// "Шаг назад" and "Показать" beside the step button, and the red mark on a field whose
// predicted value was wrong. Each trainer decides through its model when they show.

#include "common/model/self_check.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

struct ModeMenu {
    QMenu* menu = nullptr;
    QAction* demonstration = nullptr;
    QAction* self_check = nullptr;
};

// Puts the menu "Режим" into the bar just before `before` (the entry of "Помощь").
ModeMenu add_mode_menu(QMenuBar* bar, QAction* before);
// The mode checked in the menu.
RunMode checked_mode(const ModeMenu& menu);

struct RunButtons {
    QPushButton* step_back = nullptr;
    QPushButton* show = nullptr;
};

// "Шаг назад" left of the step button and "Показать" right of it, in the step button's
// row and parent; both hidden.
RunButtons add_run_buttons(const QPushButton* step_button);

// The style sheet rule that paints a marked field red; appended to the fields' own sheet.
extern const char* const wrong_field_style;
// Marks a field as wrongly predicted, or takes the mark off.
void mark_wrong(QLineEdit* field, bool wrong);
bool marked_wrong(const QLineEdit* field);
