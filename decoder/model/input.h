// SPDX-License-Identifier: MIT
#pragma once
// Typing the received combination, one field per received symbol, and loading it into the
// decoder.

#include <array>
#include <string>

#include "common/model/field_rules.h"
#include "decoder/model/state.h"

namespace decoder {

// Texts of the seven input fields: received symbols 1..7 as typed, left to right (symbol n
// is the coefficient of X^(n-1)).
using ReceivedTexts = std::array<std::string, 7>;

// Index 0..6 of the first field (received symbol 1 first) that fails the check, -1 when
// all pass.
int first_rejected_field(const ReceivedTexts& texts);

// Loads received symbols 1..7 into input_cells[0..6] (symbol 7 enters the decoder first)
// when every field passes; otherwise writes nothing and returns false.
bool load_received(schems& scheme, const ReceivedTexts& texts);
// The same into the selected decoder, which then waits for its run (combination_waiting).
bool load_received(ProgramState& state, const ReceivedTexts& texts);

// What "Ввод" does to the model: error_detected := 0, no channel errors, reset of the
// selected decoder; no combination waits for a run until the new one is loaded.
void begin_input(ProgramState& state);

// The message box of a rejected input.
extern const char* const input_error_text;     // "Ввод некорректен!"
extern const char* const input_error_caption;  // "Ошибка"

}  // namespace decoder
