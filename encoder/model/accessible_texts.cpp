// SPDX-License-Identifier: MIT
#include "encoder/model/accessible_texts.h"

#include <vector>

#include "common/model/spoken_words.h"

namespace encoder {

namespace {

// What the jumper of each spot joins, spot 0 first.
const char* const feedback_to_cell_1 =
    PCK_TRANSLATABLE("model", "обратная связь на вход ячейки 1 РПС");
const char* const feedback_to_adder_1 = PCK_TRANSLATABLE("model", "обратная связь на сумматор 1");
const char* const feedback_to_adder_2 = PCK_TRANSLATABLE("model", "обратная связь на сумматор 2");
const char* const feedback_to_adder_3 = PCK_TRANSLATABLE("model", "обратная связь на сумматор 3");
const char* const check_cell_1_to_adder_1 =
    PCK_TRANSLATABLE("model", "выход ячейки 1 РПС на сумматор 1");

const std::vector<const char*> spot_meanings[7] = {
    {},
    {feedback_to_cell_1, feedback_to_adder_1, feedback_to_adder_2, feedback_to_adder_3,
     check_cell_1_to_adder_1, PCK_TRANSLATABLE("model", "выход ячейки 1 РИС на сумматор 1"),
     PCK_TRANSLATABLE("model", "выход ячейки 1 РИС на ячейку 2 РИС")},
    {feedback_to_adder_1, feedback_to_adder_2, feedback_to_adder_3,
     PCK_TRANSLATABLE("model", "обратная связь на сумматор 4"),
     PCK_TRANSLATABLE("model", "входная шина на сумматор 1"),
     PCK_TRANSLATABLE("model", "выход ячейки 1 РПС на сумматор 2"),
     PCK_TRANSLATABLE("model", "входная шина на провод к сумматору 2"),
     PCK_TRANSLATABLE("model", "входная шина на ячейку 1 регистра задержки"),
     PCK_TRANSLATABLE("model", "выход ячейки 1 регистра задержки на ячейку 2"),
     PCK_TRANSLATABLE("model", "входная шина на провод к ячейке 2 регистра задержки")},
    {feedback_to_cell_1, feedback_to_adder_1, feedback_to_adder_2, feedback_to_adder_3,
     check_cell_1_to_adder_1, PCK_TRANSLATABLE("model", "выход ячейки 1 РИС на ячейку 2 РИС")},
    {feedback_to_cell_1, feedback_to_adder_1, feedback_to_adder_2, feedback_to_adder_3,
     check_cell_1_to_adder_1},
    {PCK_TRANSLATABLE("model", "выход ячейки 1 на левый сумматор"),
     PCK_TRANSLATABLE("model", "выход ячейки 2 на средний сумматор"),
     PCK_TRANSLATABLE("model", "выход ячейки 3 на правый сумматор"),
     PCK_TRANSLATABLE("model", "выход ячейки 4 на правый сумматор"),
     PCK_TRANSLATABLE("model", "входная шина на ячейку 1"),
     PCK_TRANSLATABLE("model", "выход ячейки 1 на ячейку 2"),
     PCK_TRANSLATABLE("model", "входная шина на провод к ячейке 2")},
    {PCK_TRANSLATABLE("model", "выход ячейки 1 на левый сумматор"),
     PCK_TRANSLATABLE("model", "выход ячейки 2 на средний сумматор"),
     PCK_TRANSLATABLE("model", "выход ячейки 3 на правый сумматор"),
     PCK_TRANSLATABLE("model", "выход ячейки 4 на правый сумматор"),
     PCK_TRANSLATABLE("model", "входной узел на ячейку 1"),
     PCK_TRANSLATABLE("model", "выход ячейки 1 на ячейку 2"),
     PCK_TRANSLATABLE("model", "входной узел на провод к ячейке 2")},
};

bool valid_scheme(int scheme_no) {
    return circuit(scheme_no) != nullptr;
}

// Whether cell `index` of the group belongs to the circuit's input row, and its place
// 0..3 in that row.
bool in_input_row(const Circuit& c, CellGroup group, int index, int& place) {
    if (group != c.input_row)
        return false;
    place = group == CellGroup::check ? index - 1 : index;
    return true;
}

}  // namespace

std::string picture_name(int scheme_no, const Translator& lookup) {
    const Circuit* c = circuit(scheme_no);
    return c != nullptr ? lookup(c->picture) : std::string();
}

std::string picture_description(const schems& s, const Translator& lookup) {
    std::vector<std::string> placed;
    for (int i = 0; i < s.jumper_count(); ++i) {
        if (s.jumpers[i].placed == 1)
            placed.push_back(std::to_string(i + 1));
    }
    std::vector<const kluch*> keys;
    for (int i = 0; i < s.key_count(); ++i)
        keys.push_back(s.keys[i]);
    return placed_jumpers(placed, lookup) + ". " + key_states(keys, lookup) + ".";
}

std::string spot_name(int scheme_no, int spot, const Translator& lookup) {
    if (!valid_scheme(scheme_no))
        return {};
    const std::vector<const char*>& meanings = spot_meanings[scheme_no];
    if (spot < 0 || spot >= static_cast<int>(meanings.size()))
        return {};
    return numbered(PCK_TRANSLATABLE("model", "Перемычка"), spot + 1, lookup) + ": " +
           lookup(meanings[static_cast<std::size_t>(spot)]);
}

std::string field_name(int scheme_no, Stage stage, CellGroup group, int index, const CodeSize& c,
                       const Translator& lookup) {
    const Circuit* circuit_of = circuit(scheme_no);
    if (circuit_of == nullptr)
        return {};
    int place = 0;
    const bool input_cell = in_input_row(*circuit_of, group, index, place);
    // The k symbols fill the last k places of the row of four.
    const int symbol = place + 1 - (4 - c.k);
    if (input_cell && symbol >= 1 && (stage == Stage::input || circuit_of->fed_serially))
        return numbered(PCK_TRANSLATABLE("model", "Информационный символ"), symbol, lookup);
    switch (group) {
        case CellGroup::check:
            // Encoders 1 and 2 divide in their РПС; encoder 3 has one register.
            return numbered(circuit_of->polynomial == PolynomialKind::g
                                ? PCK_TRANSLATABLE("model", "Ячейка РПС")
                                : PCK_TRANSLATABLE("model", "Ячейка регистра"),
                            index, lookup);
        case CellGroup::info:
            return numbered(PCK_TRANSLATABLE("model", "Ячейка РИС"), index + 1, lookup);
        case CellGroup::delay:
            return numbered(PCK_TRANSLATABLE("model", "Ячейка регистра задержки"), index + 1,
                            lookup);
        case CellGroup::code:
            return numbered(PCK_TRANSLATABLE("model", "Символ кодовой комбинации"), index + 1,
                            lookup);
    }
    return {};
}

}  // namespace encoder
