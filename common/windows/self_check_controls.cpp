// SPDX-License-Identifier: MIT
#include "common/windows/self_check_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QVariant>

#include <algorithm>

namespace {

// Builds the mode menu and the two buttons, and opens line edits for a prediction and closes them
// again. open_ and lengths_ run in parallel: entry i of one belongs to entry i of the other, so
// they are filled and cleared together. The wrong mark is kept on the field itself as a dynamic
// property, which the style rule selects on.
constexpr const char* wrong_property = "wrong";
constexpr int button_width = 97;
constexpr int button_gap = 8;

void mark_wrong(QLineEdit* field, bool wrong) {
    // An unset property reads as false, so clearing a field that was never marked skips the
    // repolish.
    if (field->property(wrong_property).toBool() == wrong)
        return;
    field->setProperty(wrong_property, wrong);
    // A dynamic property in a style sheet selector takes effect on a fresh polish.
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

}  // namespace

// The selector must use the same name as wrong_property, or marked fields keep their ordinary
// colours.
const char* const wrong_field_style =
    "QLineEdit[wrong=\"true\"] { background: #e02020; color: #ffffff; }";

bool marked_wrong(const QLineEdit* field) {
    return field->property(wrong_property).toBool();
}

SelfCheckControls::SelfCheckControls(QMenuBar* bar, QAction* before,
                                     const QPushButton* step_button) {
    menu = new QMenu(QCoreApplication::translate("SelfCheckControls", "Режим"), bar);
    menu->setObjectName(QStringLiteral("mode_menu"));
    menu->menuAction()->setObjectName(QStringLiteral("mode_menu"));
    bar->insertMenu(before, menu);
    // The exclusive group unchecks one item when the other is checked, which is why mode() can
    // look at self_check alone.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    auto item = [this, group](const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        return action;
    };
    demonstration = item("demonstration_item",
                         QCoreApplication::translate("SelfCheckControls", "Демонстрация"));
    self_check =
        item("self_check_item", QCoreApplication::translate("SelfCheckControls", "Самопроверка"));
    demonstration->setChecked(true);

    // These are coordinates in the step button's parent, which the new buttons share. They are
    // read once, so the step button must already have its place.
    const QRect step = step_button->geometry();
    auto button = [parent = step_button->parentWidget(), &step](const char* name,
                                                                const QString& caption, int left) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, step.top(), button_width, step.height());
        b->setAutoDefault(false);
        b->hide();
        return b;
    };
    step_back =
        button("step_back_button", QCoreApplication::translate("SelfCheckControls", "Шаг назад"),
               step.left() - button_gap - button_width);
    // QRect::right() is left + width - 1, hence the + 1. A step button at 300 with width 97 ends
    // at 396, so this one starts at 405 and pixels 397 to 404 stay free.
    show = button("show_button", QCoreApplication::translate("SelfCheckControls", "Показать"),
                  step.right() + 1 + button_gap);
}

RunMode SelfCheckControls::mode() const {
    return self_check->isChecked() ? RunMode::self_check : RunMode::demonstration;
}

bool SelfCheckControls::open_step(bool can_step_back, const std::vector<Field>& fields) {
    // Must come before the lengths are read: a field still open from the last step would otherwise
    // have its temporary limit of 1 recorded as its own.
    close_prediction();
    // Fixed for the whole step, so choosing another mode in the menu counts only from the next
    // open_step.
    predicted_ = mode() == RunMode::self_check;
    step_back->show();
    step_back->setEnabled(can_step_back);
    if (predicted_) {
        for (const Field& f : fields) {
            open_.push_back(f);
            lengths_.push_back(f.edit->maxLength());
            // Qt cuts a longer text down to the new limit, and restoring the limit later does not
            // bring the rest back.
            f.edit->setMaxLength(1);
            f.edit->setEnabled(true);
        }
    }
    return predicted_;
}

// Numbers that belong to no open field are ignored, and an empty list clears the marks.
void SelfCheckControls::show_wrong(const std::vector<int>& wrong) {
    for (const Field& f : open_) {
        mark_wrong(f.edit, std::find(wrong.begin(), wrong.end(), f.number) != wrong.end());
    }
    show->show();
}

void SelfCheckControls::close_prediction() {
    for (std::size_t i = 0; i < open_.size(); ++i) {
        QLineEdit* e = open_[i].edit;
        mark_wrong(e, false);
        e->setEnabled(false);
        e->setMaxLength(lengths_[i]);
    }
    // With the lists empty, a second call changes no field. predicted_ stays as it was, so
    // step_predicted() still answers for this step until leave_run or the next open_step.
    open_.clear();
    lengths_.clear();
    show->hide();
}

void SelfCheckControls::leave_run() {
    close_prediction();
    predicted_ = false;
    step_back->hide();
}
