// SPDX-License-Identifier: MIT
#pragma once
// Explaining a decoder setup to the student ("Подсказка"): which polynomial the jumpers
// realise compared with the chosen g(X), which syndrome the four switches recognise and
// whether it is the syndrome of an error in the symbol leaving the buffer. Also the setup
// shown on request ("Показать решение").
//
// How the jumpers realise a polynomial. The syndrome register has four cells when cell 1
// passes its content on (decoder 1: jumper 6, cell 1 into the adder of cell 2; decoder 2:
// jumper 4, the same link), three (cells 2..4) otherwise. The taps g0..g3 (jumpers 0..3)
// feed the adders of cells 1..4 from the feedback; the first cell in use carries X^0. With
// r cells, g(X) = X^r + sum over i < r of J(4 - r + i) X^i: four cells read the taps
// g0..g3 as the coefficients of X^0..X^3, three cells the taps g1..g3 as X^0..X^2.
//
// How the switches recognise a syndrome. Switch row n reads syndrome cell 5 - n; the AND
// gate fires when every row passes a 1: position 0 (the bit) asks for a 1 in its cell,
// position 1 (the inverted bit) for a 0, position 2 (row 4 only, the constant "1") does
// not look at cell 1.

#include <array>
#include <string>
#include <vector>

#include "common/model/wiring.h"
#include "decoder/model/state.h"

namespace decoder {

// What the AND gate of the КЛС block asks of a syndrome cell.
constexpr int not_checked = -1;

// Why the switches do not recognise the syndrome they should.
enum class SwitchFlaw {
    cell1_not_checked,  // a four-cell register, but the switch of cell 1 is on the constant
    cell1_checked,      // a three-cell register, but the switch of cell 1 reads the empty cell
    other_syndrome,     // the cells checked ask for another syndrome
};

struct SetupExplanation {
    int decoder_no = 0;
    // The chosen polynomial 1..4; 0 while none is chosen for the selected code.
    int polynomial = 0;
    bool any_placed = false;
    // Cells of the syndrome register the jumpers connect: 3 or 4.
    int cells = 3;
    // g(X) of the jumpers, bit i the coefficient of X^i.
    unsigned realised = 0;
    std::vector<Flaw> jumper_flaws;
    // What the switches ask of syndrome cells 1..4: 1, 0 or not_checked.
    std::array<int, 4> recognised{};
    std::vector<SwitchFlaw> switch_flaws;

    bool jumpers_right() const { return polynomial != 0 && jumper_flaws.empty(); }
    bool switches_right() const { return polynomial != 0 && switch_flaws.empty(); }
};

int register_cells(const schems& scheme, int decoder_no);
unsigned realised_polynomial(const schems& scheme, int decoder_no);
// What the switch positions ask of syndrome cells 1..4.
std::array<int, 4> recognised_syndrome(const schems& scheme);

SetupExplanation explain_setup(const schems& scheme, int decoder_no, int polynomial);
// The selected decoder against the chosen polynomial (0 when it is not one of the selected
// code's).
SetupExplanation explain_setup(const ProgramState& state);

// The box "Подсказка" (and pcktrace --explain): never names the right jumpers or pattern.
std::string explanation_text(const SetupExplanation& e, const Translator& lookup = keep_russian);
// What a jumper bridges on the picture, e.g. "вход — сумматор ячейки 1".
std::string bridged_wires(int decoder_no, int jumper);

// "Показать решение": the jumpers and switches of the admissible setup of decoder n for
// polynomial p. Returns false (and changes nothing) outside 1..2 / 1..4.
bool place_solution(schems& scheme, int decoder_no, int polynomial);

}  // namespace decoder
