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
    return c;
}

}  // namespace encoder
