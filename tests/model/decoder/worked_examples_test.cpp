// The four worked decoding runs, row by row through the model.
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"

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
    // step  e  input 0..6  РС 1..4  РПК 0..6  output 0..3  Кл1 Кл2 Кл3
    expect_table(decoder_test::run(dut), {
                                             {1, 0, "·100100", "·100", "1······", "····", "1 0 0"},
                                             {2, 0, "··10010", "·010", "01·····", "····", "1 0 0"},
                                             {3, 0, "···1001", "·001", "001····", "····", "1 0 0"},
                                             {4, 0, "····100", "·010", "1001···", "····", "1 0 0"},
                                             {5, 0, "·····10", "·001", "01001··", "····", "1 0 0"},
                                             {6, 0, "······1", "·110", "001001·", "····", "1 0 0"},
                                             {7, 0, "·······", "·111", "1001001", "····", "0 1 1"},
                                             {8, 0, "·······", "·101", "·100100", "1···", "0 1 1"},
                                             {9, 1, "·······", "·100", "··10010", "11··", "0 1 1"},
                                             {10, 0, "·······", "·010", "···1001", "011·", "0 1 1"},
                                             {11, 0, "·······", "·001", "····100", "1011", "0 1 0"},
                                             {12, 0, "·······", "·110", "·····10", "1011", "0 1 0"},
                                             {13, 0, "·······", "·011", "······1", "1011", "0 1 0"},
                                             {14, 0, "·······", "·111", "·······", "1011", "0 1 0"},
                                         });
    EXPECT_FALSE(decoder::lamp_should_blink(dut.scheme1, dut.selected_code));
}

// Decoder 2, (7,3), g = X^4 + X^2 + X + 1; code word 0011101 received with symbol 5 wrong.
TEST(WorkedExample, Decoder2Code73ErrorInSymbol5) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 2, 3);
    ASSERT_TRUE(decoder_test::enter(dut, "0011001"));
    // step  e  input 0..6  РС 1..4  РПК 0..6  output 0..3  Кл1 Кл2 Кл3
    expect_table(decoder_test::run(dut), {
                                             {1, 0, "·001100", "1110", "1······", "····", "1 0 0"},
                                             {2, 0, "··00110", "0111", "01·····", "····", "1 0 0"},
                                             {3, 0, "···0011", "1101", "001····", "····", "1 0 0"},
                                             {4, 0, "····001", "0110", "1001···", "····", "1 0 0"},
                                             {5, 0, "·····00", "1101", "11001··", "····", "1 0 0"},
                                             {6, 0, "······0", "1000", "011001·", "····", "1 0 0"},
                                             {7, 0, "·······", "0100", "0011001", "····", "0 1 1"},
                                             {8, 0, "·······", "0010", "·001100", "1···", "0 1 1"},
                                             {9, 0, "·······", "0001", "··00110", "01··", "0 1 1"},
                                             {10, 1, "·······", "0000", "···0011", "101·", "0 1 0"},
                                             {11, 0, "·······", "0000", "····001", "101·", "0 1 0"},
                                             {12, 0, "·······", "0000", "·····00", "101·", "0 1 0"},
                                             {13, 0, "·······", "0000", "······0", "101·", "0 1 0"},
                                             {14, 0, "·······", "0000", "·······", "101·", "0 1 0"},
                                         });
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
