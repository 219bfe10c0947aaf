// SPDX-License-Identifier: MIT
#include "decoder/model/lamp.h"

namespace decoder {

std::optional<LampView> advance_lamp(ProgramState& state) {
    if (state.selected() == nullptr)
        return std::nullopt;
    if (state.error_detected == 0)
        return LampView{state.selected_decoder, LampLook::dark, false};
    // The look is taken before the phase turns: phase 0 shows dark now and leaves 1, lit, for the
    // next redraw.
    const LampLook look = state.lamp_phase == 0 ? LampLook::dark : LampLook::lit;
    state.lamp_phase = state.lamp_phase == 0 ? 1 : 0;
    return LampView{state.selected_decoder, look, true};
}

}  // namespace decoder
