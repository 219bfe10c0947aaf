// SPDX-License-Identifier: MIT
#include "encoder/model/circuit.h"

#include <algorithm>
#include <utility>

namespace encoder {

// Hands out the six circuit descriptions by number and answers lookups in a circuit's cell list,
// with helpers that append cells and their picture boxes to such a list.
bool Circuit::has(CellGroup group) const {
    return std::any_of(cells.begin(), cells.end(),
                       [group](const CircuitCell& c) { return c.cell.group == group; });
}

std::optional<PictureBox> Circuit::box_of(const CellRef& cell) const {
    return box_among(cells, cell);
}

// Replaces both lists together, so the unresolved entries always belong to the nets stored beside
// them.
void Circuit::take_nets(Nets list) {
    nets = std::move(list.nets);
    unresolved_nets = std::move(list.unresolved);
}

const Circuit* circuit(int scheme_no) {
    // Built on the first call and kept until the program ends, so the returned pointers stay valid
    // and can be compared.
    static const Circuit circuits[] = {describe_scheme1(), describe_scheme2(), describe_scheme3(),
                                       describe_scheme4(), describe_scheme5(), describe_scheme6()};
    if (scheme_no < 1 || scheme_no > 6)
        return nullptr;
    return &circuits[scheme_no - 1];
}

void add_code_word(std::vector<CircuitCell>& cells) {
    for (int i = 0; i < 7; ++i) {
        // Cells step 16 to the right: cell 0 is at x = 592, cell 6 at 688.
        cells.push_back(
            {{CellGroup::code, i}, field_box(592 + 16 * i, 423, cell_box_width, cell_box_height)});
    }
}

void add_row(std::vector<CircuitCell>& cells, CellGroup group, int first,
             const std::array<PicturePoint, 4>& corners) {
    for (int i = 0; i < 4; ++i) {
        const PicturePoint& at = corners[static_cast<std::size_t>(i)];
        cells.push_back(
            {{group, first + i}, field_box(at.x, at.y, cell_box_width, cell_box_height)});
    }
}

}  // namespace encoder
