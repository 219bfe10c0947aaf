// SPDX-License-Identifier: MIT
#pragma once
// Everything a clock changes in an encoder circuit, as one value: the cells of every
// register, the keys and the step counter. A run is taken back by putting such a value
// back, and a prediction of the coming clock is written in the same shape.

#include <array>

#include "common/model/types.h"
#include "encoder/model/schemes.h"

namespace encoder {

struct ProgramState;

struct RunState {
    std::array<cell, 7> code{};
    std::array<cell, 5> check{};  // element 0 is no cell of the circuit
    std::array<cell, 4> info{};
    std::array<cell, 4> delay{};
    std::array<int, 3> keys{};  // Кл1..Кл3 closed (1) or open (0); 0 where the circuit has none
    int step = 0;

    bool operator==(const RunState& other) const {
        return code == other.code && check == other.check && info == other.info &&
               delay == other.delay && keys == other.keys && step == other.step;
    }
    bool operator!=(const RunState& other) const { return !(*this == other); }
};

// The state of circuit s now.
RunState capture(const schems& s);
// Puts s into the state (cells, keys, step); jumpers and step_count stay.
void restore(schems& s, const RunState& state);
// The same on the selected circuit; a default state, and nothing restored, while none is.
RunState capture(const ProgramState& state);
void restore(ProgramState& state, const RunState& run_state);

}  // namespace encoder
