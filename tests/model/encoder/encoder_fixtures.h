// SPDX-License-Identifier: MIT
#pragma once
// Helpers shared by the encoder model tests: assembling a circuit, loading symbols the way
// the input stage does, and running a whole clocked run.

#include <memory>
#include <string>
#include <vector>

#include "encoder/model/input.h"
#include "encoder/model/schemes.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace encoder_test {

// A freshly built circuit of scheme n (1..6), as start-up builds it.
inline std::unique_ptr<encoder::schems> make_scheme(int n) {
    switch (n) {
        case 1:
            return std::make_unique<encoder::coder1>();
        case 2:
            return std::make_unique<encoder::coder2>();
        case 3:
            return std::make_unique<encoder::coder3>();
        case 4:
            return std::make_unique<encoder::coder4>();
        case 5:
            return std::make_unique<encoder::coder5>();
        default:
            return std::make_unique<encoder::coder6>();
    }
}

// Places exactly the listed spots of s.
inline void place_only(encoder::schems& s, const std::vector<int>& spots) {
    for (int i = 0; i < s.jumper_count(); ++i)
        s.jumpers[i].placed = 0;
    for (int i : spots)
        s.jumpers[i].placed = 1;
}

// Sets the placed flags from a vector of 0/1, spot 0 first.
inline void place_vector(encoder::schems& s, const std::vector<int>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i)
        s.jumpers[i].placed = flags[i];
}

// "Ввод" then typing `symbols` into the visible fields and "Закончить ввод".
inline encoder::CodeSize enter(encoder::schems& s, const std::vector<int>& symbols) {
    const encoder::CodeSize c = encoder::decide_code(s);
    s.reset();
    encoder::load_symbols(s, encoder::fields_with_symbols(s.number(), c, symbols));
    return c;
}

inline std::vector<int> symbols_of(const std::string& digits) {
    std::vector<int> v;
    for (char ch : digits)
        v.push_back(ch - '0');
    return v;
}

}  // namespace encoder_test
