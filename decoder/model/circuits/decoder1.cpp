// SPDX-License-Identifier: MIT
// Decoder 1: the received symbols enter the syndrome register at its low end. They come in
// from the left through Кл1 and go down to the buffer register РПК, drawn as the long wire
// "V *" at the bottom, which ends in the adder "v* ⊕ e", Кл3 and the information symbols.
// The register РС is a row of four cells, each behind an adder; the output of cell 4 runs
// back over the taps g0..g3. Jumper 5 takes the input into the adder of cell 1, jumper 6
// cell 1 on into the adder of cell 2, and jumper 4 the input past cell 1 straight into that
// adder: three cells for a polynomial of degree 3, four for degree 4. The КЛС block below
// reads the cells through its four switches into an AND gate, whose output e corrects the
// symbol leaving the buffer and comes back into the register through Кл2.

#include "common/model/translatable.h"
#include "decoder/model/schemes.h"

namespace decoder {

namespace {

int jumper_flag(const schems& scheme, int i) {
    return scheme.jumpers[i].placed == 1 ? 1 : 0;
}

// The symbols enter at the low end; e re-enters only through jumper 5, the input of cell 1.
void syndrome_clock(schems& scheme, const SyndromeInputs& in) {
    auto J = [&scheme](int i) { return jumper_flag(scheme, i); };
    if (in.four_cells) {
        scheme.syndrome_cells[1] =
            mod2((in.K2 & in.e & J(5)) | (in.K1 & J(5) & in.x), J(0) & in.s4);
    }
    scheme.syndrome_cells[2] = mod2((in.s1 & J(6)) | (in.K1 & J(4) & in.x), J(1) & in.s4);
    scheme.syndrome_cells[3] = mod2(in.s2, J(2) & in.s4);
    scheme.syndrome_cells[4] = mod2(in.s3, J(3) & in.s4);
}

}  // namespace

Circuit describe_decoder1() {
    Circuit c;
    c.number = 1;
    // The taps g1, g3 and g0 at y 101, g2 one pixel higher, as drawn.
    c.spots = {
        {178, 101, false, PCK_TRANSLATABLE("model", "отвод g0 — сумматор ячейки 1"), "g0"},
        {345, 101, false, PCK_TRANSLATABLE("model", "отвод g1 — сумматор ячейки 2"), "g1"},
        {528, 100, false, PCK_TRANSLATABLE("model", "отвод g2 — сумматор ячейки 3"), "g2"},
        {662, 101, false, PCK_TRANSLATABLE("model", "отвод g3 — сумматор ячейки 4"), "g3"},
        {236, 122, true, PCK_TRANSLATABLE("model", "вход — сумматор ячейки 2")},
        {120, 162, true, PCK_TRANSLATABLE("model", "вход — сумматор ячейки 1")},
        {236, 163, true, PCK_TRANSLATABLE("model", "выход ячейки 1 — сумматор ячейки 2")},
    };
    // The received symbols enter cell 1 (jumper 5) exactly when cell 1 passes them on
    // (jumper 6), and either cell 1 or, past it, cell 2 (jumper 4) takes them.
    c.pairs = {{PairRule::together, 5, 6}, {PairRule::one_of, 4, 5}};
    c.cell1_link = 6;
    // Rows 1..4 read syndrome cells 4, 3, 2, 1; row 4 alone has the constant "1".
    c.switches = {{
        {{232, 246, -1}, 340, 365, 238, 0},
        {{266, 280, -1}, 340, 365, 273, 0},
        {{300, 314, -1}, 340, 365, 307, 0},
        {{335, 349, 363}, 340, 365, 349, 0},
    }};
    // Кл1 on the input wire, Кл2 on the vertical wire of e, Кл3 before the output.
    c.keys = {{{21, 162, false, true}, {101, 280, true, false}, {495, 429, false, false}}};
    // Degree 3: bypass placed, tap g0 and both jumpers of cell 1 open; degree 4: all four
    // cells. The switches spell X^6 mod g(X): 0 where its bit is 1, 1 where it is 0, 2 for
    // the unused cell 1.
    c.setups = {{
        {{0, 1, 1, 0, 1, 0, 0}, 7, {0, 1, 0, 2}},
        {{0, 1, 0, 1, 1, 0, 0}, 7, {0, 0, 1, 2}},
        {{1, 1, 1, 0, 0, 1, 1}, 7, {0, 1, 0, 0}},
        {{1, 0, 1, 1, 0, 1, 1}, 7, {0, 0, 0, 1}},
    }};
    // X^6 mod g(X), the coefficient of X^0 in the lowest used cell (cell 2 for the degree-3
    // polynomials, whose cell 1 stays empty and reads 0).
    c.syndromes = {
        {0, 1, 0, 1},  // X^6 mod (X^3 + X + 1) = 1 + X^2
        {0, 0, 1, 1},  // X^6 mod (X^3 + X^2 + 1) = X + X^2
        {1, 1, 0, 1},  // X^6 mod (X^4 + X^2 + X + 1) = 1 + X + X^3
        {0, 1, 1, 1},  // X^6 mod (X^4 + X^3 + X^2 + 1) = X + X^2 + X^3
    };
    // The combination top left, the syndrome fields in the four cells of РС, the buffer
    // fields on the РПК wire, the information fields on the output wire behind Кл3, and e
    // just right of the corner where the e wire turns down from the AND gate, level with the
    // "e" beside that gate.
    add_row(c.cells, CellGroup::input, 0, 7, 48, 39);
    add_low_cell(c.cells, CellGroup::syndrome, 1, 200, 151);
    add_low_cell(c.cells, CellGroup::syndrome, 2, 376, 151);
    add_low_cell(c.cells, CellGroup::syndrome, 3, 560, 151);
    add_low_cell(c.cells, CellGroup::syndrome, 4, 688, 151);
    add_row(c.cells, CellGroup::buffer, 0, 7, 272, 415);
    add_row(c.cells, CellGroup::output, 0, 4, 616, 415);
    add_low_cell(c.cells, CellGroup::correction, 0, 428, 278);
    // Just right of the corner where the output of the "от БУ" gate turns down to "Сброс
    // РС".
    c.lamp = {
        669,        272,        689,        292,       {672, 275, 686, 289}, {672, 289, 686, 274},
        {679, 275}, {679, 288}, {672, 282}, {686, 282}};
    c.syndrome_clock = syndrome_clock;
    return c;
}

}  // namespace decoder
