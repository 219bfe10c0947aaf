// SPDX-License-Identifier: MIT
#pragma once
// The cells of a circuit as the record and the protocol write them: one text per register
// (named as the run states name them: the encoder's "check", "info", "delay", "code"; the
// decoder's "input", "syndrome", "buffer", "output" and "e"), one character per cell from the
// register's first cell on: '0' and '1' the symbols, '.' an empty cell, '?' a field text
// that is no symbol, '-' a cell the prediction does not cover. A cell is named by its
// register and number: "check2", "code0", "syndrome4", "e".

#include <map>
#include <string>
#include <vector>

#include "decoder/model/run_state.h"
#include "decoder/model/shown_cells.h"
#include "encoder/model/run_state.h"
#include "encoder/model/shown_cells.h"

namespace lab {

using Cells = std::map<std::string, std::string>;

// The cells of `state` that `covered` names; every other cell as '-'.
Cells encoder_cells(const encoder::RunState& state, const encoder::CellSet& covered);
Cells decoder_cells(const decoder::RunState& state, const decoder::CellSet& covered);

// A prediction as a run state, to compare with the clock's result: a cell written '-' or '?',
// or missing, is unreadable_cell, which is never right.
encoder::RunState encoder_state(const Cells& cells);
decoder::RunState decoder_state(const Cells& cells);

// The names of the cells of a set, register by register ("check2", "code0").
std::vector<std::string> encoder_cell_names(const encoder::CellSet& cells);
std::vector<std::string> decoder_cell_names(const decoder::CellSet& cells);

// The registers of each program in the order the tables show them, and the number of the
// first cell of each.
struct RegisterName {
    const char* name;
    int first;
    int count;
};
const std::vector<RegisterName>& encoder_registers();
const std::vector<RegisterName>& decoder_registers();

// Whether a text is a register's cells as written above.
bool cells_text_valid(const std::string& text, std::size_t count);

}  // namespace lab
