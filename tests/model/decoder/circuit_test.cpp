// SPDX-License-Identifier: MIT
// The two decoder descriptions hold together: each admissible setup sets every jumper the
// decoder has, the jumpers of a setup realise its polynomial and make the register as long
// as the polynomial's degree, and every cell the window shows has a box of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "decoder/model/circuit.h"
#include "decoder/model/codes.h"
#include "decoder/model/explain.h"
#include "decoder/model/schemes.h"
#include "decoder/model/state.h"

namespace {

using decoder::CellGroup;

// Places the jumpers of each setup in the table on a scheme, then reads the polynomial and
// register length back from the placed jumpers, so the table and the functions that read a scheme
// check each other.
TEST(Circuit, EverySetupRealisesItsPolynomialWithTheRegisterItsDegreeNeeds) {
    for (int d = 1; d <= 2; ++d) {
        const decoder::Circuit& c = *decoder::circuit(d);
        ASSERT_EQ(decoder::jumper_count(d), static_cast<int>(c.spots.size()));
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE("decoder " + std::to_string(d) + ", polynomial " + std::to_string(p));
            // Polynomials are numbered from 1, the setups from 0: polynomial 3 is setups[2].
            const decoder::AdmissibleSetup& setup = c.setups[static_cast<std::size_t>(p - 1)];
            EXPECT_EQ(setup.jumper_count, static_cast<int>(c.spots.size()));
            // A fresh state for each polynomial, so no jumper of the previous setup stays placed.
            decoder::ProgramState state;
            decoder::schems& s = *state.scheme(d);
            for (int j = 0; j < setup.jumper_count; ++j)
                s.jumpers[j].placed = setup.jumpers[static_cast<std::size_t>(j)];
            const unsigned g = decoder::generator_bits(p);
            EXPECT_EQ(decoder::realised_polynomial(s, d), g);
            // Bit 4 stands for X^4: 0b10111 reaches 0b10000 and needs four cells, 0b1011 stays
            // below it and needs three.
            EXPECT_EQ(decoder::register_cells(s, d), g >= 0b10000u ? 4 : 3);
            EXPECT_EQ(s.jumpers[c.cell1_link].placed, g >= 0b10000u ? 1 : 0);
        }
    }
}

TEST(Circuit, EveryCellTheWindowShowsHasABoxOfItsOwn) {
    // group       cells  first  height
    const struct {
        CellGroup group;
        int count, first, height;
    } groups[] = {{CellGroup::input, 7, 0, 26},
                  {CellGroup::syndrome, 4, 1, 19},
                  {CellGroup::buffer, 7, 0, 26},
                  {CellGroup::output, 4, 0, 26},
                  {CellGroup::correction, 1, 0, 19}};
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE("decoder " + std::to_string(d));
        const decoder::Circuit& c = *decoder::circuit(d);
        // The sum of the counts above, 7 + 4 + 7 + 4 + 1; a cell added to a circuit needs its
        // place in that table too.
        EXPECT_EQ(c.cells.size(), 23u);
        // Collected anew for each decoder, since corners must differ only within one picture.
        std::set<std::pair<int, int>> corners;
        for (const auto& g : groups) {
            for (int i = g.first; i < g.first + g.count; ++i) {
                // Fatal on failure, because the next line dereferences the optional.
                ASSERT_TRUE(c.box_of({g.group, i}).has_value()) << "cell " << i;
                const PictureBox b = *c.box_of({g.group, i});
                EXPECT_EQ(b.right - b.left, 17);
                EXPECT_EQ(b.bottom - b.top, g.height);
                // insert reports false in second when an earlier cell already has this top left
                // corner.
                EXPECT_TRUE(corners.insert({b.left, b.top}).second) << "cell " << i;
            }
        }
    }
    // Syndrome cells count from 1, unlike the other groups, so index 0 names no cell.
    EXPECT_FALSE(decoder::circuit(1)->box_of({CellGroup::syndrome, 0}).has_value());
    EXPECT_EQ(decoder::circuit(0), nullptr);
    EXPECT_EQ(decoder::circuit(3), nullptr);
}

}  // namespace
