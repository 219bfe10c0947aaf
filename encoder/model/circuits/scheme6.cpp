// SPDX-License-Identifier: MIT
// Encoder 3 with serial input: the register and adder chain of scheme 5, but the serial
// input passes Кл1 onto the register input node, and the adder chain's sum comes down
// through Кл2 onto the same node; spots 4 and 6 lead from the node into cell 1 and, past
// it, into cell 2.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

namespace {

using namespace clock_parts;

// The symbols enter through Кл1 during the first k clocks; then the register shifts out
// while the tapped sum enters through Кл2.
void clock_rule(schems& s, const Saved& p, int step_no, const CodeSize& c) {
    const int K2 = key_flag(s, 1);
    const int entering =
        s.info_cells[3] != empty_cell ? s.info_cells[3] : land(K2, tapped_sum(s, p, c));
    if (c.k == 4) {
        s.check_cells[1] = entering;
        s.check_cells[2] = p.p1;
    } else {
        s.check_cells[2] = entering;
    }
    s.check_cells[3] = p.p2;
    s.check_cells[4] = p.p3;
    if (c.k == 3) {
        short_shift_info(s);
    } else {
        full_shift_info(s);
    }
    if (step_no > c.k)
        shift_into_code(s, p.p4);
}

// The wires of the picture. The register row runs at y 307 (309 out of cell 1), the adder
// chain along the top at y 150; the register input node at (132, 310).
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("c1", PCK_TRANSLATABLE("model", "выход ячейки 1"), {G::check, 1},
           {{{258, 309}, {330, 309}}, {{293, 269}, {293, 309}}});
    n.cell("c2", PCK_TRANSLATABLE("model", "выход ячейки 2"), {G::check, 2},
           {{{466, 307}, {551, 307}}, {{498, 307}, {498, 269}}}, {{G::check, 3}});
    n.cell("c3", PCK_TRANSLATABLE("model", "выход ячейки 3"), {G::check, 3},
           {{{586, 307}, {679, 307}}, {{622, 307}, {622, 269}}}, {{G::check, 4}});
    // Cell 4 is the output: the code word takes its symbol once the k symbols are in.
    n.cell("c4", PCK_TRANSLATABLE("model", "выход ячейки 4"), {G::check, 4},
           {{{714, 307}, {792, 307}}, {{740, 307}, {740, 268}}}, {{G::code, 0}});

    // The taps into the adder chain; its sum comes down through Кл2 onto the input node.
    n.spot("t1", PCK_TRANSLATABLE("model", "отвод ячейки 1 в левый сумматор"), 0, "c1",
           {{{293, 225}, {293, 163}}});
    n.spot("t2", PCK_TRANSLATABLE("model", "отвод ячейки 2 в средний сумматор"), 1, "c2",
           {{{498, 225}, {498, 163}}});
    n.spot("t3", PCK_TRANSLATABLE("model", "отвод ячейки 3 в правый сумматор"), 2, "c3",
           {{{622, 225}, {622, 163}}});
    n.spot("t4", PCK_TRANSLATABLE("model", "отвод ячейки 4 в правый сумматор"), 3, "c4",
           {{{740, 224}, {740, 150}, {635, 150}}});
    n.adder("sum_right", PCK_TRANSLATABLE("model", "выход правого сумматора"), {"t3", "t4"},
            {{{609, 150}, {511, 150}}});
    n.adder("sum_middle", PCK_TRANSLATABLE("model", "выход среднего сумматора"),
            {"sum_right", "t2"}, {{{485, 150}, {306, 150}}});
    n.adder("sum_left", PCK_TRANSLATABLE("model", "выход левого сумматора"), {"sum_middle", "t1"},
            {{{280, 150}, {132, 150}, {132, 190}}});
    n.key("sum_k2", PCK_TRANSLATABLE("model", "сумма за Кл2"), 1, "sum_left",
          {{{132, 250}, {132, 310}}});

    // The serial input comes down from its entry row and through Кл1 onto the same node.
    n.cell("input", PCK_TRANSLATABLE("model", "последовательный вход"), {G::info, 3},
           {{{35, 261}, {35, 310}, {49, 310}}});
    n.key("in_k1", PCK_TRANSLATABLE("model", "вход за Кл1"), 0, "input",
          {{{109, 310}, {132, 310}}});
    n.join("node", PCK_TRANSLATABLE("model", "входной узел"), {"in_k1", "sum_k2"},
           {{{132, 310}, {148, 310}}, {{132, 310}, {132, 362}, {148, 362}}});
    n.spot("node_c1", PCK_TRANSLATABLE("model", "входной узел в ячейку 1"), 4, "node",
           {{{192, 310}, {223, 310}}}, {{G::check, 1}});
    n.spot("c1_c2", PCK_TRANSLATABLE("model", "ячейка 1 в ячейку 2"), 5, "c1",
           {{{374, 309}, {401, 309}}});
    n.spot("node_c2", PCK_TRANSLATABLE("model", "входной узел в ячейку 2"), 6, "node",
           {{{192, 362}, {401, 362}, {401, 309}}});
    n.join("c2_in", PCK_TRANSLATABLE("model", "вход ячейки 2"), {"c1_c2", "node_c2"},
           {{{431, 309}, {401, 309}}}, {{G::check, 2}});
    return n;
}

}  // namespace

Circuit describe_scheme6() {
    Circuit c;
    c.number = 6;
    c.caption = PCK_TRANSLATABLE("model", "Кодер 3 с последовательным вводом");
    c.picture = PCK_TRANSLATABLE("model", "Схема кодера 3 с последовательным вводом");
    c.polynomial = PolynomialKind::h;
    c.spots = shared_parts::tap_spots({{{293, 228}, {498, 228}, {622, 228}, {740, 227}}});
    c.spots.push_back({151, 310, true, PCK_TRANSLATABLE("model", "входной узел — ячейка 1")});
    c.spots.push_back({333, 309, true, PCK_TRANSLATABLE("model", "выход ячейки 1 — ячейка 2")});
    c.spots.push_back({151, 362, true, PCK_TRANSLATABLE("model", "входной узел — ячейка 2")});
    c.pairs = shared_parts::encoder3_pairs();
    c.rows = shared_parts::check_rows();
    c.code_spot = 4;
    c.code_when_placed = 74;
    add_row(c.cells, CellGroup::check, 1, {{{232, 295}, {440, 295}, {560, 295}, {688, 295}}});
    add_row(c.cells, CellGroup::info, 0, {{{16, 231}, {32, 231}, {48, 231}, {64, 231}}});
    add_code_word(c.cells);
    c.input_row = CellGroup::info;
    c.typed_in_entry_row = true;
    c.fed_serially = true;
    // The symbols come in through Кл1 except in the r clocks after the first k, when the
    // tapped sum comes in through Кл2.
    c.keys = {{{61, 310, false, true}, Clocks::r_after_k, false},
              {{132, 238, true, false}, Clocks::r_after_k, true}};
    c.run_length = RunLength::seven_plus_k;
    c.clock = clock_rule;
    c.take_nets(wiring());
    return c;
}

}  // namespace encoder
