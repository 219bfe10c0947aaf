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

// The wires of the picture. The input comes in at y 162, the register wire runs at y 163,
// the feedback back over the taps at y 78; the lines of the cells to КЛС and to the error
// detection at y 184..208; e at y 385; РПК and the output at y 429.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("input", PCK_TRANSLATABLE("model", "вход"), {G::input, 6}, {{{2, 162}, {11, 162}}});
    n.key("in_k1", PCK_TRANSLATABLE("model", "вход за Кл1"), kl1, "input",
          {{{69, 162}, {101, 162}}});
    n.branch("bypass", PCK_TRANSLATABLE("model", "обход ячейки 1"), "in_k1",
             {{{89, 162}, {89, 90}, {206, 90}, {206, 122}, {232, 122}}});
    // The buffer register РПК is drawn as the wire V* under its fields: up to its last
    // field the symbol entering it, from there the symbol leaving it.
    n.branch("buffer_in", PCK_TRANSLATABLE("model", "вход РПК"), "in_k1",
             {{{76, 162}, {76, 429}, {384, 429}}}, {{G::buffer, 0}});

    // The cells of РС, each on to the next adder, down to its row of КЛС and to the error
    // detection; cell 4 also back over the taps.
    n.cell("s1", PCK_TRANSLATABLE("model", "выход ячейки 1 РС"), {G::syndrome, 1},
           {{{223, 163}, {232, 163}},
            {{228, 163}, {228, 335}, {337, 335}},
            {{228, 184}, {485, 184}, {485, 245}, {499, 245}},
            {{288, 335}, {288, 349}, {295, 349}}});
    n.cell("s2", PCK_TRANSLATABLE("model", "выход ячейки 2 РС"), {G::syndrome, 2},
           {{{399, 163}, {518, 163}},
            {{410, 163}, {410, 192}, {242, 192}, {242, 300}, {337, 300}},
            {{410, 192}, {475, 192}, {475, 265}, {499, 265}},
            {{288, 300}, {288, 314}, {295, 314}}});
    n.cell("s3", PCK_TRANSLATABLE("model", "выход ячейки 3 РС"), {G::syndrome, 3},
           {{{583, 163}, {652, 163}},
            {{600, 163}, {600, 200}, {252, 200}, {252, 266}, {337, 266}},
            {{465, 200}, {465, 285}, {499, 285}},
            {{288, 266}, {288, 280}, {295, 280}}});
    n.cell("s4", PCK_TRANSLATABLE("model", "выход ячейки 4 РС"), {G::syndrome, 4},
           {{{711, 163}, {760, 163}, {760, 78}, {178, 78}, {178, 97}},
            {{345, 78}, {345, 97}},
            {{528, 78}, {528, 96}},
            {{662, 78}, {662, 97}},
            {{730, 163}, {730, 208}, {262, 208}, {262, 232}, {337, 232}},
            {{455, 208}, {455, 305}, {499, 305}},
            {{288, 232}, {288, 246}, {295, 246}}});

    // КЛС: every row's bit and its inverse, row 4 also the constant 1, at the terminals of
    // the row's switch; the AND of what the switches pass is e.
    n.inverter("not_s1", PCK_TRANSLATABLE("model", "выход ячейки 1 РС через инвертор"), "s1",
               {{{320, 349}, {337, 349}}});
    n.inverter("not_s2", PCK_TRANSLATABLE("model", "выход ячейки 2 РС через инвертор"), "s2",
               {{{320, 314}, {337, 314}}});
    n.inverter("not_s3", PCK_TRANSLATABLE("model", "выход ячейки 3 РС через инвертор"), "s3",
               {{{320, 280}, {337, 280}}});
    n.inverter("not_s4", PCK_TRANSLATABLE("model", "выход ячейки 4 РС через инвертор"), "s4",
               {{{320, 246}, {337, 246}}});
    n.constant("one", PCK_TRANSLATABLE("model", "константа 1"), {{{314, 363}, {337, 363}}});
    n.switch_row("row1", PCK_TRANSLATABLE("model", "строка 1 КЛС"), 0, {"s4", "not_s4"},
                 {{{369, 238}, {381, 238}}});
    n.switch_row("row2", PCK_TRANSLATABLE("model", "строка 2 КЛС"), 1, {"s3", "not_s3"},
                 {{{369, 273}, {381, 273}}});
    n.switch_row("row3", PCK_TRANSLATABLE("model", "строка 3 КЛС"), 2, {"s2", "not_s2"},
                 {{{369, 307}, {381, 307}}});
    n.switch_row("row4", PCK_TRANSLATABLE("model", "строка 4 КЛС"), 3, {"s1", "not_s1", "one"},
                 {{{369, 349}, {381, 349}}});
    n.and_gate("e", PCK_TRANSLATABLE("model", "сигнал e"), {"row1", "row2", "row3", "row4"},
               {{{403, 293}, {420, 293}, {420, 385}},
                {{460, 419}, {460, 385}, {420, 385}},
                {{420, 385}, {101, 385}, {101, 290}}},
               {{G::correction, 0}});
    n.key("e_k2", PCK_TRANSLATABLE("model", "сигнал e за Кл2"), kl2, "e",
          {{{101, 162}, {101, 232}}});

    // The input of РС: the received symbol through Кл1 and e through Кл2 meet at x 101.
    n.join("rs_in", PCK_TRANSLATABLE("model", "вход РС"), {"in_k1", "e_k2"},
           {{{116, 162}, {101, 162}}});
    n.spot("rs_sum1", PCK_TRANSLATABLE("model", "вход РС в сумматор ячейки 1"), 5, "rs_in",
           {{{163, 162}, {168, 162}}});
    n.spot("g0", PCK_TRANSLATABLE("model", "отвод g0 в сумматор ячейки 1"), 0, "s4",
           {{{178, 144}, {178, 152}}});
    n.spot("g1", PCK_TRANSLATABLE("model", "отвод g1 в сумматор ячейки 2"), 1, "s4",
           {{{345, 144}, {345, 153}}});
    n.spot("g2", PCK_TRANSLATABLE("model", "отвод g2 в сумматор ячейки 3"), 2, "s4",
           {{{528, 143}, {528, 153}}});
    n.spot("g3", PCK_TRANSLATABLE("model", "отвод g3 в сумматор ячейки 4"), 3, "s4",
           {{{662, 144}, {662, 153}}});
    n.adder("sum1", PCK_TRANSLATABLE("model", "выход сумматора ячейки 1"), {"rs_sum1", "g0"},
            {{{188, 162}, {194, 162}}}, {{G::syndrome, 1}});
    n.spot("s1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 в сумматор ячейки 2"), 6, "s1",
           {{{279, 163}, {300, 163}}});
    n.spot("bypass_sum2", PCK_TRANSLATABLE("model", "обход ячейки 1 в сумматор ячейки 2"), 4,
           "bypass", {{{279, 122}, {300, 122}, {300, 163}}});
    n.join("sum2_in", PCK_TRANSLATABLE("model", "вход сумматора ячейки 2"),
           {"s1_sum2", "bypass_sum2"}, {{{335, 163}, {300, 163}}});
    n.adder("sum2", PCK_TRANSLATABLE("model", "выход сумматора ячейки 2"), {"sum2_in", "g1"},
            {{{355, 163}, {370, 163}}}, {{G::syndrome, 2}});
    n.adder("sum3", PCK_TRANSLATABLE("model", "выход сумматора ячейки 3"), {"s2", "g2"},
            {{{538, 163}, {554, 163}}}, {{G::syndrome, 3}});
    n.adder("sum4", PCK_TRANSLATABLE("model", "выход сумматора ячейки 4"), {"s3", "g3"},
            {{{672, 163}, {682, 163}}}, {{G::syndrome, 4}});

    // The symbol leaving РПК, corrected by e, through Кл3 to the information symbols.
    n.cell("v_star", PCK_TRANSLATABLE("model", "выход РПК (v*)"), {G::buffer, 6},
           {{{385, 429}, {450, 429}}});
    n.adder("corrected", PCK_TRANSLATABLE("model", "выход сумматора v* ⊕ e"), {"v_star", "e"},
            {{{470, 429}, {485, 429}}});
    n.key("out", PCK_TRANSLATABLE("model", "информационные символы за Кл3"), kl3, "corrected",
          {{{543, 429}, {792, 429}}}, {{G::output, 0}});

    // Error detection: the OR of the cells, gated by the control unit, to the lamp.
    n.or_gate("errors", PCK_TRANSLATABLE("model", "выход «Обнаружение ошибок»"),
              {"s1", "s2", "s3", "s4"}, {{{525, 275}, {599, 275}}});
    n.control("control", PCK_TRANSLATABLE("model", "сигнал от БУ"), control_unit_check,
              {{{590, 327}, {590, 289}, {599, 289}}});
    n.and_gate("lamp", PCK_TRANSLATABLE("model", "выход на лампу и «Сброс РС»"),
               {"errors", "control"}, {{{625, 282}, {679, 282}}, {{662, 282}, {662, 322}}});
    return n;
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
    c.take_nets(wiring());
    return c;
}

}  // namespace decoder
