// SPDX-License-Identifier: MIT
#pragma once
// The two worked decoding runs given clock by clock, as decoder_test::run tables them.

#include <array>
#include <string>
#include <vector>

#include "decoder/model/run_state.h"
#include "tests/model/decoder/run_helpers.h"

namespace decoder_test {

// Decoder 1, (7,4), g = X^3 + X + 1 (polynomial 1); code word 1001011 received as 1001001,
// symbol 6 wrong.
// step  e  input 0..6  РС 1..4  РПК 0..6  output 0..3  Кл1 Кл2 Кл3
inline const std::vector<StepRow> decoder1_code74_rows = {
    {1, 0, "·100100", "·100", "1······", "····", "1 0 0"},
    {2, 0, "··10010", "·010", "01·····", "····", "1 0 0"},
    {3, 0, "···1001", "·001", "001····", "····", "1 0 0"},
    {4, 0, "····100", "·010", "1001···", "····", "1 0 0"},
    {5, 0, "·····10", "·001", "01001··", "····", "1 0 0"},
    {6, 0, "······1", "·110", "001001·", "····", "1 0 0"},
    {7, 0, "·······", "·111", "1001001", "····", "0 1 1"},
    {8, 0, "·······", "·101", "·100100", "1···", "0 1 1"},
    {9, 1, "·······", "·100", "··10010", "11··", "0 1 1"},
    {10, 0, "·······", "·010", "···1001", "011·", "0 1 1"},
    {11, 0, "·······", "·001", "····100", "1011", "0 1 0"},
    {12, 0, "·······", "·110", "·····10", "1011", "0 1 0"},
    {13, 0, "·······", "·011", "······1", "1011", "0 1 0"},
    {14, 0, "·······", "·111", "·······", "1011", "0 1 0"},
};

// Decoder 2, (7,3), g = X^4 + X^2 + X + 1 (polynomial 3); code word 0011101 received as
// 0011001, symbol 5 wrong.
// step  e  input 0..6  РС 1..4  РПК 0..6  output 0..3  Кл1 Кл2 Кл3
inline const std::vector<StepRow> decoder2_code73_rows = {
    {1, 0, "·001100", "1110", "1······", "····", "1 0 0"},
    {2, 0, "··00110", "0111", "01·····", "····", "1 0 0"},
    {3, 0, "···0011", "1101", "001····", "····", "1 0 0"},
    {4, 0, "····001", "0110", "1001···", "····", "1 0 0"},
    {5, 0, "·····00", "1101", "11001··", "····", "1 0 0"},
    {6, 0, "······0", "1000", "011001·", "····", "1 0 0"},
    {7, 0, "·······", "0100", "0011001", "····", "0 1 1"},
    {8, 0, "·······", "0010", "·001100", "1···", "0 1 1"},
    {9, 0, "·······", "0001", "··00110", "01··", "0 1 1"},
    {10, 1, "·······", "0000", "···0011", "101·", "0 1 0"},
    {11, 0, "·······", "0000", "····001", "101·", "0 1 0"},
    {12, 0, "·······", "0000", "·····00", "101·", "0 1 0"},
    {13, 0, "·······", "0000", "······0", "101·", "0 1 0"},
    {14, 0, "·······", "0000", "·······", "101·", "0 1 0"},
};

// A worked run: the decoder set up for the polynomial, the received symbols r1..r7 as
// typed, and its table.
struct WorkedRun {
    const char* name;
    int decoder_no;
    int polynomial;
    const char* received;
    const std::vector<StepRow>* rows;
};

inline const WorkedRun worked_runs[] = {
    {"decoder1_code74", 1, 1, "1001001", &decoder1_code74_rows},
    {"decoder2_code73", 2, 3, "0011001", &decoder2_code73_rows},
};

// The cells of a register written as digits and '·' for empty.
template <std::size_t N>
inline void read_cells(const std::string& text, std::array<cell, N>& cells, std::size_t first) {
    std::size_t i = first;
    for (std::size_t at = 0; at < text.size(); ++i) {
        if (text[at] == '0' || text[at] == '1') {
            cells.at(i) = text[at] - '0';
            ++at;
        } else {
            cells.at(i) = empty_cell;  // the two bytes of '·'
            at += 2;
        }
    }
}

// A table row as a prediction: every cell and e; the keys are not predicted.
inline decoder::RunState cells_of(const StepRow& row) {
    decoder::RunState state;
    read_cells(row.input, state.input, 0);
    read_cells(row.syndrome, state.syndrome, 1);
    read_cells(row.buffer, state.buffer, 0);
    read_cells(row.output, state.output, 0);
    state.correction = row.e;
    return state;
}

}  // namespace decoder_test
