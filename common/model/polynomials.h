// SPDX-License-Identifier: MIT
#pragma once
// Binary polynomials as the circuits realise them: bit i of the value is the coefficient
// of x^i. Division, degree, the text the programs write ("x^3 + x + 1"), and the four
// generator polynomials of the codes (7,4) and (7,3).

#include <string>

// x^7 + 1: every generator and check polynomial of a cyclic code of length 7 divides it.
constexpr unsigned x7_plus_1 = 0b10000001u;

// The degree of p; -1 for the zero polynomial.
int polynomial_degree(unsigned p);

// Division modulo 2 of `dividend` by a non-zero `divisor`.
struct PolynomialDivision {
    unsigned quotient = 0;
    unsigned remainder = 0;
};
PolynomialDivision divide_polynomials(unsigned dividend, unsigned divisor);

// Whether p is a divisor of x^7 + 1 (the zero polynomial is not).
bool divides_x7_plus_1(unsigned p);

// "x^3 + x + 1": the terms from the highest power down, "x" for x^1 and "1" for x^0;
// "0" for the zero polynomial. `variable` is the letter ('x', or 'X' as the decoder
// trainer writes it).
std::string polynomial_text(unsigned p, char variable = 'x');

// The generator polynomials numbered as the decoder trainer's menu "Настройка" and
// pcktrace number them: 1 x^3+x+1, 2 x^3+x^2+1 (code (7,4)), 3 x^4+x^2+x+1,
// 4 x^4+x^3+x^2+1 (code (7,3)). 0 outside 1..4.
unsigned generator_polynomial(int number);
// The number 1..4 of a generator polynomial; 0 for any other polynomial.
int generator_number(unsigned g);
