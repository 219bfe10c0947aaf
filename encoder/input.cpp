// SPDX-License-Identifier: MIT
// What the fields hand the workflow: the eight entry fields for "Закончить ввод", and the
// open fields of a self-checked clock as the prediction the step button has checked.

#include <QPushButton>
#include <QString>

#include "common/model/field_rules.h"
#include "common/platform/virtual_keys.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/self_check.h"

namespace tessaril {

void TForm1::Button2Click() {
    auto finish = make_action<encoder::Action>(workflow::Command::finish_input);
    for (int field : entry_fields) {
        finish.texts.push_back(edit(field)->text().toStdString());
    }
    act(finish);
}

void TForm1::Button3Click() {
    // In self-check the open fields hold the student's state after the clock.
    const int n = state_.scheme_no;
    act(step_action<encoder::Action>(
        shown_.predicting, encoder::capture(state_), fields_of(n, shown_.editable),
        [n](encoder::RunState& s, int field) { return run_cell(s, n, field); }));
}

}  // namespace tessaril
