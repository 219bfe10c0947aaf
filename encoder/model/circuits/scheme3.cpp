// SPDX-License-Identifier: MIT
// Encoder 2 with parallel input: the РПС of encoder 1, but its feedback is the modulo-2
// sum, in the adder at the top right, of the РПС output and the information symbol; the sum
// passes Кл2 into the feedback line. The РИС is loaded in parallel from below. Кл1 passes
// the information symbols, Кл3 the check symbols, to the output.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

namespace {

// The wires of the picture. The РПС row runs at y 195 (192 out of cells 1 and 4), the РИС
// row at y 315 (321 through spot 5, 320 out of cell 4), the feedback along the top at y 53.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("rps1", PCK_TRANSLATABLE("model", "выход ячейки 1 РПС"), {G::check, 1},
           {{{106, 192}, {114, 192}}});
    n.cell("rps2", PCK_TRANSLATABLE("model", "выход ячейки 2 РПС"), {G::check, 2},
           {{{282, 195}, {318, 195}}});
    n.cell("rps3", PCK_TRANSLATABLE("model", "выход ячейки 3 РПС"), {G::check, 3},
           {{{426, 195}, {455, 195}}});
    n.cell("rps4", PCK_TRANSLATABLE("model", "выход ячейки 4 РПС"), {G::check, 4},
           {{{562, 192}, {660, 192}}, {{600, 192}, {600, 66}}});
    n.cell("ris1", PCK_TRANSLATABLE("model", "выход ячейки 1 РИС"), {G::info, 0},
           {{{146, 321}, {165, 321}}});
    n.cell("ris2", PCK_TRANSLATABLE("model", "выход ячейки 2 РИС"), {G::info, 1},
           {{{290, 315}, {391, 315}}}, {{G::info, 2}});
    n.cell("ris3", PCK_TRANSLATABLE("model", "выход ячейки 3 РИС"), {G::info, 2},
           {{{426, 315}, {527, 315}}}, {{G::info, 3}});
    n.cell("ris4", PCK_TRANSLATABLE("model", "выход ячейки 4 РИС"), {G::info, 3},
           {{{562, 320}, {669, 320}}, {{640, 320}, {640, 53}, {613, 53}}});
    n.nothing("in1", PCK_TRANSLATABLE("model", "параллельный вход ячейки 1 РИС"),
              {{{128, 396}, {128, 334}}}, {{G::info, 0}});
    n.nothing("in2", PCK_TRANSLATABLE("model", "параллельный вход ячейки 2 РИС"),
              {{{272, 396}, {272, 334}}}, {{G::info, 1}});
    n.nothing("in3", PCK_TRANSLATABLE("model", "параллельный вход ячейки 3 РИС"),
              {{{408, 396}, {408, 334}}}, {{G::info, 2}});
    n.nothing("in4", PCK_TRANSLATABLE("model", "параллельный вход ячейки 4 РИС"),
              {{{544, 396}, {544, 334}}}, {{G::info, 3}});
    n.spot("ris1_ris2", PCK_TRANSLATABLE("model", "ячейка 1 РИС в ячейку 2 РИС"), 5, "ris1",
           {{{209, 321}, {255, 321}}}, {{G::info, 1}});

    // The adder at the top right adds the information symbol to the РПС output; the sum,
    // through Кл2, is the feedback.
    n.adder("fb_sum", PCK_TRANSLATABLE("model", "выход сумматора обратной связи"), {"rps4", "ris4"},
            {{{587, 53}, {560, 53}}});
    n.key("feedback", PCK_TRANSLATABLE("model", "обратная связь за Кл2"), 1, "fb_sum",
          {{{500, 53}, {50, 53}, {50, 93}},
           {{198, 53}, {198, 93}},
           {{331, 53}, {331, 93}},
           {{468, 53}, {468, 93}}});
    n.spot("fb1", PCK_TRANSLATABLE("model", "обратная связь в ячейку 1 РПС"), 0, "feedback",
           {{{50, 137}, {50, 195}, {71, 195}}}, {{G::check, 1}});
    n.spot("fb2", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 2"), 1, "feedback",
           {{{198, 137}, {198, 182}}});
    n.spot("fb3", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 3"), 2, "feedback",
           {{{331, 137}, {331, 182}}});
    n.spot("fb4", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 4"), 3, "feedback",
           {{{468, 137}, {468, 182}}});
    n.spot("rps1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 РПС в сумматор ячейки 2"), 4, "rps1",
           {{{158, 192}, {185, 192}}});
    n.adder("sum2", PCK_TRANSLATABLE("model", "выход сумматора ячейки 2"), {"rps1_sum2", "fb2"},
            {{{211, 195}, {247, 195}}}, {{G::check, 2}});
    n.adder("sum3", PCK_TRANSLATABLE("model", "выход сумматора ячейки 3"), {"rps2", "fb3"},
            {{{344, 195}, {391, 195}}}, {{G::check, 3}});
    n.adder("sum4", PCK_TRANSLATABLE("model", "выход сумматора ячейки 4"), {"rps3", "fb4"},
            {{{481, 195}, {527, 195}}}, {{G::check, 4}});

    n.key("rps_k3", PCK_TRANSLATABLE("model", "выход РПС за Кл3"), 2, "rps4",
          {{{720, 192}, {750, 192}, {750, 320}}});
    n.key("ris_k1", PCK_TRANSLATABLE("model", "выход РИС за Кл1"), 0, "ris4",
          {{{729, 320}, {750, 320}}});
    n.join("out", PCK_TRANSLATABLE("model", "выход кодера"), {"rps_k3", "ris_k1"},
           {{{750, 320}, {792, 320}}}, {{G::code, 0}});
    return n;
}

}  // namespace

Circuit describe_scheme3() {
    Circuit c;
    c.number = 3;
    c.caption = PCK_TRANSLATABLE("model", "Кодер 2 с параллельным вводом");
    c.picture = PCK_TRANSLATABLE("model", "Схема кодера 2 с параллельным вводом");
    c.polynomial = PolynomialKind::g;
    c.spots = shared_parts::dividing_register_spots(
        {{{50, 96}, {198, 96}, {331, 96}, {468, 96}, {117, 192}}});
    c.spots.push_back(
        {168, 321, true, PCK_TRANSLATABLE("model", "выход ячейки 1 РИС — ячейка 2 РИС")});
    c.rows = shared_parts::generator_rows({"011001", "010101", "111010", "101110"});
    c.code_spot = 5;
    c.code_when_placed = 74;
    add_row(c.cells, CellGroup::check, 1, {{{80, 183}, {256, 183}, {400, 183}, {536, 183}}});
    add_row(c.cells, CellGroup::info, 0, {{{120, 303}, {264, 303}, {400, 303}, {536, 303}}});
    add_code_word(c.cells);
    c.input_row = CellGroup::info;
    c.keys = {{{681, 320, false, true}, Clocks::first_k, true},
              {{512, 53, false, true}, Clocks::first_k, true},
              {{672, 192, false, false}, Clocks::first_k, false}};
    c.run_length = RunLength::seven;
    c.clock = clock_parts::type2_clock;
    c.take_nets(wiring());
    return c;
}

}  // namespace encoder
