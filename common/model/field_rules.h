// SPDX-License-Identifier: MIT
#pragma once
// Rules every one-symbol field of both trainers follows: what it shows for a cell, how a
// released key changes its text, and the caption of the step button during a run.

#include <string>

#include "common/model/types.h"

// The text of a field that shows cell c: empty for an empty cell, else "0" or "1".
std::string cell_text(cell c);

// `count` cells as their row of fields reads from left to right, an empty cell as "·":
// a result quoted outside its fields.
std::string row_text(const cell* cells, int count);

// New text of an input field after the key `virtual_key` was released, given the text the
// key press left in it: 0 and 1, of the main keyboard or the keypad, give "0" and "1";
// Backspace, Tab and Enter leave the text as it is; every other key (other digits of
// either keyboard, letters, modifiers, arrows) gives "0".
std::string key_up_text(int virtual_key, const std::string& text);

// A field passes the input check when its whole text is "0" or "1".
bool field_accepted(const std::string& text);

// Caption of the step button when a run starts.
extern const char* const initial_step_caption;  // "Шаг моделирования - 0"

// Caption of the step button after `steps_done` clocks: the number is written over the
// "X " of "Шаг моделирования - X ": one digit keeps the trailing blank, two digits take
// its place ("Шаг моделирования - 3 ", "Шаг моделирования - 10").
std::string step_caption(int steps_done);
// The two parts of that caption, for a window that shows the words translated: the words
// before the number, and the number with its blank ("3 ", "10").
extern const char* const step_caption_prefix;  // "Шаг моделирования - "
std::string step_number_text(int steps_done);
