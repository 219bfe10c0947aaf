// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the decoder model tests: set a decoder up as admitted, load a combination and
// read its registers back in the notation of the step tables (· for an empty cell).

#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "decoder/model/input.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace decoder_test {

inline std::string cells_text(const cell* cells, int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i)
        text += cells[i] == -1 ? "·" : cells[i] == 0 ? "0" : "1";
    return text;
}

// One line of a step table.
struct StepRow {
    int step;
    int e;
    std::string input;     // input_cells 0..6
    std::string syndrome;  // syndrome_cells 1..4
    std::string buffer;    // buffer_cells 0..6
    std::string output;    // output_cells 0..3
    std::string keys;      // Кл1 Кл2 Кл3, 1 closed
};

inline StepRow snapshot(const decoder::schems& s, int step, int e) {
    StepRow row{step,
                e,
                cells_text(s.input_cells, 0, 6),
                cells_text(s.syndrome_cells, 1, 4),
                cells_text(s.buffer_cells, 0, 6),
                cells_text(s.output_cells, 0, 3),
                ""};
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            row.keys += ' ';
        row.keys += s.keys[k]->closed == 1 ? '1' : '0';
    }
    return row;
}

// Places the admissible jumpers and switches of decoder d for polynomial p and selects them.
inline void set_up(decoder::ProgramState& state, int d, int p) {
    state.selected_decoder = d;
    state.selected_polynomial = p;
    state.selected_code = decoder::code_of_polynomial(p);
    decoder::schems& s = *state.scheme(d);
    const decoder::AdmissibleSetup& row = *decoder::admissible_setup(d, p);
    for (int i = 0; i < row.jumper_count; ++i)
        s.jumpers[i].placed = row.jumpers[static_cast<std::size_t>(i)];
    for (int i = 0; i < 4; ++i)
        s.switches[i].position = row.switches[static_cast<std::size_t>(i)];
}

// Loads received symbols 1..7 ("1001001", symbol 1 first) after the reset of "Ввод".
inline bool enter(decoder::ProgramState& state, const std::string& seven) {
    decoder::begin_input(state);
    decoder::ReceivedTexts texts;
    for (std::size_t i = 0; i < 7; ++i)
        texts[i] = seven.substr(i, 1);
    return decoder::load_received(*state.selected(), texts);
}

// Runs all 14 steps and returns the table, one row per step.
inline std::vector<StepRow> run(decoder::ProgramState& state) {
    std::vector<StepRow> rows;
    decoder::schems& s = *state.selected();
    decoder::start_run(s);
    while (!decoder::run_finished(s)) {
        const int n = s.step;
        const int e = decoder::decode_step(state);
        rows.push_back(snapshot(s, n, e));
    }
    return rows;
}

}  // namespace decoder_test
