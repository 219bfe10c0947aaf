// SPDX-License-Identifier: MIT
#pragma once
// What the decoder model gives the clocks of a run with their record (run_clocks in
// common/model/self_check.h): which cells a prediction is made for, the correction signal
// among them, how it is compared with the state after the clock, and the clock itself.

#include "common/model/self_check.h"
#include "decoder/model/run_state.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/state.h"

namespace decoder {

// The cells a prediction is made for: every cell the run shows, the correction signal
// included.
CellSet predicted_cells(const ProgramState& state);

// The cells of `compared` whose value in `predicted` differs from that in `actual`.
CellSet wrong_cells(const RunState& predicted, const RunState& actual, const CellSet& compared);
int cell_count(const CellSet& cells);

// Whether the selected decoder is in a run with a clock still to come.
bool has_clock(const ProgramState& state);
// The coming clock of the selected decoder, without a record (decode_step).
void apply_step(ProgramState& state);

}  // namespace decoder
