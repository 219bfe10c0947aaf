// SPDX-License-Identifier: MIT
#pragma once
// The words both trainers use when a screen reader describes a circuit: a jumper spot's
// state, the keys' states and a list of numbered things. The sentences of each circuit are
// built by its program's model (accessible_texts.h) from these. Every word is a marked text
// (translatable.h), looked up through the Translator the window hands in.

#include <string>
#include <vector>

#include "common/model/translatable.h"
#include "common/model/types.h"

// "установлена" for a placed jumper, "не установлена" for an open gap.
const char* jumper_state(const jumper& j);

// The keys Кл1, Кл2, ... in this order with their states: "Кл1 замкнут, Кл2 разомкнут".
std::string key_states(const std::vector<const kluch*>& keys,
                       const Translator& lookup = keep_russian);

// "Ячейка РПС 2": a noun and its number.
// The noun is a marked text, looked up through `lookup`.
std::string numbered(const char* noun, int n, const Translator& lookup = keep_russian);

// "Установлены перемычки 2, 3, 6" for the given labels ("Установлена перемычка 2" for
// one), "Перемычки не установлены" for none.
std::string placed_jumpers(const std::vector<std::string>& labels,
                           const Translator& lookup = keep_russian);
