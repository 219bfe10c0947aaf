// SPDX-License-Identifier: MIT
#include "decoder/cell_fields.h"

#include <cstddef>

#include "common/platform/translations.h"
#include "decoder/model/accessible_texts.h"

namespace morvelin {

namespace {

using decoder::CellGroup;
using decoder::CellRef;

// The rows of fields: the group, the first field, its first cell and how many there are.
struct Row {
    CellGroup group;
    int first_field;
    // 1 for the syndrome row, whose cells count from 1; the other rows count from 0.
    int first_cell;
    int count;
};

// The field ranges 1..7, 8..11, 12..18, 19..22 and 23 do not overlap, so a field matches at most
// one row. The counts must agree with the sizes given to add_row() in fields_of().
constexpr Row rows[] = {
    {CellGroup::input, input_row, 0, 7},
    {CellGroup::syndrome, syndrome_row, 1, 4},
    {CellGroup::buffer, buffer_row, 0, 7},
    {CellGroup::output, output_row, 0, 4},
    {CellGroup::correction, correction_field, 0, 1},
};

// Adds the field of every flagged cell of a row whose first field is `first`.
template <std::size_t N>
void add_row(std::vector<int>& fields, int first, const bool* flags) {
    // The pointer carries no length: it must lead to at least N flags.
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i])
            fields.push_back(first + static_cast<int>(i));
    }
}

}  // namespace

// The rows are added by rising first field, which is what keeps the result in increasing order
// without sorting.
std::vector<int> fields_of(const decoder::CellSet& cells) {
    std::vector<int> fields;
    add_row<7>(fields, input_row, cells.input.data());
    // Starts at element 1, so that syndrome cell 1 gives field 8 and cell 4 gives field 11.
    add_row<4>(fields, syndrome_row, &cells.syndrome[1]);
    add_row<7>(fields, buffer_row, cells.buffer.data());
    add_row<4>(fields, output_row, cells.output.data());
    if (cells.correction)
        fields.push_back(correction_field);
    return fields;
}

// Syndrome cell 3 is at place 3 - 1 = 2 of its row and so stands under field 8 + 2 = 10.
int field_of(const CellRef& cell) {
    for (const Row& r : rows) {
        const int place = cell.index - r.first_cell;
        if (r.group == cell.group && place >= 0 && place < r.count)
            return r.first_field + place;
    }
    // No field has the number 0, so it means that the cell has none.
    return 0;
}

// The inverse of field_of(): field 10 gives syndrome cell 1 + 10 - 8 = 3.
std::optional<CellRef> cell_of(int field) {
    for (const Row& r : rows) {
        if (field >= r.first_field && field < r.first_field + r.count)
            return CellRef{r.group, r.first_cell + field - r.first_field};
    }
    return std::nullopt;
}

// The pointer leads into the caller's state, so writing through it changes that state, and it must
// not outlive it.
cell* run_cell(decoder::RunState& state, int field) {
    const std::optional<CellRef> c = cell_of(field);
    if (!c)
        return nullptr;
    // The model's index is used unshifted, so element 0 of the syndrome array is never returned.
    const auto i = static_cast<std::size_t>(c->index);
    switch (c->group) {
        case CellGroup::input:
            return &state.input[i];
        case CellGroup::syndrome:
            return &state.syndrome[i];
        case CellGroup::buffer:
            return &state.buffer[i];
        case CellGroup::output:
            return &state.output[i];
        case CellGroup::correction:
            return &state.correction;
    }
    return nullptr;
}

std::string field_name(int field) {
    const std::optional<CellRef> c = cell_of(field);
    return c ? decoder::field_name(c->group, c->index, platform::model_piece) : std::string();
}

std::vector<FieldPlace> field_places(int decoder_no) {
    std::vector<FieldPlace> places;
    // A null circuit leaves the list empty.
    if (const decoder::Circuit* c = decoder::circuit(decoder_no)) {
        for (const decoder::CircuitCell& cell : c->cells) {
            places.push_back(field_over(field_of(cell.cell), cell.box));
        }
    }
    return places;
}

FieldPlace field_place(int decoder_no, int field) {
    for (const FieldPlace& p : field_places(decoder_no)) {
        if (p.field == field)
            return p;
    }
    // A field without a box keeps its number but gets zeros for its place.
    return FieldPlace{field, 0, 0, 0, 0};
}

int field_font_height(int field) {
    const std::optional<CellRef> c = cell_of(field);
    // A number outside 1..23 has no cell and falls to the large font.
    const bool low = c && (c->group == CellGroup::syndrome || c->group == CellGroup::correction);
    return low ? 11 : 16;
}

}  // namespace morvelin
