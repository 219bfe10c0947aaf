#include "decoder/model/input.h"

#include <cstddef>

namespace decoder {

const char* const input_error_text = "Ввод некорректен!";
const char* const input_error_caption = "Ошибка";

// The field has already applied the key press; the release normalises whatever it left.
std::string key_up_text(int virtual_key, const std::string& text) {
    switch (virtual_key) {
        case vk_main_0:
            return "0";
        case vk_main_1:
            return "1";
        case vk_back:
        case vk_tab:
        case vk_return:
            return text;
        default:
            return "0";
    }
}

bool field_accepted(const std::string& text) {
    return text == "0" || text == "1";
}

int first_rejected_field(const ReceivedTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!field_accepted(texts[i]))
            return static_cast<int>(i);
    }
    return -1;
}

bool load_received(schems& scheme, const ReceivedTexts& texts) {
    if (first_rejected_field(texts) != -1)
        return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        scheme.input_cells[i] = texts[i] == "0" ? 0 : 1;
    }
    return true;
}

void begin_input(ProgramState& state) {
    state.error_detected = 0;
    if (schems* scheme = state.selected())
        scheme->reset();
}

}  // namespace decoder
