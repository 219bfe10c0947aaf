// SPDX-License-Identifier: MIT
#pragma once
// A compact text picture of a circuit's keys and cells, as the step tables write them:
// one letter per key (C closed, O open) and one character per cell ('·' for empty).

#include <string>

#include "encoder/model/schemes.h"

namespace encoder {

// The middle dot U+00B7 that stands for an empty cell.
extern const char* const empty_mark;

// "CCO" and the like: Кл1 first, one letter per key the circuit has.
std::string key_letters(const schems& s);

// Cells first..last (inclusive) of `cells` as digits, empty ones as '·'.
std::string cells_text(const cell* cells, int first, int last);

// One row of a step table: keys | check_cells 1..4 | info_cells 0..3 | [delay_cells 0..3
// for scheme 2 |] code_cells 0..6, joined by " | ".
std::string table_row(const schems& s);

}  // namespace encoder
