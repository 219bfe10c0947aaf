// SPDX-License-Identifier: MIT
#pragma once
// The value on every wire of a decoder now: what the next clock takes in, worked out from
// the wiring (the decoder's nets, decoder/model/circuit.h) and the state as it stands
// between two clocks: the cells, the keys as set for the coming clock, the jumpers placed,
// the switches of the КЛС block and the received symbol about to enter. The control unit's
// "от БУ" asks for the error detection once the run is over with the code (7,3).

#include <vector>

#include "common/model/nets.h"
#include "decoder/model/schemes.h"
#include "decoder/model/state.h"

namespace decoder {

// One value per net of scheme.circuit().nets, in their order, with the code chosen (74 or
// 73).
std::vector<Signal> net_values(const schems& scheme, int selected_code);
// The same for the selected decoder; empty while none is selected.
std::vector<Signal> net_values(const ProgramState& state);

}  // namespace decoder
