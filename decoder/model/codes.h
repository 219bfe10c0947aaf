// SPDX-License-Identifier: MIT
#pragma once
// The two codes of the trainer, (7,4) and (7,3), and their four generator polynomials in
// the order of the menu "Настройка": which code each polynomial belongs to, how it is
// written in the menu and in the status bar, and the code words it generates.

#include <array>
#include <string>
#include <vector>

namespace decoder {

// Polynomials are numbered 1..4: 1 X^3+X+1, 2 X^3+X^2+1 (code (7,4)), 3 X^4+X^2+X+1,
// 4 X^4+X^3+X^2+1 (code (7,3)). Codes are numbered 74 and 73.
constexpr int polynomial_count = 4;

// The code a polynomial belongs to: 74 for 1 and 2, 73 for 3 and 4, 0 otherwise.
int code_of_polynomial(int polynomial);

// Whether the menu offers the polynomial while the code is chosen: only the polynomials of
// that code are, and none while no code is chosen.
bool polynomial_offered(int code, int polynomial);

// Information symbols per code word: 4 for (7,4), 3 for (7,3), 0 for any other code.
int information_count(int code);

// g(X) of a polynomial, bit i the coefficient of X^i; 0 outside 1..4.
unsigned generator_bits(int polynomial);

// The status bar's texts: the code ("ПЦК ( 7, 4 )", "ПЦК ( 7, 3 )") and the polynomial
// ("g(X) = X^3 + X + 1" ...); empty outside the codes and polynomials.
const char* code_text(int code);
const char* polynomial_text(int polynomial);
// The polynomial's item in the menu "Настройка" ("для g(X) = X^3 + X + 1" ...; the second
// item has two blanks after "для").
const char* polynomial_item_text(int polynomial);

// Seven received symbols as the student types them, left to right: element i is received
// symbol i + 1, the coefficient of X^i of the received polynomial.
using Combination = std::array<int, 7>;

// "1001011": the symbols of a combination, received symbol 1 first.
std::string combination_text(const Combination& symbols);

// The code words of the polynomial: every combination that g(X) divides (16 for (7,4), 8
// for (7,3)), in the order of their texts; empty outside 1..4.
std::vector<Combination> code_words(int polynomial);

}  // namespace decoder
