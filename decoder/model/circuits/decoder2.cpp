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

// The wires of the picture. The input comes in along the top at y 44, down at x 738 into
// the input adder; the feedback runs left at y 94, the register wire at y 179; the lines of
// the cells to КЛС and to the error detection at y 200..224; e at y 365; РПК and the output
// at y 438.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("input", PCK_TRANSLATABLE("model", "вход"), {G::input, 6}, {{{2, 44}, {108, 44}}});
    n.key("in_k1", PCK_TRANSLATABLE("model", "вход за Кл1"), kl1, "input",
          {{{166, 44}, {738, 44}, {738, 94}}});
    // The buffer register РПК is drawn as the wire V* under its fields: up to its last
    // field the symbol entering it, from there the symbol leaving it.
    n.branch("buffer_in", PCK_TRANSLATABLE("model", "вход РПК"), "in_k1",
             {{{175, 44}, {175, 70}, {20, 70}, {20, 438}, {352, 438}}}, {{G::buffer, 0}});

    // The cells of РС, each on to the next adder, down to its row of КЛС and to the error
    // detection; cell 4 also up into the input adder.
    n.cell("s1", PCK_TRANSLATABLE("model", "выход ячейки 1 РС"), {G::syndrome, 1},
           {{{191, 179}, {202, 179}},
            {{196, 179}, {196, 351}, {307, 351}},
            {{196, 200}, {465, 200}, {465, 261}, {479, 261}},
            {{258, 351}, {258, 365}, {265, 365}}});
    n.cell("s2", PCK_TRANSLATABLE("model", "выход ячейки 2 РС"), {G::syndrome, 2},
           {{{367, 179}, {488, 179}},
            {{385, 179}, {385, 208}, {212, 208}, {212, 316}, {307, 316}},
            {{385, 208}, {455, 208}, {455, 281}, {479, 281}},
            {{258, 316}, {258, 330}, {265, 330}}});
    n.cell("s3", PCK_TRANSLATABLE("model", "выход ячейки 3 РС"), {G::syndrome, 3},
           {{{551, 179}, {622, 179}},
            {{570, 179}, {570, 216}, {222, 216}, {222, 282}, {307, 282}},
            {{445, 216}, {445, 301}, {479, 301}},
            {{258, 282}, {258, 296}, {265, 296}}});
    n.cell("s4", PCK_TRANSLATABLE("model", "выход ячейки 4 РС"), {G::syndrome, 4},
           {{{679, 179}, {695, 179}, {695, 104}},
            {{688, 179}, {688, 224}, {232, 224}, {232, 248}, {307, 248}},
            {{435, 224}, {435, 321}, {479, 321}},
            {{258, 248}, {258, 262}, {265, 262}}});

    // КЛС as in decoder 1.
    n.inverter("not_s1", PCK_TRANSLATABLE("model", "выход ячейки 1 РС через инвертор"), "s1",
               {{{290, 365}, {307, 365}}});
    n.inverter("not_s2", PCK_TRANSLATABLE("model", "выход ячейки 2 РС через инвертор"), "s2",
               {{{290, 330}, {307, 330}}});
    n.inverter("not_s3", PCK_TRANSLATABLE("model", "выход ячейки 3 РС через инвертор"), "s3",
               {{{290, 296}, {307, 296}}});
    n.inverter("not_s4", PCK_TRANSLATABLE("model", "выход ячейки 4 РС через инвертор"), "s4",
               {{{290, 262}, {307, 262}}});
    n.constant("one", PCK_TRANSLATABLE("model", "константа 1"), {{{284, 379}, {307, 379}}});
    n.switch_row("row1", PCK_TRANSLATABLE("model", "строка 1 КЛС"), 0, {"s4", "not_s4"},
                 {{{339, 254}, {351, 254}}});
    n.switch_row("row2", PCK_TRANSLATABLE("model", "строка 2 КЛС"), 1, {"s3", "not_s3"},
                 {{{339, 289}, {351, 289}}});
    n.switch_row("row3", PCK_TRANSLATABLE("model", "строка 3 КЛС"), 2, {"s2", "not_s2"},
                 {{{339, 323}, {351, 323}}});
    n.switch_row("row4", PCK_TRANSLATABLE("model", "строка 4 КЛС"), 3, {"s1", "not_s1", "one"},
                 {{{339, 365}, {351, 365}}});
    n.and_gate("e", PCK_TRANSLATABLE("model", "сигнал e"), {"row1", "row2", "row3", "row4"},
               {{{428, 365}, {390, 365}, {390, 309}, {373, 309}},
                {{428, 428}, {428, 365}},
                {{428, 365}, {738, 365}, {738, 268}}},
               {{G::correction, 0}});
    n.key("e_k2", PCK_TRANSLATABLE("model", "сигнал e за Кл2"), kl2, "e",
          {{{738, 94}, {738, 210}}});

    // The input adder: the received symbol through Кл1 or e through Кл2, plus cell 4; its
    // sum is the feedback over the taps.
    n.join("adder_in", PCK_TRANSLATABLE("model", "вход сумматора на входе РС"), {"in_k1", "e_k2"},
           {{{705, 94}, {738, 94}}});
    n.adder("f", PCK_TRANSLATABLE("model", "обратная связь"), {"adder_in", "s4"},
            {{{685, 94}, {148, 94}, {148, 113}},
             {{315, 94}, {315, 113}},
             {{498, 94}, {498, 113}},
             {{632, 94}, {632, 112}}});
    n.spot("g0", PCK_TRANSLATABLE("model", "отвод g0 в ячейку 1"), 0, "f",
           {{{148, 160}, {148, 179}, {162, 179}}}, {{G::syndrome, 1}});
    n.spot("g1", PCK_TRANSLATABLE("model", "отвод g1 в сумматор ячейки 2"), 1, "f",
           {{{315, 160}, {315, 169}}});
    n.spot("g2", PCK_TRANSLATABLE("model", "отвод g2 в сумматор ячейки 3"), 2, "f",
           {{{498, 160}, {498, 169}}});
    n.spot("g3", PCK_TRANSLATABLE("model", "отвод g3 в сумматор ячейки 4"), 3, "f",
           {{{632, 159}, {632, 169}}});
    n.spot("s1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 в сумматор ячейки 2"), 4, "s1",
           {{{249, 179}, {305, 179}}});
    n.adder("sum2", PCK_TRANSLATABLE("model", "выход сумматора ячейки 2"), {"g1", "s1_sum2"},
            {{{325, 179}, {338, 179}}}, {{G::syndrome, 2}});
    n.adder("sum3", PCK_TRANSLATABLE("model", "выход сумматора ячейки 3"), {"g2", "s2"},
            {{{508, 179}, {522, 179}}}, {{G::syndrome, 3}});
    n.adder("sum4", PCK_TRANSLATABLE("model", "выход сумматора ячейки 4"), {"g3", "s3"},
            {{{642, 179}, {650, 179}}}, {{G::syndrome, 4}});

    // The symbol leaving РПК, corrected by e, through Кл3 to the information symbols.
    n.cell("v_star", PCK_TRANSLATABLE("model", "выход РПК (v*)"), {G::buffer, 6},
           {{{353, 438}, {418, 438}}});
    n.adder("corrected", PCK_TRANSLATABLE("model", "выход сумматора v* ⊕ e"), {"v_star", "e"},
            {{{438, 438}, {453, 438}}});
    n.key("out", PCK_TRANSLATABLE("model", "информационные символы за Кл3"), kl3, "corrected",
          {{{511, 438}, {792, 438}}}, {{G::output, 0}});

    // Error detection: the OR of the cells, gated by the control unit, to the lamp.
    n.or_gate("errors", PCK_TRANSLATABLE("model", "выход «Обнаружение ошибок»"),
              {"s1", "s2", "s3", "s4"}, {{{505, 291}, {591, 291}}});
    n.control("control", PCK_TRANSLATABLE("model", "сигнал от БУ"), control_unit_check,
              {{{582, 343}, {582, 305}, {591, 305}}});
    n.and_gate("lamp", PCK_TRANSLATABLE("model", "выход на лампу и «Сброс РС»"),
               {"errors", "control"}, {{{617, 298}, {660, 298}}, {{660, 298}, {660, 338}}});
    return n;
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
    c.take_nets(wiring());
    return c;
}

}  // namespace decoder
