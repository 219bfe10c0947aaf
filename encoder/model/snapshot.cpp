// SPDX-License-Identifier: MIT
#include "encoder/model/snapshot.h"

namespace encoder {

// Turns a circuit's keys and cells into one line of text, table_row joining what key_letters and
// cells_text return. In UTF-8 this mark takes two bytes, so a text's size() can exceed its number
// of cells.
const char* const empty_mark = "\u00b7";

std::string key_letters(const schems& s) {
    std::string letters;
    for (int i = 0; i < s.key_count(); ++i)
        letters += s.keys[i]->closed == 1 ? 'C' : 'O';
    return letters;
}

std::string cells_text(const cell* cells, int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        if (cells[i] == empty_cell) {
            text += empty_mark;
        } else {
            text += std::to_string(cells[i]);
        }
    }
    return text;
}

std::string table_row(const schems& s) {
    std::string row = key_letters(s) + " | " + cells_text(s.check_cells, 1, 4) + " | " +
                      cells_text(s.info_cells, 0, 3);
    // Circuits without delay cells get no empty column, so their rows have one part fewer.
    if (s.circuit().has(CellGroup::delay))
        row += " | " + cells_text(s.delay_cells, 0, 3);
    return row + " | " + cells_text(s.code_cells, 0, 6);
}

}  // namespace encoder
