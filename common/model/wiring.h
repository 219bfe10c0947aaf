// SPDX-License-Identifier: MIT
#pragma once
// How the jumpers of a circuit hang together, for explaining an assembly to the student:
// pairs of spots that go together or exclude each other, the flaws an assembly can have,
// and the sentences that name them.

#include <string>
#include <vector>

#include "common/model/translatable.h"

// How two jumper spots of a circuit relate.
enum class PairRule {
    together,   // one is of no use without the other: both placed or both open
    exclusive,  // they feed the same input: at most one of them
    one_of,     // an input that needs exactly one of them
};

struct SpotPair {
    PairRule rule;
    int a;
    int b;
};

// What keeps an assembly from being admissible. Spots a and b are jumper indices (-1
// where the kind names none).
enum class FlawKind {
    both_placed,       // a and b exclude each other and are both placed
    neither_placed,    // the input that needs a or b has neither
    half_pair,         // a is placed without b, which it works only with
    outside_register,  // a belongs to cell 1 while the register has three cells
    delay_length,      // the delay register is not as long as the check register
    wrong_degree,      // the register length does not fit the code
    not_a_divisor,     // the polynomial does not divide x^7 + 1
    other_polynomial,  // a polynomial other than the one chosen
};

struct Flaw {
    FlawKind kind;
    int a = -1;
    int b = -1;
};

inline bool operator==(const Flaw& x, const Flaw& y) {
    return x.kind == y.kind && x.a == y.a && x.b == y.b;
}

// Entry `index` of a table of spot names; empty outside it.
std::string name_at(const std::vector<std::string>& names, int index);

// The flaws of the pairs for the `placed` flags (spot 0 first), in the order of `pairs`.
std::vector<Flaw> pair_flaws(const std::vector<int>& placed, const std::vector<SpotPair>& pairs);

// The sentence for a flaw of the wiring (both_placed, neither_placed, half_pair,
// outside_register), naming the spots by `spot_names`; empty for the other kinds.
std::string wiring_flaw_text(const Flaw& flaw, const std::vector<std::string>& spot_names,
                             const Translator& lookup = keep_russian);

// Breaks every paragraph into lines of at most `width` characters at blanks and joins
// them all with line breaks: a message box shows a plain text as it is, unwrapped.
std::string wrapped_paragraphs(const std::vector<std::string>& paragraphs, int width);
// The text with its blanks kept: wrapped_paragraphs does not break a formula marked so
// ("x^3 + x + 1", "7 − 4 = 3") and shows its blanks as plain blanks.
std::string unbroken(const std::string& text);
