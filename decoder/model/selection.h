// SPDX-License-Identifier: MIT
#pragma once
// What choosing the code, the decoder or the generator polynomial does to the program
// state. Each choice abandons a run in progress and asks for a new check of the setup
// before the decoder may run again.

#include "decoder/model/state.h"

namespace decoder {

// The code (74 or 73): the lamp goes out, and a combination loaded for the other code's
// register lengths is no longer offered for a run.
void choose_code(ProgramState& state, int code);

// Decoder n (1 or 2): the lamp goes out, and the combination loaded into the other decoder
// is no longer offered for a run.
void choose_decoder(ProgramState& state, int decoder_no);

// Polynomial p (1..4): the lamp goes out; a loaded combination waits for a run once the
// setup for the new polynomial is accepted.
void choose_polynomial(ProgramState& state, int polynomial);

// A run left before its closing message was answered: the keys of both decoders go back to
// their state at the start of a run, as nothing can continue that run. Cells, `step` and
// `step_count` stay.
void leave_run(ProgramState& state);

}  // namespace decoder
