#pragma once
// Typing the received combination into Edit1..Edit7 and loading it into the decoder.

#include <array>
#include <string>

#include "decoder/model/state.h"

namespace decoder {

// Virtual-key codes the key-up rule tells apart.
constexpr int vk_back = 8;
constexpr int vk_tab = 9;
constexpr int vk_return = 13;
constexpr int vk_main_0 = 48;  // main keyboard '0'; '1' is 49 (keypad digits are 96..105)
constexpr int vk_main_1 = 49;

// The text a field holds after the key `virtual_key` is released in it, given the text
// the key press left: main-keyboard 0/1 give "0"/"1", Backspace, Tab and Enter leave it,
// any other key (keypad digits, Delete, arrows, Shift, ...) gives "0".
std::string key_up_text(int virtual_key, const std::string& text);

// A field passes the input check when its whole text is "0" or "1".
bool field_accepted(const std::string& text);

// Texts of Edit1..Edit7 in this order.
using ReceivedTexts = std::array<std::string, 7>;

// Index 0..6 of the first field (Edit1 first) that fails the check, -1 when all pass.
int first_rejected_field(const ReceivedTexts& texts);

// Loads Edit1..Edit7 into input_cells[0..6] (Edit7's symbol enters the decoder first)
// when every field passes; otherwise writes nothing and returns false.
bool load_received(schems& scheme, const ReceivedTexts& texts);

// What "Ввод" does to the model: error_detected := 0, reset of the selected decoder.
void begin_input(ProgramState& state);

// The message box of a rejected input.
extern const char* const input_error_text;     // "Ввод некорректен!"
extern const char* const input_error_caption;  // "Ошибка"

}  // namespace decoder
