// SPDX-License-Identifier: MIT
// Which field stands on which register cell: the rows of Edit1..Edit23, and where choosing
// a decoder puts each field.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "decoder/cell_fields.h"

namespace morvelin_test {
namespace {

// The set of one cell: cell i of the register named "input", "syndrome", "buffer" or
// "output".
decoder::CellSet one_cell(const std::string& name, std::size_t i) {
    decoder::CellSet cells;
    if (name == "input") {
        cells.input.at(i) = true;
    } else if (name == "syndrome") {
        cells.syndrome.at(i) = true;
    } else if (name == "buffer") {
        cells.buffer.at(i) = true;
    } else {
        cells.output.at(i) = true;
    }
    return cells;
}

TEST(CellFields, EachRowStartsAndEndsOnItsField) {
    // The field numbers are the check: they are the window's, as the tests read them.
    const struct {
        const char* name;
        std::size_t cell;
        int field;
    } rows[] = {
        // register   cell  field
        {"input", 0, 1},   {"input", 6, 7},   {"syndrome", 1, 8}, {"syndrome", 4, 11},
        {"buffer", 0, 12}, {"buffer", 6, 18}, {"output", 0, 19},  {"output", 3, 22},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(morvelin::fields_of(one_cell(row.name, row.cell)), std::vector<int>{row.field})
            << row.name << ' ' << row.cell;
    }
}

TEST(CellFields, ARunOfEachCodeShowsItsFields) {
    std::vector<int> run74;
    std::vector<int> run73;
    for (int n = 1; n <= morvelin::field_count; ++n) {
        if (n != 8) {
            run74.push_back(n);  // no syndrome cell 1
        }
        if (n != 22) {
            run73.push_back(n);  // no fourth information symbol
        }
    }
    EXPECT_EQ(morvelin::fields_of(decoder::shown_cells(decoder::Stage::run, 74)), run74);
    EXPECT_EQ(morvelin::fields_of(decoder::shown_cells(decoder::Stage::run, 73)), run73);
    EXPECT_TRUE(morvelin::fields_of({}).empty());
    // A cell that is no cell of the picture has no field.
    EXPECT_TRUE(morvelin::fields_of(one_cell("syndrome", 0)).empty());
}

TEST(CellFields, EveryFieldStandsOnTheBoxOfItsOwnCell) {
    for (int field = 1; field <= morvelin::field_count; ++field) {
        const std::optional<decoder::CellRef> c = morvelin::cell_of(field);
        ASSERT_TRUE(c.has_value()) << "Edit" << field;
        EXPECT_EQ(morvelin::field_of(*c), field);
    }
    EXPECT_FALSE(morvelin::cell_of(0).has_value());
    EXPECT_FALSE(morvelin::cell_of(24).has_value());
    EXPECT_EQ(morvelin::field_of({decoder::CellGroup::syndrome, 0}), 0);
    for (int d = 1; d <= 2; ++d) {
        for (const morvelin::FieldPlace& p : morvelin::field_places(d)) {
            // One pixel below the cell's box: the picture stands one pixel below the bevel.
            const PictureBox box = *decoder::circuit(d)->box_of(*morvelin::cell_of(p.field));
            EXPECT_EQ(p.left, box.left) << "Edit" << p.field;
            EXPECT_EQ(p.top, box.top + 1) << "Edit" << p.field;
        }
        // The syndrome cells and e in the small font.
        EXPECT_EQ(morvelin::field_font_height(8), 11);
        EXPECT_EQ(morvelin::field_font_height(23), 11);
        EXPECT_EQ(morvelin::field_font_height(12), 16);
    }
    EXPECT_EQ(morvelin::field_place(1, 8).left, 200);
    EXPECT_EQ(morvelin::field_place(2, 1).top, 8);
}

}  // namespace
}  // namespace morvelin_test
