/*
 * Lays the separate register arrays of a circuit end to end in one row and marks which places of
 * that row a given code uses. Both functions position the registers by the same offsets, so an
 * index means the same cell in either result.
 */
#include "decoder/model/register_cells.h"

#include <cstddef>

#include "decoder/model/codes.h"

namespace decoder {

ShownCells shown_cells(const schems& scheme) {
    ShownCells row{};
    auto copy = [&row](std::size_t first, const cell* cells, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            row[first + i] = cells[i];
    };
    copy(first_shown_input_cell, scheme.input_cells, 7);
    // Copying starts at element 1 because element 0 is not a cell of the circuit.
    copy(first_shown_syndrome_cell, &scheme.syndrome_cells[1], 4);
    copy(first_shown_buffer_cell, scheme.buffer_cells, 7);
    copy(first_shown_output_cell, scheme.output_cells, 4);
    return row;
}

std::array<bool, shown_cell_count> cells_in_use(int code) {
    std::array<bool, shown_cell_count> used{};
    auto use = [&used](int first, int count) {
        for (int i = first; i < first + count; ++i)
            used[static_cast<std::size_t>(i)] = true;
    };
    use(first_shown_input_cell, 7);
    use(first_shown_buffer_cell, 7);
    const int k = information_count(code);
    if (k != 0) {
        // r = 7 - k check symbols fill the top r cells of the syndrome register.
        const int r = 7 - k;
        // With k = 4, r is 3 and marking starts at 7 + 4 - 3 = 8, cell 2; with k = 3 it starts at
        // 7, cell 1.
        use(first_shown_syndrome_cell + 4 - r, r);
        use(first_shown_output_cell, k);
    }
    return used;
}

}  // namespace decoder
