// SPDX-License-Identifier: MIT
// Explaining an assembly: the polynomial the jumpers realise (checked against the circuits'
// own clocked runs), the admissible ones and the reasons for every other assembly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/polynomials.h"
#include "encoder/model/explain.h"
#include "encoder_fixtures.h"
#include "tests/model/explain_checks.h"

namespace {

using encoder_test::make_scheme;
using encoder_test::place_vector;
using encoder_test::symbols_of;
using model_test::remainder_of;

unsigned product_of(unsigned a, unsigned b) {
    unsigned p = 0;
    for (int i = 0; (b >> i) != 0; ++i) {
        if ((b >> i & 1u) != 0)
            p ^= a << i;
    }
    return p;
}

// The code word a whole run of s leaves in its output row: bit i is code_cells[i].
unsigned run_code_word(encoder::schems& s, const std::vector<int>& symbols) {
    const encoder::CodeSize c = encoder_test::enter(s, symbols);
    encoder::start_run(s, c);
    while (!encoder::run_finished(s))
        encoder::run_step(s, c);
    unsigned word = 0;
    for (int i = 0; i < 7; ++i)
        word |= static_cast<unsigned>(s.code_cells[i] == 1) << i;
    return word;
}

std::vector<int> bits_of(const char* text) {
    return symbols_of(text);
}

// The length spots of a right assembly with three or four register cells (the rows of the
// code (7,4) for g(x) have three, for h(x) four), and every combination of the taps the
// register uses (the tap of cell 1 open with three).
std::vector<std::vector<int>> every_tap_setting(int scheme, int cells) {
    const bool rows_of_74 = (cells == 3) == (scheme <= 4);
    const std::vector<int> base = encoder::admissible_row(scheme, rows_of_74 ? 1 : 3);
    std::vector<std::vector<int>> settings;
    for (unsigned taps = 0; taps < (1u << cells); ++taps) {
        std::vector<int> flags = base;
        for (int i = 0; i < 4; ++i)
            flags[static_cast<std::size_t>(i)] = 0;
        for (int i = 0; i < cells; ++i)
            flags[static_cast<std::size_t>(4 - cells + i)] = static_cast<int>(taps >> i & 1u);
        settings.push_back(flags);
    }
    return settings;
}

TEST(RealisedPolynomial, DividingCircuitsComputeTheRemainderOfTheirPolynomial) {
    // Schemes 1..4 divide by g(x): for every tap setting and every input, the run ends with
    // x^r u(x) + (x^r u(x) mod g(x)) for the g(x) the explanation names.
    for (int scheme = 1; scheme <= 4; ++scheme) {
        for (int cells : {3, 4}) {
            for (const std::vector<int>& flags : every_tap_setting(scheme, cells)) {
                auto s = make_scheme(scheme);
                place_vector(*s, flags);
                const unsigned g = encoder::realised_polynomial(*s);
                ASSERT_EQ(encoder::register_cells(*s), cells);
                const int k = 7 - cells;
                for (unsigned u = 0; u < (1u << k); ++u) {
                    std::vector<int> symbols;
                    for (int i = 0; i < k; ++i)
                        symbols.push_back(static_cast<int>(u >> i & 1u));
                    const unsigned shifted = u << cells;
                    SCOPED_TRACE("scheme " + std::to_string(scheme) + ", g bits " +
                                 std::to_string(g) + ", u bits " + std::to_string(u));
                    EXPECT_EQ(run_code_word(*s, symbols), shifted | remainder_of(shifted, g));
                }
            }
        }
    }
}

TEST(RealisedPolynomial, CheckPolynomialCircuitsKeepTheirRecurrence) {
    // Schemes 5 and 6 form each check symbol as the sum of the tapped cells: whatever the
    // taps, the word satisfies h(x), i.e. the coefficients of x^k .. x^6 of c(x) h(x)
    // vanish. A tap read the wrong way round would break it for the unsymmetric settings.
    for (int scheme : {5, 6}) {
        for (int cells : {3, 4}) {
            for (const std::vector<int>& flags : every_tap_setting(scheme, cells)) {
                auto s = make_scheme(scheme);
                place_vector(*s, flags);
                const unsigned h = encoder::realised_polynomial(*s);
                const int k = cells;
                for (unsigned u = 0; u < (1u << k); ++u) {
                    std::vector<int> symbols;
                    for (int i = 0; i < k; ++i)
                        symbols.push_back(static_cast<int>(u >> i & 1u));
                    const unsigned c = run_code_word(*s, symbols);
                    SCOPED_TRACE("scheme " + std::to_string(scheme) + ", h bits " +
                                 std::to_string(h) + ", word bits " + std::to_string(c));
                    // The information symbols stand unchanged in the top k places.
                    EXPECT_EQ(c >> (7 - k), u);
                    EXPECT_EQ(product_of(c, h) >> k & 0x7Fu >> k, 0u);
                }
            }
        }
    }
}

TEST(Explanation, EveryAdmissibleRowExplainsAsAdmissible) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            SCOPED_TRACE("scheme " + std::to_string(scheme) + ", row " + std::to_string(row));
            auto s = make_scheme(scheme);
            place_vector(*s, encoder::admissible_row(scheme, row));
            const encoder::AssemblyExplanation e = encoder::explain_assembly(*s);
            EXPECT_TRUE(e.admissible());
            EXPECT_TRUE(e.flaws.empty());
            EXPECT_EQ(e.code(), row <= 2 ? 74 : 73);
            // The polynomial is the one the acceptance message names.
            const std::string named =
                (scheme <= 4 ? "g(x) = " : "h(x) = ") + polynomial_text(e.polynomial) + "\n";
            EXPECT_NE(encoder::acceptance_text(scheme, row).find(named), std::string::npos)
                << named;
            EXPECT_NE(encoder::explanation_text(e).find("схема собрана верно"), std::string::npos);
        }
    }
}

