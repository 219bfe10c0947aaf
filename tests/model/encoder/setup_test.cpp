// SPDX-License-Identifier: MIT
// Setup of a circuit with the mouse (hit rectangles of the jumper spots) and the assembly
// check's verdicts with their exact message texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/encoder/encoder_fixtures.h"

namespace {

using encoder_test::place_vector;

// Drives the mouse and assembly side of the encoder model, with no window. The hit tests send
// points to spot_hit, spots_at and toggle_spots_at, going from one rectangle to whole circuits
// scanned pixel by pixel. The assembly tests place jumper vectors and compare the verdict of
// check_assembly with literal rows and texts kept here, so a change to the model's own tables
// shows up. Circuits and rows are numbered from 1, and toggles stay in the circuit object until
// something places or toggles its jumpers again.
TEST(HitTest, RectangleBoundsAreExclusiveOnAllFourSides) {
    const jumper vertical{100, 200, 0, 0};
    const jumper horizontal{100, 200, 0, 1};
    // The cases point at the two jumpers above, which must outlive the vector.
    struct Case {
        const jumper* spot;
        int x, y;
        bool hit;
    };
    const std::vector<Case> cases = {
        // vertical: 80 < X < 120, 180 < Y < 260
        {&vertical, 100, 200, true},
        {&vertical, 81, 181, true},
        {&vertical, 119, 259, true},
        {&vertical, 80, 200, false},
        {&vertical, 120, 200, false},
        {&vertical, 100, 180, false},
        {&vertical, 100, 260, false},
        {&vertical, 100, 239, true},
        // horizontal: 80 < X < 160, 180 < Y < 220
        {&horizontal, 159, 219, true},
        {&horizontal, 81, 181, true},
        {&horizontal, 80, 200, false},
        {&horizontal, 160, 200, false},
        {&horizontal, 100, 180, false},
        {&horizontal, 100, 220, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.spot->horizontal == 1 ? "horizontal at " : "vertical at ") +
                     std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(encoder::spot_hit(*c.spot, c.x, c.y, 20), c.hit);
    }
    // X = 85 lies 15 from the axis at 100, so it is inside a tolerance of 20 and outside one of 5.
    EXPECT_TRUE(encoder::spot_hit(vertical, 85, 200, 20));
    EXPECT_FALSE(encoder::spot_hit(vertical, 85, 200, 5)) << "the tolerance sets the width";
}

// One press acts on all the spots under it, not just the first one found, and the returned indices
// come in ascending order.
TEST(HitTest, PressInsideTheOverlapOfScheme1Spots5And6TogglesBoth) {
    encoder::coder1 dut;
    EXPECT_EQ(encoder::spots_at(dut, 180, 320, 20), (std::vector<int>{5, 6}));
    EXPECT_EQ(encoder::toggle_spots_at(dut, 180, 320, 20), (std::vector<int>{5, 6}));
    EXPECT_EQ(dut.jumpers[5].placed, 1);
    EXPECT_EQ(dut.jumpers[6].placed, 1);
    // Just outside the overlap only one of them is hit.
    EXPECT_EQ(encoder::spots_at(dut, 169, 320, 20), (std::vector<int>{5}));
    // Y = 332 is the first row past the lower bound of spot 5, just as X = 169 above is the last
    // column before the left bound of spot 6.
    EXPECT_EQ(encoder::spots_at(dut, 180, 332, 20), (std::vector<int>{6}));
    // The spots_at queries in between changed nothing, so this second press takes both jumpers
    // from 1 back to 0.
    EXPECT_EQ(encoder::toggle_spots_at(dut, 180, 320, 20), (std::vector<int>{5, 6}));
    EXPECT_EQ(dut.jumpers[5].placed, 0);
    EXPECT_EQ(dut.jumpers[6].placed, 0);
    EXPECT_TRUE(encoder::toggle_spots_at(dut, 5, 5, 20).empty());
}

TEST(HitTest, EveryOtherPairOfSpotsIsDisjoint) {
    // Every point of the picture is hit by at most one spot, but for the pair above.
    encoder::ProgramState state;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        const encoder::schems& dut = *state.scheme(n);
        int overlaps = 0;
        for (int y = 0; y < 543; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Scans with the tolerance held in the state, not a literal 20, so changing that
                // default can break the bounds and the count below.
                const std::vector<int> hit = encoder::spots_at(dut, x, y, state.hit_tolerance);
                if (hit.size() > 1) {
                    ++overlaps;
                    // ASSERT rather than EXPECT: a wrong rectangle would otherwise report a
                    // failure for thousands of points.
                    ASSERT_EQ(n, 1);
                    ASSERT_EQ(hit, (std::vector<int>{5, 6}));
                    ASSERT_TRUE(169 < x && x < 190 && 313 < y && y < 332);
                }
            }
        }
        // X runs from 170 to 189 and Y from 314 to 331, giving 20 * 18 = 360 points. The count
        // proves that the overlap is filled completely and that the checks inside the loop really
        // ran for scheme 1.
        EXPECT_EQ(overlaps, n == 1 ? 20 * 18 : 0);
    }
}

