// SPDX-License-Identifier: MIT
// Encoder 2 with serial input: the РПС of encoder 2 without the РИС. The serial input line
// starts right of its entry row, below the register, and runs to the right; it feeds the
// adder at the top right (whose sum passes Кл2 into the feedback line) and passes Кл1 to
// the output; Кл3 passes the РПС output to the same output.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

namespace {

// The wires of the picture. The РПС row runs at y 227 (225 through spot 4, 228 out of cell
// 4), the serial input line at y 335, the feedback along the top at y 91.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("rps1", PCK_TRANSLATABLE("model", "выход ячейки 1 РПС"), {G::check, 1},
           {{{146, 225}, {152, 225}}});
    n.cell("rps2", PCK_TRANSLATABLE("model", "выход ячейки 2 РПС"), {G::check, 2},
           {{{314, 227}, {350, 227}}});
    n.cell("rps3", PCK_TRANSLATABLE("model", "выход ячейки 3 РПС"), {G::check, 3},
           {{{442, 227}, {474, 227}}});
    n.cell("rps4", PCK_TRANSLATABLE("model", "выход ячейки 4 РПС"), {G::check, 4},
           {{{554, 228}, {683, 228}}, {{620, 228}, {620, 104}}});
    n.cell("input", PCK_TRANSLATABLE("model", "последовательный вход"), {G::info, 3},
           {{{493, 335}, {684, 335}}, {{660, 335}, {660, 91}, {633, 91}}});

    // The adder at the top right adds the symbol entering to the РПС output; the sum,
    // through Кл2, is the feedback.
    n.adder("fb_sum", PCK_TRANSLATABLE("model", "выход сумматора обратной связи"),
            {"rps4", "input"}, {{{607, 91}, {580, 91}}});
    n.key("feedback", PCK_TRANSLATABLE("model", "обратная связь за Кл2"), 1, "fb_sum",
          {{{520, 91}, {63, 91}, {63, 132}},
           {{239, 91}, {239, 132}},
           {{363, 91}, {363, 133}},
           {{487, 91}, {487, 133}}});
    n.spot("fb1", PCK_TRANSLATABLE("model", "обратная связь в ячейку 1 РПС"), 0, "feedback",
           {{{63, 176}, {63, 227}, {111, 227}}}, {{G::check, 1}});
    n.spot("fb2", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 2"), 1, "feedback",
           {{{239, 176}, {239, 214}}});
    n.spot("fb3", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 3"), 2, "feedback",
           {{{363, 177}, {363, 214}}});
    n.spot("fb4", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 4"), 3, "feedback",
           {{{487, 177}, {487, 214}}});
    n.spot("rps1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 РПС в сумматор ячейки 2"), 4, "rps1",
           {{{196, 225}, {226, 225}}});
    n.adder("sum2", PCK_TRANSLATABLE("model", "выход сумматора ячейки 2"), {"rps1_sum2", "fb2"},
            {{{252, 227}, {279, 227}}}, {{G::check, 2}});
    n.adder("sum3", PCK_TRANSLATABLE("model", "выход сумматора ячейки 3"), {"rps2", "fb3"},
            {{{376, 227}, {407, 227}}}, {{G::check, 3}});
    n.adder("sum4", PCK_TRANSLATABLE("model", "выход сумматора ячейки 4"), {"rps3", "fb4"},
            {{{500, 227}, {519, 227}}}, {{G::check, 4}});

    n.key("rps_k3", PCK_TRANSLATABLE("model", "выход РПС за Кл3"), 2, "rps4",
          {{{743, 228}, {758, 228}, {758, 335}}});
    n.key("in_k1", PCK_TRANSLATABLE("model", "вход за Кл1"), 0, "input",
          {{{744, 335}, {758, 335}}});
    n.join("out", PCK_TRANSLATABLE("model", "выход кодера"), {"rps_k3", "in_k1"},
           {{{758, 335}, {792, 335}}}, {{G::code, 0}});
    return n;
}

}  // namespace

Circuit describe_scheme4() {
    Circuit c;
    c.number = 4;
    c.caption = PCK_TRANSLATABLE("model", "Кодер 2 с последовательным вводом");
    c.picture = PCK_TRANSLATABLE("model", "Схема кодера 2 с последовательным вводом");
    c.polynomial = PolynomialKind::g;
    c.spots = shared_parts::dividing_register_spots(
        {{{63, 135}, {239, 135}, {363, 136}, {487, 136}, {155, 225}}});
    c.rows = shared_parts::generator_rows({"01100", "01010", "11101", "10111"});
    // Spot 4 puts РПС cell 1 into the circuit, which only the four cells of (7,3) use.
    c.code_spot = 4;
    c.code_when_placed = 73;
    add_row(c.cells, CellGroup::check, 1, {{{120, 215}, {288, 215}, {416, 215}, {528, 215}}});
    add_row(c.cells, CellGroup::info, 0, {{{424, 319}, {440, 319}, {456, 319}, {472, 319}}});
    add_code_word(c.cells);
    c.input_row = CellGroup::info;
    c.fed_serially = true;
    c.keys = {{{696, 335, false, true}, Clocks::first_k, true},
              {{532, 91, false, true}, Clocks::first_k, true},
              {{695, 228, false, false}, Clocks::first_k, false}};
    c.run_length = RunLength::seven;
    c.clock = clock_parts::type2_clock;
    c.take_nets(wiring());
    return c;
}

}  // namespace encoder
