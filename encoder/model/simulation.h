// SPDX-License-Identifier: MIT
#pragma once
// The clocked encoding run: key schedule, the register rules of each circuit, the caption
// of the step button and the end of a run.

#include <string>

#include "common/model/field_rules.h"
#include "encoder/model/input.h"
#include "encoder/model/schemes.h"
#include "encoder/model/state.h"

namespace encoder {

// Steps of a run: 7 for schemes 1, 3, 4, 5; 7 + r for scheme 2; 7 + k for scheme 6.
int run_length(int scheme_no, const CodeSize& c);

// Start of a run ("Моделирование"): step_count for the scheme and code, step = 1.
void start_run(schems& s, const CodeSize& c);
// The same on the selected scheme with info_count/check_count; its run record starts empty.
void start_run(ProgramState& state);

// Puts the keys of s into their state during step `step_no` of the run.
void set_keys_for_step(schems& s, int step_no, const CodeSize& c);

// One clock (press of the step button): saves p1..p4, sets the keys for `step`, applies the
// circuit's rules, sets the keys for the coming step and increases `step`.
void run_step(schems& s, const CodeSize& c);
void run_step(ProgramState& state);  // on the selected scheme

// True once the last step of the run has been made (step == step_count + 1).
bool run_finished(const schems& s);

extern const char* const run_end_text;     // "Моделирование закончено!"
extern const char* const run_end_caption;  // "Сообщение"

// End of a run after its message was closed: the scheme is reset (keys default, cells
// empty); `step` keeps step_count + 1.
void finish_run(schems& s);

// The code word of a finished run as the student keeps it in view after the closing
// message: run_result_label, a blank, and code cells 0..6 in the order of their fields (c0
// first), an empty cell as "·".
extern const char* const run_result_label;  // "Кодовая комбинация:"
std::string run_result_symbols(const schems& s);

// A run left before its closing message was answered (another circuit chosen, setup
// begun): the keys go back to their state at the start of a run, as nothing can continue
// that run. Cells, `step` and `step_count` stay.
void leave_run(schems& s);

}  // namespace encoder
