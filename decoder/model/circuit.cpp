// SPDX-License-Identifier: MIT
#include "decoder/model/circuit.h"

#include <algorithm>

namespace decoder {

const PictureBox& Circuit::box_of(const CellRef& cell) const {
    const auto found = std::find_if(cells.begin(), cells.end(),
                                    [&cell](const CircuitCell& c) { return c.cell == cell; });
    // Every cell of a decoder has a field: the description lists them all.
    return found != cells.end() ? found->box : cells.front().box;
}

const Circuit* circuit(int decoder_no) {
    static const Circuit circuits[] = {describe_decoder1(), describe_decoder2()};
    if (decoder_no < 1 || decoder_no > 2)
        return nullptr;
    return &circuits[decoder_no - 1];
}

const LampGeometry& lamp_geometry(int decoder_no) {
    return circuit(decoder_no == 2 ? 2 : 1)->lamp;
}

void add_row(std::vector<CircuitCell>& cells, CellGroup group, int first, int count, int left,
             int top) {
    for (int i = 0; i < count; ++i) {
        cells.push_back(
            {{group, first + i}, field_box(left + 16 * i, top, cell_box_width, tall_box_height)});
    }
}

void add_low_cell(std::vector<CircuitCell>& cells, CellGroup group, int index, int left, int top) {
    cells.push_back({{group, index}, field_box(left, top, cell_box_width, low_box_height)});
}

}  // namespace decoder
