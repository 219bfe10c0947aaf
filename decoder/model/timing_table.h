// SPDX-License-Identifier: MIT
#pragma once
// The timing diagram of a decoder run (common/model/timing.h). Its rows, in this order:
//   - "Вход": the received symbol entering the decoder at the clock (the next one of the
//     combination still waiting, before the clock); empty once all seven have entered;
//   - every cell of the syndrome register РС the code uses and of the buffer register РПК,
//     as it is after the clock; the combination still waiting is the input row's, the
//     delivered information symbols the output row's;
//   - the keys Кл1, Кл2, Кл3 as they are during the clock (1 closed);
//   - e, the correction signal the КЛС block gives at the clock;
//   - "Выход": the corrected symbol v* ⊕ e that Кл3 passes to the output register at the
//     clock; empty while Кл3 is open.

#include <vector>

#include "common/model/timing.h"
#include "decoder/model/circuit.h"
#include "decoder/model/run_state.h"
#include "decoder/model/state.h"

namespace decoder {

// The table of a run of decoder c with the code `code` (74 or 73): states[0] as loaded,
// states[i] after clock i. No columns for fewer than two states.
timing::Table timing_table(const Circuit& c, int code, const std::vector<RunState>& states,
                           const Translator& lookup = keep_russian);

// The table of the selected decoder's run so far, from its run record and its state now;
// empty (no rows) while no decoder is selected.
timing::Table timing_table(const ProgramState& state, const Translator& lookup = keep_russian);

}  // namespace decoder
