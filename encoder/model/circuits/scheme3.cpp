// SPDX-License-Identifier: MIT
// Encoder 2 with parallel input: the РПС of encoder 1, but its feedback is the modulo-2
// sum, in the adder at the top right, of the РПС output and the information symbol; the sum
// passes Кл2 into the feedback line. The РИС is loaded in parallel from below. Кл1 passes
// the information symbols, Кл3 the check symbols, to the output.

#include "common/model/translatable.h"
#include "encoder/model/circuits/shared_parts.h"
#include "encoder/model/clock_parts.h"

namespace encoder {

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
    return c;
}

}  // namespace encoder
