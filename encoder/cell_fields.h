// SPDX-License-Identifier: MIT
#pragma once
// Which of the main window's fields Edit1..Edit19 stands on which register cell, circuit by
// circuit: the one place where the window's field numbers meet the cells of the model. The
// display refresh writes the cells through it, the stages show the fields of the cells the
// model names, and choosing a circuit puts every field where the circuit's description
// has the box of its cell.

#include <array>
#include <vector>

#include "common/windows/field_places.h"
#include "encoder/model/run_state.h"
#include "encoder/model/shown_cells.h"

namespace tessaril {

constexpr int field_count = 19;  // Edit1..Edit19
using ::FieldPlace;
using ::picture_top;

// The first field of each row of four that stands on a group of cells of scheme n, 0 where
// the group has no fields on that picture. The `check` field shows check cell 1, the `info`
// and `delay` fields cell 0; the other three fields of the row follow in order.
struct FieldRows {
    int check = 0;
    int info = 0;
    int delay = 0;
};
FieldRows field_rows(int scheme_no);

// Edit9..Edit15 show code cells 0..6 in every circuit, the newest symbol at the left.
constexpr int code_row = 9;

// The eight fields that take typing, in the order of encoder::InputFields: the four on the
// circuit's cells, then the entry row of schemes 2 and 6.
constexpr std::array<int, 8> entry_fields = {5, 6, 7, 8, 16, 17, 18, 19};

// The numbers of the fields that stand on the given cells of scheme n, in increasing order;
// cells without a field of their own are left out.
std::vector<int> fields_of(int scheme_no, const encoder::CellSet& cells);

// The field that stands on the cell in scheme n; 0 when none does.
int field_of(int scheme_no, const encoder::CellRef& cell);

// The place of the field of every cell scheme n shows, in the circuit's order of its cells;
// the fields of no cell of the circuit are not named (they stay where they were).
std::vector<FieldPlace> field_places(int scheme_no);

// The cell of `state` that field n stands on in scheme `scheme_no`; nullptr for a field that
// stands on no cell of that circuit.
cell* run_cell(encoder::RunState& state, int scheme_no, int field);

}  // namespace tessaril
