// SPDX-License-Identifier: MIT
// The clock rule around the register arithmetic: keys, caption, end of the run.
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"

namespace {

// The counter holds the number of the clock about to run, not of the last one done: it is 1 before
// the first decode_step and 15 after the fourteenth.
TEST(StartRun, SetsTheCountersAndNothingElse) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 1, 1);
    ASSERT_TRUE(decoder_test::enter(dut, "1001001"));
    decoder::start_run(dut.scheme1);
    EXPECT_EQ(dut.scheme1.step, 1);
    EXPECT_EQ(dut.scheme1.step_count, 14);
    // Four dots rather than zeros: start_run leaves the syndrome register empty, and digits appear
    // with the first clock.
    EXPECT_EQ(decoder_test::snapshot(dut.scheme1, 0, 0).syndrome, "····");
    EXPECT_FALSE(decoder::run_finished(dut.scheme1));
}

// Keys shown after each step, for both codes: Кл1 until step 6, Кл2 from step 7, Кл3
// from 7 while the output register still has a symbol to take.
TEST(Keys, ShownAfterEachStep) {
    for (int p : {1, 3}) {
        decoder::ProgramState dut;
        decoder_test::set_up(dut, 2, p);
        ASSERT_TRUE(decoder_test::enter(dut, "0000000"));
        const auto rows = decoder_test::run(dut);
        // The keys in a row are those set for the next clock. The output register takes symbols
        // from step 8, so (7,4) fills its four cells at steps 8..11 and Кл3 is last shown closed
        // after step 10; (7,3) fills three at steps 8..10, which gives 9.
        const int last_k3 = p == 1 ? 10 : 9;
        for (const auto& row : rows) {
            SCOPED_TRACE("polynomial " + std::to_string(p) + " step " + std::to_string(row.step));
            std::string want;
            want += row.step <= 6 ? '1' : '0';
            want += ' ';
            want += row.step >= 7 ? '1' : '0';
            want += ' ';
            want += row.step >= 7 && row.step <= last_k3 ? '1' : '0';
            EXPECT_EQ(row.keys, want);
        }
        EXPECT_TRUE(decoder::run_finished(dut.scheme2));
        // One past step_count, which is how a completed run of 14 clocks leaves the counter.
        EXPECT_EQ(dut.scheme2.step, 15);
    }
}

TEST(Registers, UnusedCellsOfTheCodeStayEmpty) {
    for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE("decoder " + std::to_string(d) + " polynomial " + std::to_string(p));
            decoder::ProgramState dut;
            decoder_test::set_up(dut, d, p);
            // All ones, so a shift reaching one cell too far would show a digit where the dot
            // belongs.
            ASSERT_TRUE(decoder_test::enter(dut, "1111111"));
            for (const auto& row : decoder_test::run(dut)) {
                if (p <= 2) {
                    // The dot takes two bytes in UTF-8, so a substring of length 2 is one empty
                    // cell.
                    EXPECT_EQ(row.syndrome.substr(0, 2), "·");  // cell 1 of (7,4)
                } else {
                    EXPECT_EQ(row.output.substr(row.output.size() - 2), "·");  // output 3
                }
            }
        }
    }
}

TEST(Registers, AllZeroCombinationKeepsZeroSyndromeFromStepOne) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 1, 3);
    ASSERT_TRUE(decoder_test::enter(dut, "0000000"));
    for (const auto& row : decoder_test::run(dut)) {
        EXPECT_EQ(row.syndrome, "0000") << row.step;
        EXPECT_EQ(row.e, 0);
    }
    // A real 0 was delivered here; a cell that was not written would hold the empty value instead.
    EXPECT_EQ(dut.scheme1.output_cells[0], 0);
}

// A syndrome equal to the pattern during steps 1..7 gives e = 1 but, with Кл2 open and the
// output register not yet taking symbols, changes nothing.
TEST(Registers, ErrorSignalBeforeStepEightChangesNothing) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 2, 1);
    ASSERT_TRUE(decoder_test::enter(dut, "0000000"));
    decoder::start_run(dut.scheme2);
    // Written after start_run, so the next decode_step is clock 1 and meets the pattern at once.
    dut.scheme2.syndrome_cells[4] = 1;  // the pattern of decoder 2
    for (int c = 1; c <= 3; ++c)
        dut.scheme2.syndrome_cells[c] = 0;
    // The loop also zeroed cell 1, which (7,4) does not use, so it is put back to empty.
    dut.scheme2.syndrome_cells[1] = -1;
    // e is judged on the contents before the shift: 001 matches here, while the 110 left
    // afterwards would not.
    EXPECT_EQ(decoder::decode_step(dut), 1);
    // Like a plain shift of X^2 by X into g = X^3 + X + 1: 1 + X.
    const auto row = decoder_test::snapshot(dut.scheme2, 1, 1);
    EXPECT_EQ(row.syndrome, "·110");
    EXPECT_EQ(row.output, "····");
    // The first received 0 has entered the buffer, so the clock did run and just the correction
    // had no effect.
    EXPECT_EQ(row.buffer, "0······");
}

