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
#include "common/platform/virtual_keys.h"
#include "encoder/artwork/layout.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/self_check.h"

namespace tessaril {

namespace {

// The status of a self-checked step that follows no verdict.
const char* const predict_prompt = "Самопроверка: введите состояние после такта";
const char* const run_status = "Моделирование работы схемы";

}  // namespace

void TForm1::build_self_check() {
    mode_ = add_mode_menu(menuBar(), N5->menuAction());
    mode_menu = mode_.menu;
    demonstration_item = mode_.demonstration;
    self_check_item = mode_.self_check;
    const RunButtons buttons = add_run_buttons(Button3);
    step_back_button = buttons.step_back;
    show_button = buttons.show;
    connect(step_back_button, &QPushButton::clicked, this, [this] { step_back_button_click(); });
    connect(show_button, &QPushButton::clicked, this, [this] { show_button_click(); });
    // The fields that only show cells take a prediction by the same key rule as the
    // entry fields; they get keys only while they are open.
    for (int n = 1; n <= encoder::field_count; ++n) {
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
    step_predicted_ = run_mode() == RunMode::self_check;
    step_back_button->show();
    step_back_button->setEnabled(encoder::can_step_back(state_));
    show_button->hide();
    if (!step_predicted_) {
        set_status_text(QString::fromUtf8(run_status));
        return;
    }
    // The fields hold the cells as the last refresh wrote them.
    for (int field : fields_of(state_.scheme_no, encoder::predicted_cells(state_))) {
        platform::KeyEdit* e = edit(field);
        open_fields_.emplace_back(field, e->maxLength());
        e->setMaxLength(1);
        e->setEnabled(true);
    }
    set_status_text(verdict.isEmpty() ? QString::fromUtf8(predict_prompt) : verdict);
}

void TForm1::close_prediction() {
    for (const auto& [field, length] : open_fields_) {
        platform::KeyEdit* e = edit(field);
        mark_wrong(e, false);
        e->setEnabled(false);
        e->setMaxLength(length);
    }
    open_fields_.clear();
    show_button->hide();
}

void TForm1::leave_run() {
    close_prediction();
    step_predicted_ = false;
    step_back_button->hide();
    state_.run_record.clear();
}

bool TForm1::check_step() {
    const int n = state_.scheme_no;
    encoder::RunState predicted = encoder::capture(state_);
    for (const auto& open : open_fields_) {
        if (cell* c = run_cell(predicted, n, open.first)) {
            *c = predicted_cell(edit(open.first)->text().toStdString());
        }
    }

    const auto verdict = encoder::check_prediction(state_, predicted);
    if (verdict.right()) {
        return true;
    }
    const std::vector<int> wrong = fields_of(n, verdict.wrong);
    for (const auto& open : open_fields_) {
        mark_wrong(edit(open.first),
                   std::find(wrong.begin(), wrong.end(), open.first) != wrong.end());
    }
    show_button->show();
    set_status_text(QString::fromStdString(prediction_wrong_text(verdict.wrong_count)));
    return false;
}

void TForm1::step_back_button_click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || step_back_button->isHidden() || !encoder::step_back(state_)) {
        return;
    }
    // A closing message of the run still open no longer ends it.
    begin_stage_action();
    close_prediction();
    refresh_scheme(n);
    Button3->setText(s->step == 1 ? QString::fromUtf8(initial_step_caption)
                                  : QString::fromStdString(step_caption(s->step - 1)));
    Button3->show();
    open_step({});
}

void TForm1::show_button_click() {
    if (state_.selected() == nullptr || show_button->isHidden()) {
        return;
    }
    encoder::reveal(state_);
    show_clock({});
}

}  // namespace tessaril
