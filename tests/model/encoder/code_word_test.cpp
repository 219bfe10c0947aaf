// SPDX-License-Identifier: MIT
// What every accepted assembly must do: deliver the systematic code word of the polynomial it
// was accepted for, for every input; and what the check must refuse.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/model/encoder/encoder_fixtures.h"

namespace {

using encoder_test::enter;
using encoder_test::make_scheme;
using encoder_test::place_vector;

// Polynomials over GF(2) as bit masks, bit i the coefficient of x^i.
unsigned poly_mod(unsigned a, unsigned m) {
    // Degree of m, taken from its highest set bit; m must not be 0, for which __builtin_clz is
    // undefined.
    int dm = 31 - __builtin_clz(m);
    // Long division from the top bit down: adding m shifted to bit d clears that bit, and over
    // GF(2) adding and subtracting are both XOR. What is left has a degree below dm. For x^3 mod
    // x^3 + x + 1, 1000 ^ 1011 = 0011, that is x + 1.
    for (int d = 31; d >= dm; --d) {
        if ((a >> d) & 1u)
            a ^= m << (d - dm);
    }
    return a;
}

// Same division as poly_mod, but it keeps the quotient and drops the remainder, so the caller must
// know that m divides a. For (x^7 + 1) / 11101 the divisor is subtracted at shifts 3, 2 and 0,
// giving 1101. m must not be 0.
unsigned poly_div(unsigned a, unsigned m) {
    const int dm = 31 - __builtin_clz(m);
    unsigned q = 0;
    for (int d = 31; d >= dm; --d) {
        if ((a >> d) & 1u) {
            a ^= m << (d - dm);
            q |= 1u << (d - dm);
        }
    }
    return q;
}

// The generator and check polynomials of a cyclic code of length 7 multiply to x^7 + 1, which lets
// generator() turn h(x) into g(x).
const unsigned x7_plus_1 = (1u << 7) | 1u;

// The polynomial each admissible row names: g(x) for schemes 1..4, h(x) for 5 and 6.
unsigned named_polynomial(int scheme, int row) {
    // Rows count from 1 and each table has four entries, so admissible_row_count must not exceed
    // 4.
    const unsigned g[] = {0b1011, 0b1101, 0b10111, 0b11101};  // x^3+x+1, x^3+x^2+1, ...
    // Rows 1 and 2 have degree 4 here and degree 3 in g, so in both tables they mean k = 4, and
    // rows 3 and 4 mean k = 3.
    const unsigned h[] = {0b11101, 0b10111, 0b1011, 0b1101};  // x^4+x^3+x^2+1, ...
    return scheme <= 4 ? g[row - 1] : h[row - 1];
}

// The same row number need not mean the same code in all schemes: row 1 gives g = 1011 for schemes
// 1..4, but h = 11101 for schemes 5 and 6 yields g = 1101.
unsigned generator(int scheme, int row) {
    const unsigned p = named_polynomial(scheme, row);
    if (scheme <= 4)
        return p;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
    EXPECT_EQ(poly_mod(x7_plus_1, p), 0u) << "h(x) must divide x^7 + 1";
    return poly_div(x7_plus_1, p);
}

// c(x) = x^r u(x) + (x^r u(x) mod g(x)), written c0..c6.
std::string systematic_code_word(unsigned g, const std::vector<int>& u) {
    // The degree of g is the number of check symbols r; the information symbols take the powers
    // from r up.
    const int r = 31 - __builtin_clz(g);
    unsigned shifted = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (u[i] != 0)
            shifted |= 1u << (static_cast<unsigned>(r) + i);
    }
    // The remainder has a degree below r, so it fills the low bits without touching the symbols.
    // With g = 1011 and u = 1000, x^3 leaves x + 1 and the word reads 1101000.
    const unsigned c = shifted ^ poly_mod(shifted, g);
    std::string text;
    for (unsigned i = 0; i < 7; ++i)
        text += ((c >> i) & 1u) != 0 ? '1' : '0';
    return text;
}

// Cells are written in index order, matching c0..c6 of systematic_code_word; an empty cell becomes
// a dot and so cannot pass for a symbol.
std::string code_word(const encoder::schems& s) {
    std::string text;
    for (cell c : s.code_cells)
        text += c == empty_cell ? '.' : static_cast<char>('0' + c);
    return text;
}

TEST(CodeWord, EveryAcceptedAssemblyEncodesEveryInputSystematically) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            const unsigned g = generator(scheme, row);
            // k comes from the reference polynomial, not from the model, so the size returned by
            // begin_input can be checked against it.
            const int k = 7 - (31 - __builtin_clz(g));
            for (unsigned bits = 0; bits < (1u << k); ++bits) {
                std::vector<int> u;
                for (int i = 0; i < k; ++i)
                    u.push_back((bits >> i) & 1u ? 1 : 0);
                std::string typed;
                for (int s : u)
                    typed += static_cast<char>('0' + s);
                SCOPED_TRACE("scheme " + std::to_string(scheme) + ", row " + std::to_string(row) +
                             ", input " + typed);
                // A fresh state for each input, so no register contents carry over from the
                // previous run. scheme_no must be set before selected() is dereferenced.
                encoder::ProgramState state;
                state.scheme_no = scheme;
                encoder::schems& dut = *state.selected();
                place_vector(dut, encoder::admissible_row(scheme, row));
                // Fatal on purpose: if another row were recognised, the code words below would be
                // compared against the wrong polynomial.
                ASSERT_EQ(encoder::check_assembly(dut).row, row);
                const encoder::CodeSize c = encoder::begin_input(state);
                ASSERT_EQ(c.k, k);
                encoder::load_symbols(dut, encoder::fields_with_symbols(scheme, c, u));
                encoder::start_run(state);
                while (!encoder::run_finished(dut))
                    encoder::run_step(state);
                EXPECT_EQ(code_word(dut), systematic_code_word(g, u));
            }
        }
    }
}

