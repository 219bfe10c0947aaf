// SPDX-License-Identifier: MIT
#include "encoder/model/shown_cells.h"

#include <cstddef>

namespace encoder {

namespace {

// The last `count` of the four cells first..first+3 of a group.
template <std::size_t N>
void show_last(std::array<bool, N>& group, int first, int count) {
    for (int i = first + 4 - count; i < first + 4; ++i)
        group[static_cast<std::size_t>(i)] = true;
}

// The last `count` cells of the circuit's input row.
CellSet input_row_tail(const Circuit& circuit, int count) {
    CellSet cells;
    if (circuit.input_row == CellGroup::check) {
        show_last(cells.check, 1, count);
    } else {
        show_last(cells.info, 0, count);
    }
    return cells;
}

}  // namespace

CellSet input_row(int scheme_no) {
    const Circuit* c = circuit(scheme_no);
    return c != nullptr ? input_row_tail(*c, 4) : CellSet{};
}

CellSet shown_cells(Stage stage, int scheme_no, const CodeSize& c) {
    const Circuit* circuit_of = circuit(scheme_no);
    if (circuit_of == nullptr)
        return {};
    // With k = 3 the first field of the input row stays hidden and holds the padding 0.
    CellSet cells = input_row_tail(*circuit_of, first_input_field_visible(c) ? 4 : 3);
    switch (stage) {
        case Stage::input:
            return cells;
        case Stage::run:
            // The check register РПС of encoders 1 and 2 is r cells long, the register of
            // encoder 3 k cells (the degrees of g(x) and h(x)); the delay register of scheme
            // 2 is r cells long too. Their first cell is part of the circuit for one code only.
            show_last(cells.check, 1, circuit_of->polynomial == PolynomialKind::g ? c.r : c.k);
            if (circuit_of->has(CellGroup::delay))
                show_last(cells.delay, 0, c.r);
            cells.code.fill(true);
            return cells;
        case Stage::run_ended:
            // The code word and the registers go; scheme 6 alone keeps its entry row of
            // symbols still to be fed in, now empty.
            return scheme_no == 6 ? cells : CellSet{};
    }
    return {};
}

}  // namespace encoder
