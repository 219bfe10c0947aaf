// SPDX-License-Identifier: MIT
// Typing the received combination: "Ввод" empties the decoder and opens the seven input
// fields, each field holds one symbol while the student types, and "Закончить ввод"
// checks the fields and loads the combination into the decoder.

#include <QPushButton>
#include <QString>

#include <string>

#include "common/model/field_rules.h"
#include "common/platform/keyboard.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "decoder/form1.h"
#include "decoder/model/input.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::N4Click() {
    begin_stage_action();
    show_fields(decoder::shown_cells(decoder::Stage::input, state_.selected_code));
    leave_run();
    decoder::begin_input(state_);
    refresh_scheme(state_.selected_decoder);
    Button2->show();
    Button3->hide();
    N5->setEnabled(false);
    // The fields open with "0" each, or with the combination handed over at start, and the
    // status says which.
    open_received_fields();
    // The first key typed goes into the first received symbol's field.
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::edit_key_up(int field, int virtual_key) {
    platform::KeyEdit* e = edit(field);
    if (e == nullptr) {
        return;
    }
    const std::string before = e->text().toStdString();
    const std::string after = key_up_text(virtual_key, before);
    if (after != before) {
        e->setText(QString::fromStdString(after));
    }
    // A symbol typed: on to the next symbol's field (the last one keeps the focus, Enter
    // then ends the input).
    if (virtual_key == vk::main_0 || virtual_key == vk::main_1) {
        platform::focus_next_field(e);
    }
}

void TForm1::Button2Click() {
    decoder::ReceivedTexts texts;
    for (int n = 1; n <= 7; ++n) {
        texts[static_cast<std::size_t>(n - 1)] = edit(n)->text().toStdString();
    }
    decoder::schems* s = state_.selected();
    if (decoder::first_rejected_field(texts) >= 0 || s == nullptr) {
        // Nothing changes: the fields stay open for correction.
        platform::message_box(platform::model_text(decoder::input_error_text),
                              platform::model_text(decoder::input_error_caption),
                              platform::Buttons::ok);
        return;
    }
    begin_stage_action();
    decoder::load_received(state_, texts);
    for (int n = 1; n <= 7; ++n) {
        edit(n)->setEnabled(false);
    }
    Button2->hide();
    N5->setEnabled(decoder::run_allowed(state_));
    refresh_scheme(state_.selected_decoder);
    set_status(3, tr("Переходите к моделированию"));
}

}  // namespace morvelin
