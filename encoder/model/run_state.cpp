// SPDX-License-Identifier: MIT
#include "encoder/model/run_state.h"

#include <algorithm>
#include <iterator>

#include "encoder/model/state.h"

namespace encoder {

// Copies the part of a circuit that a clock changes into a RunState value and back, so a run can
// return to an earlier clock. The overloads for ProgramState find the selected circuit and pass it
// to those for schems. Both directions must cover the same members, or a restored circuit would
// mix two clocks.
RunState capture(const schems& s) {
    RunState state;
    std::copy(std::begin(s.code_cells), std::end(s.code_cells), state.code.begin());
    std::copy(std::begin(s.check_cells), std::end(s.check_cells), state.check.begin());
    std::copy(std::begin(s.info_cells), std::end(s.info_cells), state.info.begin());
    std::copy(std::begin(s.delay_cells), std::end(s.delay_cells), state.delay.begin());
    // Keys past key_count() are null pointers; their entries keep the 0 of RunState, so equal
    // states still compare equal.
    for (int i = 0; i < s.key_count(); ++i)
        state.keys[static_cast<std::size_t>(i)] = s.keys[i]->closed;
    state.step = s.step;
    return state;
}

void restore(schems& s, const RunState& state) {
    std::copy(state.code.begin(), state.code.end(), std::begin(s.code_cells));
    std::copy(state.check.begin(), state.check.end(), std::begin(s.check_cells));
    std::copy(state.info.begin(), state.info.end(), std::begin(s.info_cells));
    std::copy(state.delay.begin(), state.delay.end(), std::begin(s.delay_cells));
    // Bounded by the keys of s: circuit 5 takes only the first entry.
    for (int i = 0; i < s.key_count(); ++i)
        s.keys[i]->closed = state.keys[static_cast<std::size_t>(i)];
    s.step = state.step;
}

RunState capture(const ProgramState& state) {
    const schems* s = state.scheme(state.scheme_no);
    return s != nullptr ? capture(*s) : RunState{};
}

void restore(ProgramState& state, const RunState& run_state) {
    if (schems* s = state.selected())
        restore(*s, run_state);
}

}  // namespace encoder
