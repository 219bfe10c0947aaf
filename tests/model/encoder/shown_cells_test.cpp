// SPDX-License-Identifier: MIT
// Which cells the trainer shows at each stage, circuit by circuit and code by code, and the
// input row the symbols are typed into.

#include <gtest/gtest.h>

#include <string>

#include "encoder/model/shown_cells.h"

namespace {

using encoder::Stage;

// "check 1..4 | info 0..3 | delay 0..3 | code 0..6", one 0/1 per cell.
std::string text(const encoder::CellSet& cells) {
    std::string out;
    // Both ends are inclusive. The blank goes before a group and only once something has been
    // written, so the text has no leading or trailing blank.
    auto add = [&out](const bool* flags, std::size_t first, std::size_t last) {
        out += out.empty() ? "" : " ";
        for (std::size_t i = first; i <= last; ++i)
            out += flags[i] ? '1' : '0';
    };
    // The check cells count from 1, so element 0 is left out; the other groups count from 0.
    add(cells.check.data(), 1, 4);
    add(cells.info.data(), 0, 3);
    add(cells.delay.data(), 0, 3);
    add(cells.code.data(), 0, 6);
    return out;
}

// Covers three stages, six circuits and two codes, 36 rows in all. A register shorter than four
// cells drops its lowest ones: with k = 3 the information row reads "0111", cells 1 to 3, and a
// check register of r = 3 also reads "0111", but there it means cells 2 to 4.
TEST(ShownCells, EveryStageOfEveryCircuitAndCode) {
    struct Row {
        // The row keeps only k; r follows from the code length of 7.
        Stage stage;
        int scheme, k;
        const char* shown;
    };
    // Scheme 5 has no information row: its symbols go straight into the check cells, so these hold
    // k cells during input as well as during the run. Scheme 2 is the only one that shows delay
    // cells.
    const Row rows[] = {
        // stage          scheme k   check info delay code
        {Stage::input, 1, 4, "0000 1111 0000 0000000"},
        {Stage::input, 1, 3, "0000 0111 0000 0000000"},
        {Stage::input, 2, 4, "0000 1111 0000 0000000"},
        {Stage::input, 2, 3, "0000 0111 0000 0000000"},
        {Stage::input, 3, 4, "0000 1111 0000 0000000"},
        {Stage::input, 3, 3, "0000 0111 0000 0000000"},
        {Stage::input, 4, 4, "0000 1111 0000 0000000"},
        {Stage::input, 4, 3, "0000 0111 0000 0000000"},
        {Stage::input, 5, 4, "1111 0000 0000 0000000"},
        {Stage::input, 5, 3, "0111 0000 0000 0000000"},
        {Stage::input, 6, 4, "0000 1111 0000 0000000"},
        {Stage::input, 6, 3, "0000 0111 0000 0000000"},
        // The check register РПС of encoders 1 and 2 and the delay register hold r cells,
        // the register of encoder 3 k cells.
        {Stage::run, 1, 4, "0111 1111 0000 1111111"},
        {Stage::run, 1, 3, "1111 0111 0000 1111111"},
        {Stage::run, 2, 4, "0111 1111 0111 1111111"},
        {Stage::run, 2, 3, "1111 0111 1111 1111111"},
        {Stage::run, 3, 4, "0111 1111 0000 1111111"},
        {Stage::run, 3, 3, "1111 0111 0000 1111111"},
        {Stage::run, 4, 4, "0111 1111 0000 1111111"},
        {Stage::run, 4, 3, "1111 0111 0000 1111111"},
        {Stage::run, 5, 4, "1111 0000 0000 1111111"},
        {Stage::run, 5, 3, "0111 0000 0000 1111111"},
        {Stage::run, 6, 4, "1111 1111 0000 1111111"},
        {Stage::run, 6, 3, "0111 0111 0000 1111111"},
        // Only scheme 6 keeps its entry row once the run has ended.
        {Stage::run_ended, 1, 4, "0000 0000 0000 0000000"},
        {Stage::run_ended, 1, 3, "0000 0000 0000 0000000"},
        {Stage::run_ended, 2, 4, "0000 0000 0000 0000000"},
        {Stage::run_ended, 2, 3, "0000 0000 0000 0000000"},
        {Stage::run_ended, 3, 4, "0000 0000 0000 0000000"},
        {Stage::run_ended, 3, 3, "0000 0000 0000 0000000"},
        {Stage::run_ended, 4, 4, "0000 0000 0000 0000000"},
        {Stage::run_ended, 4, 3, "0000 0000 0000 0000000"},
        {Stage::run_ended, 5, 4, "0000 0000 0000 0000000"},
        {Stage::run_ended, 5, 3, "0000 0000 0000 0000000"},
        {Stage::run_ended, 6, 4, "0000 1111 0000 0000000"},
        {Stage::run_ended, 6, 3, "0000 0111 0000 0000000"},
    };
    for (const Row& row : rows) {
        // Stage has no text form here, so the trace prints its numeric value.
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(row.stage)) + ", scheme " +
                     std::to_string(row.scheme) + ", k " + std::to_string(row.k));
        // k = 4 gives {4, 3} and k = 3 gives {3, 4}.
        const encoder::CodeSize code{row.k, 7 - row.k};
        EXPECT_EQ(text(encoder::shown_cells(row.stage, row.scheme, code)), row.shown);
    }
}

// input_row takes no code size and so returns all four cells; shown_cells narrows them to k at the
// input stage. For k = 4 the two agree.
TEST(ShownCells, InputRowIsWhereTheSymbolsAreTyped) {
    // scheme  input row: check 1..4 | info 0..3   typed into the separate entry row
    struct Row {
        int scheme;
        const char* row;
        bool serial;
    };
    // Schemes 2 and 6 both have serial input, yet only 6 still shows its row after the run. The
    // two properties must not be derived from each other.
    const Row rows[] = {
        {1, "0000 1111 0000 0000000", false}, {2, "0000 1111 0000 0000000", true},
        {3, "0000 1111 0000 0000000", false}, {4, "0000 1111 0000 0000000", false},
        {5, "1111 0000 0000 0000000", false}, {6, "0000 1111 0000 0000000", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("scheme " + std::to_string(row.scheme));
        EXPECT_EQ(text(encoder::input_row(row.scheme)), row.row);
        EXPECT_EQ(encoder::serial_input(row.scheme), row.serial);
    }
}

// An unknown circuit number yields an empty set at every stage, so a caller needs no range check
// before asking.
TEST(ShownCells, NothingOutsideTheSixCircuits) {
    const encoder::CellSet none;
    // 0 and 7 are the nearest numbers outside 1 to 6. The code passed below is a valid one, so
    // only the circuit number can make the result empty.
    for (int n : {0, 7, -1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(encoder::input_row(n), none);
        for (Stage stage : {Stage::input, Stage::run, Stage::run_ended})
            EXPECT_EQ(encoder::shown_cells(stage, n, {4, 3}), none);
    }
}

}  // namespace
