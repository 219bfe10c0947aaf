// SPDX-License-Identifier: MIT
#pragma once
// Which register cells of a circuit the trainer shows, stage by stage. The answer is given
// in cells; the window shows each cell in the field that stands on it, and a cell without a
// field on the circuit's picture (the information cells of scheme 5) is never shown.

#include <array>

#include "encoder/model/input.h"

namespace encoder {

// One flag per cell of each group: check cells 1..4 (element 0 is no cell of the picture
// and stays false), information and delay cells 0..3, code cells 0..6.
struct CellSet {
    std::array<bool, 5> check{};
    std::array<bool, 4> info{};
    std::array<bool, 4> delay{};
    std::array<bool, 7> code{};

    bool operator==(const CellSet& other) const {
        return check == other.check && info == other.info && delay == other.delay &&
               code == other.code;
    }
    bool operator!=(const CellSet& other) const { return !(*this == other); }
};

// The four cells the student types the symbols into: the information cells 0..3, in
// scheme 5 its register (check cells 1..4), which is loaded with the symbols at once.
// Empty outside 1..6.
CellSet input_row(int scheme_no);

// The stages that decide afresh which cells are shown. Before input (start-up, a circuit
// chosen, its setup) no cell is shown.
enum class Stage {
    input,  // "Ввод": the last k cells of the input row
    run,    // "Моделирование": the input row as typed, the registers, the code word
    run_ended,  // the end of a run acknowledged
};

// The cells shown after `stage` on scheme n with the code c; none outside 1..6.
CellSet shown_cells(Stage stage, int scheme_no, const CodeSize& c);

}  // namespace encoder
