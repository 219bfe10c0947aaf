#pragma once
// A decoding run clock by clock with its record: the demonstration applies each clock at
// once, the self-check first compares the student's prediction with the state after the
// clock, and either mode can take the last clock back, the lamp included.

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

// The selected decoder as it will be after the coming clock; the decoder itself stays as
// it is. A default state while no run has a clock to come.
RunState state_after_clock(ProgramState& state);

// Demonstration: the coming clock applied, watched, and kept in the record.
void clock(ProgramState& state);

// Self-check: compares the prediction with the state after the coming clock over the
// predicted cells. Right: the clock is applied and kept. Wrong: nothing is applied. Either
// way the first try at the clock is recorded.
Verdict<CellSet> check_prediction(ProgramState& state, const RunState& predicted);

// "Показать": the coming clock applied and kept, counted as missed.
void reveal(ProgramState& state);

// Whether a clock of the run can be taken back (the run is past its loaded state).
bool can_step_back(const ProgramState& state);
// The selected decoder and its lamp back in their state before the last clock applied;
// false (and nothing changes) at the loaded state.
bool step_back(ProgramState& state);

}  // namespace decoder
