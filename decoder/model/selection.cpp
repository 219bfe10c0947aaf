// SPDX-License-Identifier: MIT
#include "decoder/model/selection.h"

namespace decoder {

namespace {

void leave_setup(ProgramState& state) {
    state.error_detected = 0;
    state.setup_checked = false;
    leave_run(state);
}

}  // namespace

void choose_code(ProgramState& state, int code) {
    state.selected_code = code;
    state.combination_waiting = false;
    leave_setup(state);
}

void choose_decoder(ProgramState& state, int decoder_no) {
    state.selected_decoder = decoder_no;
    state.combination_waiting = false;
    leave_setup(state);
}

void choose_polynomial(ProgramState& state, int polynomial) {
    state.selected_polynomial = polynomial;
    // Unlike a change of code or decoder, a new polynomial keeps combination_waiting as it was.
    leave_setup(state);
}

void leave_run(ProgramState& state) {
    // Both circuits get their default keys, whichever is selected, so callers may change the
    // selection first. Register cells and step counters stay.
    state.scheme1.reset_keys();
    state.scheme2.reset_keys();
}

}  // namespace decoder
