// SPDX-License-Identifier: MIT
// The six circuit descriptions hold together: what a row says it is accepted as is what
// the hint works out from the same jumpers, the key schedule starts where the keys start,
// and every cell the picture shows has a box of its own on the picture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "encoder/model/circuit.h"
#include "encoder/model/explain.h"
#include "encoder/model/simulation.h"
#include "encoder_fixtures.h"

namespace {

using encoder::CellGroup;
using encoder::Circuit;

TEST(Circuit, EveryRowIsAcceptedAsTheCodeAndPolynomialItNames) {
    for (int n = 1; n <= 6; ++n) {
        const Circuit& c = *encoder::circuit(n);
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            SCOPED_TRACE("scheme " + std::to_string(n) + ", row " + std::to_string(row));
            const encoder::AdmissibleRow& r = c.rows[static_cast<std::size_t>(row - 1)];
            auto s = encoder_test::make_scheme(n);
            encoder_test::place_vector(*s, encoder::admissible_row(n, row));
            ASSERT_EQ(encoder::placed_vector(*s).size(), c.spots.size());
            const encoder::AssemblyExplanation e = encoder::explain_assembly(*s);
            EXPECT_TRUE(e.admissible());
            EXPECT_EQ(e.code(), r.code);
            EXPECT_EQ(e.polynomial, r.polynomial);
            EXPECT_EQ(encoder::decide_code(*s).k, r.code == 74 ? 4 : 3);
            // The message names the code as the row does.
            EXPECT_NE(encoder::acceptance_text(n, row).find(r.code == 74 ? "(7,4)" : "(7,3)"),
                      std::string::npos);
        }
    }
}

TEST(Circuit, TheFirstClockFindsEveryKeyInItsStartingState) {
    for (int n = 1; n <= 6; ++n) {
        for (const encoder::CodeSize code : {encoder::CodeSize{4, 3}, encoder::CodeSize{3, 4}}) {
            auto s = encoder_test::make_scheme(n);
            for (int i = 0; i < s->key_count(); ++i)
                s->keys[i]->closed = s->keys[i]->closed == 1 ? 0 : 1;
            encoder::set_keys_for_step(*s, 1, code);
            for (int i = 0; i < s->key_count(); ++i) {
                EXPECT_EQ(s->keys[i]->closed == 1,
                          s->circuit().keys[static_cast<std::size_t>(i)].place.closed_at_start)
                    << "scheme " << n << ", Кл" << i + 1 << ", k " << code.k;
            }
        }
    }
}

TEST(Circuit, EveryShownCellHasABoxOfItsOwnOnThePicture) {
    // check  info  delay  code: the cells each picture shows
    const int shown[7][4] = {{0, 0, 0, 0}, {4, 4, 0, 7}, {4, 4, 4, 7}, {4, 4, 0, 7},
                             {4, 4, 0, 7}, {4, 0, 0, 7}, {4, 4, 0, 7}};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        const Circuit& c = *encoder::circuit(n);
        int counted[4] = {};
        std::set<std::pair<int, int>> corners;
        for (const encoder::CircuitCell& cell : c.cells) {
            ++counted[static_cast<int>(cell.cell.group)];
            const int first = cell.cell.group == CellGroup::check ? 1 : 0;
            EXPECT_GE(cell.cell.index, first);
            EXPECT_EQ(cell.box.right - cell.box.left, 17);
            EXPECT_EQ(cell.box.bottom - cell.box.top, 26);
            EXPECT_GE(cell.box.left, 0);
            EXPECT_LE(cell.box.right, 800);
            EXPECT_TRUE(corners.insert({cell.box.left, cell.box.top}).second)
                << "two cells in one box";
            EXPECT_EQ(c.box_of(cell.cell)->left, cell.box.left);
        }
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(counted[g], shown[n][g]) << "group " << g;
        EXPECT_FALSE(c.box_of({CellGroup::check, 0}).has_value());
    }
    EXPECT_EQ(encoder::circuit(0), nullptr);
    EXPECT_EQ(encoder::circuit(7), nullptr);
}

}  // namespace