TEST(CodeWord, SymbolsLeaveHighestPowerFirstAtTheirClocks) {
    // Schemes 1, 3, 4, 5 deliver c(7-s) at step s; scheme 2 waits r clocks and scheme 6 k
    // clocks before the first symbol, c6, leaves. Before that the code word stays empty.
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            const unsigned g = generator(scheme, row);
            const int k = 7 - (31 - __builtin_clz(g));
            for (unsigned bits = 0; bits < (1u << k); ++bits) {
                std::vector<int> u;
                for (int i = 0; i < k; ++i)
                    u.push_back((bits >> i) & 1u ? 1 : 0);
                SCOPED_TRACE("scheme " + std::to_string(scheme) + ", row " + std::to_string(row) +
                             ", input bits " + std::to_string(bits));
                const std::string c = systematic_code_word(g, u);
                auto dut = make_scheme(scheme);
                place_vector(*dut, encoder::admissible_row(scheme, row));
                const encoder::CodeSize size = enter(*dut, u);
                encoder::start_run(*dut, size);
                // Clocks before c6 leaves: for a (7,4) row, scheme 2 waits 3 and scheme 6 waits 4.
                const int wait = scheme == 2 ? size.r : scheme == 6 ? size.k : 0;
                for (int s = 1; s <= dut->step_count; ++s) {
                    encoder::run_step(*dut, size);
                    if (s <= wait) {
                        EXPECT_EQ(dut->code_cells[0], empty_cell) << "step " << s;
                    } else {
                        // s - wait - 1 symbols have already left, so the index falls from 6 to 0.
                        // With wait = 3, step 4 expects c6 and step 10 expects c0. It stays in
                        // range as long as step_count is at most wait + 7.
                        const char want = c[static_cast<std::size_t>(6 - (s - wait - 1))];
                        EXPECT_EQ(dut->code_cells[0], want - '0') << "step " << s;
                    }
                }
            }
        }
    }
}

// The other tests take systematic_code_word as their reference, so it is itself checked here
// against written-out lists, without any encoder. The input reappears as the last k characters:
// 001 gives 1101 from x^6 mod g, then 001.
TEST(CodeWord, QuotedCodeWordListsAgreeWithTheFormula) {
    // (7,4), g(x) = x^3 + x + 1 and (7,3), g(x) = x^4 + x^2 + x + 1: symbols -> code cells 0..6.
    const std::vector<std::pair<std::string, std::string>> seven_four = {
        {"0000", "0000000"}, {"0001", "1010001"}, {"0010", "1110010"}, {"0011", "0100011"},
        {"0100", "0110100"}, {"0101", "1100101"}, {"0110", "1000110"}, {"0111", "0010111"},
        {"1000", "1101000"}, {"1001", "0111001"}, {"1010", "0011010"}, {"1011", "1001011"},
        {"1100", "1011100"}, {"1101", "0001101"}, {"1110", "0101110"}, {"1111", "1111111"}};
    const std::vector<std::pair<std::string, std::string>> seven_three = {
        {"000", "0000000"}, {"001", "1101001"}, {"010", "0111010"}, {"011", "1010011"},
        {"100", "1110100"}, {"101", "0011101"}, {"110", "1001110"}, {"111", "0100111"}};
    for (const auto& [in, out] : seven_four) {
        SCOPED_TRACE(in);
        EXPECT_EQ(systematic_code_word(0b1011, encoder_test::symbols_of(in)), out);
    }
    for (const auto& [in, out] : seven_three) {
        SCOPED_TRACE(in);
        EXPECT_EQ(systematic_code_word(0b10111, encoder_test::symbols_of(in)), out);
    }
}

// This also requires any two admissible rows of a scheme to differ in at least two spots;
// otherwise one flip would land on another valid row and be accepted.
TEST(AssemblyCheck, EveryVectorOneFlipFromAnAdmissibleRowIsRejected) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        auto dut = make_scheme(scheme);
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            const std::vector<int> good = encoder::admissible_row(scheme, row);
            ASSERT_EQ(static_cast<int>(good.size()), dut->jumper_count());
            for (std::size_t spot = 0; spot < good.size(); ++spot) {
                SCOPED_TRACE("scheme " + std::to_string(scheme) + ", row " + std::to_string(row) +
                             ", spot " + std::to_string(spot));
                std::vector<int> flipped = good;
                // Takes out a needed jumper or adds a superfluous one, depending on the spot.
                flipped[spot] ^= 1;
                place_vector(*dut, flipped);
                const encoder::AssemblyVerdict verdict = encoder::check_assembly(*dut);
                EXPECT_FALSE(verdict.accepted());
                EXPECT_EQ(verdict.text, "\nСхема собрана неверно!\n\n     Исправьте схему.");
                EXPECT_EQ(verdict.caption, "Ошибка");
            }
        }
    }
}

}  // namespace
