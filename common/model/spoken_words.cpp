#include "common/model/spoken_words.h"

#include <cstddef>

const char* jumper_state(const jumper& j) {
    return j.placed == 1 ? "установлена" : "не установлена";
}

std::string key_states(const std::vector<const kluch*>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == nullptr)
            continue;
        if (!text.empty())
            text += ", ";
        text += "Кл" + std::to_string(i + 1) + (keys[i]->closed == 1 ? " замкнут" : " разомкнут");
    }
    return text;
}

std::string numbered(const char* noun, int n) {
    return std::string(noun) + " " + std::to_string(n);
}

std::string placed_jumpers(const std::vector<std::string>& labels) {
    if (labels.empty())
        return "Перемычки не установлены";
    if (labels.size() == 1)
        return "Установлена перемычка " + labels.front();
    std::string text = "Установлены перемычки ";
    for (std::size_t i = 0; i < labels.size(); ++i)
        text += (i == 0 ? "" : ", ") + labels[i];
    return text;
}
