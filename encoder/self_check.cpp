// SPDX-License-Identifier: MIT
// Self-check and step back. In "Самопроверка" every cell field of the run opens before a
// clock, holding the cell's value, and the student types the state after the clock; the
// step button has the prediction checked and applies the clock only when it is right,
// otherwise it marks the wrong fields and offers "Показать". "Шаг назад" takes the last
// clock back in either mode.

#include <QMenuBar>
#include <QPushButton>
#include <QString>

#include <algorithm>

#include "common/model/field_rules.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/self_check.h"

namespace tessaril {

void TForm1::build_self_check() {
    self_check_ = std::make_unique<SelfCheckControls>(menuBar(), N5->menuAction(), Button3);
    mode_menu = self_check_->menu;
    demonstration_item = self_check_->demonstration;
    self_check_item = self_check_->self_check;
    step_back_button = self_check_->step_back;
    show_button = self_check_->show;
    connect(step_back_button, &QPushButton::clicked, this, [this] { step_back_button_click(); });
    connect(show_button, &QPushButton::clicked, this, [this] { show_button_click(); });
    // The fields that only show cells take a prediction by the same key rule as the
    // entry fields; they get keys only while they are open.
    for (int n = 1; n <= field_count; ++n) {
        if (std::find(entry_fields.begin(), entry_fields.end(), n) == entry_fields.end()) {
            connect(edit(n), &platform::KeyEdit::key_up, this,
                    [this, n](int virtual_key) { edit_key_up(n, virtual_key); });
        }
    }
}

bool TForm1::field_marked(int n) const {
    const platform::KeyEdit* e = edit(n);
    return e != nullptr && marked_wrong(e);
}

void TForm1::open_step(const QString& verdict) {
    // The fields hold the cells as the last refresh wrote them.
    std::vector<SelfCheckControls::Field> fields;
    for (int n : fields_of(state_.scheme_no, encoder::predicted_cells(state_))) {
        fields.push_back({n, edit(n)});
    }
    if (self_check_->open_step(run_clocks::can_step_back(state_), fields)) {
        set_status_text(verdict.isEmpty() ? platform::model_text(prediction_prompt_text) : verdict);
    } else {
        set_status_text(tr("Моделирование работы схемы"));
    }
}

void TForm1::leave_run() {
    self_check_->leave_run();
    state_.run_record.clear();
}

bool TForm1::check_step() {
    const int n = state_.scheme_no;
    encoder::RunState predicted = encoder::capture(state_);
    for (const SelfCheckControls::Field& f : self_check_->open_fields()) {
        if (cell* c = run_cell(predicted, n, f.number)) {
            *c = predicted_cell(f.edit->text().toStdString());
        }
    }
    const auto verdict = run_clocks::check(state_, predicted);
    if (verdict.right()) {
        return true;
    }
    self_check_->show_wrong(fields_of(n, verdict.wrong));
    set_status_text(
        QString::fromStdString(prediction_wrong_text(verdict.wrong_count, platform::model_piece)));
    return false;
}

void TForm1::step_back_button_click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || step_back_button->isHidden() || !run_clocks::step_back(state_)) {
        return;
    }
    // A closing message of the run still open no longer ends it.
    begin_stage_action();
    refresh_scheme(n);
    Button3->setText(
        QString::fromStdString(caption_after_step_back(s->step - 1, platform::model_piece)));
    Button3->show();
    open_step({});
}

void TForm1::show_button_click() {
    if (state_.selected() == nullptr || show_button->isHidden()) {
        return;
    }
    run_clocks::reveal(state_);
    show_clock({});
}

}  // namespace tessaril
