// SPDX-License-Identifier: MIT
// Input of the information symbols: the code decided from the jumpers, the check of the
// eight fields and the loading of each circuit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoder/model/snapshot.h"
#include "tests/model/encoder/encoder_fixtures.h"

namespace {

using encoder_test::place_only;
using encoder_test::place_vector;

// decide_code looks at one deciding spot per circuit and derives both sizes from it, with k + r =
// 7. A placed spot 6 makes scheme 1 a (7,4) coder, while a placed spot 4 makes scheme 4 a (7,3)
// one, so scheme 4 needs its own row in the table rather than a shared rule.
TEST(Input, DecidingJumperChoosesTheCodeScheme4TheOtherWayRound) {
    // scheme  deciding spot  k when placed  k when not placed
    struct Case {
        int scheme, spot, k_placed, k_open;
    };
    const std::vector<Case> cases = {{1, 6, 4, 3}, {2, 6, 4, 3}, {3, 5, 4, 3},
                                     {4, 4, 3, 4}, {5, 4, 4, 3}, {6, 4, 4, 3}};
    encoder::ProgramState state;
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme));
        encoder::schems& dut = *state.scheme(c.scheme);
        EXPECT_EQ(encoder::deciding_spot(c.scheme), c.spot);
        // Every other spot placed: only the deciding one counts.
        for (int i = 0; i < dut.jumper_count(); ++i)
            dut.jumpers[i].placed = 1;
        dut.jumpers[c.spot].placed = 1;
        EXPECT_EQ(encoder::decide_code(dut).k, c.k_placed);
        EXPECT_EQ(encoder::decide_code(dut).r, 7 - c.k_placed);
        // An empty list clears every flag, so the same circuit now shows the open case.
        place_only(dut, {});
        EXPECT_EQ(encoder::decide_code(dut).k, c.k_open);
        EXPECT_EQ(encoder::decide_code(dut).r, 7 - c.k_open);
    }
}

TEST(Input, AcceptedRowsOneAndTwoAreSevenFourAndRowsThreeAndFourSevenThree) {
    encoder::ProgramState state;
    for (int n = 1; n <= 6; ++n) {
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE("scheme " + std::to_string(n) + ", row " + std::to_string(row));
            state.scheme_no = n;
            place_vector(*state.selected(), encoder::admissible_row(n, row));
            // A stale symbol is planted before begin_input. The check for an empty cell below can
            // then pass only if the circuit was reset, not because the cell had never been filled.
            state.selected()->info_cells[2] = 1;
            state.selected()->keys[0]->closed = 1 - state.selected()->keys[0]->closed;
            const encoder::CodeSize c = encoder::begin_input(state);
            EXPECT_EQ(c.k, row <= 2 ? 4 : 3);
            EXPECT_EQ(state.info_count, c.k);
            EXPECT_EQ(state.check_count, c.r);
            EXPECT_EQ(state.selected()->info_cells[2], empty_cell) << "input resets the scheme";
            // Only four symbols need the first field of a row; with k = 3 it is hidden and the
            // symbols take the other three.
            EXPECT_EQ(encoder::first_input_field_visible(c), c.k == 4);
        }
    }
}

// A field passes only if its text is exactly "0" or "1": empty text, a blank, a trailing blank and
// two digits all fail. The result is the index of the first failing field, or -1 when all eight
// pass.
TEST(Input, FirstBadFieldInCheckOrder) {
    encoder::InputFields fields;
    fields.fill("0");
    EXPECT_EQ(encoder::first_bad_field(fields), -1);
    fields[2] = "1";
    EXPECT_EQ(encoder::first_bad_field(fields), -1);
    // field texts  index of the first that fails
    const std::vector<std::pair<std::vector<std::pair<int, std::string>>, int>> cases = {
        {{{0, ""}}, 0},   {{{3, "2"}}, 3},           {{{7, " "}}, 7}, {{{5, "01"}, {6, "x"}}, 5},
        {{{4, "1 "}}, 4}, {{{1, "o"}, {0, "1"}}, 1},
    };
    for (const auto& [changes, first] : cases) {
        SCOPED_TRACE(first);
        // Each case starts from eight good fields, so only the listed changes can fail. With "01"
        // in field 5 and "x" in field 6 the answer is 5, the lower index.
        encoder::InputFields f;
        f.fill("1");
        for (const auto& [i, text] : changes)
            f[static_cast<std::size_t>(i)] = text;
        EXPECT_EQ(encoder::first_bad_field(f), first);
    }
}

