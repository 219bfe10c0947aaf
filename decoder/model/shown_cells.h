// SPDX-License-Identifier: MIT
#pragma once
// Which register cells of a decoder the trainer shows, stage by stage. The answer is given
// in cells; the window shows each cell in the field that stands on it. Both decoders show
// the same cells: the stages depend on the code alone.

#include <array>

namespace decoder {

// One flag per cell of each register: the received symbols still waiting at the input
// (input_cells 0..6), the syndrome register РС (syndrome_cells 1..4; element 0 is no cell
// of the picture and stays false), the buffer register РПК (buffer_cells 0..6) and the
// delivered information symbols (output_cells 0..3); and the correction signal e beside
// the "e" of the picture.
struct CellSet {
    std::array<bool, 7> input{};
    std::array<bool, 5> syndrome{};
    std::array<bool, 7> buffer{};
    std::array<bool, 4> output{};
    bool correction = false;

    bool operator==(const CellSet& other) const {
        return input == other.input && syndrome == other.syndrome && buffer == other.buffer &&
               output == other.output && correction == other.correction;
    }
    bool operator!=(const CellSet& other) const { return !(*this == other); }
};

// The stages that decide afresh which cells are shown. Before input (start-up, a code,
// decoder or polynomial chosen) no cell is shown.
enum class Stage {
    input,      // "Ввод": the seven received symbols, typed in
    run,        // "Моделирование": every cell the code's circuit uses
    run_ended,  // the end of a run acknowledged
};

// The cells shown after `stage` with the code (74 or 73). A run shows every input and
// buffer cell, syndrome cells 1..4 for (7,3), whose syndrome has four symbols, but 2..4 for
// (7,4), and output cells 0..k-1 for the k information symbols; with no code chosen only
// the input and buffer cells. The correction signal is shown throughout a run.
CellSet shown_cells(Stage stage, int code);

}  // namespace decoder
