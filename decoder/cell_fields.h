// SPDX-License-Identifier: MIT
#pragma once
// Which of the main window's fields Edit1..Edit22 stands on which register cell: the one
// place where the window's field numbers meet the cells of the model. Both decoder pictures
// have the same rows of fields (at their own places); the display refresh writes the cells
// through them, and the stages show the fields of the cells the model names.

#include <string>
#include <vector>

#include "decoder/model/run_state.h"
#include "decoder/model/shown_cells.h"

namespace morvelin {

constexpr int field_count = 23;

// The first field of each row; the other fields of the row follow in cell order.
constexpr int input_row = 1;          // Edit1..Edit7: input_cells 0..6 (received symbols r1..r7)
constexpr int syndrome_row = 8;       // Edit8..Edit11: syndrome_cells 1..4
constexpr int buffer_row = 12;        // Edit12..Edit18: buffer_cells 0..6
constexpr int output_row = 19;        // Edit19..Edit22: output_cells 0..3
constexpr int correction_field = 23;  // the correction signal e

// The numbers of the fields that stand on the given cells, in increasing order.
std::vector<int> fields_of(const decoder::CellSet& cells);

// The cell of `state` that field n stands on (the correction signal for its field);
// nullptr outside 1..field_count.
cell* run_cell(decoder::RunState& state, int field);
// What screen readers call field n (1..23): the cell it stands on, in circuit words.
std::string field_name(int field);

}  // namespace morvelin
