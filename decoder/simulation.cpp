// SPDX-License-Identifier: MIT
// The clocked run: "Моделирование" opens the register fields the code uses and the step
// button, every press of the button is one clock of the decoder, and after the 14th clock
// the delivered symbols stay in view, with the error lamp blinking for an uncorrectable
// error of the code (7,3), until the closing message is answered.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <optional>

#include "common/model/field_rules.h"
#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "decoder/artwork/primitives.h"
#include "decoder/form1.h"
#include "decoder/model/lamp.h"
#include "decoder/model/self_check.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace morvelin {

namespace {

// The closing message of the run: its end and, after self-checked clocks, the score.
QString run_end_message(const decoder::ProgramState& state) {
    return QString::fromStdString(run_closing_text(
        decoder::run_finished_message(state.channel.positions(), platform::model_piece),
        state.run_record, platform::model_piece));
}

}  // namespace

void TForm1::N5Click() {
    if (!decoder::run_allowed(state_)) {
        return;
    }
    begin_stage_action();
    N5->setEnabled(false);
    set_status(3, tr("Моделирование работы схемы"));
    // The run closes the setup, so that the step button never lies over "Закончить
    // настройку" and the jumpers cannot change under a running decoder.
    settle_setup_picture();
    Button1->hide();
    Image1->setEnabled(false);
    Image2->setEnabled(false);
    Button3->show();
    Button3->setText(platform::model_text(initial_step_caption));
    leave_run();
    decoder::start_run(state_);
    // The received combination is back in view even where a polynomial chosen after the
    // input hid it.
    show_fields(decoder::shown_cells(decoder::Stage::run, state_.selected_code));
    // Space or Enter: the next clock.
    Button3->setFocus(Qt::OtherFocusReason);
    open_step({});
}

void TForm1::Button3Click() {
    if (state_.selected() == nullptr) {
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
    decoder::schems* s = state_.selected();
    ++run_actions_;
    self_check_->close_prediction();
    refresh_scheme(state_.selected_decoder);
    Button3->setText(platform::model_text(step_caption_prefix) +
                     QString::fromStdString(step_number_text(s->step - 1)));
    if (!decoder::run_finished(*s)) {
        open_step(verdict);
        return;
    }
    if (!verdict.isEmpty()) {
        set_status(3, verdict);
    }
    end_of_run();
}

void TForm1::end_of_run() {
    const std::uint64_t run_action = run_actions_;
    const platform::StageActions::Ticket action = begin_stage_action();
    Button3->hide();
    // The delivered symbols stay readable in the status bar after the closing message,
    // until another stage begins.
    if (const decoder::schems* s = state_.selected()) {
        result_panel_->setText(
            platform::model_text(decoder::delivered_label) + QLatin1Char(' ') +
            QString::fromStdString(decoder::delivered_symbols(*s, state_.selected_code)));
        result_panel_->show();
    }
    if (decoder::finish_run(state_)) {
        // An uncorrectable error of the code (7,3): the lamp starts blinking at once and goes
        // on while the closing message is open.
        if (platform::PictureWidget* p = image(state_.selected_decoder)) {
            show_lamp(p->canvas());
        }
    }
    // Errors the channel made are named now that the decoder has had its say, and the
    // last clock can still be taken back while the message is open.
    const int answer = platform::message_box(run_end_message(state_),
                                             platform::model_text(decoder::run_finished_caption),
                                             platform::Buttons::ok);
    if (answer == 0) {
        return;  // no box could be shown: the final state stays on the screen
    }
    if (run_action != run_actions_) {
        return;  // a clock was taken back meanwhile: the run goes on
    }
    if (!stage_actions_.current(action)) {
        return;  // the student moved on while the box was open: that stage owns the decoder
    }
    decoder::close_run(state_);
    refresh_scheme(state_.selected_decoder);
    set_status(3, tr("Моделирование закончено"));
    show_fields(decoder::shown_cells(decoder::Stage::run_ended, state_.selected_code));
    leave_run();
}

void TForm1::Timer1Timer() {
    if (platform::PictureWidget* p = image(state_.selected_decoder)) {
        show_lamp(p->canvas());
    }
}

void TForm1::show_lamp(platform::Canvas& canvas) {
    // The lamp as the model has it at this redraw; the blink timer follows the model's
    // answer. Nothing while no decoder is selected.
    const std::optional<decoder::LampView> lamp = decoder::advance_lamp(state_);
    if (!lamp) {
        return;
    }
    decoder::draw_lamp(canvas, *lamp);
    // A lamp that starts or stops blinking changes what the picture tells screen readers.
    describe_picture(lamp->decoder_no);
    // Switching on a running timer keeps its period: the blinking keeps its rhythm when a
    // refresh falls between two ticks.
    if (!lamp->blinking) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        Timer1->start();
    }
}

}  // namespace morvelin
