// SPDX-License-Identifier: MIT
// Which field stands on which register cell: the rows of Edit1..Edit22.

#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace
}  // namespace morvelin_test
