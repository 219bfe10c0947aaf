#pragma once
// A run clock by clock with its record: the demonstration applies each clock at once, the
// self-check first compares the student's prediction with the state after the clock, and
// either mode can take the last clock back.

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

// The selected circuit as it will be after the coming clock; the circuit itself stays as it
// is. A default state while no run has a clock to come.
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
// The selected circuit back in its state before the last clock applied; false (and nothing
// changes) at the loaded state.
bool step_back(ProgramState& state);

}  // namespace encoder
