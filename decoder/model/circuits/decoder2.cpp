// SPDX-License-Identifier: MIT
// Decoder 2: the received symbols enter the syndrome register at its high end. They come in
// at the top left through Кл1, run along the top and down into the input adder at the right,
// where they are added to the output of cell 4; the sum is the feedback, from which the
// taps g0..g3 come down. Cell 1 has no adder: tap g0 enters it straight, and jumper 4 takes
// its output into the adder of cell 2 (three cells for a polynomial of degree 3, with g0 and
// jumper 4 open). Behind Кл1 the symbols also run down the left edge to the buffer register
// РПК. The КЛС block, its AND gate and the error detection are as in decoder 1; e comes back
// into the input adder through Кл2.

#include "common/model/translatable.h"
#include "decoder/model/schemes.h"

namespace decoder {

namespace {

int jumper_flag(const schems& scheme, int i) {
    return scheme.jumpers[i].placed == 1 ? 1 : 0;
}

// The symbols enter at the high end, added to the feedback; the old cell 1 always reaches
// the adder of cell 2 (jumper 4 is drawn but not consulted).
void syndrome_clock(schems& scheme, const SyndromeInputs& in) {
    auto J = [&scheme](int i) { return jumper_flag(scheme, i); };
    const int f = mod2((in.e & in.K2) | (in.x & in.K1), in.s4);
    if (in.four_cells)
        scheme.syndrome_cells[1] = f & J(0);
    scheme.syndrome_cells[2] = mod2(f & J(1), in.s1);
    scheme.syndrome_cells[3] = mod2(f & J(2), in.s2);
    scheme.syndrome_cells[4] = mod2(f & J(3), in.s3);
}

}  // namespace

Circuit describe_decoder2() {
    Circuit c;
    c.number = 2;
    // The taps at y 117, g3 one pixel higher, as drawn.
    c.spots = {
        {148, 117, false, PCK_TRANSLATABLE("model", "отвод g0 — ячейка 1"), "g0"},
        {315, 117, false, PCK_TRANSLATABLE("model", "отвод g1 — сумматор ячейки 2"), "g1"},
        {498, 117, false, PCK_TRANSLATABLE("model", "отвод g2 — сумматор ячейки 3"), "g2"},
        {632, 116, false, PCK_TRANSLATABLE("model", "отвод g3 — сумматор ячейки 4"), "g3"},
        {206, 179, true, PCK_TRANSLATABLE("model", "выход ячейки 1 — сумматор ячейки 2")},
    };
    c.cell1_link = 4;
    c.switches = {{
        {{248, 262, -1}, 310, 335, 254, 0},
        {{282, 296, -1}, 310, 335, 289, 0},
        {{316, 330, -1}, 310, 335, 323, 0},
        {{351, 365, 379}, 310, 335, 365, 0},
    }};
    c.keys = {{{118, 44, false, true}, {738, 258, true, false}, {463, 438, false, false}}};
    // The register holds X^r times the received polynomial, so the error in the symbol
    // leaving the buffer gives X^(r-1): a 1 in cell 4, the same for both polynomials of a
    // code.
    c.setups = {{
        {{0, 1, 1, 0, 0, 0, 0}, 5, {0, 1, 1, 2}},
        {{0, 1, 0, 1, 0, 0, 0}, 5, {0, 1, 1, 2}},
        {{1, 1, 1, 0, 1, 0, 0}, 5, {0, 1, 1, 1}},
        {{1, 0, 1, 1, 1, 0, 0}, 5, {0, 1, 1, 1}},
    }};
    c.syndromes = {{0, 0, 0, 1}};
    // The combination just above Кл1, the rest as in decoder 1.
    add_row(c.cells, CellGroup::input, 0, 7, 80, 7);
    add_low_cell(c.cells, CellGroup::syndrome, 1, 168, 167);
    add_low_cell(c.cells, CellGroup::syndrome, 2, 344, 167);
    add_low_cell(c.cells, CellGroup::syndrome, 3, 528, 167);
    add_low_cell(c.cells, CellGroup::syndrome, 4, 656, 167);
    add_row(c.cells, CellGroup::buffer, 0, 7, 240, 423);
    add_row(c.cells, CellGroup::output, 0, 4, 592, 423);
    add_low_cell(c.cells, CellGroup::correction, 0, 398, 294);
    // Over the right part of the "от БУ" gate and the start of its output.
    c.lamp = {
        611,        288,        631,        308,       {614, 291, 628, 305}, {614, 305, 628, 290},
        {621, 291}, {621, 304}, {614, 298}, {628, 298}};
    c.syndrome_clock = syndrome_clock;
    return c;
}

}  // namespace decoder
