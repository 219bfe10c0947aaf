// SPDX-License-Identifier: MIT
#include "common/model/spoken_words.h"

#include <cstddef>

const char* jumper_state(const jumper& j) {
    return j.placed == 1 ? PCK_TRANSLATABLE("model", "установлена")
                         : PCK_TRANSLATABLE("model", "не установлена");
}

std::string key_states(const std::vector<const kluch*>& keys, const Translator& lookup) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == nullptr)
            continue;
        if (!text.empty())
            text += ", ";
        text +=
            fill_text(lookup(keys[i]->closed == 1 ? PCK_TRANSLATABLE("model", "Кл%1 замкнут")
                                                  : PCK_TRANSLATABLE("model", "Кл%1 разомкнут")),
                      {std::to_string(i + 1)});
    }
    return text;
}

std::string spoken_spot_name(const CircuitSpot& spot, int index, const Translator& lookup) {
    return lookup(PCK_TRANSLATABLE("model", "Перемычка")) + " " + spot_label(spot, index) + ": " +
           lookup(spot.name);
}

std::string numbered(const char* noun, int n, const Translator& lookup) {
    return lookup(noun) + " " + std::to_string(n);
}

std::string placed_jumpers(const std::vector<std::string>& labels, const Translator& lookup) {
    if (labels.empty())
        return lookup(PCK_TRANSLATABLE("model", "Перемычки не установлены"));
    std::string list;
    for (std::size_t i = 0; i < labels.size(); ++i)
        list += (i == 0 ? "" : ", ") + labels[i];
    return fill_text(
        lookup(labels.size() == 1 ? PCK_TRANSLATABLE("model", "Установлена перемычка %1")
                                  : PCK_TRANSLATABLE("model", "Установлены перемычки %1")),
        {list});
}
