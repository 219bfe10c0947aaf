// SPDX-License-Identifier: MIT
#pragma once
// The vocabulary the circuits' clock rules are written in (encoder/model/circuits/): the
// state of a jumper or key as a symbol, AND and OR over symbols, the shifts of the code word
// and of the information cells, and the rules two circuits share.

#include "encoder/model/circuit.h"
#include "encoder/model/schemes.h"

namespace encoder::clock_parts {

// A cell as a symbol: empty and 0 both give 0.
inline int is1(cell c) {
    return symbol_of(c);
}

inline int land(int a, int b) {
    return (a != 0 && b != 0) ? 1 : 0;
}
inline int land(int a, int b, int c) {
    return land(land(a, b), c);
}
inline int lor(int a, int b) {
    return (a != 0 || b != 0) ? 1 : 0;
}

// Spot n bridged, key n closed, as symbols.
inline int jumper_flag(const schems& s, int n) {
    return s.jumpers[n].placed == 1 ? 1 : 0;
}
inline int key_flag(const schems& s, int n) {
    return s.keys[n]->closed == 1 ? 1 : 0;
}

// The symbol v enters the code word at cell 0; the older symbols move on.
void shift_into_code(schems& s, cell v);
// The information cells move one on, towards cell 3; cell 0 is left empty.
void full_shift_info(schems& s);
// The same for three symbols: the 0 of the hidden first field waits in cell 0.
void short_shift_info(schems& s);

// Encoder 2 (schemes 3 and 4): the information symbol is added to the register output
// before the feedback, so the remainder is ready when the last symbol has left.
void type2_clock(schems& s, const Saved& p, int step_no, const CodeSize& c);

// Encoder 3 (schemes 5 and 6): the sum of the register cells tapped through spots 0..3
// (cell n through spot n - 1); with k = 3 cell 1 is bypassed and takes no part.
int tapped_sum(const schems& s, const Saved& p, const CodeSize& c);

}  // namespace encoder::clock_parts