TEST(Explanation, AdmissibleExactlyWhenTheCheckAccepts) {
    // Every vector of every circuit: the explanation and the assembly check agree.
    for (int scheme = 1; scheme <= 6; ++scheme) {
        auto s = make_scheme(scheme);
        const int n = s->jumper_count();
        for (unsigned v = 0; v < (1u << n); ++v) {
            for (int i = 0; i < n; ++i)
                s->jumpers[i].placed = static_cast<int>(v >> i & 1u);
            const encoder::AssemblyExplanation e = encoder::explain_assembly(*s);
            ASSERT_EQ(e.admissible(), encoder::matching_row(*s) != 0)
                << "scheme " << scheme << ", vector bits " << v;
            ASSERT_EQ(e.admissible(), e.flaws.empty());
        }
    }
}

TEST(Explanation, WrongAssembliesAndTheirReasons) {
    using K = FlawKind;
    struct Case {
        int scheme;
        const char* spots;  // placed flags, spot 0 first
        const char* polynomial;
        std::vector<Flaw> flaws;
    };
    // scheme spots         realised polynomial     reasons, in the order the text names them
    const Case cases[] = {
        {1,
         "0110111",
         "x^4 + x^2 + x",
         {{K::both_placed, 4, 5}, {K::wrong_degree}, {K::not_a_divisor}}},
        {1, "0110001", "x^3 + x + 1", {{K::half_pair, 6, 5}}},
        {1, "0110010", "x^3 + x + 1", {{K::half_pair, 5, 6}, {K::wrong_degree}}},
        {1, "1110011", "x^3 + x + 1", {{K::outside_register, 0}}},
        {1, "0111011", "x^3 + x^2 + x + 1", {{K::not_a_divisor}}},
        {1, "0110100", "x^4 + x^2 + x", {{K::not_a_divisor}}},
        {2, "0110001110", "x^3 + x + 1", {{K::delay_length}}},
        {2, "0110001000", "x^3 + x + 1", {{K::neither_placed, 8, 9}}},
        {2, "0110001011", "x^3 + x + 1", {{K::half_pair, 8, 7}, {K::both_placed, 8, 9}}},
        {2, "1110111110", "x^4 + x^2 + x + 1", {{K::both_placed, 5, 6}, {K::wrong_degree}}},
        {3, "011000", "x^3 + x + 1", {{K::wrong_degree}}},
        {3, "011011", "x^4 + x^2 + x", {{K::wrong_degree}, {K::not_a_divisor}}},
        {4, "11100", "x^3 + x + 1", {{K::outside_register, 0}}},
        {5, "1101100", "x^4 + x^3 + x^2 + 1", {{K::half_pair, 4, 5}, {K::neither_placed, 5, 6}}},
        {5, "1101111", "x^4 + x^3 + x^2 + 1", {{K::both_placed, 5, 6}}},
        {5, "0001001", "x^3 + 1", {{K::not_a_divisor}}},
        {6, "0011101", "x^4 + x + 1", {{K::half_pair, 4, 5}, {K::not_a_divisor}}},
        {6, "1011001", "x^3 + x + 1", {{K::outside_register, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + ", spots " + c.spots);
        auto s = make_scheme(c.scheme);
        place_vector(*s, bits_of(c.spots));
        const encoder::AssemblyExplanation e = encoder::explain_assembly(*s);
        EXPECT_EQ(polynomial_text(e.polynomial), c.polynomial);
        EXPECT_EQ(e.flaws, c.flaws);
        EXPECT_FALSE(e.admissible());
        EXPECT_EQ(e.code(), 0);
        const std::string text = encoder::explanation_text(e);
        EXPECT_NE(text.find("Схема собрана неверно."), std::string::npos);
        // Every spot a reason is about is named by what it bridges.
        EXPECT_EQ(
            model_test::spots_not_named(
                text, c.flaws, [&c](int spot) { return encoder::bridged_wires(c.scheme, spot); }),
            std::vector<int>{});
    }
}

TEST(Explanation, TextsAsTheBoxShowsThem) {
    struct Case {
        int scheme;
        const char* spots;
        const char* text;
    };
    const Case cases[] = {
        {1, "0000000",
         "Перемычки ещё не поставлены.\n"
         "Сначала выберите порождающий многочлен g(x) кода (7,4) или\n"
         "(7,3). Его степень r — это число ячеек регистра РПС, а\n"
         "коэффициенты — отводы обратной связи.\n"
         "Затем после пункта «Настройка» щелчками по разрывам проводов\n"
         "поставьте перемычки отводов и перемычки, задающие длину\n"
         "регистров, и нажмите «Закончить настройку»."},
        {1, "0110011",
         "Кодер 1 с параллельным вводом: регистр РПС собран из\n"
         "3 ячеек (2–4), отводы задают многочлен g(x) = x^3 + x + 1.\n"
         "Это порождающий многочлен кода (7,4): схема собрана верно."},
        {3, "011011",
         "Кодер 2 с параллельным вводом: регистр РПС собран из\n"
         "4 ячеек (1–4), отводы задают многочлен g(x) = x^4 + x^2 + x.\n"
         "Степень многочлена 4 не подходит: схема принимает 4\n"
         "информационных символа, а у кода длины 7 степень g(x) равна\n"
         "7 − 4 = 3.\n"
         "Многочлен g(x) не делит x^7 + 1 (остаток от деления:\n"
         "x^3 + x + 1), поэтому он не может быть порождающим многочленом\n"
         "циклического кода длины 7. У него нет свободного члена 1: такой\n"
         "многочлен делится на x, а x^7 + 1 на x не делится.\n"
         "Схема собрана неверно."},
    };
    for (const Case& c : cases) {
        auto s = make_scheme(c.scheme);
        place_vector(*s, bits_of(c.spots));
        EXPECT_EQ(encoder::explanation_text(encoder::explain_assembly(*s)), c.text) << c.spots;
    }
}

TEST(Solution, PlacesTheFirstAdmissibleRow) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        auto s = make_scheme(scheme);
        place_vector(*s, std::vector<int>(static_cast<std::size_t>(s->jumper_count()), 1));
        encoder::place_solution(*s);
        EXPECT_EQ(encoder::matching_row(*s), 1) << scheme;
        EXPECT_EQ(encoder::placed_vector(*s), encoder::solution_jumpers(scheme));
    }
}

}  // namespace
