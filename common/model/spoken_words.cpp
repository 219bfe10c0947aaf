// SPDX-License-Identifier: MIT
#include "common/model/spoken_words.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

const char* jumper_state(const jumper& j) {
    // Takes no Translator: the Russian text comes back as marked, and a caller that wants another
    // language must look it up. A `placed` other than 1 reads as not placed.
    return j.placed == 1 ? PCK_TRANSLATABLE("model", "установлена")
                         : PCK_TRANSLATABLE("model", "не установлена");
}

std::string key_states(const std::vector<const kluch*>& keys, const Translator& lookup) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A null entry is left out but still uses up its number, since the number comes from the
        // position: {key, null, key} names Кл1 and Кл3.
        if (keys[i] == nullptr)
            continue;
        // Tests the text built so far and not the index, so that a null first entry leaves no
        // comma at the front.
        if (!text.empty())
            text += ", ";
        // The phrase is looked up with %1 still in it and the number filled in afterwards, so one
        // translation serves every key.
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
    // Singular or plural goes by the number of labels: {"2"} takes the first text, {"2", "3"} the
    // second with "2, 3" as %1.
    return fill_text(
        lookup(labels.size() == 1 ? PCK_TRANSLATABLE("model", "Установлена перемычка %1")
                                  : PCK_TRANSLATABLE("model", "Установлены перемычки %1")),
        {list});
}

// The names of the parts as the pictures write them, in every language: circuit symbols,
// never translated (i18n/README.md).
const char* picture_symbol(PictureLabel label) {
    switch (label) {
        case PictureLabel::check_register:
            return "РПС";
        case PictureLabel::information_register:
            return "РИС";
        case PictureLabel::syndrome_register:
            return "РС";
        case PictureLabel::buffer_register:
            return "РПК";
        case PictureLabel::syndrome_logic:
            return "КЛС";
        case PictureLabel::control_unit:
            return "БУ";
    }
    // Reached only by a value outside the enumerators, as each of them returns above; a new label
    // needs a case here and in meaning_of().
    return "";
}

namespace {

// Each text keeps %1 for the symbol, which labels_sentence() fills from picture_symbol() after the
// lookup, so the symbol itself is never translated.
const char* meaning_of(PictureLabel label) {
    switch (label) {
        case PictureLabel::check_register:
            return PCK_TRANSLATABLE("model", "%1 — регистр проверочных символов");
        case PictureLabel::information_register:
            return PCK_TRANSLATABLE("model", "%1 — регистр информационных символов");
        case PictureLabel::syndrome_register:
            return PCK_TRANSLATABLE("model", "%1 — регистр синдрома");
        case PictureLabel::buffer_register:
            return PCK_TRANSLATABLE("model", "%1 — буферный регистр");
        case PictureLabel::syndrome_logic:
            return PCK_TRANSLATABLE("model", "%1 — схема распознавания синдрома");
        case PictureLabel::control_unit:
            return PCK_TRANSLATABLE("model", "%1 — блок управления");
    }
    return "";
}

}  // namespace

std::string labels_sentence(const std::vector<PictureLabel>& labels, int keys,
                            const Translator& lookup) {
    std::string list;
    for (PictureLabel label : labels)
        list += (list.empty() ? "" : "; ") +
                fill_text(lookup(meaning_of(label)), {picture_symbol(label)});
    // The keys by the names the pictures write; a circuit has at most three.
    const char* const key_symbols[] = {"Кл1", "Кл2", "Кл3"};
    // Keeps key_symbols[k - 1] below within the array: 5 keys are described as 3. Zero or a
    // negative count passes through and skips the block.
    keys = std::min(keys, static_cast<int>(std::size(key_symbols)));
    if (keys > 0) {
        std::string symbols;
        std::string numbers;
        // For keys = 2 this gives symbols "Кл1, Кл2" and numbers "1, 2", the %1 and %2 of the
        // piece below.
        for (int k = 1; k <= keys; ++k) {
            symbols += (k == 1 ? "" : ", ") + std::string(key_symbols[k - 1]);
            numbers += (k == 1 ? "" : ", ") + std::to_string(k);
        }
        const char* piece = keys == 1 ? PCK_TRANSLATABLE("model", "%1 — ключ %2")
                                      : PCK_TRANSLATABLE("model", "%1 — ключи %2");
        list += (list.empty() ? "" : "; ") + fill_text(lookup(piece), {symbols, numbers});
    }
    // With no labels and no keys the whole sentence is dropped, so its opening words never stand
    // alone.
    if (list.empty())
        return {};
    return fill_text(lookup(PCK_TRANSLATABLE("model", "Обозначения на схеме: %1.")), {list});
}
