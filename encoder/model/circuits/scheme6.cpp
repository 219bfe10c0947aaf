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
    return c;
}

}  // namespace encoder
