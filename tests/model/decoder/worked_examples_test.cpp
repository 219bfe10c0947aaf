// SPDX-License-Identifier: MIT
// The four worked decoding runs, row by row through the model.
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"
#include "tests/model/decoder/worked_runs.h"

namespace {

using decoder_test::StepRow;

void expect_table(const std::vector<StepRow>& got, const std::vector<StepRow>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(want[i].step));
        EXPECT_EQ(got[i].step, want[i].step);
        EXPECT_EQ(got[i].e, want[i].e);
        EXPECT_EQ(got[i].input, want[i].input);
        EXPECT_EQ(got[i].syndrome, want[i].syndrome);
        EXPECT_EQ(got[i].buffer, want[i].buffer);
        EXPECT_EQ(got[i].output, want[i].output);
        EXPECT_EQ(got[i].keys, want[i].keys);
    }
}

// Decoder 1, (7,4), g = X^3 + X + 1; code word 1001011 received with symbol 6 wrong.
TEST(WorkedExample, Decoder1Code74ErrorInSymbol6) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 1, 1);
    ASSERT_TRUE(decoder_test::enter(dut, "1001001"));
    expect_table(decoder_test::run(dut), decoder_test::decoder1_code74_rows);
    EXPECT_FALSE(decoder::lamp_should_blink(dut.scheme1, dut.selected_code));
}

// Decoder 2, (7,3), g = X^4 + X^2 + X + 1; code word 0011101 received with symbol 5 wrong.
TEST(WorkedExample, Decoder2Code73ErrorInSymbol5) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 2, 3);
    ASSERT_TRUE(decoder_test::enter(dut, "0011001"));
    expect_table(decoder_test::run(dut), decoder_test::decoder2_code73_rows);
    EXPECT_FALSE(decoder::finish_run(dut));
    EXPECT_EQ(dut.error_detected, 0);
}

// The same decoder with two errors (symbols 3 and 5): detected, not corrected.
TEST(WorkedExample, Decoder2Code73TwoErrorsLightTheLamp) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 2, 3);
    ASSERT_TRUE(decoder_test::enter(dut, "0001001"));
    const auto rows = decoder_test::run(dut);
    for (const StepRow& row : rows)
        EXPECT_EQ(row.e, 0) << "step " << row.step;
    EXPECT_EQ(rows.back().syndrome, "1001");
    EXPECT_EQ(rows.back().output, "001·");
    EXPECT_TRUE(decoder::finish_run(dut));
    EXPECT_EQ(dut.error_detected, 1);
}

// Decoder 1, (7,3), g = X^4 + X^3 + X^2 + 1; code word 1100101 received with symbol 6 wrong.
// The pattern is met in step 5 too, where Кл2 is open and the output is not written.
TEST(WorkedExample, Decoder1Code73ErrorInSymbol6) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 1, 4);
    ASSERT_TRUE(decoder_test::enter(dut, "1100111"));
    const auto rows = decoder_test::run(dut);
    const std::vector<std::string> registers = {"1000", "1100", "1110", "0111", "1000",
                                                "1100", "1110", "0111", "0000", "0000",
                                                "0000", "0000", "0000", "0000"};
    ASSERT_EQ(rows.size(), registers.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(rows[i].syndrome, registers[i]);
        EXPECT_EQ(rows[i].e, i + 1 == 5 || i + 1 == 9 ? 1 : 0);
    }
    EXPECT_EQ(rows[4].output, "····");
    EXPECT_EQ(rows.back().output, "101·");
    EXPECT_FALSE(decoder::finish_run(dut));
}

}  // namespace
