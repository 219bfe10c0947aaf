// SPDX-License-Identifier: MIT
// Which register cells each stage shows, per code.
#include <gtest/gtest.h>

#include <string>

#include "decoder/model/shown_cells.h"

namespace {

// The flags of a set as "input 0..6 | syndrome 1..4 | buffer 0..6 | output 0..3".
std::string as_text(const decoder::CellSet& cells) {
    std::string text;
    auto add = [&text](const bool* flags, int first, int last) {
        if (!text.empty())
            text += " | ";
        for (int i = first; i <= last; ++i)
            text += flags[i] ? '1' : '0';
    };
    add(cells.input.data(), 0, 6);
    add(cells.syndrome.data(), 1, 4);
    add(cells.buffer.data(), 0, 6);
    add(cells.output.data(), 0, 3);
    return text;
}

TEST(ShownCells, EveryStageForEachCode) {
    using decoder::Stage;
    const struct {
        Stage stage;
        int code;
        const char* shown;
    } rows[] = {
        // stage          code  input 0..6 | syndrome 1..4 | buffer 0..6 | output 0..3
        {Stage::input, 74, "1111111 | 0000 | 0000000 | 0000"},
        {Stage::input, 73, "1111111 | 0000 | 0000000 | 0000"},
        // (7,4): three check symbols leave syndrome cell 1 out; four information symbols.
        {Stage::run, 74, "1111111 | 0111 | 1111111 | 1111"},
        // (7,3): four check symbols fill the register; three information symbols.
        {Stage::run, 73, "1111111 | 1111 | 1111111 | 1110"},
        {Stage::run, 0, "1111111 | 0000 | 1111111 | 0000"},
        {Stage::run_ended, 74, "0000000 | 0000 | 0000000 | 0000"},
        {Stage::run_ended, 73, "0000000 | 0000 | 0000000 | 0000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(row.stage)) + ", code " +
                     std::to_string(row.code));
        const decoder::CellSet cells = decoder::shown_cells(row.stage, row.code);
        EXPECT_EQ(as_text(cells), row.shown);
        EXPECT_FALSE(cells.syndrome[0]);  // no cell of the picture
    }
}

}  // namespace
