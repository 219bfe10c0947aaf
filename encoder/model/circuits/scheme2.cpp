// SPDX-License-Identifier: MIT
// Encoder 1 with serial input. The symbols come down the input bus. Through spot 4 (or 6,
// past cell 1) they enter the РПС, which divides with feedback through Кл1; through spot 7
// (or 9, past delay cell 1) they enter the delay register, whose output Кл2 passes to the
// output after r clocks. Кл3 passes the check symbols last.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

namespace {

using namespace clock_parts;

// The symbols fill the РПС and the delay register during the first r clocks, then leave
// through Кл2 while the РПС divides; Кл3 passes the remainder last.
void clock_rule(schems& s, const Saved& p, int step_no, const CodeSize& c) {
    const int K1 = key_flag(s, 0), K2 = key_flag(s, 1), K3 = key_flag(s, 2);
    auto J = [&](int n) { return jumper_flag(s, n); };
    const int in = is1(s.info_cells[3]);
    if (c.k == 3) {
        s.check_cells[1] = mod2(land(J(4), in), land(K1, p.p4, J(0)));
        s.check_cells[2] = mod2(land(p.p1, J(5)), land(K1, p.p4, J(1)));
    } else {
        s.check_cells[2] = mod2(land(J(6), in), land(K1, p.p4, J(1)));
    }
    s.check_cells[3] = mod2(p.p2, land(p.p4, J(2), K1));
    s.check_cells[4] = mod2(p.p3, land(p.p4, J(3), K1));
    if (step_no > c.r) {
        shift_into_code(s, lor(land(is1(s.delay_cells[3]), K2), land(p.p4, K3)));
    }
    // The delay register is r cells long: cells 1..3 for (7,4), 0..3 for (7,3).
    s.delay_cells[3] = s.delay_cells[2];
    s.delay_cells[2] = s.delay_cells[1];
    if (c.k == 4) {
        s.delay_cells[1] = s.info_cells[3];
    } else {
        s.delay_cells[1] = s.delay_cells[0];
        s.delay_cells[0] = s.info_cells[3];
    }
    full_shift_info(s);
}

// The wires of the picture. The input bus runs down at x 44; the РПС row at y 179 (177
// through spots 4 and 5), the delay register at y 307 (305 through spots 7 and 8), the
// feedback along the top at y 60.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("bus", PCK_TRANSLATABLE("model", "входная шина"), {G::info, 3},
           {{{44, 125}, {44, 361}, {50, 361}},
            {{44, 177}, {51, 177}},
            {{44, 232}, {52, 232}},
            {{44, 305}, {51, 305}}});
    n.cell("rps1", PCK_TRANSLATABLE("model", "выход ячейки 1 РПС"), {G::check, 1},
           {{{218, 177}, {227, 177}}});
    n.cell("rps2", PCK_TRANSLATABLE("model", "выход ячейки 2 РПС"), {G::check, 2},
           {{{386, 179}, {425, 179}}});
    n.cell("rps3", PCK_TRANSLATABLE("model", "выход ячейки 3 РПС"), {G::check, 3},
           {{{514, 179}, {549, 179}}});
    n.cell("rps4", PCK_TRANSLATABLE("model", "выход ячейки 4 РПС"), {G::check, 4},
           {{{634, 179}, {686, 179}}, {{659, 179}, {659, 131}}});
    n.key("feedback", PCK_TRANSLATABLE("model", "обратная связь за Кл1"), 0, "rps4",
          {{{659, 71}, {659, 60}, {138, 60}, {138, 85}},
           {{314, 60}, {314, 85}},
           {{438, 60}, {438, 86}},
           {{562, 60}, {562, 86}}});
    n.spot("fb1", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 1"), 0, "feedback",
           {{{138, 129}, {138, 166}}});
    n.spot("fb2", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 2"), 1, "feedback",
           {{{314, 129}, {314, 166}}});
    n.spot("fb3", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 3"), 2, "feedback",
           {{{438, 130}, {438, 166}}});
    n.spot("fb4", PCK_TRANSLATABLE("model", "обратная связь в сумматор ячейки 4"), 3, "feedback",
           {{{562, 130}, {562, 166}}});

    // The symbol enters the adder of cell 1 (spot 4) or, past cell 1, that of cell 2 (spot
    // 6), where it meets cell 1 coming through spot 5.
    n.spot("bus_sum1", PCK_TRANSLATABLE("model", "входная шина в сумматор ячейки 1"), 4, "bus",
           {{{95, 177}, {125, 177}}});
    n.spot("rps1_sum2", PCK_TRANSLATABLE("model", "ячейка 1 РПС в сумматор ячейки 2"), 5, "rps1",
           {{{271, 177}, {287, 177}}});
    n.spot("bus_sum2", PCK_TRANSLATABLE("model", "входная шина в сумматор ячейки 2"), 6, "bus",
           {{{96, 232}, {287, 232}, {287, 177}}});
    n.join("sum2_in", PCK_TRANSLATABLE("model", "вход сумматора ячейки 2"),
           {"rps1_sum2", "bus_sum2"}, {{{301, 177}, {287, 177}}});
    n.adder("sum1", PCK_TRANSLATABLE("model", "выход сумматора ячейки 1"), {"bus_sum1", "fb1"},
            {{{151, 179}, {183, 179}}}, {{G::check, 1}});
    n.adder("sum2", PCK_TRANSLATABLE("model", "выход сумматора ячейки 2"), {"sum2_in", "fb2"},
            {{{327, 179}, {351, 179}}}, {{G::check, 2}});
    n.adder("sum3", PCK_TRANSLATABLE("model", "выход сумматора ячейки 3"), {"rps2", "fb3"},
            {{{451, 179}, {479, 179}}}, {{G::check, 3}});
    n.adder("sum4", PCK_TRANSLATABLE("model", "выход сумматора ячейки 4"), {"rps3", "fb4"},
            {{{575, 179}, {599, 179}}}, {{G::check, 4}});

    // The delay register: its cell 1 from the bus (spot 7), its cell 2 from cell 1 (spot 8)
    // or, past cell 1, from the bus (spot 9).
    n.spot("bus_delay1", PCK_TRANSLATABLE("model", "входная шина в ячейку 1 регистра задержки"), 7,
           "bus", {{{95, 305}, {183, 305}}}, {{G::delay, 0}});
    n.cell("delay1", PCK_TRANSLATABLE("model", "выход ячейки 1 регистра задержки"), {G::delay, 0},
           {{{218, 305}, {229, 305}}});
    n.spot("delay1_delay2", PCK_TRANSLATABLE("model", "ячейка 1 в ячейку 2 регистра задержки"), 8,
           "delay1", {{{273, 305}, {301, 305}}});
    n.spot("bus_delay2", PCK_TRANSLATABLE("model", "входная шина в ячейку 2 регистра задержки"), 9,
           "bus", {{{94, 361}, {301, 361}, {301, 305}}});
    n.join("delay2_in", PCK_TRANSLATABLE("model", "вход ячейки 2 регистра задержки"),
           {"delay1_delay2", "bus_delay2"}, {{{351, 305}, {301, 305}}}, {{G::delay, 1}});
    n.cell("delay2", PCK_TRANSLATABLE("model", "выход ячейки 2 регистра задержки"), {G::delay, 1},
           {{{386, 307}, {479, 307}}}, {{G::delay, 2}});
    n.cell("delay3", PCK_TRANSLATABLE("model", "выход ячейки 3 регистра задержки"), {G::delay, 2},
           {{{514, 307}, {599, 307}}}, {{G::delay, 3}});
    n.cell("delay4", PCK_TRANSLATABLE("model", "выход ячейки 4 регистра задержки"), {G::delay, 3},
           {{{634, 305}, {689, 305}}});

    n.key("rps_k3", PCK_TRANSLATABLE("model", "выход РПС за Кл3"), 2, "rps4",
          {{{746, 179}, {762, 179}, {762, 305}}});
    n.key("delay_k2", PCK_TRANSLATABLE("model", "выход регистра задержки за Кл2"), 1, "delay4",
          {{{749, 305}, {762, 305}}});
    n.join("out", PCK_TRANSLATABLE("model", "выход кодера"), {"rps_k3", "delay_k2"},
           {{{762, 305}, {792, 305}}}, {{G::code, 0}});
    return n;
}

}  // namespace

