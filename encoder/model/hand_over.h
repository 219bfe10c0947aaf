// SPDX-License-Identifier: MIT
#pragma once
// The code word a finished run hands to the decoder trainer ("Декодер" after a run): the
// word as the output row shows it, with the code and the generator polynomial of the
// assembly that produced it, and the command line that carries them.

#include <optional>
#include <string>
#include <vector>

#include "encoder/model/schemes.h"

namespace encoder {

struct ProducedWord {
    // c0..c6 as the output fields show them, left to right ("0111001"): the decoder
    // trainer's received symbols r1..r7 in the same order.
    std::string symbols;
    // 74 or 73.
    int code = 0;
    // g(x) numbered as the decoder trainer's menu numbers it, 1..4; for the circuits of
    // h(x) the g(x) = (x^7 + 1) / h(x) of the same code.
    int polynomial = 0;
};

// The word of the run of s that has just ended; empty while the run is not at its end,
// an output cell is empty or the jumpers are not an admissible assembly.
std::optional<ProducedWord> produced_word(const schems& s);

// The decoder trainer's arguments for the word:
// --received SYMBOLS --code 7,4|7,3 --polynomial N --from-encoder.
std::vector<std::string> decoder_arguments(const ProducedWord& word);

}  // namespace encoder
