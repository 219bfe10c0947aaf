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
    return c;
}

}  // namespace encoder
