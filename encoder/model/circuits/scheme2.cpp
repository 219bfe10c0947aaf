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
    return c;
}

}  // namespace encoder
