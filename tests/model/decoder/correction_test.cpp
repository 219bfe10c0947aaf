// SPDX-License-Identifier: MIT
// What the decoders are for: every single error in every code word is corrected in the
// delivered information symbols, and with (7,3) every double error lights the lamp. The
// code words are found here independently, as the 7-symbol words divisible by g(X).
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"

namespace {

// g(X) of polynomials 1..4, bit i the coefficient of X^i.
unsigned generator(int polynomial) {
    switch (polynomial) {
        case 1:
            return 0b1011;  // X^3 + X + 1
        case 2:
            return 0b1101;  // X^3 + X^2 + 1
        case 3:
            return 0b10111;  // X^4 + X^2 + X + 1
        default:
            return 0b11101;  // X^4 + X^3 + X^2 + 1
    }
}

int degree(unsigned p) {
    int d = -1;
    for (int i = 0; i < 32; ++i) {
        if (p >> i & 1u)
            d = i;
    }
    return d;
}

unsigned remainder(unsigned a, unsigned g) {
    const int dg = degree(g);
    for (int i = degree(a); i >= dg; --i) {
        if (a >> i & 1u)
            a ^= g << (i - dg);
    }
    return a;
}

// Bit i is received symbol i + 1, the coefficient of X^i.
std::vector<unsigned> code_words(int polynomial) {
    std::vector<unsigned> words;
    for (unsigned w = 0; w < 128; ++w) {
        if (remainder(w, generator(polynomial)) == 0)
            words.push_back(w);
    }
    return words;
}

std::string as_fields(unsigned w) {
    std::string s;
    for (int i = 0; i < 7; ++i)
        s += (w >> i & 1u) ? '1' : '0';
    return s;
}

// The information symbols are the highest k symbols (received symbols r+1..7); the output
// register ends with symbol r+1 in element 0.
std::string information(unsigned w, int polynomial) {
    const int r = degree(generator(polynomial));
    return as_fields(w).substr(static_cast<std::size_t>(r)) + std::string(r == 3 ? "" : "·");
}

struct Outcome {
    std::string delivered;
    bool lamp;
    std::vector<decoder_test::StepRow> rows;
};

Outcome decode(int d, int p, unsigned received) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, d, p);
    EXPECT_TRUE(decoder_test::enter(dut, as_fields(received)));
    Outcome o;
    o.rows = decoder_test::run(dut);
    o.delivered = o.rows.back().output;
    o.lamp = decoder::finish_run(dut);
    return o;
}

class EveryDecoderAndPolynomial : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EveryDecoderAndPolynomial, CodeWordsAreDeliveredUntouched) {
    const auto [d, p] = GetParam();
    const auto words = code_words(p);
    ASSERT_EQ(words.size(), p <= 2 ? 16u : 8u);
    for (unsigned w : words) {
        SCOPED_TRACE("word " + as_fields(w));
        const Outcome o = decode(d, p, w);
        EXPECT_EQ(o.delivered, information(w, p));
        EXPECT_FALSE(o.lamp);
        // The syndrome stays zero from the last received symbol on; nothing is corrected.
        for (const auto& row : o.rows) {
            if (row.step >= 7) {
                EXPECT_EQ(row.syndrome, p <= 2 ? "·000" : "0000") << "step " << row.step;
            }
            if (row.step >= 8) {
                EXPECT_EQ(row.e, 0) << "step " << row.step;
            }
        }
    }
}

TEST_P(EveryDecoderAndPolynomial, EverySingleErrorIsCorrected) {
    const auto [d, p] = GetParam();
    for (unsigned w : code_words(p)) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE("word " + as_fields(w) + ", error in symbol " + std::to_string(i + 1));
            const Outcome o = decode(d, p, w ^ (1u << i));
            EXPECT_EQ(o.delivered, information(w, p));
            EXPECT_FALSE(o.lamp);
        }
    }
}

TEST_P(EveryDecoderAndPolynomial, DoubleErrorsLightTheLampOnlyWithCode73) {
    const auto [d, p] = GetParam();
    for (unsigned w : code_words(p)) {
        for (int i = 0; i < 7; ++i) {
            for (int j = i + 1; j < 7; ++j) {
                SCOPED_TRACE("word " + as_fields(w) + ", errors in symbols " +
                             std::to_string(i + 1) + " and " + std::to_string(j + 1));
                const Outcome o = decode(d, p, w ^ (1u << i) ^ (1u << j));
                // (7,3) has distance 4: no double error looks like a single one, so nothing
                // is "corrected" and the syndrome survives the 14 clocks.
                EXPECT_EQ(o.lamp, p >= 3);
                if (p >= 3) {
                    for (const auto& row : o.rows) {
                        if (row.step >= 8) {
                            EXPECT_EQ(row.e, 0) << "step " << row.step;
                        }
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Decoders, EveryDecoderAndPolynomial,
                         testing::Values(std::pair{1, 1}, std::pair{1, 2}, std::pair{1, 3},
                                         std::pair{1, 4}, std::pair{2, 1}, std::pair{2, 2},
                                         std::pair{2, 3}, std::pair{2, 4}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& param_info) {
                             return "Decoder" + std::to_string(param_info.param.first) +
                                    "Polynomial" + std::to_string(param_info.param.second);
                         });

// (7,4) has distance 3: every double error is "corrected" into another code word, and the
// lamp never lights because the code has no detection.
TEST(Code74, DoubleErrorsAreMiscorrectedWithoutALamp) {
    for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= 2; ++p) {
            for (unsigned w : code_words(p)) {
                const Outcome o = decode(d, p, w ^ 0b0000011u);
                EXPECT_NE(o.delivered, information(w, p)) << d << p << as_fields(w);
                EXPECT_FALSE(o.lamp);
            }
        }
    }
}

}  // namespace
