// SPDX-License-Identifier: MIT
// The circuit's fields and pictures of the trainers' main window as a view shows them, a
// key typed in a field, and where the keyboard's focus goes when a stage or a step opens.

#include <QLineEdit>

#include <algorithm>

#include "common/platform/keyboard.h"
#include "common/windows/fields.h"
#include "common/windows/trainer_window.h"

using workflow::Effect;

bool TrainerWindow::field_marked(int n) const {
    const QLineEdit* e = field(n);
    return e != nullptr && marked_wrong(e);
}

std::string TrainerWindow::field_text(const QLineEdit* field) {
    return field->text().toStdString();
}

void TrainerWindow::show_typed(QLineEdit* field, const std::string& text, bool focus_next) {
    const QString after = QString::fromStdString(text);
    if (field->text() != after)
        field->setText(after);
    // A symbol typed: on to the next symbol's field (the last one keeps the focus, Enter
    // then ends the input).
    if (focus_next)
        platform::focus_next_field(field);
}

bool TrainerWindow::leaves_mouse(const workflow::TrainerView& before,
                                 const workflow::TrainerView& now) {
    return before.picture_takes_mouse &&
           (now.picture != before.picture || !now.picture_takes_mouse);
}

void TrainerWindow::show_circuit(const workflow::TrainerView& view,
                                 const std::vector<QWidget*>& pictures,
                                 const std::vector<QLineEdit*>& fields,
                                 const std::vector<int>& shown, const std::vector<int>& editable,
                                 const std::vector<int>& wrong,
                                 const std::function<bool(int)>& entry) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const bool on_view = static_cast<int>(i) + 1 == view.picture;
        pictures[i]->setVisible(on_view);
        pictures[i]->setEnabled(on_view && view.picture_takes_mouse);
    }
    auto in = [](const std::vector<int>& numbers, int n) {
        return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        show_field(fields[i], in(shown, n), in(editable, n), in(wrong, n), entry(n));
    }
}

void TrainerWindow::move_focus(const std::vector<Effect>& effects, QWidget* picture, QWidget* input,
                               QWidget* step, QWidget* prediction) {
    auto asked = [&effects](Effect e) {
        return std::find(effects.begin(), effects.end(), e) != effects.end();
    };
    // From the keyboard the arrows walk the picture's spots at once; with the mouse the
    // picture is left as the mouse left it. The first key typed goes into the first input
    // field, and Space or Enter gives the next clock.
    if (asked(Effect::focus_picture) && platform::keyboard_in_use() && picture != nullptr)
        picture->setFocus(Qt::OtherFocusReason);
    if (asked(Effect::focus_input) && input != nullptr)
        input->setFocus(Qt::OtherFocusReason);
    if (asked(Effect::focus_step) && step != nullptr)
        step->setFocus(Qt::OtherFocusReason);
    if (asked(Effect::focus_prediction) && prediction != nullptr)
        prediction->setFocus(Qt::OtherFocusReason);
}

QWidget* TrainerWindow::prediction_field(QWidget* picture, const std::vector<int>& open,
                                         const std::vector<int>& wrong) const {
    const std::vector<int>& numbers = wrong.empty() ? open : wrong;
    auto among = [this, &numbers](const QWidget* w) {
        return std::any_of(numbers.begin(), numbers.end(),
                           [this, w](int n) { return field(n) == w; });
    };
    if (picture == nullptr)
        return nullptr;
    for (QWidget* w = picture->nextInFocusChain(); w != nullptr && w != picture;
         w = w->nextInFocusChain()) {
        if (among(w) && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}
