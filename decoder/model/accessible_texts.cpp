// SPDX-License-Identifier: MIT
#include "decoder/model/accessible_texts.h"

#include <vector>

#include "common/model/spoken_words.h"

namespace decoder {

namespace {

// Turns a decoder's circuit description and its current state into the sentences a screen reader
// speaks. Fixed wording comes from the circuit and live settings from the program state, and the
// phrases go through the caller's lookup, so one code path serves each language. The functions
// that take a decoder number answer an unknown one with an empty result; this helper has no such
// check and relies on its caller for a valid decoder and index.
std::string jumper_label(int decoder_no, int index) {
    return spot_label(circuit(decoder_no)->spots[static_cast<std::size_t>(index)], index);
}

}  // namespace

std::vector<PictureLabel> named_parts(int decoder_no) {
    // Both decoders name the same parts, so the circuit is looked up only to reject a number
    // outside 1..2.
    if (circuit(decoder_no) == nullptr)
        return {};
    return {PictureLabel::syndrome_register, PictureLabel::buffer_register,
            PictureLabel::syndrome_logic, PictureLabel::control_unit};
}

std::string picture_labels(int decoder_no, const Translator& lookup) {
    const Circuit* c = circuit(decoder_no);
    if (c == nullptr)
        return {};
    return labels_sentence(named_parts(decoder_no), static_cast<int>(c->keys.size()), lookup);
}

std::string picture_name(int decoder_no, const Translator& lookup) {
    if (decoder_no < 1 || decoder_no > 2)
        return {};
    return numbered(PCK_TRANSLATABLE("model", "Схема декодера"), decoder_no, lookup);
}

std::string picture_description(const ProgramState& state, int decoder_no,
                                const Translator& lookup) {
    const schems* s = state.scheme(decoder_no);
    if (s == nullptr)
        return {};
    std::vector<std::string> placed;
    for (int i = 0; i < jumper_count(decoder_no); ++i) {
        // Labels are gathered in index order, so the taps g0..g3 are spoken before the jumpers of
        // cell 1.
        if (s->jumpers[i].placed == 1)
            placed.push_back(jumper_label(decoder_no, i));
    }
    std::string text =
        placed_jumpers(placed, lookup) + ". " + lookup(PCK_TRANSLATABLE("model", "Переключатели:"));
    for (int row = 0; row < 4; ++row) {
        // The first row follows the colon after a space and later rows follow a comma. Position 1
        // in row index 1 adds ", 2 — инверсия".
        text += (row == 0 ? " " : ", ") + std::to_string(row + 1) + " \u2014 " +
                lookup(switch_state(s->switches[row]));
    }
    // The error flag belongs to the whole program state, so without the decoder comparison the
    // other decoder's picture would be described as blinking too.
    const bool blinking = state.error_detected == 1 && state.selected_decoder == decoder_no;
    text += ". " + key_states({s->keys[0], s->keys[1], s->keys[2]}, lookup) + ". " +
            lookup(blinking ? PCK_TRANSLATABLE("model", "Лампа обнаружения ошибок мигает.")
                            : PCK_TRANSLATABLE("model", "Лампа обнаружения ошибок не горит."));
    return text;
}

std::string jumper_name(int decoder_no, int index, const Translator& lookup) {
    // The decoder number is tested first, so the circuit pointer below is not null and the index
    // stays within the jumpers.
    if (decoder_no < 1 || decoder_no > 2 || index < 0 || index >= jumper_count(decoder_no))
        return {};
    return spoken_spot_name(circuit(decoder_no)->spots[static_cast<std::size_t>(index)], index,
                            lookup);
}

std::string switch_name(int index, const Translator& lookup) {
    // Row 1 reads the last cell of the syndrome register, row 4 the first.
    return fill_text(lookup(PCK_TRANSLATABLE("model", "Переключатель %1: ячейка %2 РС")),
                     {std::to_string(index + 1), std::to_string(4 - index)});
}

// Returns the Russian key, not a translation; callers pass it through their lookup. Position 0 and
// any unexpected value read as the direct bit.
const char* switch_state(const syndrome_switch& s) {
    switch (s.position) {
        case 1:
            return PCK_TRANSLATABLE("model", "инверсия");
        case 2:
            return PCK_TRANSLATABLE("model", "константа 1");
        default:
            return PCK_TRANSLATABLE("model", "прямой бит");
    }
}

std::string field_name(CellGroup group, int index, const Translator& lookup) {
    switch (group) {
        case CellGroup::input:
            return numbered(PCK_TRANSLATABLE("model", "Принятый символ"), index + 1, lookup);
        case CellGroup::syndrome:
            // Syndrome cells are already numbered from 1, so the index is spoken unchanged, while
            // the other numbered groups count from 0 and add 1.
            return numbered(PCK_TRANSLATABLE("model", "Ячейка РС"), index, lookup);
        case CellGroup::buffer:
            return numbered(PCK_TRANSLATABLE("model", "Ячейка РПК"), index + 1, lookup);
        case CellGroup::output:
            return numbered(PCK_TRANSLATABLE("model", "Информационный символ"), index + 1, lookup);
        case CellGroup::correction:
            return lookup(PCK_TRANSLATABLE("model", "Сигнал исправления e"));
    }
    return {};
}

}  // namespace decoder
