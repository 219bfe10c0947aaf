// SPDX-License-Identifier: MIT
#include "encoder/model/accessible_texts.h"

#include <vector>

#include "common/model/spoken_words.h"

namespace encoder {

namespace {

// Whether cell `index` of the group belongs to the circuit's input row, and its place
// 0..3 in that row.
bool in_input_row(const Circuit& c, CellGroup group, int index, int& place) {
    if (group != c.input_row)
        return false;
    place = group == CellGroup::check ? index - 1 : index;
    return true;
}

// The registers each picture names by their symbols, schemes 1..6 (encoder 3 has one
// register and no name for it); the keys it names come from the circuit.
const std::vector<PictureLabel> registers_named[] = {
    {PictureLabel::check_register, PictureLabel::information_register},
    {PictureLabel::check_register},
    {PictureLabel::check_register, PictureLabel::information_register},
    {PictureLabel::check_register},
    {},
    {},
};

}  // namespace

std::vector<PictureLabel> named_parts(int scheme_no) {
    return circuit(scheme_no) != nullptr ? registers_named[scheme_no - 1]
                                         : std::vector<PictureLabel>{};
}

std::string picture_labels(int scheme_no, const Translator& lookup) {
    const Circuit* c = circuit(scheme_no);
    if (c == nullptr)
        return {};
    return labels_sentence(named_parts(scheme_no), static_cast<int>(c->keys.size()), lookup);
}

std::string picture_name(int scheme_no, const Translator& lookup) {
    const Circuit* c = circuit(scheme_no);
    return c != nullptr ? lookup(c->picture) : std::string();
}

std::string picture_description(const schems& s, const Translator& lookup) {
    std::vector<std::string> placed;
    for (int i = 0; i < s.jumper_count(); ++i) {
        // Just the value 1 counts as placed, and the number spoken is the spot plus one: spots 1
        // and 2 are read out as 2 and 3.
        if (s.jumpers[i].placed == 1)
            placed.push_back(std::to_string(i + 1));
    }
    std::vector<const kluch*> keys;
    for (int i = 0; i < s.key_count(); ++i)
        keys.push_back(s.keys[i]);
    return placed_jumpers(placed, lookup) + ". " + key_states(keys, lookup) + ".";
}

std::string spot_name(int scheme_no, int spot, const Translator& lookup) {
    const Circuit* c = circuit(scheme_no);
    if (c == nullptr || spot < 0 || spot >= static_cast<int>(c->spots.size()))
        return {};
    return spoken_spot_name(c->spots[static_cast<std::size_t>(spot)], spot, lookup);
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
