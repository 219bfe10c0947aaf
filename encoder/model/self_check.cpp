// SPDX-License-Identifier: MIT
#include "encoder/model/self_check.h"

#include "encoder/model/input.h"
#include "encoder/model/simulation.h"

namespace encoder {

// Supplies the encoder's side of a run with predictions: the cells to predict, the comparison with
// the state after the clock, and the clock itself. A prediction is compared with a captured
// RunState, register by register.
CellSet predicted_cells(const ProgramState& state) {
    return shown_cells(Stage::run, state.scheme_no, assembled_code(state));
}

CellSet wrong_cells(const RunState& predicted, const RunState& actual, const CellSet& compared) {
    // Each register has its own mask in compared, so keys and step never count as wrong cells.
    CellSet wrong;
    compare_register(wrong.check, predicted.check, actual.check, compared.check);
    compare_register(wrong.info, predicted.info, actual.info, compared.info);
    compare_register(wrong.delay, predicted.delay, actual.delay, compared.delay);
    compare_register(wrong.code, predicted.code, actual.code, compared.code);
    return wrong;
}

int cell_count(const CellSet& cells) {
    return flag_count(cells.check) + flag_count(cells.info) + flag_count(cells.delay) +
           flag_count(cells.code);
}

bool has_clock(const ProgramState& state) {
    const schems* s = state.scheme(state.scheme_no);
    // Both ends count: with step_count 7, step 7 still has a clock to come, while 0 and 8 have
    // none.
    return s != nullptr && s->step >= 1 && s->step <= s->step_count;
}

void apply_step(ProgramState& state) {
    run_step(state);
}

}  // namespace encoder
