// SPDX-License-Identifier: MIT
#pragma once
// What the encoder model gives the clocks of a run with their record (run_clocks in
// common/model/self_check.h): which cells a prediction is made for, how it is compared with
// the state after the clock, and the clock itself.

#include "common/model/self_check.h"
#include "encoder/model/run_state.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/state.h"

namespace encoder {

// The cells a prediction is made for: every cell the run shows on the selected circuit.
CellSet predicted_cells(const ProgramState& state);

// The cells of `compared` whose value in `predicted` differs from that in `actual`.
CellSet wrong_cells(const RunState& predicted, const RunState& actual, const CellSet& compared);
int cell_count(const CellSet& cells);

// Whether the selected circuit is in a run with a clock still to come.
bool has_clock(const ProgramState& state);
// The coming clock of the selected circuit, without a record (run_step).
void apply_step(ProgramState& state);

}  // namespace encoder
