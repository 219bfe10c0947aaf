// SPDX-License-Identifier: MIT
#include "encoder/model/state.h"

namespace encoder {

// Maps a scheme number to the state's own circuit, so changes through the pointer persist.
schems* ProgramState::scheme(int n) {
    switch (n) {
        case 1:
            return &scheme1;
        case 2:
            return &scheme2;
        case 3:
            return &scheme3;
        case 4:
            return &scheme4;
        case 5:
            return &scheme5;
        case 6:
            return &scheme6;
        default:
            return nullptr;
    }
}

const schems* ProgramState::scheme(int n) const {
    // Casting const away only reuses the lookup above, which modifies nothing.
    return const_cast<ProgramState*>(this)->scheme(n);
}

}  // namespace encoder
