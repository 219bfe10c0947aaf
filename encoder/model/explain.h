// SPDX-License-Identifier: MIT
#pragma once
// Explaining an assembly to the student ("Подсказка"): which polynomial the placed jumpers
// realise on the circuit, whether it is one the circuit may be assembled for, and if not,
// why. Also the assembly shown on request ("Показать решение").
//
// How the jumpers realise a polynomial. Spot 4 of every circuit puts cell 1 into the
// register (РПС of schemes 1..4: its output into the next adder, or in scheme 2 the input
// into it; schemes 5 and 6: the input into it), so the register has four cells when spot
// 4 is placed and three (cells 2..4) when not. Spots 0..3 are the taps of cells 1..4.
// - Schemes 1..4 divide by g(x): the feedback from the last cell enters the input of cell
//   n through spot n - 1, and the input of the first cell in use carries x^0. With r
//   cells, g(x) = x^r + sum over i < r of J(4 - r + i) x^i (three cells: spots 1, 2, 3
//   carry g0, g1, g2; four cells: spots 0..3 carry g0..g3).
// - Schemes 5 and 6 realise h(x): the register holds the last k symbols of the code word,
//   cell 4 the oldest, and the sum of the tapped cells is the next symbol. The tap of cell
//   4 carries x^0, of cell 3 x^1, of cell 2 x^2, of cell 1 x^3, and the new symbol x^k:
//   h(x) = x^k + sum over i < k of J(3 - i) x^i.

#include <string>
#include <vector>

#include "common/model/wiring.h"
#include "encoder/model/schemes.h"

namespace encoder {

// The explanation of the placed jumpers of one circuit.
struct AssemblyExplanation {
    int scheme_no = 0;
    bool any_placed = false;
    // Cells of the register that forms the check symbols: 3 or 4 (spot 4).
    int cells = 3;
    // k as the input stage decides it from the same jumpers.
    int information_symbols = 3;
    // Cells of the delay register of scheme 2 (3 or 4), 0 while its spots contradict each
    // other or for another circuit.
    int delay_cells = 0;
    // g(x) for schemes 1..4, h(x) for schemes 5 and 6; bit i is the coefficient of x^i.
    unsigned polynomial = 0;
    // Everything that keeps the assembly from being admissible, in the order the text
    // names it: pairs of spots, a tap of cell 1 outside the register, the delay register of
    // scheme 2, the degree, the divisibility of x^7 + 1.
    std::vector<Flaw> flaws;

    bool admissible() const { return any_placed && flaws.empty(); }
    // 74 or 73 for an admissible assembly, 0 otherwise.
    int code() const;
};

// The number of register cells the placed jumpers of s connect (3 or 4).
int register_cells(const schems& s);
// The polynomial the taps of s realise with that register: g(x) or h(x) (see above).
unsigned realised_polynomial(const schems& s);
// Whether scheme n is built on the check polynomial h(x) (schemes 5 and 6).
bool check_polynomial_scheme(int scheme_no);

AssemblyExplanation explain_assembly(const schems& s);

// The box "Подсказка" (and pcktrace --explain): the explanation in the program's words,
// broken into lines for a message box. It never names the jumpers of a right assembly.
std::string explanation_text(const AssemblyExplanation& e, const Translator& lookup = keep_russian);
// What a spot bridges on the picture, e.g. "обратная связь — сумматор ячейки 2".
std::string bridged_wires(int scheme_no, int spot);

// The assembly "Показать решение" places: the first admissible row of the circuit.
std::vector<int> solution_jumpers(int scheme_no);
void place_solution(schems& s);

}  // namespace encoder
