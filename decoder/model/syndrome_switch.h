// SPDX-License-Identifier: MIT
#pragma once
// One switch of the syndrome-recognition block (КЛС): it connects one terminal of its row
// to one input of the four-input AND gate whose output is the error signal e.

#include <cstdint>

namespace decoder {

struct syndrome_switch {
    // y of terminal 0 (the syndrome bit), 1 (the bit after its inverter) and 2 (the
    // constant "1"; -1 when the row has no third terminal).
    std::int32_t terminal_y[3] = {0, 0, -1};
    // x of all terminals: the left end of the switch.
    std::int32_t terminal_x = 0;
    // The common point, an input of the AND gate: the right end of the switch.
    std::int32_t common_x = 0;
    std::int32_t common_y = 0;
    // Selected terminal: 0 or 1, or 2 when the row has a third terminal.
    std::int32_t position = 0;

    bool has_third_terminal() const { return terminal_y[2] != -1; }
};

}  // namespace decoder
