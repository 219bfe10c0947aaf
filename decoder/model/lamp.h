// SPDX-License-Identifier: MIT
#pragma once
// The error-detection lamp of the selected decoder: what it shows at each redraw. While an
// error is detected the lamp blinks, dark and lit in turn, one phase per redraw (the window
// redraws it on every tick of its blink timer); otherwise it is dark and the timer rests.

#include <optional>

#include "decoder/model/state.h"

namespace decoder {

// Dark: the lamp all white. Lit: its top and bottom quarters yellow, left and right red.
enum class LampLook { dark, lit };

struct LampView {
    int decoder_no;  // whose lamp: 1 or 2
    LampLook look;
    bool blinking;  // the blink timer runs
};

// The lamp at this redraw. With error_detected 1 it is the phase lamp_phase names (0 dark,
// 1 lit), and lamp_phase turns to the other phase for the next redraw; otherwise the lamp
// is dark, not blinking, and lamp_phase stays. Empty, and nothing changes, while no
// decoder is selected.
std::optional<LampView> advance_lamp(ProgramState& state);

}  // namespace decoder
