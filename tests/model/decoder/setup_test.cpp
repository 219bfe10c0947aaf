// SPDX-License-Identifier: MIT
// Setting a decoder up with the mouse and the check of the setup.
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"

namespace {

// Points on and just inside the borders of every hit rectangle, X and Y exclusive bounds.
struct Rect {
    int decoder;
    bool is_switch;
    int index;
    int left, right, top, bottom;  // left < X < right, top < Y < bottom
};

const Rect rects[] = {
    {1, false, 0, 158, 198, 81, 161},  {1, false, 1, 325, 365, 81, 161},
    {1, false, 2, 508, 548, 80, 160},  {1, false, 3, 642, 682, 81, 161},
    {1, false, 4, 216, 296, 102, 142}, {1, false, 5, 100, 180, 142, 182},
    {1, false, 6, 216, 296, 143, 183}, {2, false, 0, 128, 168, 97, 177},
    {2, false, 1, 295, 335, 97, 177},  {2, false, 2, 478, 518, 97, 177},
    {2, false, 3, 612, 652, 96, 176},  {2, false, 4, 186, 266, 159, 199},
    {1, true, 0, 330, 375, 222, 256},  {1, true, 1, 330, 375, 256, 290},
    {1, true, 2, 330, 375, 290, 324},  {1, true, 3, 330, 375, 325, 359},
    {2, true, 0, 300, 345, 238, 272},  {2, true, 1, 300, 345, 272, 306},
    {2, true, 2, 300, 345, 306, 340},  {2, true, 3, 300, 345, 341, 375},
};

bool hits(const decoder::ProgramState& state, const Rect& r, int x, int y) {
    const decoder::schems& s = *state.scheme(r.decoder);
    if (r.is_switch) {
        return decoder::switch_hit(s.switches[r.index], x, y,
                                   decoder::switch_tolerance(state.hit_tolerance));
    }
    return decoder::jumper_hit(s.jumpers[r.index], x, y, state.hit_tolerance);
}

TEST(HitRectangles, BordersAreExclusive) {
    decoder::ProgramState dut;
    for (const Rect& r : rects) {
        SCOPED_TRACE(std::string(r.is_switch ? "switch " : "jumper ") + std::to_string(r.index) +
                     " of decoder " + std::to_string(r.decoder));
        const int mid_x = (r.left + r.right) / 2;
        const int mid_y = (r.top + r.bottom) / 2;
        EXPECT_TRUE(hits(dut, r, r.left + 1, mid_y));
        EXPECT_TRUE(hits(dut, r, r.right - 1, mid_y));
        EXPECT_TRUE(hits(dut, r, mid_x, r.top + 1));
        EXPECT_TRUE(hits(dut, r, mid_x, r.bottom - 1));
        EXPECT_FALSE(hits(dut, r, r.left, mid_y));
        EXPECT_FALSE(hits(dut, r, r.right, mid_y));
        EXPECT_FALSE(hits(dut, r, mid_x, r.top));
        EXPECT_FALSE(hits(dut, r, mid_x, r.bottom));
    }
}

TEST(MousePress, TheMiddleOfAGapOrASwitchHitsItAlone) {
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE("decoder " + std::to_string(d));
        decoder::ProgramState dut;
        const decoder::schems& s = *dut.scheme(d);
        for (int j = 0; j < decoder::jumper_count(d); ++j) {
            const decoder::PicturePoint at = decoder::gap_middle(s.jumpers[j]);
            const auto result = decoder::press_picture(dut, d, at.x, at.y);
            EXPECT_EQ(result.toggled_jumpers, std::vector<int>{j});
            EXPECT_TRUE(result.advanced_switches.empty()) << "jumper " << j;
        }
        for (int row = 0; row < 4; ++row) {
            const decoder::PicturePoint at = decoder::switch_middle(s.switches[row]);
            const auto result = decoder::press_picture(dut, d, at.x, at.y);
            EXPECT_TRUE(result.toggled_jumpers.empty()) << "row " << row;
            EXPECT_EQ(result.advanced_switches, std::vector<int>{row});
        }
    }
}

