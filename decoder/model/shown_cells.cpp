// SPDX-License-Identifier: MIT
#include "decoder/model/shown_cells.h"

#include <cstddef>

#include "decoder/model/codes.h"

namespace decoder {

namespace {

// Cells first..first+count-1 of a register.
template <std::size_t N>
void show(std::array<bool, N>& cells, int first, int count) {
    for (int i = first; i < first + count; ++i)
        cells[static_cast<std::size_t>(i)] = true;
}

}  // namespace

CellSet shown_cells(Stage stage, int code) {
    CellSet cells;
    switch (stage) {
        case Stage::input:
            cells.input.fill(true);
            return cells;
        case Stage::run: {
            // The received combination stays in view while it is shifted in.
            cells.input.fill(true);
            cells.buffer.fill(true);
            cells.correction = true;
            const int k = information_count(code);
            if (k != 0) {
                // The r = 7 - k check symbols fill the top r cells of the syndrome register.
                const int r = 7 - k;
                show(cells.syndrome, 5 - r, r);
                show(cells.output, 0, k);
            }
            return cells;
        }
        case Stage::run_ended:
            return cells;
    }
    return cells;
}

}  // namespace decoder
