#pragma once
// The register cells a decoder picture shows, as one row in the order the registers stand
// on the picture: the received symbols still waiting at the input (input_cells 0..6), the
// syndrome register РС (syndrome_cells 1..4), the buffer register РПК (buffer_cells 0..6)
// and the delivered information symbols (output_cells 0..3).

#include <array>

#include "decoder/model/schemes.h"

namespace decoder {

constexpr int shown_cell_count = 22;
// Where each register starts in the row.
constexpr int first_shown_input_cell = 0;
constexpr int first_shown_syndrome_cell = 7;
constexpr int first_shown_buffer_cell = 11;
constexpr int first_shown_output_cell = 18;

using ShownCells = std::array<cell, shown_cell_count>;

// The cells of the scheme in the order above.
ShownCells shown_cells(const schems& scheme);

// Which of the cells the circuit of the code (74 or 73) uses, in the same order: every
// input and buffer cell; syndrome cells 1..4 for (7,3), whose syndrome has four symbols,
// and 2..4 for (7,4); output cells 0..k-1 for the k information symbols. A run shows
// exactly these. Only the input and buffer cells for any other code.
std::array<bool, shown_cell_count> cells_in_use(int code);

}  // namespace decoder
