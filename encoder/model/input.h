// SPDX-License-Identifier: MIT
#pragma once
// Input of the information symbols: the code the assembled circuit encodes, the key-up
// rule of an input field, the check of the fields and the loading of the symbols.

#include <array>
#include <string>
#include <vector>

#include "common/model/field_rules.h"
#include "encoder/model/schemes.h"
#include "encoder/model/state.h"

namespace encoder {

// The deciding spot of each scheme (index into `jumpers`, the circuit's code_spot); -1
// outside 1..6. Its placed state means (7,4) in every scheme but 4, which decides the other
// way: (7,4) when its spot 4 is NOT placed.
int deciding_spot(int scheme_no);
// k and r from the deciding jumper of s; (3, 4) in every case but the (7,4) one.
CodeSize decide_code(const schems& s);

// Whether the symbols of scheme n are typed into the entry row of symbols still to be fed
// in, at the top left of the picture (schemes 2 and 6, whose second row of fields stands on
// a register of its own), rather than into the fields on the circuit's cells.
bool serial_input(int scheme_no);

// Whether the first field of the input row is shown: only when k is 4; with k = 3 it stays
// hidden and holds "0".
inline bool first_input_field_visible(const CodeSize& c) {
    return c.k == 4;
}

// k and r as the last start of input set them in the program state.
CodeSize assembled_code(const ProgramState& state);

// Start of input ("Ввод") on the selected scheme: sets info_count and check_count from the
// jumpers and resets the scheme (keys to default, cells empty). Returns the decided code.
CodeSize begin_input(ProgramState& state);

// The texts of the window's eight entry fields in the order they are checked: first the
// four fields on the circuit's cells (the input row of schemes 1, 3, 4 and 5), then the four
// of the entry row of schemes 2 and 6. Both rows are checked for every scheme.
using InputFields = std::array<std::string, 8>;

// Index 0..7 (into InputFields) of the first field whose text is not exactly "0" or "1";
// -1 when all eight are well-formed.
int first_bad_field(const InputFields& fields);

// The field texts after "Ввод" and typing `symbols` into the visible fields of the scheme's
// row, left to right (k symbols 0/1); all other fields hold "0".
InputFields fields_with_symbols(int scheme_no, const CodeSize& c, const std::vector<int>& symbols);

// Loads the symbols of the scheme's input row into its cells (a field gives 0 for "0", 1
// otherwise), and the register cells the circuit loads with them (register_loaded_from):
// scheme 1 copies info_cells[1..3] into check_cells[2..4], scheme 5 info_cells[0..3] into
// check_cells[1..4].
void load_symbols(schems& s, const InputFields& fields);

extern const char* const input_error_text;     // "Ввод некорректен!"
extern const char* const input_error_caption;  // "Ошибка"

}  // namespace encoder
