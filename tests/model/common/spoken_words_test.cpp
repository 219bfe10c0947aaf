// SPDX-License-Identifier: MIT
// The words both trainers use when a screen reader describes a circuit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/spoken_words.h"

namespace {

TEST(SpokenWords, JumperAndKeyStates) {
    EXPECT_STREQ(jumper_state(jumper{10, 20, 1, 0}), "установлена");
    EXPECT_STREQ(jumper_state(jumper{10, 20, 0, 0}), "не установлена");

    kluch closed(0, 0, 0, 1);
    kluch open(0, 0, 1, 0);
    EXPECT_EQ(key_states({&closed, &open, &closed}), "Кл1 замкнут, Кл2 разомкнут, Кл3 замкнут");
    // A circuit with fewer keys names the ones it has.
    EXPECT_EQ(key_states({&open, nullptr, nullptr}), "Кл1 разомкнут");
}

TEST(SpokenWords, PlacedJumpersAgreeInNumber) {
    struct Case {
        std::vector<std::string> labels;
        const char* text;
    };
    const Case cases[] = {
        {{}, "Перемычки не установлены"},
        {{"3"}, "Установлена перемычка 3"},
        {{"g1", "g2", "5"}, "Установлены перемычки g1, g2, 5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placed_jumpers(c.labels), c.text);
    }
}

}  // namespace
