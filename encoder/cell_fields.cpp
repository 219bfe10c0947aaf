// SPDX-License-Identifier: MIT
#include "encoder/cell_fields.h"

#include <algorithm>
#include <cstddef>

namespace tessaril {

namespace {

// scheme   check 1..4   info 0..3   delay 0..3
const FieldRows rows[7] = {
    {0, 0, 0},  {1, 5, 0},  // РПС, РИС
    {1, 16, 5},             // РПС, entry row, delay register
    {1, 5, 0},              // РПС, РИС
    {1, 5, 0},              // РПС, entry row left of the input line
    {5, 0, 0},              // the register; the information cells have no fields
    {5, 16, 0},             // the register, entry row
};

// Adds the field of every flagged cell of a row whose first field is `first`.
template <std::size_t N>
void add_row(std::vector<int>& fields, int first, const bool* flags) {
    if (first == 0)
        return;
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i])
            fields.push_back(first + static_cast<int>(i));
    }
}

}  // namespace

FieldRows field_rows(int scheme_no) {
    return rows[scheme_no >= 1 && scheme_no <= 6 ? scheme_no : 0];
}

std::vector<int> fields_of(int scheme_no, const encoder::CellSet& cells) {
    if (scheme_no < 1 || scheme_no > 6)
        return {};
    const FieldRows r = field_rows(scheme_no);
    std::vector<int> fields;
    add_row<4>(fields, r.check, &cells.check[1]);
    add_row<4>(fields, r.info, cells.info.data());
    add_row<4>(fields, r.delay, cells.delay.data());
    add_row<7>(fields, code_row, cells.code.data());
    std::sort(fields.begin(), fields.end());
    return fields;
}

int field_of(int scheme_no, const encoder::CellRef& cell) {
    if (scheme_no < 1 || scheme_no > 6)
        return 0;
    const FieldRows r = field_rows(scheme_no);
    // The first field of the cell's row and the cell's place in it.
    auto in_row = [&cell](int first, int first_cell, int count) {
        const int place = cell.index - first_cell;
        return first != 0 && place >= 0 && place < count ? first + place : 0;
    };
    switch (cell.group) {
        case encoder::CellGroup::check:
            return in_row(r.check, 1, 4);
        case encoder::CellGroup::info:
            return in_row(r.info, 0, 4);
        case encoder::CellGroup::delay:
            return in_row(r.delay, 0, 4);
        case encoder::CellGroup::code:
            return in_row(code_row, 0, 7);
    }
    return 0;
}

std::vector<FieldPlace> field_places(int scheme_no) {
    std::vector<FieldPlace> places;
    const encoder::Circuit* c = encoder::circuit(scheme_no);
    if (c == nullptr)
        return places;
    for (const encoder::CircuitCell& cell : c->cells) {
        if (const int field = field_of(scheme_no, cell.cell)) {
            places.push_back(field_over(field, cell.box));
        }
    }
    return places;
}

cell* run_cell(encoder::RunState& state, int scheme_no, int field) {
    if (scheme_no < 1 || scheme_no > 6)
        return nullptr;
    const FieldRows r = field_rows(scheme_no);
    // Within a row of `count` fields from `first` on: the index of the field, else -1.
    auto index_in = [field](int first, int count) {
        return first != 0 && field >= first && field < first + count ? field - first : -1;
    };
    if (const int i = index_in(code_row, 7); i >= 0)
        return &state.code[static_cast<std::size_t>(i)];
    if (const int i = index_in(r.check, 4); i >= 0)
        return &state.check[static_cast<std::size_t>(i + 1)];
    if (const int i = index_in(r.info, 4); i >= 0)
        return &state.info[static_cast<std::size_t>(i)];
    if (const int i = index_in(r.delay, 4); i >= 0)
        return &state.delay[static_cast<std::size_t>(i)];
    return nullptr;
}

}  // namespace tessaril
