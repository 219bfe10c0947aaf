// SPDX-License-Identifier: MIT
// What the keyboard walks and what a screen reader hears on a decoder's picture: jumpers
// and switches in reading order, the names of pictures, jumpers, switches and fields, and
// the description of jumpers, switches, keys and lamp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/model/accessible_texts.h"
#include "decoder/model/setup.h"

namespace {

using Kind = decoder::SetupStop::Kind;

std::string stop_text(const decoder::SetupStop& s) {
    return (s.kind == Kind::jumper ? "j" : "s") + std::to_string(s.index);
}

TEST(KeyboardSetup, JumpersThenSwitchesInReadingOrderEachPressedAlone) {
    // decoder  stops in reading order (j: jumper index, s: switch row index)
    const char* const orders[] = {"j0 j4 j1 j2 j3 j5 j6 s0 s1 s2 s3", "j0 j1 j2 j3 j4 s0 s1 s2 s3"};
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE("decoder " + std::to_string(d));
        decoder::ProgramState state;
        std::string order;
        for (const decoder::SetupStop& stop : decoder::setup_stops(state, d)) {
            order += (order.empty() ? "" : " ") + stop_text(stop);
        }
        EXPECT_EQ(order, orders[d - 1]);
        // The box of every stop holds the point a key press presses.
        const decoder::schems& s = *state.scheme(d);
        for (const decoder::SetupStop& stop : decoder::setup_stops(state, d)) {
            const bool jumper = stop.kind == Kind::jumper;
            const PicturePoint at = jumper ? gap_middle(s.jumpers[stop.index])
                                           : decoder::switch_middle(s.switches[stop.index]);
            const PictureBox box = jumper ? gap_box(s.jumpers[stop.index])
                                          : decoder::switch_box(s.switches[stop.index]);
            EXPECT_TRUE(box.left < at.x && at.x < box.right && box.top < at.y && at.y < box.bottom)
                << stop_text(stop);
        }
    }
    decoder::ProgramState state;
    EXPECT_TRUE(decoder::setup_stops(state, 0).empty());
}

TEST(AccessibleTexts, NamesOfPicturesJumpersSwitchesAndFields) {
    EXPECT_EQ(decoder::picture_name(1), "Схема декодера 1");
    EXPECT_EQ(decoder::picture_name(3), "");
    EXPECT_EQ(decoder::jumper_name(1, 0), "Перемычка g0: отвод g0 — сумматор ячейки 1");
    EXPECT_EQ(decoder::jumper_name(1, 4), "Перемычка 5: вход — сумматор ячейки 2");
    EXPECT_EQ(decoder::jumper_name(2, 4), "Перемычка 5: выход ячейки 1 — сумматор ячейки 2");
    EXPECT_EQ(decoder::jumper_name(2, 5), "");
    EXPECT_EQ(decoder::switch_name(0), "Переключатель 1: ячейка 4 РС");
    EXPECT_EQ(decoder::switch_name(3), "Переключатель 4: ячейка 1 РС");

    struct Case {
        decoder::CellGroup group;
        int index;
        const char* name;
    };
    const Case fields[] = {
        {decoder::CellGroup::input, 4, "Принятый символ 5"},
        {decoder::CellGroup::syndrome, 2, "Ячейка РС 2"},
        {decoder::CellGroup::buffer, 0, "Ячейка РПК 1"},
        {decoder::CellGroup::output, 3, "Информационный символ 4"},
    };
    for (const Case& c : fields) {
        EXPECT_EQ(decoder::field_name(c.group, c.index), c.name);
    }
}

TEST(AccessibleTexts, DescriptionFollowsSetupKeysAndTheBlinkingLamp) {
    decoder::ProgramState state;
    state.selected_decoder = 1;
    EXPECT_EQ(decoder::picture_description(state, 1),
              "Перемычки не установлены. Переключатели: 1 — прямой бит, 2 — прямой бит, "
              "3 — прямой бит, 4 — прямой бит. Кл1 замкнут, Кл2 разомкнут, Кл3 разомкнут. "
              "Лампа обнаружения ошибок не горит.");

    decoder::schems& s = state.scheme1;
    for (int j : {1, 2, 4}) {
        s.jumpers[j].placed = 1;
    }
    s.switches[1].position = 1;
    s.switches[3].position = 2;
    s.keys[1]->close();
    state.error_detected = 1;
    const std::string blinking =
        "Установлены перемычки g1, g2, 5. Переключатели: 1 — прямой бит, 2 — инверсия, "
        "3 — прямой бит, 4 — константа 1. Кл1 замкнут, Кл2 замкнут, Кл3 разомкнут. "
        "Лампа обнаружения ошибок мигает.";
    EXPECT_EQ(decoder::picture_description(state, 1), blinking);
    // Either phase of the blinking is the same description: no announcement per tick.
    state.lamp_phase = 1 - state.lamp_phase;
    EXPECT_EQ(decoder::picture_description(state, 1), blinking);
    // The lamp of a decoder not selected stays dark.
    EXPECT_NE(decoder::picture_description(state, 2).find("не горит"), std::string::npos);
    EXPECT_EQ(decoder::picture_description(state, 0), "");
}

}  // namespace
