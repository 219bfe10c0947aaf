// SPDX-License-Identifier: MIT
#include "decoder/model/circuit.h"

#include <utility>

namespace decoder {

// Keeps the two decoder descriptions, built on the first request and shared afterwards, and offers
// the helpers that lay out their cells and store their nets.
std::optional<PictureBox> Circuit::box_of(const CellRef& cell) const {
    return box_among(cells, cell);
}

void Circuit::take_nets(Nets list) {
    nets = std::move(list.nets);
    unresolved_nets = std::move(list.unresolved);
}

const Circuit* circuit(int decoder_no) {
    static const Circuit circuits[] = {describe_decoder1(), describe_decoder2()};
    if (decoder_no < 1 || decoder_no > 2)
        return nullptr;
    // The array is static, so the pointer stays valid after return; decoder 2 is element 1.
    return &circuits[decoder_no - 1];
}

const LampGeometry& lamp_geometry(int decoder_no) {
    return circuit(decoder_no == 2 ? 2 : 1)->lamp;
}

void add_row(std::vector<CircuitCell>& cells, CellGroup group, int first, int count, int left,
             int top) {
    for (int i = 0; i < count; ++i) {
        // With left 100 the boxes start at 100, 116 and 132; being 17 wide, neighbours overlap by
        // one pixel.
        cells.push_back(
            {{group, first + i}, field_box(left + 16 * i, top, cell_box_width, tall_box_height)});
    }
}

void add_low_cell(std::vector<CircuitCell>& cells, CellGroup group, int index, int left, int top) {
    cells.push_back({{group, index}, field_box(left, top, cell_box_width, low_box_height)});
}

}  // namespace decoder
