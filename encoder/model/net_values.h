// SPDX-License-Identifier: MIT
#pragma once
// The value on every wire of an encoder circuit now: what the next clock takes in, worked
// out from the wiring (the circuit's nets, encoder/model/circuit.h) and the state as it
// stands between two clocks: the cells, the keys as set for the coming clock, the jumpers
// placed and the symbol waiting at the input.

#include <vector>

#include "common/model/nets.h"
#include "encoder/model/schemes.h"
#include "encoder/model/state.h"

namespace encoder {

// One value per net of s.circuit().nets, in their order.
std::vector<Signal> net_values(const schems& s);
// The same for the selected circuit; empty while none is selected.
std::vector<Signal> net_values(const ProgramState& state);

}  // namespace encoder
