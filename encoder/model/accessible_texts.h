// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader says about an encoder circuit: the name of its picture and the
// state the picture shows, the name of every jumper spot, and the name of every edit
// field by the cell it stands on or the symbol typed into it.

#include <string>
#include <vector>

#include "common/model/spoken_words.h"
#include "common/model/translatable.h"
#include "encoder/model/circuit.h"
#include "encoder/model/input.h"
#include "encoder/model/schemes.h"
#include "encoder/model/shown_cells.h"

namespace encoder {

// "Схема кодера 1 с параллельным вводом"; empty outside 1..6.
std::string picture_name(int scheme_no, const Translator& lookup = keep_russian);

// The jumpers placed and the keys as the picture shows them: "Установлены перемычки 2, 3,
// 6, 7. Кл1 замкнут, Кл2 замкнут, Кл3 разомкнут." (spots numbered from 1).
std::string picture_description(const schems& s, const Translator& lookup = keep_russian);

// The registers the picture of scheme n names by their symbols: the РПС, and the РИС of
// the circuits with parallel input; encoder 3's one register has no name. Its keys are
// named Кл1.. as the circuit has them.
std::vector<PictureLabel> named_parts(int scheme_no);
// What the symbols the picture of scheme n writes stand for (labels_sentence): its named
// parts and its keys. Empty outside 1..6.
std::string picture_labels(int scheme_no, const Translator& lookup = keep_russian);

// "Перемычка 2: обратная связь — сумматор ячейки 2": spot `spot` (0-based) numbered from 1,
// and its one name, the words the hint uses for it; empty outside the scheme's spots.
std::string spot_name(int scheme_no, int spot, const Translator& lookup = keep_russian);

// The name of the field that shows cell `index` of the group (check cells 1..4, the other
// groups from 0) in `stage`, with the code c decided at input. The fields of the input row
// are "Информационный символ 1".. in the input stage, counted from the first one shown
// (with k = 3 the first cell of the row holds no symbol); in the run they are named by
// their register: "Ячейка РПС 2", "Ячейка РИС 1", "Ячейка регистра 3" (encoder 3),
// "Ячейка регистра задержки 1"; the entry rows of symbols still to be fed in stay
// "Информационный символ"; the code word is "Символ кодовой комбинации 1".. from the left.
std::string field_name(int scheme_no, Stage stage, CellGroup group, int index, const CodeSize& c,
                       const Translator& lookup = keep_russian);

}  // namespace encoder
