// SPDX-License-Identifier: MIT
#include "common/model/polynomials.h"

namespace {

// Does arithmetic on polynomials over GF(2) held as bit masks. Division, the x^7 + 1 test and the
// text output all start from the degree, and the table's order gives the generators their numbers
// in both lookups.
constexpr unsigned generators[4] = {0b1011u, 0b1101u, 0b10111u, 0b11101u};

}  // namespace

int polynomial_degree(unsigned p) {
    int d = -1;
    for (int i = 0; (p >> i) != 0; ++i)
        d = i;
    return d;
}

PolynomialDivision divide_polynomials(unsigned dividend, unsigned divisor) {
    PolynomialDivision result;
    const int d = polynomial_degree(divisor);
    if (d < 0)
        return result;
    result.remainder = dividend;
    // Clears leading terms from the top down: 0b10000001 by 0b1011 XORs the divisor shifted by 4,
    // 2, 1 and 0, leaving quotient 0b10111 and remainder 0.
    for (int i = polynomial_degree(dividend); i >= d; --i) {
        if ((result.remainder >> i & 1u) != 0) {
            result.remainder ^= divisor << (i - d);
            result.quotient |= 1u << (i - d);
        }
    }
    return result;
}

bool divides_x7_plus_1(unsigned p) {
    // Division by zero also returns remainder 0, so zero must be ruled out first.
    return p != 0 && divide_polynomials(x7_plus_1, p).remainder == 0;
}

std::string polynomial_text(unsigned p, char variable) {
    if (p == 0)
        return "0";
    std::string text;
    for (int i = polynomial_degree(p); i >= 0; --i) {
        if ((p >> i & 1u) == 0)
            continue;
        if (!text.empty())
            text += " + ";
        if (i == 0) {
            text += '1';
        } else {
            text += variable;
            if (i > 1)
                text += '^' + std::to_string(i);
        }
    }
    return text;
}

unsigned generator_polynomial(int number) {
    return number >= 1 && number <= 4 ? generators[number - 1] : 0;
}

int generator_number(unsigned g) {
    for (int n = 1; n <= 4; ++n) {
        if (generators[n - 1] == g)
            return n;
    }
    return 0;
}
