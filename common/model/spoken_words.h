// SPDX-License-Identifier: MIT
#pragma once
// The words both trainers use when a screen reader describes a circuit: a jumper spot's
// state, the keys' states and a list of numbered things. The sentences of each circuit are
// built by its program's model (accessible_texts.h) from these. Every word is a marked text
// (translatable.h), looked up through the Translator the window hands in.

#include <string>
#include <vector>

#include "common/model/circuit_parts.h"
#include "common/model/translatable.h"
#include "common/model/types.h"

// "установлена" for a placed jumper, "не установлена" for an open gap.
const char* jumper_state(const jumper& j);

// The keys Кл1, Кл2, ... in this order with their states: "Кл1 замкнут, Кл2 разомкнут".
std::string key_states(const std::vector<const kluch*>& keys,
                       const Translator& lookup = keep_russian);

// "Перемычка 6: выход ячейки 1 РИС — сумматор ячейки 2 РПС": spot `index` of a circuit by
// its label and its one name, the name the hint quotes.
std::string spoken_spot_name(const CircuitSpot& spot, int index,
                             const Translator& lookup = keep_russian);

// "Ячейка РПС 2": a noun and its number.
// The noun is a marked text, looked up through `lookup`.
std::string numbered(const char* noun, int n, const Translator& lookup = keep_russian);

// "Установлены перемычки 2, 3, 6" for the given labels ("Установлена перемычка 2" for
// one), "Перемычки не установлены" for none.
std::string placed_jumpers(const std::vector<std::string>& labels,
                           const Translator& lookup = keep_russian);

// The parts a circuit picture names by their symbols, which it writes as they are in every
// language (РПС, РС, КЛС...).
enum class PictureLabel {
    check_register,        // РПС
    information_register,  // РИС
    syndrome_register,     // РС
    buffer_register,       // РПК
    syndrome_logic,        // КЛС
    control_unit,          // БУ
};

// The name a picture writes for the part: "РПС", "КЛС"...
const char* picture_symbol(PictureLabel label);

// What the symbols written on a picture stand for, for a reader of another language than the
// picture's: "Обозначения на схеме: РПС — регистр проверочных символов; Кл1, Кл2, Кл3 — ключи
// 1, 2, 3." for the labels in their order and the keys Кл1..Кл`keys` (none for 0).
std::string labels_sentence(const std::vector<PictureLabel>& labels, int keys,
                            const Translator& lookup = keep_russian);
