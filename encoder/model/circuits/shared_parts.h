// SPDX-License-Identifier: MIT
#pragma once
// What several of the six encoder descriptions share: the admissible rows of each encoder
// type, the spots of the dividing register РПС and the taps of encoder 3 with their names.

#include <array>
#include <vector>

#include "encoder/model/circuit.h"

namespace encoder::shared_parts {

// Encoders 1 and 2 (schemes 1..4): the placed flags of rows 1..4 realise g(x) = x^3 + x + 1
// and x^3 + x^2 + 1 of the code (7,4), x^4 + x^2 + x + 1 and x^4 + x^3 + x^2 + 1 of (7,3).
std::array<AdmissibleRow, admissible_row_count> generator_rows(
    const std::array<const char*, admissible_row_count>& placed);
// Encoder 3 (schemes 5 and 6, the same rows): h(x) = x^4 + x^3 + x^2 + 1 and x^4 + x^2 + x + 1
// of (7,4), x^3 + x + 1 and x^3 + x^2 + 1 of (7,3). Four cells for (7,4), spots 0..3
// carrying h3, h2, h1, 1; three for (7,3), cell 1 bypassed, spots 0..3 carrying 0, h2, h1, 1.
std::array<AdmissibleRow, admissible_row_count> check_rows();

// "обратная связь — сумматор ячейки n" for n = 1..4.
const char* feedback_into_adder(int n);
// "выход ячейки 1 РПС — сумматор ячейки 2".
extern const char* const rps_cell1_into_adder2;

// The five spots of the РПС of encoders 1 and 2 whose feedback drops into cell 1 itself
// (schemes 1, 3, 4): the feedback into cell 1 and into the adders of cells 2..4, and the
// output of cell 1 into the adder of cell 2, at these gaps (vertical, vertical, ...,
// horizontal).
std::vector<CircuitSpot> dividing_register_spots(const std::array<PicturePoint, 5>& gaps);

// The taps of encoder 3: the output of cells 1..4 up into the adder chain, at these
// vertical gaps.
std::vector<CircuitSpot> tap_spots(const std::array<PicturePoint, 4>& gaps);
// Encoder 3: the input enters cell 1 (spot 4) together with its link to cell 2 (spot 5),
// which is the alternative of the bypass into cell 2 (spot 6).
std::vector<SpotPair> encoder3_pairs();

}  // namespace encoder::shared_parts
