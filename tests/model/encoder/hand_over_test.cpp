// SPDX-License-Identifier: MIT
// The code word a finished run hands to the decoder trainer, with its code and polynomial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/polynomials.h"
#include "encoder/model/hand_over.h"
#include "encoder_fixtures.h"

namespace {

using encoder_test::make_scheme;
using encoder_test::place_vector;

TEST(HandOver, EveryAdmissibleRunHandsOverACodeWordOfItsPolynomial) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            SCOPED_TRACE("scheme " + std::to_string(scheme) + ", row " + std::to_string(row));
            auto s = make_scheme(scheme);
            place_vector(*s, encoder::admissible_row(scheme, row));
            const encoder::CodeSize c =
                encoder_test::enter(*s, std::vector<int>(row <= 2 ? 4 : 3, 1));
            encoder::start_run(*s, c);
            EXPECT_FALSE(encoder::produced_word(*s).has_value());
            while (!encoder::run_finished(*s))
                encoder::run_step(*s, c);
            const std::optional<encoder::ProducedWord> word = encoder::produced_word(*s);
            ASSERT_TRUE(word.has_value());
            EXPECT_EQ(word->code, row <= 2 ? 74 : 73);
            // The rows name g(x) in the decoder's order; the h(x) rows of schemes 5 and 6
            // hand over the g(x) of the same code: x^3 + x^2 + 1 for x^4 + x^3 + x^2 + 1...
            const int expected[2][4] = {{1, 2, 3, 4}, {2, 1, 3, 4}};
            EXPECT_EQ(word->polynomial, expected[scheme <= 4 ? 0 : 1][row - 1]);
            // ... and the word is a code word of it: the decoder receives it unharmed.
            unsigned bits = 0;
            std::string fields;
            for (int i = 0; i < 7; ++i) {
                bits |= static_cast<unsigned>(s->code_cells[i] == 1) << i;
                fields += s->code_cells[i] == 1 ? '1' : '0';
            }
            EXPECT_EQ(word->symbols, fields);
            EXPECT_EQ(divide_polynomials(bits, generator_polynomial(word->polynomial)).remainder,
                      0u);
            EXPECT_EQ(encoder::decoder_arguments(*word),
                      (std::vector<std::string>{
                          "--received", fields, "--code", row <= 2 ? "7,4" : "7,3", "--polynomial",
                          std::to_string(word->polynomial), "--from-encoder"}));
            // After the run has been closed the cells are empty: nothing more to hand over.
            encoder::finish_run(*s);
            EXPECT_FALSE(encoder::produced_word(*s).has_value());
        }
    }
}

TEST(HandOver, NothingFromARejectedAssembly) {
    auto s = make_scheme(1);
    place_vector(*s, {0, 1, 1, 1, 0, 1, 1});
    const encoder::CodeSize c = encoder_test::enter(*s, {1, 0, 0, 1});
    encoder::start_run(*s, c);
    while (!encoder::run_finished(*s))
        encoder::run_step(*s, c);
    EXPECT_FALSE(encoder::produced_word(*s).has_value());
}

}  // namespace
