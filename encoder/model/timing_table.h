// SPDX-License-Identifier: MIT
#pragma once
// The timing diagram of an encoder run (common/model/timing.h). Its rows, in this order:
//   - "Вход": the information symbol the circuit takes in at the clock, the one in the last
//     cell of its input row (the РИС or the row of symbols fed in serially) before the
//     clock; a circuit whose symbols are loaded into its register (encoder 3 with parallel
//     input) takes none during a run and has no such row;
//   - every cell of the circuit's registers that the run shows, as it is after the clock,
//     register by register as the circuit lists them: the РПС (or the register of encoder
//     3), the РИС of the circuits with parallel input, the delay register; the row of
//     symbols still to be fed in is the input row's, the code word the output row's;
//   - the keys Кл1.. as they are during the clock (1 closed);
//   - "Выход": the code symbol the circuit puts out at the clock, the one the code word
//     takes in; empty at the clocks before the code word begins (scheme 2 fills its delay
//     register first, scheme 6 takes its symbols in first).

#include <vector>

#include "common/model/timing.h"
#include "encoder/model/circuit.h"
#include "encoder/model/run_state.h"
#include "encoder/model/state.h"

namespace encoder {

// The table of a run of circuit c with the code `code`: states[0] as loaded, states[i] after
// clock i. No columns for fewer than two states.
timing::Table timing_table(const Circuit& c, const CodeSize& code,
                           const std::vector<RunState>& states,
                           const Translator& lookup = keep_russian);

// The table of the selected circuit's run so far, from its run record and its state now;
// empty (no rows) while no circuit is selected.
timing::Table timing_table(const ProgramState& state, const Translator& lookup = keep_russian);

}  // namespace encoder
