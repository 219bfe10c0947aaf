#include "decoder/model/accessible_texts.h"

#include <vector>

#include "common/model/spoken_words.h"

namespace decoder {

namespace {

// What each jumper joins, index 0 first; decoder 2 has no jumpers 5 and 6.
const std::vector<const char*> jumper_meanings[2] = {
    {"отвод g0 в сумматор ячейки 1", "отвод g1 в сумматор ячейки 2", "отвод g2 в сумматор ячейки 3",
     "отвод g3 в сумматор ячейки 4", "вход прямо в сумматор ячейки 2, в обход ячейки 1",
     "вход в сумматор ячейки 1", "выход ячейки 1 в сумматор ячейки 2"},
    {"отвод g0 в ячейку 1", "отвод g1 в сумматор ячейки 2", "отвод g2 в сумматор ячейки 3",
     "отвод g3 в сумматор ячейки 4", "выход ячейки 1 в сумматор ячейки 2"},
};

constexpr int tap_count = 4;

std::string jumper_label(int index) {
    return index < tap_count ? "g" + std::to_string(index) : std::to_string(index + 1);
}

}  // namespace

std::string picture_name(int decoder_no) {
    if (decoder_no < 1 || decoder_no > 2)
        return {};
    return numbered("Схема декодера", decoder_no);
}

std::string picture_description(const ProgramState& state, int decoder_no) {
    const schems* s = state.scheme(decoder_no);
    if (s == nullptr)
        return {};
    std::vector<std::string> placed;
    for (int i = 0; i < jumper_count(decoder_no); ++i) {
        if (s->jumpers[i].placed == 1)
            placed.push_back(jumper_label(i));
    }
    std::string text = placed_jumpers(placed) + ". Переключатели:";
    for (int row = 0; row < 4; ++row) {
        text += (row == 0 ? " " : ", ") + std::to_string(row + 1) + " — " +
                switch_state(s->switches[row]);
    }
    const bool blinking = state.error_detected == 1 && state.selected_decoder == decoder_no;
    text += ". " + key_states({s->keys[0], s->keys[1], s->keys[2]}) +
            ". Лампа обнаружения ошибок " + (blinking ? "мигает" : "не горит") + ".";
    return text;
}

std::string jumper_name(int decoder_no, int index) {
    if (decoder_no < 1 || decoder_no > 2 || index < 0 || index >= jumper_count(decoder_no))
        return {};
    return "Перемычка " + jumper_label(index) + ": " +
           jumper_meanings[decoder_no - 1][static_cast<std::size_t>(index)];
}

std::string switch_name(int index) {
    // Row 1 reads the last cell of the syndrome register, row 4 the first.
    return numbered("Переключатель", index + 1) + ": " + numbered("ячейка", 4 - index) + " РС";
}

const char* switch_state(const syndrome_switch& s) {
    switch (s.position) {
        case 1:
            return "инверсия";
        case 2:
            return "константа 1";
        default:
            return "прямой бит";
    }
}

std::string field_name(CellGroup group, int index) {
    switch (group) {
        case CellGroup::input:
            return numbered("Принятый символ", index + 1);
        case CellGroup::syndrome:
            return numbered("Ячейка РС", index);
        case CellGroup::buffer:
            return numbered("Ячейка РПК", index + 1);
        case CellGroup::output:
            return numbered("Информационный символ", index + 1);
        case CellGroup::correction:
            return "Сигнал исправления e";
    }
    return {};
}

}  // namespace decoder
