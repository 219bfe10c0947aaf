// SPDX-License-Identifier: MIT
#pragma once
// Everything a clock changes in a decoder, as one value: the cells of every register, the
// correction signal, the keys, the step counter and the error lamp with its blink phase.
// A run is taken back by putting such a value back, and a prediction of the coming clock
// is written in the same shape.

#include <array>

#include "common/model/types.h"

namespace decoder {

struct ProgramState;

struct RunState {
    std::array<cell, 7> input{};
    std::array<cell, 5> syndrome{};  // element 0 is no cell of the circuit
    std::array<cell, 7> buffer{};
    std::array<cell, 4> output{};
    cell correction = empty_cell;
    std::array<int, 3> keys{};  // Кл1..Кл3 closed (1) or open (0)
    int step = 0;
    int error_detected = 0;
    int lamp_phase = 0;

    bool operator==(const RunState& other) const {
        return input == other.input && syndrome == other.syndrome && buffer == other.buffer &&
               output == other.output && correction == other.correction && keys == other.keys &&
               step == other.step && error_detected == other.error_detected &&
               lamp_phase == other.lamp_phase;
    }
    bool operator!=(const RunState& other) const { return !(*this == other); }
};

// The selected decoder and its lamp now; a default state while none is selected.
RunState capture(const ProgramState& state);
// Puts the selected decoder and the lamp into the state; jumpers, switches, step_count and
// the selections stay.
void restore(ProgramState& state, const RunState& run_state);

}  // namespace decoder
