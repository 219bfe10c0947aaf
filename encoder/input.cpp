// SPDX-License-Identifier: MIT
// Entering the information symbols: the assembled jumpers decide between (7,4) and (7,3),
// the input row opens with k fields, each field holds one symbol while the student types,
// and "Закончить ввод" checks the fields and loads the symbols into the circuit.

#include <QPushButton>
#include <QString>

#include "common/model/field_rules.h"
#include "common/platform/keyboard.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/input.h"

namespace tessaril {

void TForm1::N3Click() {
    const int n = state_.scheme_no;
    if (state_.scheme(n) == nullptr) {
        return;
    }
    begin_stage_action();
    leave_run();
    const encoder::CodeSize code = encoder::begin_input(state_);
    // With k = 3 the first field of the row stays hidden and holds the "0" that pads the
    // three symbols to the row of four.
    show_fields(encoder::shown_cells(encoder::Stage::input, n, code));
    refresh_scheme(n);
    for (int field : entry_fields) {
        edit(field)->setText(QStringLiteral("0"));
    }
    for (int field : fields_of(n, encoder::input_row(n))) {
        edit(field)->setEnabled(true);
    }
    Button2->show();
    Button3->hide();
    N4->setEnabled(false);
    set_status_text(tr("Введите информационные символы"));
    name_fields(encoder::Stage::input);
    // The first key typed goes into the first symbol's field.
    if (platform::KeyEdit* first = first_input_field()) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

platform::KeyEdit* TForm1::first_input_field() const {
    for (int field : fields_of(state_.scheme_no, encoder::input_row(state_.scheme_no))) {
        platform::KeyEdit* e = edit(field);
        if (e->isVisible() && e->isEnabled()) {
            return e;
        }
    }
    return nullptr;
}

void TForm1::edit_key_up(int field, int virtual_key) {
    platform::KeyEdit* e = edit(field);
    if (e == nullptr) {
        return;
    }
    const std::string text = key_up_text(virtual_key, e->text().toStdString());
    e->setText(QString::fromStdString(text));
    // A symbol typed: on to the next symbol's field (the last one keeps the focus, Enter
    // then ends the input).
    if (virtual_key == vk::main_0 || virtual_key == vk::main_1) {
        platform::focus_next_field(e);
    }
}

void TForm1::Button2Click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    encoder::InputFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = edit(entry_fields[i])->text().toStdString();
    }
    if (encoder::first_bad_field(fields) >= 0) {
        // Nothing changes: the fields stay open for correction.
        platform::message_box(platform::model_text(encoder::input_error_text),
                              platform::model_text(encoder::input_error_caption),
                              platform::Buttons::ok);
        return;
    }
    begin_stage_action();
    encoder::load_symbols(*s, fields);
    for (int field : entry_fields) {
        edit(field)->setEnabled(false);
    }
    Button2->hide();
    N4->setEnabled(true);
    refresh_scheme(n);
    set_status_text(tr("Переходите к моделированию"));
}

}  // namespace tessaril
