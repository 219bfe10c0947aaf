// SPDX-License-Identifier: MIT
// The table of which field stands on which cell: every circuit's fields against the cells
// they show, where choosing a circuit puts them, and the entry fields the input check reads
// against each circuit's input row.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "encoder/cell_fields.h"
#include "encoder/model/input.h"
#include "encoder/model/shown_cells.h"

namespace tessaril_test {
namespace {

encoder::CellSet all_cells() {
    encoder::CellSet cells;
    cells.check.fill(true);
    cells.info.fill(true);
    cells.delay.fill(true);
    cells.code.fill(true);
    return cells;
}

TEST(CellFields, EachCircuitsFieldsStandOnItsCells) {
    // Written out, not derived: this is the table the display refresh follows.
    // scheme  Edit1..4       Edit5..8        Edit16..19
    struct Row {
        int scheme;
        int check, info, delay;
        std::vector<int> fields;  // every field that shows a cell
    };
    const std::vector<int> all_but_entry_row = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<int> all = {1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                  11, 12, 13, 14, 15, 16, 17, 18, 19};
    const Row rows[] = {
        {1, 1, 5, 0, all_but_entry_row},  // РПС, РИС
        {2, 1, 16, 5, all},               // РПС, entry row, delay register
        {3, 1, 5, 0, all_but_entry_row},  // РПС, РИС
        {4, 1, 5, 0, all_but_entry_row},  // РПС, entry row left of the input line
        {5, 5, 0, 0, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {6, 5, 16, 0, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("scheme " + std::to_string(row.scheme));
        const tessaril::FieldRows r = tessaril::field_rows(row.scheme);
        EXPECT_EQ(r.check, row.check);
        EXPECT_EQ(r.info, row.info);
        EXPECT_EQ(r.delay, row.delay);
        EXPECT_EQ(tessaril::fields_of(row.scheme, all_cells()), row.fields);
    }
    EXPECT_TRUE(tessaril::fields_of(0, all_cells()).empty());
    EXPECT_TRUE(tessaril::fields_of(7, all_cells()).empty());
}

TEST(CellFields, OneCellOneField) {
    encoder::CellSet cells;
    cells.check[1] = true;
    EXPECT_EQ(tessaril::fields_of(2, cells), std::vector<int>{1});
    EXPECT_EQ(tessaril::fields_of(5, cells), std::vector<int>{5});
    cells = {};
    cells.code[6] = true;
    EXPECT_EQ(tessaril::fields_of(4, cells), std::vector<int>{15});
    cells = {};
    cells.delay[0] = true;
    EXPECT_EQ(tessaril::fields_of(2, cells), std::vector<int>{5});
    EXPECT_TRUE(tessaril::fields_of(1, cells).empty()) << "scheme 1 has no delay register";
}

// Where field n (1..19) of scheme s stands, as choosing s puts it; nothing when s leaves it.
std::optional<tessaril::FieldPlace> place_of(int scheme, int field) {
    for (const tessaril::FieldPlace& p : tessaril::field_places(scheme)) {
        if (p.field == field)
            return p;
    }
    return std::nullopt;
}

TEST(CellFields, EveryFieldStandsOnTheBoxOfItsCell) {
    // Edit9..Edit15: the fixed code word row at top 424.
    for (int s = 1; s <= 6; ++s) {
        for (int i = 0; i < 7; ++i) {
            const auto p = place_of(s, 9 + i);
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(p->left, 592 + 16 * i);
            EXPECT_EQ(p->top, 424);
        }
    }
    // Scheme 5 leaves Edit1..Edit4 and Edit16..Edit19 where they were.
    for (int f : {1, 2, 3, 4, 16, 17, 18, 19})
        EXPECT_FALSE(place_of(5, f)) << "Edit" << f;
    // Entry rows are four touching fields 16 pixels apart.
    for (int s : {2, 6}) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(place_of(s, 16 + i)->left, 16 + 16 * i);
    }
    EXPECT_EQ(place_of(1, 1)->left, 72);
    EXPECT_EQ(place_of(1, 1)->top, 192);
    EXPECT_EQ(place_of(4, 8)->left, 472);
    EXPECT_EQ(place_of(6, 5)->top, 296);
    EXPECT_EQ(place_of(1, 1)->width, 17);
    EXPECT_EQ(place_of(1, 1)->height, 26);
    // Every cell a circuit shows has a field of its own, one pixel below its box (the picture
    // stands one pixel below the menu's bevel).
    for (int s = 1; s <= 6; ++s) {
        const encoder::Circuit& c = *encoder::circuit(s);
        std::set<int> fields;
        for (const encoder::CircuitCell& cell : c.cells) {
            const int field = tessaril::field_of(s, cell.cell);
            ASSERT_NE(field, 0) << "scheme " << s;
            EXPECT_TRUE(fields.insert(field).second) << "scheme " << s << ", Edit" << field;
            EXPECT_EQ(place_of(s, field)->top, cell.box.top + 1);
        }
        EXPECT_EQ(tessaril::field_places(s).size(), c.cells.size());
    }
}

TEST(CellFields, TheInputRowIsTheHalfOfTheEntryFieldsThatTheModelLoads) {
    // The input check reads the entry fields in the order of encoder::InputFields and loads
    // the half of the circuit's input row: the fields of the row must be that half.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        const std::vector<int> row = tessaril::fields_of(n, encoder::input_row(n));
        const auto half = tessaril::entry_fields.begin() + (encoder::serial_input(n) ? 4 : 0);
        EXPECT_EQ(row, std::vector<int>(half, half + 4));
        // And the model loads the symbols from that half.
        encoder::InputFields fields;
        fields.fill("0");
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const int field = tessaril::entry_fields[i];
            if (std::find(row.begin(), row.end(), field) != row.end()) {
                fields[i] = "1";
            }
        }
        encoder::ProgramState state;
        encoder::load_symbols(*state.scheme(n), fields);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(state.scheme(n)->info_cells[i], 1) << "info cell " << i;
        }
    }
}

}  // namespace
}  // namespace tessaril_test