TEST(Registers, DecodeStepWithoutSelectionDoesNothing) {
    decoder::ProgramState dut;
    EXPECT_EQ(decoder::decode_step(dut), 0);
    EXPECT_EQ(dut.scheme1.step, 0);
    EXPECT_EQ(dut.scheme2.step, 0);
}

// Entries stand for cells 1..4, lowest power first. For decoder 1 the pattern is X^6 mod g, what
// an error in the first received symbol leaves after seven clocks: with g = X^3 + X + 1 that is
// X^2 + 1, hence 0 1 0 1. The leading 0 for polynomials 1 and 2 belongs to the unused cell 1.
TEST(SyndromePattern, TableByDecoderAndPolynomial) {
    using P = std::array<int, 4>;
    EXPECT_EQ(decoder::syndrome_pattern(1, 1), (P{0, 1, 0, 1}));
    EXPECT_EQ(decoder::syndrome_pattern(1, 2), (P{0, 0, 1, 1}));
    EXPECT_EQ(decoder::syndrome_pattern(1, 3), (P{1, 1, 0, 1}));
    EXPECT_EQ(decoder::syndrome_pattern(1, 4), (P{0, 1, 1, 1}));
    // For decoder 2 the pattern is the highest cell alone, whatever the polynomial, so even 0
    // (none chosen) gets an answer, unlike decoder 1 below.
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(decoder::syndrome_pattern(2, p), (P{0, 0, 0, 1}));
    EXPECT_FALSE(decoder::syndrome_pattern(1, 0).has_value());
    EXPECT_FALSE(decoder::syndrome_pattern(0, 1).has_value());
}

TEST(EndOfRun, LampOnlyForCode73WithANonZeroSyndrome) {
    decoder::decoder1 s;
    // code  syndrome cells 1..4  lamp
    struct Case {
        int code;
        cell cells[4];
        bool lamp;
    };
    // In (7,4) every non-zero syndrome is also that of some single error, so it cannot reveal a
    // double one. The last row guards the empty value: -1 differs from 0 but must not count as a
    // non-zero syndrome.
    const Case cases[] = {
        {73, {0, 0, 0, 0}, false},     {73, {1, 0, 0, 0}, true},   {73, {0, 0, 0, 1}, true},
        {73, {0, 1, 1, 0}, true},      {74, {-1, 1, 1, 1}, false}, {74, {-1, 0, 0, 0}, false},
        {73, {-1, -1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i)
            s.syndrome_cells[i + 1] = c.cells[i];
        EXPECT_EQ(decoder::lamp_should_blink(s, c.code), c.lamp);
    }
}

TEST(EndOfRun, FinishThenCloseLeavesAResetCircuitAndNoLamp) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 2, 3);
    ASSERT_TRUE(decoder_test::enter(dut, "0001001"));  // two errors
    decoder_test::run(dut);
    // finish_run has to come before close_run, which empties the syndrome register and clears
    // error_detected.
    EXPECT_TRUE(decoder::finish_run(dut));
    EXPECT_EQ(dut.error_detected, 1);
    decoder::close_run(dut);
    EXPECT_EQ(dut.error_detected, 0);
    const auto row = decoder_test::snapshot(dut.scheme2, 0, 0);
    EXPECT_EQ(row.input + row.syndrome + row.buffer + row.output,
              "·······"
              "····"
              "·······"
              "····");
    EXPECT_EQ(row.keys, "1 0 0");
    // Closing empties the cells and restores the starting keys, but the step counter and the
    // placed jumpers stay as they were.
    EXPECT_EQ(dut.scheme2.step, 15);
    EXPECT_EQ(dut.scheme2.jumpers[0].placed, 1);
    EXPECT_STREQ(decoder::run_finished_text, "Моделирование закончено!");
    EXPECT_STREQ(decoder::run_finished_caption, "Сообщение");
}

}  // namespace
