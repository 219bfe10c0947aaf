// SPDX-License-Identifier: MIT
#include "common/model/field_rules.h"

#include "common/model/translatable.h"
#include "common/model/virtual_keys.h"

const char* const initial_step_caption = PCK_TRANSLATABLE("model", "Шаг моделирования - 0");
const char* const step_caption_prefix = PCK_TRANSLATABLE("model", "Шаг моделирования - ");

std::string cell_text(cell c) {
    if (c == empty_cell)
        return {};
    return c == 1 ? "1" : "0";
}

std::string row_text(const cell* cells, int count) {
    // The middle dot of an empty cell is a sign, not a word: no language translates it.
    const std::string empty_mark = "\u00b7";
    std::string text;
    for (int i = 0; i < count; ++i)
        text += cells[i] == empty_cell ? empty_mark : cell_text(cells[i]);
    return text;
}

// The field has already applied the key press; the release normalises whatever it left.
std::string key_up_text(int virtual_key, const std::string& text) {
    switch (virtual_key) {
        // The keypad's 0 and 1 are the same symbols as the main keyboard's.
        case vk::main_0:
        case vk::keypad_0:
            return "0";
        case vk::main_1:
        case vk::keypad_1:
            return "1";
        case vk::back:
        case vk::tab:
        case vk::enter:
            return text;
        default:
            return "0";
    }
}

bool field_accepted(const std::string& text) {
    return text == "0" || text == "1";
}

std::string step_number_text(int steps_done) {
    std::string number = std::to_string(steps_done);
    if (number.size() < 2)
        number += ' ';
    return number;
}

std::string step_caption(int steps_done) {
    return step_caption_prefix + step_number_text(steps_done);
}
