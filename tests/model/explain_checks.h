// SPDX-License-Identifier: MIT
#pragma once
// Shared by the explanation tests of both models: plain modulo-2 arithmetic, worked out
// here so that the runs are checked against it rather than the model's own helpers, and
// which spots a list of flaws is about that a hint text fails to name in «quotes».

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/model/wiring.h"

namespace model_test {

// Remainder of a by b modulo 2 (bit i the coefficient of x^i).
inline unsigned remainder_of(unsigned a, unsigned b) {
    int db = 0;
    while ((b >> (db + 1)) != 0)
        ++db;
    for (int i = 31; i >= db; --i) {
        if ((a >> i & 1u) != 0)
            a ^= b << (i - db);
    }
    return a;
}

// The spots of `flaws` whose «name» is not in `text` (its line breaks read as blanks).
inline std::vector<int> spots_not_named(std::string text, const std::vector<Flaw>& flaws,
                                        const std::function<std::string(int)>& name_of) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::vector<int> missing;
    for (const Flaw& f : flaws) {
        for (int spot : {f.a, f.b}) {
            if (spot >= 0 && text.find("«" + name_of(spot) + "»") == std::string::npos)
                missing.push_back(spot);
        }
    }
    return missing;
}

}  // namespace model_test
