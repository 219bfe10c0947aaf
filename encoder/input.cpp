// SPDX-License-Identifier: MIT
// What the fields hand the workflow: the eight entry fields for "Закончить ввод", and the
// open fields of a self-checked clock as the prediction the step button has checked.

#include <QPushButton>
#include <QString>

#include "common/model/field_rules.h"
#include "common/model/self_check.h"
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
    auto step = make_action<encoder::Action>(workflow::Command::step);
    if (shown_.predicting) {
        // The open fields hold the student's state after the clock, the others the cells.
        encoder::RunState predicted = encoder::capture(state_);
        for (int n : fields_of(state_.scheme_no, shown_.editable)) {
            if (cell* c = run_cell(predicted, state_.scheme_no, n)) {
                *c = predicted_cell(edit(n)->text().toStdString());
            }
        }
        step.prediction = predicted;
    }
    act(step);
}

}  // namespace tessaril
