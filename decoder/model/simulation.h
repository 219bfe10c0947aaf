// SPDX-License-Identifier: MIT
#pragma once
// The clocked decoding run: 14 steps that shift the received combination into the
// syndrome and buffer registers, recognise the syndrome of an error in the symbol leaving
// the buffer, correct it and deliver the information symbols.

#include <array>
#include <optional>
#include <string>

#include "common/model/field_rules.h"
#include "decoder/model/state.h"

namespace decoder {

// Steps of one run.
constexpr int run_steps = 14;

// The syndrome (s1, s2, s3, s4) on which the КЛС block signals e = 1: for decoder 1 the
// remainder of X^6 by g(X), for decoder 2 cell 4 alone. Empty for a decoder outside 1..2
// or, with decoder 1, a polynomial outside 1..4.
std::optional<std::array<int, 4>> syndrome_pattern(int decoder_no, int polynomial);

// "Моделирование": step_count := 14, step := 1; no cell changes.
void start_run(schems& scheme);
// Whether "Моделирование" may start a run: a combination waits and the setup it would run
// on has been accepted since its last change.
bool run_allowed(const ProgramState& state);
// start_run on the selected decoder, whose combination then no longer waits; its run
// record starts empty.
void start_run(ProgramState& state);

// One clock of the circuit, step N = scheme.step: keys for the step, e, the syndrome
// register by the decoder's rule (its circuit's syndrome_clock), the output register, the
// buffer and input shift, the keys shown after the step, step := N + 1. Reads the jumpers
// and the selections, changes only the scheme. Returns the e of this step, which the scheme
// keeps as its correction_signal.
int decode_step(schems& scheme, int selected_code, int selected_polynomial);
// The same on the selected decoder of the state (nothing happens and 0 is returned while
// no decoder is selected).
int decode_step(ProgramState& state);

// True once the run's last step is done (step == step_count + 1).
bool run_finished(const schems& scheme);

// The end-of-run decision: the lamp blinks for the code (7,3) when any syndrome cell 1..4
// holds 1.
bool lamp_should_blink(const schems& scheme, int selected_code);

// End of the run before the closing message: sets error_detected by the lamp decision and
// returns it.
bool finish_run(ProgramState& state);

// After the closing message: error_detected := 0 and reset of the selected decoder (cells
// empty, Кл1 closed, Кл2 and Кл3 open).
void close_run(ProgramState& state);

// The delivered information symbols as the student keeps them in view after the closing
// message: delivered_label, a blank, and output cells 0..k-1 in the order of their fields
// (the newest first), an empty cell as "·".
extern const char* const delivered_label;  // "Информационные символы:"
std::string delivered_symbols(const schems& scheme, int selected_code);

// The end-of-run message box.
extern const char* const run_finished_text;     // "Моделирование закончено!"
extern const char* const run_finished_caption;  // "Сообщение"

}  // namespace decoder
