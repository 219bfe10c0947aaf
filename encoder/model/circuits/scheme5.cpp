// SPDX-License-Identifier: MIT
// Encoder 3 with parallel input: one shift register of four cells towards the output. The
// outputs of the cells are tapped through spots 0..3 into a chain of adders along the top;
// their sum comes down through Кл1 onto the input bus, whose spots lead into cell 1 and,
// past it, into cell 2. The symbols load the register in parallel from below.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

namespace {

using namespace clock_parts;

// The loaded register shifts towards the output, and the tapped sum, through Кл1, forms
// the check symbols behind the information symbols.
void clock_rule(schems& s, const Saved& p, int /*step_no*/, const CodeSize& c) {
    const int K1 = key_flag(s, 0);
    if (c.k == 4) {
        s.check_cells[1] = land(K1, tapped_sum(s, p, c));
        s.check_cells[2] = p.p1;
    } else {
        s.check_cells[2] = land(K1, tapped_sum(s, p, c));
    }
    s.check_cells[3] = p.p2;
    s.check_cells[4] = p.p3;
    shift_into_code(s, p.p4);
}

// The wires of the picture. The register row runs at y 243 (241 out of cell 1), the adder
// chain along the top at y 100, the input bus down at x 39.
Nets wiring() {
    using G = CellGroup;
    Nets n;
    n.cell("c1", PCK_TRANSLATABLE("model", "выход ячейки 1"), {G::check, 1},
           {{{186, 241}, {261, 241}}, {{224, 201}, {224, 241}}});
    n.cell("c2", PCK_TRANSLATABLE("model", "выход ячейки 2"), {G::check, 2},
           {{{410, 243}, {519, 243}}, {{442, 243}, {442, 201}}}, {{G::check, 3}});
    n.cell("c3", PCK_TRANSLATABLE("model", "выход ячейки 3"), {G::check, 3},
           {{{554, 243}, {655, 243}}, {{587, 243}, {587, 201}}}, {{G::check, 4}});
    // Cell 4 is the output: the code word takes its symbol at every clock.
    n.cell("c4", PCK_TRANSLATABLE("model", "выход ячейки 4"), {G::check, 4},
           {{{690, 243}, {792, 243}}, {{717, 243}, {717, 200}}}, {{G::code, 0}});
    n.nothing("in1", PCK_TRANSLATABLE("model", "параллельный вход ячейки 1"),
              {{{168, 322}, {168, 262}}}, {{G::check, 1}});
    n.nothing("in2", PCK_TRANSLATABLE("model", "параллельный вход ячейки 2"),
              {{{392, 322}, {392, 262}}}, {{G::check, 2}});
    n.nothing("in3", PCK_TRANSLATABLE("model", "параллельный вход ячейки 3"),
              {{{536, 322}, {536, 262}}}, {{G::check, 3}});
    n.nothing("in4", PCK_TRANSLATABLE("model", "параллельный вход ячейки 4"),
              {{{672, 322}, {672, 262}}}, {{G::check, 4}});

    // The taps into the adder chain; its sum runs left and down through Кл1.
    n.spot("t1", PCK_TRANSLATABLE("model", "отвод ячейки 1 в левый сумматор"), 0, "c1",
           {{{224, 157}, {224, 113}}});
    n.spot("t2", PCK_TRANSLATABLE("model", "отвод ячейки 2 в средний сумматор"), 1, "c2",
           {{{442, 157}, {442, 113}}});
    n.spot("t3", PCK_TRANSLATABLE("model", "отвод ячейки 3 в правый сумматор"), 2, "c3",
           {{{587, 157}, {587, 113}}});
    n.spot("t4", PCK_TRANSLATABLE("model", "отвод ячейки 4 в правый сумматор"), 3, "c4",
           {{{717, 156}, {717, 100}, {600, 100}}});
    n.adder("sum_right", PCK_TRANSLATABLE("model", "выход правого сумматора"), {"t3", "t4"},
            {{{574, 100}, {455, 100}}});
    n.adder("sum_middle", PCK_TRANSLATABLE("model", "выход среднего сумматора"),
            {"sum_right", "t2"}, {{{429, 100}, {237, 100}}});
    n.adder("sum_left", PCK_TRANSLATABLE("model", "выход левого сумматора"), {"sum_middle", "t1"},
            {{{211, 100}, {39, 100}, {39, 122}}});
    n.key("bus", PCK_TRANSLATABLE("model", "входная шина"), 0, "sum_left",
          {{{39, 182}, {39, 242}}, {{39, 242}, {55, 242}}, {{39, 242}, {39, 294}, {55, 294}}});

    // The bus enters cell 1 (spot 4) or, past cell 1, cell 2 (spot 6), which cell 1 reaches
    // through spot 5.
    n.spot("bus_c1", PCK_TRANSLATABLE("model", "входная шина в ячейку 1"), 4, "bus",
           {{{99, 242}, {151, 242}}}, {{G::check, 1}});
    n.spot("c1_c2", PCK_TRANSLATABLE("model", "ячейка 1 в ячейку 2"), 5, "c1",
           {{{305, 241}, {345, 241}}});
    n.spot("bus_c2", PCK_TRANSLATABLE("model", "входная шина в ячейку 2"), 6, "bus",
           {{{99, 294}, {345, 294}, {345, 241}}});
    n.join("c2_in", PCK_TRANSLATABLE("model", "вход ячейки 2"), {"c1_c2", "bus_c2"},
           {{{375, 241}, {345, 241}}}, {{G::check, 2}});
    return n;
}

}  // namespace

Circuit describe_scheme5() {
    Circuit c;
    c.number = 5;
    c.caption = PCK_TRANSLATABLE("model", "Кодер 3 с параллельным вводом");
    c.picture = PCK_TRANSLATABLE("model", "Схема кодера 3 с параллельным вводом");
    c.polynomial = PolynomialKind::h;
    c.spots = shared_parts::tap_spots({{{224, 160}, {442, 160}, {587, 160}, {717, 159}}});
    c.spots.push_back({58, 242, true, PCK_TRANSLATABLE("model", "входная шина — ячейка 1")});
    c.spots.push_back({264, 241, true, PCK_TRANSLATABLE("model", "выход ячейки 1 — ячейка 2")});
    c.spots.push_back({58, 294, true, PCK_TRANSLATABLE("model", "входная шина — ячейка 2")});
    c.pairs = shared_parts::encoder3_pairs();
    c.rows = shared_parts::check_rows();
    c.code_spot = 4;
    c.code_when_placed = 74;
    add_row(c.cells, CellGroup::check, 1, {{{160, 231}, {384, 231}, {528, 231}, {664, 231}}});
    add_code_word(c.cells);
    c.input_row = CellGroup::check;
    c.register_loaded_from = 0;
    // The r check symbols are formed after the k information symbols have gone out.
    c.keys = {{{39, 170, true, true}, Clocks::first_r, true}};
    c.run_length = RunLength::seven;
    c.clock = clock_rule;
    c.take_nets(wiring());
    return c;
}

}  // namespace encoder
