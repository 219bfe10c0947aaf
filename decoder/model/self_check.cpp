// SPDX-License-Identifier: MIT
#include "decoder/model/self_check.h"

#include "decoder/model/simulation.h"

namespace decoder {

// Picks the cells a prediction covers, marks those among them whose predicted value proved wrong,
// and moves the run on by one clock. The cells come from the code alone. apply_step does not
// consult has_clock itself, so that question comes first.
CellSet predicted_cells(const ProgramState& state) {
    return shown_cells(Stage::run, state.selected_code);
}

CellSet wrong_cells(const RunState& predicted, const RunState& actual, const CellSet& compared) {
    CellSet wrong;
    compare_register(wrong.input, predicted.input, actual.input, compared.input);
    compare_register(wrong.syndrome, predicted.syndrome, actual.syndrome, compared.syndrome);
    compare_register(wrong.buffer, predicted.buffer, actual.buffer, compared.buffer);
    compare_register(wrong.output, predicted.output, actual.output, compared.output);
    wrong.correction = compared.correction && predicted.correction != actual.correction;
    return wrong;
}

int cell_count(const CellSet& cells) {
    return flag_count(cells.input) + flag_count(cells.syndrome) + flag_count(cells.buffer) +
           flag_count(cells.output) + (cells.correction ? 1 : 0);
}

bool has_clock(const ProgramState& state) {
    const schems* s = state.selected();
    // start_run sets step to 1 and step_count to 14; the last clock leaves step at 15, which ends
    // the answer true.
    return s != nullptr && s->step >= 1 && s->step <= s->step_count;
}

void apply_step(ProgramState& state) {
    decode_step(state);
}

}  // namespace decoder
