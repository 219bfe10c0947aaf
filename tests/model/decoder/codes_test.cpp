// SPDX-License-Identifier: MIT
// The two codes and their generator polynomials: which code each polynomial belongs to, how
// both are written on the window, and the code words a polynomial generates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "decoder/model/codes.h"

namespace {

// Written out here rather than read from the model: the texts are the window's to the
// letter, and the bits are the textbook polynomials.
struct PolynomialRow {
    int polynomial;
    int code;
    unsigned bits;
    const char* text;
    const char* item_text;
};

const PolynomialRow polynomial_rows[] = {
    // polynomial  code  g(X), bit i of X^i  status panel  menu item
    {1, 74, 0b1011, "g(X) = X^3 + X + 1", "для g(X) = X^3 + X + 1"},
    {2, 74, 0b1101, "g(X) = X^3 + X^2 + 1", "для  g(X) = X^3 + X^2 + 1"},
    {3, 73, 0b10111, "g(X) = X^4 + X^2 + X + 1", "для g(X) = X^4 + X^2 + X + 1"},
    {4, 73, 0b11101, "g(X) = X^4 + X^3 + X^2 + 1", "для g(X) = X^4 + X^3 + X^2 + 1"},
    {0, 0, 0, "", ""},
    {5, 0, 0, "", ""},
    {-1, 0, 0, "", ""},
};

TEST(Polynomials, CodeGeneratorAndTexts) {
    for (const PolynomialRow& row : polynomial_rows) {
        SCOPED_TRACE("polynomial " + std::to_string(row.polynomial));
        EXPECT_EQ(decoder::code_of_polynomial(row.polynomial), row.code);
        EXPECT_EQ(decoder::generator_bits(row.polynomial), row.bits);
        EXPECT_STREQ(decoder::polynomial_text(row.polynomial), row.text);
        EXPECT_STREQ(decoder::polynomial_item_text(row.polynomial), row.item_text);
    }
}

TEST(Polynomials, TheMenuOffersThoseOfTheChosenCode) {
    const struct {
        int code;
        const char* offered;  // polynomials 1..4
    } rows[] = {
        {74, "1100"},
        {73, "0011"},
        {0, "0000"},  // no code chosen yet
        {75, "0000"},
    };
    for (const auto& row : rows) {
        std::string offered;
        for (int p = 1; p <= decoder::polynomial_count; ++p) {
            offered += decoder::polynomial_offered(row.code, p) ? '1' : '0';
        }
        EXPECT_EQ(offered, row.offered) << "code " << row.code;
    }
}

TEST(Codes, PanelTextAndInformationSymbols) {
    const struct {
        int code;
        const char* text;
        int k;
    } rows[] = {
        {74, "ПЦК ( 7, 4 )", 4},
        {73, "ПЦК ( 7, 3 )", 3},
        {0, "", 0},
    };
    for (const auto& row : rows) {
        EXPECT_STREQ(decoder::code_text(row.code), row.text) << row.code;
        EXPECT_EQ(decoder::information_count(row.code), row.k) << row.code;
    }
}

TEST(CodeWords, CombinationTextIsReceivedSymbol1First) {
    EXPECT_EQ(decoder::combination_text({1, 0, 0, 1, 0, 1, 1}), "1001011");
}

// The words of a cyclic code: 2^k of them, the all-zero word first, g(X) itself and the
// worked examples' words among them, and closed under addition and cyclic shifts.
TEST(CodeWords, EveryPolynomialGeneratesItsCyclicCode) {
    const struct {
        int polynomial;
        std::size_t count;
        std::set<std::string> known;  // g(X) itself, and the worked examples' words
    } rows[] = {
        {1, 16, {"1101000", "1001011"}},
        {2, 16, {"1011000"}},
        {3, 8, {"1110100", "0011101"}},
        {4, 8, {"1011100", "1100101"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("polynomial " + std::to_string(row.polynomial));
        const auto words = decoder::code_words(row.polynomial);
        ASSERT_EQ(words.size(), row.count);
        std::set<std::string> texts;
        for (const auto& w : words) {
            texts.insert(decoder::combination_text(w));
        }
        ASSERT_EQ(texts.size(), row.count);
        EXPECT_EQ(decoder::combination_text(words.front()), "0000000");
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return decoder::combination_text(a) < decoder::combination_text(b);
        }));
        for (const std::string& known : row.known) {
            EXPECT_EQ(texts.count(known), 1u) << known;
        }
        for (const auto& a : words) {
            decoder::Combination shifted{};
            for (std::size_t i = 0; i < 7; ++i) {
                shifted[(i + 1) % 7] = a[i];
            }
            EXPECT_EQ(texts.count(decoder::combination_text(shifted)), 1u);
            for (const auto& b : words) {
                decoder::Combination sum{};
                for (std::size_t i = 0; i < 7; ++i) {
                    sum[i] = a[i] ^ b[i];
                }
                EXPECT_EQ(texts.count(decoder::combination_text(sum)), 1u);
            }
        }
    }
    EXPECT_TRUE(decoder::code_words(0).empty());
    EXPECT_TRUE(decoder::code_words(5).empty());
}

}  // namespace
