// SPDX-License-Identifier: MIT
// Encoder 1 with parallel input. The РПС divides by g(x): the output of cell 4 is fed back
// through Кл1 along the top and drops through spots 0..3 into cell 1 and the adders of
// cells 2..4. The РИС is loaded in parallel from below; its cells 2..4 also load the РПС
// cells above them. Кл2 passes the information symbols, then Кл3 the check symbols, to the
// output.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

namespace {

using namespace clock_parts;

// The РПС divides with feedback through Кл1 while Кл2 passes the РИС symbols out; then Кл3
// passes the remainder. With k = 3 cell 1 of the РИС stays out of the circuit.
void clock_rule(schems& s, const Saved& p, int step_no, const CodeSize& c) {
    const int K1 = key_flag(s, 0), K2 = key_flag(s, 1), K3 = key_flag(s, 2);
    auto J = [&](int n) { return jumper_flag(s, n); };
    if (c.k == 3)
        s.check_cells[1] = land(p.p4, J(0), K1);
    const int a = step_no == 1 ? land(J(5), is1(s.info_cells[0])) : land(p.p1, J(4));
    s.check_cells[2] = mod2(a, land(p.p4, J(1), K1));
    s.check_cells[3] = mod2(p.p2, land(p.p4, J(2), K1));
    s.check_cells[4] = mod2(p.p3, land(p.p4, J(3), K1));
    shift_into_code(s, lor(land(is1(s.info_cells[3]), K2), land(p.p4, K3)));
    if (c.k == 3 && step_no <= 3) {
        short_shift_info(s);
    } else {
        full_shift_info(s);
    }
}

// The wires of the picture. The РПС row runs at y 203, the РИС row at y 331 (333 from
// cell 1 through spot 6); the feedback along the top at y 79.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("rps1", PCK_TRANSLATABLE("model", "выход ячейки 1 РПС"), {G::check, 1},
           {{{98, 203}, {116, 203}}});
    n.cell("rps2", PCK_TRANSLATABLE("model", "выход ячейки 2 РПС"), {G::check, 2},
           {{{306, 203}, {351, 203}}});
    n.cell("rps3", PCK_TRANSLATABLE("model", "выход ячейки 3 РПС"), {G::check, 3},
           {{{458, 203}, {495, 203}}});
    n.cell("rps4", PCK_TRANSLATABLE("model", "выход ячейки 4 РПС"), {G::check, 4},
           {{{602, 203}, {646, 203}}, {{624, 203}, {624, 144}}});
    n.key("feedback", PCK_TRANSLATABLE("model", "обратная связь за Кл1"), 0, "rps4",
          {{{624, 84}, {624, 79}, {40, 79}},
           {{214, 79}, {214, 104}},
           {{364, 79}, {364, 104}},
           {{508, 79}, {508, 104}},
           {{40, 79}, {40, 104}}});
    n.spot("fb1", PCK_TRANSLATABLE("model", "обратная связь в ячейку 1 РПС"), 0, "feedback",
           {{{40, 148}, {40, 203}, {63, 203}}}, {{G::check, 1}});
    n.spot("fb2", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 2"), 1, "feedback",
           {{{214, 148}, {214, 190}}});
    n.spot("fb3", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 3"), 2, "feedback",
           {{{364, 148}, {364, 190}}});
    n.spot("fb4", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 4"), 3, "feedback",
           {{{508, 148}, {508, 190}}});

    n.cell("ris1", PCK_TRANSLATABLE("model", "выход ячейки 1 РИС"), {G::info, 0},
           {{{98, 333}, {186, 333}}, {{170, 333}, {170, 313}}});
    n.cell("ris2", PCK_TRANSLATABLE("model", "выход ячейки 2 РИС"), {G::info, 1},
           {{{306, 331}, {423, 331}}}, {{G::info, 2}});
    n.cell("ris3", PCK_TRANSLATABLE("model", "выход ячейки 3 РИС"), {G::info, 2},
           {{{458, 331}, {567, 331}}}, {{G::info, 3}});
    n.cell("ris4", PCK_TRANSLATABLE("model", "выход ячейки 4 РИС"), {G::info, 3},
           {{{602, 331}, {656, 331}}});
    // The parallel inputs load the registers before the run; cells 2..4 of the РИС share
    // theirs with the РПС cells above them.
    n.nothing("in1", PCK_TRANSLATABLE("model", "параллельный вход ячейки 1 РИС"),
              {{{80, 396}, {80, 350}}}, {{G::info, 0}});
    n.nothing(
        "in2", PCK_TRANSLATABLE("model", "параллельный вход ячеек 2 РИС и РПС"),
        {{{288, 396}, {288, 350}}, {{288, 372}, {258, 372}, {258, 240}, {288, 240}, {288, 222}}},
        {{G::info, 1}, {G::check, 2}});
    n.nothing(
        "in3", PCK_TRANSLATABLE("model", "параллельный вход ячеек 3 РИС и РПС"),
        {{{440, 396}, {440, 350}}, {{440, 372}, {410, 372}, {410, 240}, {440, 240}, {440, 222}}},
        {{G::info, 2}, {G::check, 3}});
    n.nothing(
        "in4", PCK_TRANSLATABLE("model", "параллельный вход ячеек 4 РИС и РПС"),
        {{{584, 396}, {584, 350}}, {{584, 372}, {554, 372}, {554, 240}, {584, 240}, {584, 222}}},
        {{G::info, 3}, {G::check, 4}});
    n.spot("ris1_ris2", PCK_TRANSLATABLE("model", "ячейка 1 РИС в ячейку 2 РИС"), 6, "ris1",
           {{{230, 333}, {271, 333}}}, {{G::info, 1}});

    // The adder of cell 2 takes РПС cell 1 (spot 4) or РИС cell 1 (spot 5), and the feedback.
    n.spot("rps1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 РПС в сумматор ячейки 2"), 4, "rps1",
           {{{160, 203}, {170, 203}}});
    n.spot("ris1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 РИС в сумматор ячейки 2 РПС"), 5,
           "ris1", {{{170, 269}, {170, 203}}});
    n.join("sum2_in", PCK_TRANSLATABLE("model", "вход сумматора ячейки 2"),
           {"rps1_sum2", "ris1_sum2"}, {{{201, 203}, {170, 203}}});
    n.adder("sum2", PCK_TRANSLATABLE("model", "выход сумматора ячейки 2"), {"sum2_in", "fb2"},
            {{{227, 203}, {271, 203}}}, {{G::check, 2}});
    n.adder("sum3", PCK_TRANSLATABLE("model", "выход сумматора ячейки 3"), {"rps2", "fb3"},
            {{{377, 203}, {423, 203}}}, {{G::check, 3}});
    n.adder("sum4", PCK_TRANSLATABLE("model", "выход сумматора ячейки 4"), {"rps3", "fb4"},
            {{{521, 203}, {567, 203}}}, {{G::check, 4}});

    n.key("rps_k3", PCK_TRANSLATABLE("model", "выход РПС за Кл3"), 2, "rps4",
          {{{706, 203}, {745, 203}, {745, 331}}});
    n.key("ris_k2", PCK_TRANSLATABLE("model", "выход РИС за Кл2"), 1, "ris4",
          {{{716, 331}, {745, 331}}});
    n.join("out", PCK_TRANSLATABLE("model", "выход кодера"), {"rps_k3", "ris_k2"},
           {{{745, 331}, {792, 331}}}, {{G::code, 0}});
    return n;
}

}  // namespace

