// SPDX-License-Identifier: MIT
#include "encoder/model/circuits/shared_parts.h"

#include <cstddef>

#include "common/model/translatable.h"

namespace encoder::shared_parts {

namespace {

// Entry i of the three arrays describes the same row, so reordering one list means reordering the
// other two.
std::array<AdmissibleRow, admissible_row_count> rows_of(
    const std::array<const char*, admissible_row_count>& placed,
    const std::array<int, admissible_row_count>& codes,
    const std::array<unsigned, admissible_row_count>& polynomials) {
    std::array<AdmissibleRow, admissible_row_count> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {placed[i], codes[i], polynomials[i]};
    return rows;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file.
const char* const rps_cell1_into_adder2 =
    PCK_TRANSLATABLE("model", "выход ячейки 1 РПС — сумматор ячейки 2");

std::array<AdmissibleRow, admissible_row_count> generator_rows(
    const std::array<const char*, admissible_row_count>& placed) {
    return rows_of(placed, {74, 74, 73, 73}, {0b1011u, 0b1101u, 0b10111u, 0b11101u});
}

std::array<AdmissibleRow, admissible_row_count> check_rows() {
    // Character i is the flag of spot i, and bit j of a polynomial is the coefficient of x^j. In
    // "1101110" spots 0..3 hold 1, 1, 0, 1, which with the leading x^4 gives 0b11101. "0011001"
    // leaves spots 4 and 5 open and bridges 6, so x^3 leads and spots 1..3 give 0b1011.
    return rows_of({"1101110", "0111110", "0011001", "0101001"}, {74, 74, 73, 73},
                   {0b11101u, 0b10111u, 0b1011u, 0b1101u});
}

const char* feedback_into_adder(int n) {
    static const char* const names[] = {
        PCK_TRANSLATABLE("model", "обратная связь — сумматор ячейки 1"),
        PCK_TRANSLATABLE("model", "обратная связь — сумматор ячейки 2"),
        PCK_TRANSLATABLE("model", "обратная связь — сумматор ячейки 3"),
        PCK_TRANSLATABLE("model", "обратная связь — сумматор ячейки 4")};
    // An n outside 1..4 gives an empty string, not null.
    return n >= 1 && n <= 4 ? names[n - 1] : "";
}

std::vector<CircuitSpot> dividing_register_spots(const std::array<PicturePoint, 5>& gaps) {
    return {
        {gaps[0].x, gaps[0].y, false,
         PCK_TRANSLATABLE("model", "обратная связь — вход ячейки 1 РПС")},
        {gaps[1].x, gaps[1].y, false, feedback_into_adder(2)},
        {gaps[2].x, gaps[2].y, false, feedback_into_adder(3)},
        {gaps[3].x, gaps[3].y, false, feedback_into_adder(4)},
        {gaps[4].x, gaps[4].y, true, rps_cell1_into_adder2},
    };
}

std::vector<CircuitSpot> tap_spots(const std::array<PicturePoint, 4>& gaps) {
    static const char* const names[] = {
        PCK_TRANSLATABLE("model", "отвод ячейки 1"), PCK_TRANSLATABLE("model", "отвод ячейки 2"),
        PCK_TRANSLATABLE("model", "отвод ячейки 3"), PCK_TRANSLATABLE("model", "отвод ячейки 4")};
    std::vector<CircuitSpot> spots;
    // The position in the vector is the spot number, so schemes 5 and 6 must append spots 4..6
    // after these four.
    for (std::size_t i = 0; i < gaps.size(); ++i)
        spots.push_back({gaps[i].x, gaps[i].y, false, names[i]});
    return spots;
}

std::vector<SpotPair> encoder3_pairs() {
    // The two rules leave two settings of spots 4, 5, 6: 1, 1, 0 with cell 1 in the register, or
    // 0, 0, 1 with it bypassed.
    return {{PairRule::together, 4, 5}, {PairRule::one_of, 5, 6}};
}

}  // namespace encoder::shared_parts
