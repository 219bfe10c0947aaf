// SPDX-License-Identifier: MIT
// What the keyboard walks and what a screen reader hears on an encoder's picture: the
// reading order of the spots, the press that toggles one spot alone, the names of
// pictures, spots and fields, and the description of the picture's state.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "encoder/model/accessible_texts.h"
#include "tests/model/encoder/encoder_fixtures.h"

namespace {

using encoder::CellGroup;
using encoder::Stage;

TEST(KeyboardSetup, EverySpotIsReachedOnceAndItsMiddleTogglesItAlone) {
    // scheme  spots in reading order
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5},
        {0, 1, 2, 3, 4},       {0, 1, 2, 3, 4, 5, 6},          {0, 1, 2, 3, 4, 5, 6},
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        auto s = encoder_test::make_scheme(n);
        const std::vector<int> order = encoder::spots_in_reading_order(*s);
        EXPECT_EQ(order, orders[static_cast<std::size_t>(n - 1)]);
        for (int spot : order) {
            const PicturePoint at = gap_middle(s->jumpers[spot]);
            // The press a key makes is the mouse's press rule at a point of this spot only,
            // also where rectangles overlap (scheme 1, spots 5 and 6).
            EXPECT_EQ(encoder::toggle_spots_at(*s, at.x, at.y, 20), std::vector<int>{spot});
            EXPECT_EQ(s->jumpers[spot].placed, 1) << "spot " << spot;
        }
    }
}

TEST(AccessibleTexts, PictureAndSpotNames) {
    EXPECT_EQ(encoder::picture_name(1), "Схема кодера 1 с параллельным вводом");
    EXPECT_EQ(encoder::picture_name(6), "Схема кодера 3 с последовательным вводом");
    EXPECT_EQ(encoder::picture_name(0), "");

    EXPECT_EQ(encoder::spot_name(1, 0), "Перемычка 1: обратная связь — вход ячейки 1 РПС");
    EXPECT_EQ(encoder::spot_name(1, 5), "Перемычка 6: выход ячейки 1 РИС — сумматор ячейки 2 РПС");
    EXPECT_EQ(encoder::spot_name(1, 6), "Перемычка 7: выход ячейки 1 РИС — ячейка 2 РИС");
    EXPECT_EQ(encoder::spot_name(2, 9), "Перемычка 10: входная шина — ячейка 2 регистра задержки");
    EXPECT_EQ(encoder::spot_name(4, 5), "");
    EXPECT_EQ(encoder::spot_name(7, 0), "");
    // Every spot of every circuit has a name of its own.
    for (int n = 1; n <= 6; ++n) {
        auto s = encoder_test::make_scheme(n);
        std::set<std::string> names;
        for (int i = 0; i < s->jumper_count(); ++i) {
            names.insert(encoder::spot_name(n, i));
        }
        EXPECT_EQ(static_cast<int>(names.size()), s->jumper_count()) << "scheme " << n;
        EXPECT_EQ(names.count(""), 0u) << "scheme " << n;
    }
}

TEST(AccessibleTexts, PictureDescriptionFollowsJumpersAndKeys) {
    auto s = encoder_test::make_scheme(1);
    EXPECT_EQ(encoder::picture_description(*s),
              "Перемычки не установлены. Кл1 замкнут, Кл2 замкнут, Кл3 разомкнут.");
    encoder_test::place_only(*s, {1, 2, 5, 6});
    s->keys[0]->open();
    s->keys[2]->close();
    EXPECT_EQ(encoder::picture_description(*s),
              "Установлены перемычки 2, 3, 6, 7. Кл1 разомкнут, Кл2 замкнут, Кл3 замкнут.");

    // Encoder 3 with parallel input has Кл1 alone.
    auto five = encoder_test::make_scheme(5);
    encoder_test::place_only(*five, {3});
    EXPECT_EQ(encoder::picture_description(*five), "Установлена перемычка 4. Кл1 замкнут.");
}

TEST(AccessibleTexts, FieldNamesByStageAndCode) {
    const encoder::CodeSize k4{4, 3};
    const encoder::CodeSize k3{3, 4};
    struct Case {
        int scheme;
        Stage stage;
        CellGroup group;
        int index;
        encoder::CodeSize code;
        const char* name;
    };
    // scheme  stage  group  cell  code  name
    const Case cases[] = {
        // The input row while symbols are typed: counted from the first field shown.
        {1, Stage::input, CellGroup::info, 0, k4, "Информационный символ 1"},
        {1, Stage::input, CellGroup::info, 3, k4, "Информационный символ 4"},
        {1, Stage::input, CellGroup::info, 1, k3, "Информационный символ 1"},
        {5, Stage::input, CellGroup::check, 1, k4, "Информационный символ 1"},
        {5, Stage::input, CellGroup::check, 4, k3, "Информационный символ 3"},
        {2, Stage::input, CellGroup::info, 2, k4, "Информационный символ 3"},
        // In the run the fields on a register are its cells ...
        {1, Stage::run, CellGroup::info, 0, k4, "Ячейка РИС 1"},
        {3, Stage::run, CellGroup::info, 2, k3, "Ячейка РИС 3"},
        {1, Stage::run, CellGroup::check, 2, k4, "Ячейка РПС 2"},
        {4, Stage::run, CellGroup::check, 4, k3, "Ячейка РПС 4"},
        {5, Stage::run, CellGroup::check, 1, k4, "Ячейка регистра 1"},
        {6, Stage::run, CellGroup::check, 3, k3, "Ячейка регистра 3"},
        {2, Stage::run, CellGroup::delay, 0, k3, "Ячейка регистра задержки 1"},
        {1, Stage::run, CellGroup::code, 0, k4, "Символ кодовой комбинации 1"},
        {6, Stage::run_ended, CellGroup::code, 6, k3, "Символ кодовой комбинации 7"},
        // ... and the rows of symbols still to be fed in stay symbols.
        {2, Stage::run, CellGroup::info, 3, k3, "Информационный символ 3"},
        {4, Stage::run, CellGroup::info, 0, k4, "Информационный символ 1"},
        {6, Stage::run_ended, CellGroup::info, 1, k3, "Информационный символ 1"},
        {0, Stage::run, CellGroup::code, 0, k4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("scheme ") + std::to_string(c.scheme) + ", cell " +
                     std::to_string(c.index) + ": " + c.name);
        EXPECT_EQ(encoder::field_name(c.scheme, c.stage, c.group, c.index, c.code), c.name);
    }
}

}  // namespace
