// SPDX-License-Identifier: MIT
#include "decoder/model/input.h"

#include <cstddef>

#include "common/model/translatable.h"

namespace decoder {

const char* const input_error_text = PCK_TRANSLATABLE("model", "Ввод некорректен!");
const char* const input_error_caption = PCK_TRANSLATABLE("model", "Ошибка");

int first_rejected_field(const ReceivedTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!field_accepted(texts[i]))
            return static_cast<int>(i);
    }
    return -1;
}

bool load_received(schems& scheme, const ReceivedTexts& texts) {
    // All seven fields are checked before the first write, so a rejected text can never leave
    // input_cells half filled.
    if (first_rejected_field(texts) != -1)
        return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Any text other than "0" becomes 1, which relies on the check above having refused
        // unwanted texts.
        scheme.input_cells[i] = texts[i] == "0" ? 0 : 1;
    }
    return true;
}

bool load_received(ProgramState& state, const ReceivedTexts& texts) {
    schems* scheme = state.selected();
    // The null test must stay first, as the right operand dereferences the pointer. The flag below
    // is raised only once the cells are loaded.
    if (scheme == nullptr || !load_received(*scheme, texts))
        return false;
    state.combination_waiting = true;
    return true;
}

void begin_input(ProgramState& state) {
    state.error_detected = 0;
    // A new combination: the channel has made no symbol of it wrong yet.
    state.channel.clear();
    state.combination_waiting = false;
    // The reset empties input_cells too, so this has to run before load_received; run afterwards,
    // it would wipe the new combination.
    if (schems* scheme = state.selected())
        scheme->reset();
}

}  // namespace decoder