Circuit describe_scheme2() {
    Circuit c;
    c.number = 2;
    c.caption = PCK_TRANSLATABLE("model", "Кодер 1 с последовательным вводом");
    c.picture = PCK_TRANSLATABLE("model", "Схема кодера 1 с последовательным вводом");
    c.polynomial = PolynomialKind::g;
    c.spots = {
        {138, 88, false, shared_parts::feedback_into_adder(1)},
        {314, 88, false, shared_parts::feedback_into_adder(2)},
        {438, 89, false, shared_parts::feedback_into_adder(3)},
        {562, 89, false, shared_parts::feedback_into_adder(4)},
        {54, 177, true, PCK_TRANSLATABLE("model", "входная шина — сумматор ячейки 1")},
        {230, 177, true, shared_parts::rps_cell1_into_adder2},
        {55, 232, true, PCK_TRANSLATABLE("model", "входная шина — сумматор ячейки 2")},
        {54, 305, true, PCK_TRANSLATABLE("model", "входная шина — ячейка 1 регистра задержки")},
        {232, 305, true, PCK_TRANSLATABLE("model", "ячейка 1 — ячейка 2 регистра задержки")},
        {53, 361, true, PCK_TRANSLATABLE("model", "входная шина — ячейка 2 регистра задержки")},
    };
    // The input enters РПС cell 1 (spot 4) together with its link to cell 2 (spot 5), which
    // shares the adder of cell 2 with the bypass (spot 6); the delay register takes four
    // cells with spots 7 and 8, three with spot 9 (spots 8 and 9 both feed its cell 2).
    c.pairs = {{PairRule::together, 4, 5},
               {PairRule::exclusive, 5, 6},
               {PairRule::together, 7, 8},
               {PairRule::one_of, 8, 9}};
    c.delay_spots = DelaySpots{{7, 8}, 9};
    c.rows = shared_parts::generator_rows({"0110001001", "0101001001", "1110110110", "1011110110"});
    c.code_spot = 6;
    c.code_when_placed = 74;
    add_row(c.cells, CellGroup::check, 1, {{{192, 167}, {360, 167}, {488, 167}, {608, 167}}});
    add_row(c.cells, CellGroup::delay, 0, {{{192, 295}, {360, 295}, {488, 295}, {608, 295}}});
    add_row(c.cells, CellGroup::info, 0, {{{16, 95}, {32, 95}, {48, 95}, {64, 95}}});
    add_code_word(c.cells);
    c.input_row = CellGroup::info;
    c.typed_in_entry_row = true;
    c.fed_serially = true;
    // The symbols go out of the delay register in the k clocks after the first r.
    c.keys = {{{659, 119, true, false}, Clocks::k_after_r, true},
              {{701, 305, false, false}, Clocks::k_after_r, true},
              {{698, 179, false, true}, Clocks::k_after_r, false}};
    c.run_length = RunLength::seven_plus_r;
    c.clock = clock_rule;
    c.take_nets(wiring());
    return c;
}

}  // namespace encoder
