// The register cells as the picture shows them, and which of them each code uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "decoder/model/register_cells.h"
#include "decoder/model/state.h"

namespace {

std::string as_text(const decoder::ShownCells& cells) {
    std::string text;
    for (cell c : cells) {
        text += c == empty_cell ? '.' : c == 1 ? '1' : '0';
    }
    return text;
}

TEST(ShownCells, RegistersInTheirOrderOnThePicture) {
    decoder::decoder1 dut;
    const cell input[7] = {1, 0, 0, 1, 0, 0, -1};
    std::copy(std::begin(input), std::end(input), dut.input_cells);
    dut.syndrome_cells[0] = 1;  // never used, never shown
    dut.syndrome_cells[1] = -1;
    dut.syndrome_cells[2] = 1;
    dut.syndrome_cells[3] = 0;
    dut.syndrome_cells[4] = 1;
    const cell buffer[7] = {0, 1, 1, -1, -1, -1, 0};
    std::copy(std::begin(buffer), std::end(buffer), dut.buffer_cells);
    dut.output_cells[0] = 1;
    dut.output_cells[3] = 0;
    // input 0..6  syndrome 1..4  buffer 0..6  output 0..3
    EXPECT_EQ(as_text(decoder::shown_cells(dut)),
              std::string("100100.") + ".101" + "011...0" + "1..0");
}

TEST(CellsInUse, TheSyndromeHasRCellsAndTheOutputK) {
    const struct {
        int code;
        const char* syndrome;  // cells 1..4
        const char* output;    // cells 0..3
    } rows[] = {
        {74, "0111", "1111"},
        {73, "1111", "1110"},
        {0, "0000", "0000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("code " + std::to_string(row.code));
        const auto used = decoder::cells_in_use(row.code);
        std::string text;
        for (bool u : used) {
            text += u ? '1' : '0';
        }
        // Every input and buffer cell is in use whatever the code.
        EXPECT_EQ(text, std::string("1111111") + row.syndrome + "1111111" + row.output);
    }
}

}  // namespace