// Works for spots 5 and 6 of scheme 1 too, since their middles lie outside the shared area.
TEST(HitTest, EachSpotIsHitAtTheMiddleOfItsGapOnly) {
    encoder::ProgramState state;
    for (int n = 1; n <= 6; ++n) {
        encoder::schems& dut = *state.scheme(n);
        for (int i = 0; i < dut.jumper_count(); ++i) {
            SCOPED_TRACE("scheme " + std::to_string(n) + ", spot " + std::to_string(i));
            // A reference, not a copy, so that placed shows the toggle made below.
            const jumper& j = dut.jumpers[i];
            // The stored point is one end of the gap; the middle is 20 further along X for a
            // horizontal spot and along Y for a vertical one.
            const int x = j.horizontal == 1 ? j.x + 20 : j.x;
            const int y = j.horizontal == 1 ? j.y : j.y + 20;
            EXPECT_EQ(encoder::toggle_spots_at(dut, x, y, 20), std::vector<int>{i});
            EXPECT_EQ(j.placed, 1);
        }
    }
}

TEST(AssemblyCheck, EachAdmissibleRowIsAcceptedWithItsMessage) {
    const char* const g_texts[] = {
        "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x + 1\n\n    собрана верно!",
        "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x^2 + 1\n\n    собрана верно!",
        "\nСхема для кода (7,3)\n\n  с g(x) = x^4 + x^2 + x + 1\n\n    собрана верно!",
        "\nСхема для кода (7,3)\n\n  с g(x) = x^4 + x^3 + x^2 + 1\n\n    собрана верно!"};
    const char* const h_texts[] = {
        "\nСхема для кода (7,4)\n\n  с h(x) = x^4 + x^3 + x^2 + 1\n\n    собрана верно!",
        "\nСхема для кода (7,4)\n\n  с h(x) = x^4 + x^2 + x + 1\n\n    собрана верно!",
        "\nСхема для кода (7,3)\n\n  с h(x) = x^3 + x + 1\n\n    собрана верно!",
        "\nСхема для кода (7,3)\n\n  с h(x) = x^3 + x^2 + 1\n\n    собрана верно!"};
    // Indexed by scheme number, hence the empty entry 0. Character i is spot i: "0110011" for
    // scheme 1 means jumpers on spots 1, 2, 5 and 6. In each scheme the first two rows give (7,4)
    // and the last two (7,3).
    const std::vector<std::vector<std::string>> rows = {
        {},
        {"0110011", "0101011", "1110100", "1011100"},
        {"0110001001", "0101001001", "1110110110", "1011110110"},
        {"011001", "010101", "111010", "101110"},
        {"01100", "01010", "11101", "10111"},
        {"1101110", "0111110", "0011001", "0101001"},
        {"1101110", "0111110", "0011001", "0101001"},
    };
    encoder::ProgramState state;
    for (int n = 1; n <= 6; ++n) {
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE("scheme " + std::to_string(n) + ", row " + std::to_string(row));
            encoder::schems& dut = *state.scheme(n);
            const std::string& bits =
                rows[static_cast<std::size_t>(n)][static_cast<std::size_t>(row - 1)];
            // The circuit still carries the jumpers of the previous row, so place_vector has to
            // clear spots as well as set them.
            place_vector(dut, encoder_test::symbols_of(bits));
            EXPECT_EQ(encoder::admissible_row(n, row), encoder_test::symbols_of(bits));
            const encoder::AssemblyVerdict verdict = encoder::check_assembly(dut);
            EXPECT_EQ(verdict.row, row);
            // Schemes 5 and 6 are described by h(x), the others by g(x). Row 1 therefore doesn't
            // mean the same code in both groups: h = x^4 + x^2 + x + 1 in row 2 belongs to g = x^3
            // + x + 1, as their product is x^7 + 1.
            EXPECT_EQ(verdict.text, n <= 4 ? g_texts[row - 1] : h_texts[row - 1]);
            EXPECT_EQ(verdict.caption, "Сообщение");
            // Checking again gives the same answer; the check changes no jumper.
            EXPECT_EQ(encoder::check_assembly(dut).text, verdict.text);
            EXPECT_EQ(encoder::placed_vector(dut), encoder_test::symbols_of(bits));
        }
    }
}

// A new state starts with no jumpers placed. Row 0 means rejected, which is why admissible rows
// count from 1.
TEST(AssemblyCheck, NoJumperAtAllIsRejectedEverywhere) {
    encoder::ProgramState state;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        const encoder::AssemblyVerdict verdict = encoder::check_assembly(*state.scheme(n));
        EXPECT_EQ(verdict.row, 0);
        EXPECT_EQ(verdict.text, "\nСхема собрана неверно!\n\n     Исправьте схему.");
        EXPECT_EQ(verdict.caption, "Ошибка");
    }
}

// Probes the first value past either end of both ranges; the lookup answers with an empty result
// that callers can test for.
TEST(AssemblyCheck, RowsOutOfRangeAreEmpty) {
    EXPECT_TRUE(encoder::admissible_row(0, 1).empty());
    EXPECT_TRUE(encoder::admissible_row(7, 1).empty());
    EXPECT_TRUE(encoder::admissible_row(1, 0).empty());
    EXPECT_TRUE(encoder::admissible_row(1, 5).empty());
    EXPECT_EQ(encoder::acceptance_text(3, 5), "");
}

}  // namespace
