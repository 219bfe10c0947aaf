// SPDX-License-Identifier: MIT
#include "decoder/model/codes.h"

#include <algorithm>

#include "common/model/polynomials.h"
#include "common/model/translatable.h"

namespace decoder {

namespace {

// Answers questions about the generator polynomials from one table and lists the code words they
// generate. find() turns a number counted from 1 into a table row, and the lookups map its null
// result to 0 or an empty text, so the 0 of a polynomial not yet chosen may be passed in.
// code_words() takes its divisor from the same table and tries every seven-bit number against it.
struct Polynomial {
    int code;
    unsigned bits;
    const char* text;
    const char* item_text;
};

// The row order is the numbering: row i holds polynomial i + 1, so moving a row changes what every
// stored number selects.
const Polynomial polynomials[polynomial_count] = {
    {74, 0b1011, "g(X) = X^3 + X + 1", PCK_TRANSLATABLE("model", "для g(X) = X^3 + X + 1")},
    {74, 0b1101, "g(X) = X^3 + X^2 + 1", PCK_TRANSLATABLE("model", "для  g(X) = X^3 + X^2 + 1")},
    {73, 0b10111, "g(X) = X^4 + X^2 + X + 1",
     PCK_TRANSLATABLE("model", "для g(X) = X^4 + X^2 + X + 1")},
    {73, 0b11101, "g(X) = X^4 + X^3 + X^2 + 1",
     PCK_TRANSLATABLE("model", "для g(X) = X^4 + X^3 + X^2 + 1")},
};

const Polynomial* find(int polynomial) {
    if (polynomial < 1 || polynomial > polynomial_count)
        return nullptr;
    return &polynomials[polynomial - 1];
}

}  // namespace

int code_of_polynomial(int polynomial) {
    const Polynomial* p = find(polynomial);
    return p != nullptr ? p->code : 0;
}

bool polynomial_offered(int code, int polynomial) {
    // Without the first test, code 0 and polynomial 0 would match, since an unknown polynomial
    // also yields code 0.
    return code != 0 && code_of_polynomial(polynomial) == code;
}

int information_count(int code) {
    if (code == 74)
        return 4;
    if (code == 73)
        return 3;
    return 0;
}

unsigned generator_bits(int polynomial) {
    const Polynomial* p = find(polynomial);
    return p != nullptr ? p->bits : 0;
}

const char* code_text(int code) {
    if (code == 74)
        return PCK_TRANSLATABLE("model", "ПЦК ( 7, 4 )");
    if (code == 73)
        return PCK_TRANSLATABLE("model", "ПЦК ( 7, 3 )");
    return "";
}

const char* polynomial_text(int polynomial) {
    const Polynomial* p = find(polynomial);
    return p != nullptr ? p->text : "";
}

const char* polynomial_item_text(int polynomial) {
    const Polynomial* p = find(polynomial);
    return p != nullptr ? p->item_text : "";
}

std::string combination_text(const Combination& symbols) {
    std::string text;
    for (int s : symbols)
        text += s == 1 ? '1' : '0';
    return text;
}

std::vector<Combination> code_words(int polynomial) {
    std::vector<Combination> words;
    const unsigned g = generator_bits(polynomial);
    // Leaving here keeps the division below from getting a zero divisor.
    if (g == 0)
        return words;
    // Covers all 2^7 combinations; the zero word is among the results, as its remainder is 0.
    for (unsigned w = 0; w < 128; ++w) {
        if (divide_polynomials(w, g).remainder != 0)
            continue;
        Combination word{};
        // Bit i becomes element i, so the lowest bit comes first: w = 0b0001011 is stored as
        // 1101000.
        for (std::size_t i = 0; i < word.size(); ++i)
            word[i] = static_cast<int>(w >> i & 1u);
        words.push_back(word);
    }
    // Symbols of 0 and 1 compare as their texts do.
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace decoder
