// SPDX-License-Identifier: MIT
#include "common/model/timing.h"

#include <cstddef>

namespace timing {

// Only marked here, not looked up: whoever shows the heading passes it through a Translator.
const char* const clock_heading = PCK_TRANSLATABLE("model", "Такт");

std::string spoken_value(const Row& row, int clock, const Translator& lookup) {
    // Clocks count from 1 and values from 0; a clock outside the row gives an empty text.
    if (clock < 1 || clock > static_cast<int>(row.values.size()))
        return {};
    const cell value = row.values[static_cast<std::size_t>(clock - 1)];
    // Keys come before the empty test, so a key value other than 1 reads as open, never as
    // "пусто".
    if (row.kind == RowKind::key)
        return lookup(value == 1 ? PCK_TRANSLATABLE("model", "замкнут")
                                 : PCK_TRANSLATABLE("model", "разомкнут"));
    if (value == empty_cell)
        return lookup(PCK_TRANSLATABLE("model", "пусто"));
    return value == 1 ? "1" : "0";
}

std::string clock_name(int clock, const Translator& lookup) {
    return fill_text(lookup(PCK_TRANSLATABLE("model", "Такт %1")), {std::to_string(clock)});
}

}  // namespace timing
