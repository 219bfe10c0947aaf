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
#include "encoder/model/simulation.h"

namespace tessaril {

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
    encoder::start_run(state_);
    // The fields show what the loading wrote; only the cells of the assembled register
    // lengths and the k symbols of the input row are opened.
    show_fields(encoder::shown_cells(encoder::Stage::run, n, encoder::assembled_code(state_)));
}

void TForm1::Button3Click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || Button3->isHidden()) {
        return;
    }
    const platform::StageActions::Ticket action = begin_stage_action();
    encoder::run_step(state_);
    refresh_scheme(n);
    Button3->setText(platform::model_text(step_caption_prefix) +
                     QString::fromStdString(step_number_text(s->step - 1)));
    if (!encoder::run_finished(*s)) {
        return;
    }

    Button3->hide();
    // The box does not block the window: the code word stays readable in its fields while
    // it is open, and in the status bar after it until another stage begins.
    result_panel_->setText(platform::model_text(encoder::run_result_label) + QLatin1Char(' ') +
                           QString::fromStdString(encoder::run_result_symbols(*s)));
    result_panel_->show();
    platform::message_box(platform::model_text(encoder::run_end_text),
                          platform::model_text(encoder::run_end_caption), platform::Buttons::ok);
    if (!still_current(action)) {
        // The student started something else meanwhile (new input, another circuit):
        // that stage owns the circuit and the fields now.
        return;
    }
    encoder::finish_run(*s);
    refresh_scheme(n);
    set_status_text(tr("Моделирование закончено"));
    show_fields(
        encoder::shown_cells(encoder::Stage::run_ended, n, encoder::assembled_code(state_)));
}

}  // namespace tessaril
