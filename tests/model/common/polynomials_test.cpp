// SPDX-License-Identifier: MIT
// Binary polynomials: division, the divisors of x^7 + 1, their text and numbering.
#include <gtest/gtest.h>

#include <string>

#include "common/model/polynomials.h"

namespace {

TEST(Polynomials, TextFromTheHighestPowerDown) {
    // bits     'x'                      'X'
    const struct {
        unsigned bits;
        const char* lower;
        const char* upper;
    } cases[] = {
        {0b1011u, "x^3 + x + 1", "X^3 + X + 1"},
        {0b11101u, "x^4 + x^3 + x^2 + 1", "X^4 + X^3 + X^2 + 1"},
        {0b10110u, "x^4 + x^2 + x", "X^4 + X^2 + X"},
        {0b1u, "1", "1"},
        {0b10u, "x", "X"},
        {0u, "0", "0"},
        {x7_plus_1, "x^7 + 1", "X^7 + 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(polynomial_text(c.bits), c.lower);
        EXPECT_EQ(polynomial_text(c.bits, 'X'), c.upper);
    }
}

TEST(Polynomials, DivisionModuloTwo) {
    // dividend    divisor     quotient   remainder
    const struct {
        unsigned a, b, q, r;
    } cases[] = {
        {x7_plus_1, 0b1011u, 0b10111u, 0u},  // (x^3 + x + 1)(x^4 + x^2 + x + 1)
        {x7_plus_1, 0b11101u, 0b1101u, 0u},  // (x^4 + x^3 + x^2 + 1)(x^3 + x^2 + 1)
        {x7_plus_1, 0b10110u, 0b1011u, 0b1011u},
        {0b1000000u, 0b1011u, 0b1011u, 0b101u},  // x^6 mod (x^3 + x + 1) = x^2 + 1
        {0b101u, 0b1011u, 0u, 0b101u},
    };
    for (const auto& c : cases) {
        const PolynomialDivision d = divide_polynomials(c.a, c.b);
        EXPECT_EQ(d.quotient, c.q) << c.a << " / " << c.b;
        EXPECT_EQ(d.remainder, c.r) << c.a << " / " << c.b;
    }
}

TEST(Polynomials, DivisorsOfX7Plus1UpToDegreeFour) {
    // x^7 + 1 = (x + 1)(x^3 + x + 1)(x^3 + x^2 + 1): of degree 3 and 4 only the four
    // generator polynomials of the two codes divide it.
    for (unsigned p = 0b1000u; p < 0b100000u; ++p) {
        const bool generator = generator_number(p) != 0;
        EXPECT_EQ(divides_x7_plus_1(p), generator) << polynomial_text(p);
    }
    EXPECT_TRUE(divides_x7_plus_1(0b11u));
    EXPECT_FALSE(divides_x7_plus_1(0u));
    EXPECT_EQ(polynomial_degree(0u), -1);
    EXPECT_EQ(polynomial_degree(x7_plus_1), 7);
}

TEST(Polynomials, GeneratorsNumberedAsTheDecoderMenu) {
    const char* const texts[] = {"x^3 + x + 1", "x^3 + x^2 + 1", "x^4 + x^2 + x + 1",
                                 "x^4 + x^3 + x^2 + 1"};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(polynomial_text(generator_polynomial(n)), texts[n - 1]);
        EXPECT_EQ(generator_number(generator_polynomial(n)), n);
    }
    EXPECT_EQ(generator_polynomial(0), 0u);
    EXPECT_EQ(generator_polynomial(5), 0u);
    EXPECT_EQ(generator_number(0b10111011u), 0);
}

}  // namespace
