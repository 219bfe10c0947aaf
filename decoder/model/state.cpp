// SPDX-License-Identifier: MIT
#include "decoder/model/state.h"

namespace decoder {

// Turns a decoder number into its circuit within this state; 0, meaning none selected, ends in the
// default branch.
schems* ProgramState::scheme(int n) {
    switch (n) {
        case 1:
            return &scheme1;
        case 2:
            return &scheme2;
        default:
            return nullptr;
    }
}

const schems* ProgramState::scheme(int n) const {
    return const_cast<ProgramState*>(this)->scheme(n);
}

}  // namespace decoder
