// SPDX-License-Identifier: MIT
#pragma once
// Which of the main window's fields Edit1..Edit23 stands on which register cell: the one
// place where the window's field numbers meet the cells of the model. Both decoder pictures
// have the same rows of fields (at their own places); the display refresh writes the cells
// through them, the stages show the fields of the cells the model names, and choosing a
// decoder puts every field where the decoder's description has the box of its cell.

#include <optional>
#include <string>
#include <vector>

#include "common/windows/field_places.h"
#include "decoder/model/circuit.h"
#include "decoder/model/run_state.h"
#include "decoder/model/shown_cells.h"

namespace morvelin {

constexpr int field_count = 23;
using ::FieldPlace;
using ::picture_top;

// The first field of each row; the other fields of the row follow in cell order.
constexpr int input_row = 1;          // Edit1..Edit7: input_cells 0..6 (received symbols r1..r7)
constexpr int syndrome_row = 8;       // Edit8..Edit11: syndrome_cells 1..4
constexpr int buffer_row = 12;        // Edit12..Edit18: buffer_cells 0..6
constexpr int output_row = 19;        // Edit19..Edit22: output_cells 0..3
constexpr int correction_field = 23;  // the correction signal e

// The numbers of the fields that stand on the given cells, in increasing order.
std::vector<int> fields_of(const decoder::CellSet& cells);

// The field that stands on the cell, and the cell field n (1..23) stands on.
int field_of(const decoder::CellRef& cell);
std::optional<decoder::CellRef> cell_of(int field);

// The cell of `state` that field n stands on (the correction signal for its field);
// nullptr outside 1..field_count.
cell* run_cell(decoder::RunState& state, int field);
// What screen readers call field n (1..23): the cell it stands on, in circuit words.
std::string field_name(int field);

// The place of every field on decoder n (1 or 2): at the box of its cell; and of field
// `field` (1..23) alone.
std::vector<FieldPlace> field_places(int decoder_no);
FieldPlace field_place(int decoder_no, int field);
// Font height in pixels of field n: the low fields (the syndrome cells and e) take the
// small font.
int field_font_height(int field);

}  // namespace morvelin
