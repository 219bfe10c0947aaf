// SPDX-License-Identifier: MIT
#pragma once
// The controls both trainers add for self-check and step back: the menu "Режим" with its
// radio items "Демонстрация" (checked at start) and "Самопроверка", the buttons
// "Шаг назад" and "Показать" beside the step button, and the fields of a run opened for a
// prediction, a wrong one marked red. Each trainer decides through its model when they
// show; this class only shows.

#include <vector>

#include "common/model/self_check.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// The style sheet rule that paints a marked field red; appended to the fields' own sheet.
extern const char* const wrong_field_style;
bool marked_wrong(const QLineEdit* field);

class SelfCheckControls {
  public:
    // The menu goes into `bar` just before `before` (the entry of "Помощь"); "Шаг назад"
    // left of the step button and "Показать" right of it, in its row and parent, hidden.
    SelfCheckControls(QMenuBar* bar, QAction* before, const QPushButton* step_button);

    // The mode checked in the menu.
    RunMode mode() const;

    // One field of the window: its number and the field.
    struct Field {
        int number;
        QLineEdit* edit;
    };

    // Opens the coming step: "Шаг назад" shown, usable when `can_step_back`; "Показать"
    // hidden. When the menu says self-check the fields open, each for one symbol, holding
    // what they show. Returns whether the step is self-checked.
    bool open_step(bool can_step_back, const std::vector<Field>& fields);
    bool step_predicted() const { return predicted_; }
    // The fields open for the prediction.
    const std::vector<Field>& open_fields() const { return open_; }
    // After a wrong prediction: the open fields among `wrong` marked, the others not, and
    // "Показать" offered.
    void show_wrong(const std::vector<int>& wrong);
    // The open fields closed again: disabled, unmarked, as long as before; "Показать" gone.
    void close_prediction();
    // The run's own controls gone: for the end of a run and every stage that leaves it.
    void leave_run();

    QMenu* menu = nullptr;
    QAction* demonstration = nullptr;
    QAction* self_check = nullptr;
    QPushButton* step_back = nullptr;
    QPushButton* show = nullptr;

  private:
    bool predicted_ = false;
    std::vector<Field> open_;
    std::vector<int> lengths_;  // the maximum length of each open field before
};