Circuit describe_scheme1() {
    Circuit c;
    c.number = 1;
    c.caption = PCK_TRANSLATABLE("model", "Кодер 1 с параллельным вводом");
    c.picture = PCK_TRANSLATABLE("model", "Схема кодера 1 с параллельным вводом");
    c.polynomial = PolynomialKind::g;
    c.spots = shared_parts::dividing_register_spots(
        {{{40, 107}, {214, 107}, {364, 107}, {508, 107}, {119, 203}}});
    c.spots.push_back(
        {170, 272, false, PCK_TRANSLATABLE("model", "выход ячейки 1 РИС — сумматор ячейки 2 РПС")});
    c.spots.push_back(
        {189, 333, true, PCK_TRANSLATABLE("model", "выход ячейки 1 РИС — ячейка 2 РИС")});
    // РИС cell 1 enters the РПС (spot 5) exactly when it is linked to cell 2 (spot 6); РПС
    // cell 1 (spot 4) and РИС cell 1 (spot 5) both feed the adder of cell 2.
    c.pairs = {{PairRule::together, 5, 6}, {PairRule::exclusive, 4, 5}};
    // Three РПС cells and the whole РИС for (7,4), four РПС cells and three РИС cells for
    // (7,3); spots 0..3 carry 0, 1, g1, g2 or 1, g1, g2, g3.
    c.rows = shared_parts::generator_rows({"0110011", "0101011", "1110100", "1011100"});
    c.code_spot = 6;
    c.code_when_placed = 74;
    add_row(c.cells, CellGroup::check, 1, {{{72, 191}, {280, 191}, {432, 191}, {576, 191}}});
    add_row(c.cells, CellGroup::info, 0, {{{72, 319}, {280, 319}, {432, 319}, {576, 319}}});
    add_code_word(c.cells);
    c.input_row = CellGroup::info;
    c.register_loaded_from = 1;
    // The information symbols go out during the first k clocks, the remainder after them.
    c.keys = {{{624, 132, true, true}, Clocks::first_k, true},
              {{668, 331, false, true}, Clocks::first_k, true},
              {{658, 203, false, false}, Clocks::first_k, false}};
    c.run_length = RunLength::seven;
    c.clock = clock_rule;
    c.take_nets(wiring());
    return c;
}

}  // namespace encoder