// Schemes 1 and 5 use fields 0..3, schemes 2 and 6 use fields 4..7. Three symbols are set flush
// right, so they start at field 1 or 5. Every field left over holds "0", which keeps it valid for
// first_bad_field.
TEST(Input, FieldsWithSymbolsFillTheVisibleRowLeftToRight) {
    using F = encoder::InputFields;
    EXPECT_EQ(encoder::fields_with_symbols(1, {4, 3}, {1, 0, 1, 1}),
              (F{"1", "0", "1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(encoder::fields_with_symbols(5, {3, 4}, {1, 1, 1}),
              (F{"0", "1", "1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(encoder::fields_with_symbols(2, {4, 3}, {1, 0, 0, 1}),
              (F{"0", "0", "0", "0", "1", "0", "0", "1"}));
    EXPECT_EQ(encoder::fields_with_symbols(6, {3, 4}, {1, 1, 0}),
              (F{"0", "0", "0", "0", "0", "1", "1", "0"}));
}

TEST(Input, LoadingPutsTheSymbolsIntoEachCircuit) {
    struct Case {
        int scheme;
        encoder::InputFields fields;
        const char* check;  // check_cells 1..4
        const char* info;   // info_cells 0..3
    };
    // Where the unused row differs from the used one, reading the wrong four fields shows up in
    // the result. Schemes 2 and 6 take fields 4..7, the others fields 0..3; only schemes 1 and 5
    // also fill check cells.
    const std::vector<Case> cases = {
        // Scheme 1 loads РПС cells 2..4 in parallel; with k = 3 the hidden field gives 0.
        {1, {"0", "1", "0", "0", "1", "1", "1", "1"}, "·100", "0100"},
        {1, {"1", "0", "0", "1", "0", "0", "0", "0"}, "·001", "1001"},
        {2, {"1", "1", "1", "1", "1", "0", "0", "1"}, "····", "1001"},
        {3, {"1", "1", "0", "1", "0", "0", "0", "0"}, "····", "1101"},
        {4, {"0", "0", "1", "1", "1", "1", "1", "1"}, "····", "0011"},
        {5, {"0", "1", "0", "1", "0", "0", "0", "0"}, "0101", "0101"},
        {6, {"0", "0", "0", "0", "0", "1", "1", "0"}, "····", "0110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme));
        // A new state per case gives empty cells to start from, so a dot in the expected text
        // means that loading left the cell alone.
        encoder::ProgramState state;
        encoder::schems& dut = *state.scheme(c.scheme);
        encoder::load_symbols(dut, c.fields);
        EXPECT_EQ(encoder::cells_text(dut.check_cells, 1, 4), c.check);
        EXPECT_EQ(encoder::cells_text(dut.info_cells, 0, 3), c.info);
        // The texts above start at check cell 1, so element 0 needs a check of its own.
        EXPECT_EQ(dut.check_cells[0], empty_cell);
        EXPECT_EQ(encoder::cells_text(dut.code_cells, 0, 6), "·······");
    }
}

// With scheme_no still 0, selected() is null. begin_input has to cope with that and leave both
// counts at 0.
TEST(Input, BeginInputWithoutASelectedSchemeChangesNothing) {
    encoder::ProgramState state;
    encoder::begin_input(state);
    EXPECT_EQ(state.info_count, 0);
    EXPECT_EQ(state.check_count, 0);
}

}  // namespace
