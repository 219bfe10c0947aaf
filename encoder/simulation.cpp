// SPDX-License-Identifier: MIT
// The clocked run: "Моделирование" opens the register fields and the step button, every
// press of the button is one clock of the circuit, and after the last clock the code word
// stands in its row of fields until the end of the run is acknowledged.

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "common/model/field_rules.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"
#include "encoder/form1.h"
#include "encoder/model/hand_over.h"
#include "encoder/model/self_check.h"
#include "encoder/model/simulation.h"

namespace tessaril {

namespace {

// The closing message of the run: its end and, after self-checked clocks, the score.
QString run_end_message(const encoder::ProgramState& state) {
    return QString::fromStdString(run_closing_text(platform::model_piece(encoder::run_end_text),
                                                   state.run_record, platform::model_piece));
}

}  // namespace

void TForm1::N4Click() {
    const int n = state_.scheme_no;
    if (state_.scheme(n) == nullptr) {
        return;
    }
    begin_stage_action();
    // One loading allows one run.
    N4->setEnabled(false);
    set_status_text(tr("Моделирование работы схемы"));
    Button3->show();
    Button3->setText(platform::model_text(initial_step_caption));
    leave_run();
    encoder::start_run(state_);
    // The fields show what the loading wrote; only the cells of the assembled register
    // lengths and the k symbols of the input row are opened.
    show_fields(encoder::shown_cells(encoder::Stage::run, n, encoder::assembled_code(state_)));
    name_fields(encoder::Stage::run);
    // Space or Enter: the next clock.
    Button3->setFocus(Qt::OtherFocusReason);
    open_step({});
}

void TForm1::Button3Click() {
    if (state_.selected() == nullptr || Button3->isHidden()) {
        return;
    }
    const bool predicted = self_check_->step_predicted();
    if (!predicted) {
        run_clocks::clock(state_);
    } else if (!check_step()) {
        return;  // a wrong prediction applies nothing
    }
    show_clock(predicted ? platform::model_text(prediction_right_text) : QString());
}

void TForm1::show_clock(const QString& verdict) {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    const platform::StageActions::Ticket action = begin_stage_action();
    self_check_->close_prediction();
    refresh_scheme(n);
    Button3->setText(platform::model_text(step_caption_prefix) +
                     QString::fromStdString(step_number_text(s->step - 1)));
    if (!encoder::run_finished(*s)) {
        open_step(verdict);
        return;
    }

    Button3->hide();
    // The word is there to hand to the decoder trainer from now on.
    state_.produced_word = encoder::produced_word(*s);
    if (!verdict.isEmpty()) {
        set_status_text(verdict);
    }
    // The box does not block the window: the code word stays readable in its fields while
    // it is open, and in the status bar after it until another stage begins; the last clock
    // can still be taken back.
    result_panel_->setText(platform::model_text(encoder::run_result_label) + QLatin1Char(' ') +
                           QString::fromStdString(encoder::run_result_symbols(*s)));
    result_panel_->show();
    platform::message_box(run_end_message(state_), platform::model_text(encoder::run_end_caption),
                          platform::Buttons::ok);
    if (!still_current(action)) {
        // The student started something else meanwhile (new input, another circuit, a
        // clock taken back): that owns the circuit and the fields now.
        return;
    }
    encoder::finish_run(*s);
    refresh_scheme(n);
    set_status_text(tr("Моделирование закончено"));
    show_fields(
        encoder::shown_cells(encoder::Stage::run_ended, n, encoder::assembled_code(state_)));
    name_fields(encoder::Stage::run_ended);
    leave_run();
}

}  // namespace tessaril