TEST(MousePress, TogglesEveryJumperWhoseRectangleHoldsThePoint) {
    decoder::ProgramState dut;
    // Jumper 0 (g0) and jumper 5 overlap in 158 < X < 180, 142 < Y < 161.
    auto result = decoder::press_picture(dut, 1, 170, 150);
    EXPECT_EQ(result.toggled_jumpers, (std::vector<int>{0, 5}));
    EXPECT_TRUE(result.advanced_switches.empty());
    EXPECT_EQ(dut.scheme1.jumpers[0].placed, 1);
    EXPECT_EQ(dut.scheme1.jumpers[5].placed, 1);
    EXPECT_EQ(dut.hit_tolerance, 20);
    result = decoder::press_picture(dut, 1, 170, 150);
    EXPECT_EQ(dut.scheme1.jumpers[0].placed, 0);
    EXPECT_EQ(dut.scheme1.jumpers[5].placed, 0);
    // On the border of jumper 0 nothing is hit.
    result = decoder::press_picture(dut, 1, 198, 120);
    EXPECT_TRUE(result.toggled_jumpers.empty());
    // The other decoder's circuit is untouched.
    for (const jumper& j : dut.scheme2.jumpers)
        EXPECT_EQ(j.placed, 0);
}

TEST(MousePress, DecoderTwoOnlyLooksAtItsFiveJumpers) {
    decoder::ProgramState dut;
    // Point (5, 5) would lie in the rectangle of the all-zero entries 5 and 6.
    const auto result = decoder::press_picture(dut, 2, 5, 5);
    EXPECT_TRUE(result.toggled_jumpers.empty());
    EXPECT_EQ(dut.scheme2.jumpers[5].placed, 0);
    EXPECT_EQ(dut.scheme2.jumpers[6].placed, 0);
}

