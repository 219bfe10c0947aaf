// SPDX-License-Identifier: MIT
// Encoder 2 with serial input: the РПС of encoder 2 without the РИС. The serial input line
// starts right of its entry row, below the register, and runs to the right; it feeds the
// adder at the top right (whose sum passes Кл2 into the feedback line) and passes Кл1 to
// the output; Кл3 passes the РПС output to the same output.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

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
    return c;
}

}  // namespace encoder
