// SPDX-License-Identifier: MIT
// What the fields hand the workflow: the seven received symbols for "Закончить ввод", and
// the open fields of a self-checked clock as the prediction the step button has checked.

#include <QPushButton>
#include <QString>

#include <string>

#include "common/platform/virtual_keys.h"
#include "decoder/cell_fields.h"
#include "decoder/form1.h"
#include "decoder/model/self_check.h"

namespace morvelin {

std::vector<std::string> TForm1::received_texts() const {
    std::vector<std::string> texts;
    for (int n = input_row; n < input_row + 7; ++n) {
        texts.push_back(edit(n)->text().toStdString());
    }
    return texts;
}

void TForm1::Button2Click() {
    auto finish = make_action<decoder::Action>(workflow::Command::finish_input);
    finish.texts = received_texts();
    act(finish);
}

void TForm1::Button3Click() {
    // In self-check the open fields hold the student's state after the clock.
    act(step_action<decoder::Action>(
        shown_.predicting, decoder::capture(state_), fields_of(shown_.editable),
        [](decoder::RunState& s, int field) { return run_cell(s, field); }));
}

}  // namespace morvelin