TEST(MousePress, SwitchRowsCycleThroughTheirTerminals) {
    decoder::ProgramState dut;
    // row 1 of decoder 1: two terminals; row 4: three.
    std::vector<int> row1, row4;
    for (int i = 0; i < 3; ++i) {
        const auto r1 = decoder::press_picture(dut, 1, 350, 240);
        EXPECT_EQ(r1.advanced_switches, std::vector<int>{0});
        row1.push_back(dut.scheme1.switches[0].position);
        const auto r4 = decoder::press_picture(dut, 1, 350, 342);
        EXPECT_EQ(r4.advanced_switches, std::vector<int>{3});
        row4.push_back(dut.scheme1.switches[3].position);
    }
    decoder::press_picture(dut, 1, 350, 342);
    row4.push_back(dut.scheme1.switches[3].position);
    EXPECT_EQ(row1, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(row4, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(dut.hit_tolerance, 20);
    // Between rows 3 and 4 (Y = 324 and 325 are borders) a click turns nothing.
    EXPECT_TRUE(decoder::press_picture(dut, 1, 350, 324).advanced_switches.empty());
}

TEST(MousePress, SwitchesUseTheLoweredTolerance) {
    decoder::ProgramState dut;
    // X = 332 is inside the switch rectangle with t = 10, Y = 228 is inside row 1; with
    // the full tolerance 320 would also hit, with the lowered one it must not.
    EXPECT_EQ(decoder::press_picture(dut, 1, 331, 228).advanced_switches, std::vector<int>{0});
    EXPECT_TRUE(decoder::press_picture(dut, 1, 325, 228).advanced_switches.empty());
}

TEST(SwitchCycling, NextPosition) {
    decoder::syndrome_switch two = decoder::circuit(1)->switches[0];
    decoder::syndrome_switch three = decoder::circuit(1)->switches[3];
    // position  next(two terminals)  next(three terminals)
    const int table[3][3] = {{0, 1, 1}, {1, 0, 2}, {2, 0, 0}};
    for (const auto& row : table) {
        two.position = row[0];
        three.position = row[0];
        if (row[0] < 2) {
            EXPECT_EQ(decoder::next_switch_position(two), row[1]);
        }
        EXPECT_EQ(decoder::next_switch_position(three), row[2]);
    }
}

// The admissible setups, written out rather than read from the model: they are what the
// check is checked against.
// decoder polynomial  jumpers  switches
struct Admissible {
    int decoder, polynomial;
    std::string jumpers;
    std::string switches;
};

const Admissible admissible_rows[] = {
    {1, 1, "0110100", "0102"}, {1, 2, "0101100", "0012"}, {1, 3, "1110011", "0100"},
    {1, 4, "1011011", "0001"}, {2, 1, "01100", "0112"},   {2, 2, "01010", "0112"},
    {2, 3, "11101", "0111"},   {2, 4, "10111", "0111"},
};

void apply(decoder::schems& s, const std::string& jumpers, const std::string& switches) {
    for (std::size_t i = 0; i < jumpers.size(); ++i) {
        s.jumpers[i].placed = jumpers[i] - '0';
    }
    for (std::size_t i = 0; i < 4; ++i)
        s.switches[i].position = switches[i] - '0';
}

TEST(SetupCheck, AdmissibleRowsAndEveryNearMiss) {
    for (const Admissible& row : admissible_rows) {
        SCOPED_TRACE("decoder " + std::to_string(row.decoder) + " polynomial " +
                     std::to_string(row.polynomial));
        decoder::ProgramState dut;
        dut.selected_decoder = row.decoder;
        dut.selected_polynomial = row.polynomial;
        decoder::schems& s = *dut.selected();
        apply(s, row.jumpers, row.switches);
        auto verdict = decoder::check_setup(dut);
        EXPECT_TRUE(verdict.jumpers);
        EXPECT_TRUE(verdict.switches);
        EXPECT_TRUE(verdict.accepted());

        // One jumper off: the jumpers are wrong, the switches still right.
        for (std::size_t i = 0; i < row.jumpers.size(); ++i) {
            std::string off = row.jumpers;
            off[i] = off[i] == '0' ? '1' : '0';
            apply(s, off, row.switches);
            verdict = decoder::check_setup(dut);
            EXPECT_FALSE(verdict.jumpers) << "jumper " << i;
            EXPECT_TRUE(verdict.switches);
            EXPECT_FALSE(verdict.accepted());
        }
        // One switch at any other admissible position: only the switches are wrong.
        for (std::size_t i = 0; i < 4; ++i) {
            for (char p : std::string(i == 3 ? "012" : "01")) {
                if (p == row.switches[i])
                    continue;
                std::string off = row.switches;
                off[i] = p;
                apply(s, row.jumpers, off);
                verdict = decoder::check_setup(dut);
                EXPECT_TRUE(verdict.jumpers);
                EXPECT_FALSE(verdict.switches) << "row " << i + 1 << " at " << p;
            }
        }
        // A right setup checked against the other polynomials is rejected in part or whole
        // (decoder 2 shares its switches within one code).
        apply(s, row.jumpers, row.switches);
        for (int p = 1; p <= 4; ++p) {
            if (p == row.polynomial)
                continue;
            const auto other = decoder::check_setup(s, row.decoder, p);
            EXPECT_FALSE(other.jumpers) << "polynomial " << p;
            const bool same_switches =
                row.decoder == 2 &&
                decoder::code_of_polynomial(p) == decoder::code_of_polynomial(row.polynomial);
            EXPECT_EQ(other.switches, same_switches) << "polynomial " << p;
        }
    }
}

TEST(SetupCheck, NoPolynomialOrNoDecoderIsNeverRight) {
    decoder::ProgramState dut;
    apply(dut.scheme1, "0110100", "0102");
    for (int p : {0, 5, -1}) {
        const auto verdict = decoder::check_setup(dut.scheme1, 1, p);
        EXPECT_FALSE(verdict.jumpers);
        EXPECT_FALSE(verdict.switches);
    }
    dut.selected_polynomial = 1;
    EXPECT_FALSE(decoder::check_setup(dut).jumpers);  // no decoder selected
    EXPECT_EQ(decoder::admissible_setup(3, 1), nullptr);
}

TEST(SetupCheck, JumpersOfTheUnusedEntriesDoNotMatter) {
    decoder::ProgramState dut;
    apply(dut.scheme2, "11101", "0111");
    dut.scheme2.jumpers[5].placed = 1;  // not part of decoder 2
    EXPECT_TRUE(decoder::check_setup(dut.scheme2, 2, 3).accepted());
}

TEST(SetupCheck, VerdictTexts) {
    EXPECT_STREQ(decoder::verdict_text(true), "верно");
    EXPECT_STREQ(decoder::verdict_text(false), "неверно!");
    EXPECT_STREQ(decoder::jumper_verdict_label, "Перемычки многочлена g(x) - ");
    EXPECT_STREQ(decoder::switch_verdict_label, "Переключатели синдрома    - ");
}

// The switch settings spell out the syndrome the simulation recognises: 0 where the bit is
// 1, 1 where it is 0, 2 for the unused cell 1 (which reads 0).
TEST(SetupCheck, SwitchesSpellTheRecognisedSyndrome) {
    for (const Admissible& row : admissible_rows) {
        const auto pattern = decoder::syndrome_pattern(row.decoder, row.polynomial);
        ASSERT_TRUE(pattern.has_value());
        // rows 1..4 read cells 4..1
        for (int r = 0; r < 4; ++r) {
            const int bit = (*pattern)[static_cast<std::size_t>(3 - r)];
            const int pos = row.switches[static_cast<std::size_t>(r)] - '0';
            if (pos == 2) {
                EXPECT_EQ(bit, 0);
            } else {
                EXPECT_EQ(pos, bit == 1 ? 0 : 1) << row.decoder << row.polynomial << r;
            }
        }
    }
}

}  // namespace
