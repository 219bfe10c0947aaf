// SPDX-License-Identifier: MIT
#include "decoder/cell_fields.h"

#include <cstddef>

#include "common/platform/translations.h"
#include "decoder/model/accessible_texts.h"

namespace morvelin {

namespace {

// Maps window field numbers to register cells and back. Each conversion adds or subtracts the
// first field number of a row, so the row constants in the header fix the whole layout. Syndrome
// cells count from 1 while the other rows count from 0, hence the shifts by one.
constexpr std::size_t state_none = static_cast<std::size_t>(-1);

// Adds the field of every flagged cell of a row whose first field is `first`.
template <std::size_t N>
void add_row(std::vector<int>& fields, int first, const bool* flags) {
    // The flags arrive as a bare pointer, so N must not exceed the cells readable from it.
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i])
            fields.push_back(first + static_cast<int>(i));
    }
}

}  // namespace

// Rows are appended by rising first field, which keeps the result sorted without a sort.
std::vector<int> fields_of(const decoder::CellSet& cells) {
    std::vector<int> fields;
    add_row<7>(fields, input_row, cells.input.data());
    // Skips element 0, so cell 1 gives field 8 and cell 4 gives field 11.
    add_row<4>(fields, syndrome_row, &cells.syndrome[1]);
    add_row<7>(fields, buffer_row, cells.buffer.data());
    add_row<4>(fields, output_row, cells.output.data());
    if (cells.correction)
        fields.push_back(correction_field);
    return fields;
}

cell* run_cell(decoder::RunState& state, int field) {
    auto index_in = [field](int first, int count) {
        return field >= first && field < first + count ? static_cast<std::size_t>(field - first)
                                                       : state_none;
    };
    // Field 14 fails here and at the syndrome row, then gives 14 - 12 = 2, buffer cell 2.
    if (const std::size_t i = index_in(input_row, 7); i != state_none)
        return &state.input[i];
    if (const std::size_t i = index_in(syndrome_row, 4); i != state_none)
        return &state.syndrome[i + 1];
    if (const std::size_t i = index_in(buffer_row, 7); i != state_none)
        return &state.buffer[i];
    if (const std::size_t i = index_in(output_row, 4); i != state_none)
        return &state.output[i];
    return field == correction_field ? &state.correction : nullptr;
}

std::string field_name(int field) {
    using decoder::CellGroup;
    // Tested from the highest row down, so lower bounds suffice; reordering would misname fields.
    if (field == correction_field)
        return decoder::field_name(CellGroup::correction, 0, platform::model_piece);
    if (field >= output_row)
        return decoder::field_name(CellGroup::output, field - output_row, platform::model_piece);
    if (field >= buffer_row)
        return decoder::field_name(CellGroup::buffer, field - buffer_row, platform::model_piece);
    // Edit8..Edit11 stand on syndrome cells 1..4.
    if (field >= syndrome_row)
        return decoder::field_name(CellGroup::syndrome, field - syndrome_row + 1,
                                   platform::model_piece);
    return decoder::field_name(CellGroup::input, field - input_row, platform::model_piece);
}

}  // namespace morvelin
