// SPDX-License-Identifier: MIT
// The correction signal e kept by the decoder, and self-check and step back on the worked
// runs: their rows predicted are right, a prediction with one or every shown cell changed
// is wrong in exactly those cells and applies nothing, and a run taken back to its loaded
// state and forward again passes every row, the lamp of an uncorrectable error included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/model/lamp.h"
#include "decoder/model/self_check.h"
#include "tests/model/decoder/run_helpers.h"
#include "tests/model/decoder/worked_runs.h"

namespace {

using decoder_test::cells_of;
using decoder_test::StepRow;
using decoder_test::WorkedRun;

// The result differs from c in every case and is never empty: 0 becomes 1, while 1 and an empty
// cell both become 0. A cell changed this way is therefore sure to be a wrong prediction.
cell other_than(cell c) {
    return c == 0 ? 1 : 0;
}

// Each test runs once per worked run and starts from the same point: the decoder set up, the word
// loaded and the run started, with no clock made yet.
class Worked : public ::testing::TestWithParam<WorkedRun> {
  protected:
    // The order matters. enter() loads into the selected decoder, and that pointer is null until
    // set_up() has chosen one. A failed ASSERT here keeps the test body from running on an
    // unloaded decoder.
    void SetUp() override {
        decoder_test::set_up(state, GetParam().decoder_no, GetParam().polynomial);
        ASSERT_TRUE(decoder_test::enter(state, GetParam().received));
        decoder::start_run(state);
    }
    // Clocks count from 1 and rows from 0, so clock 1 is row 0. at() throws for a clock outside
    // the table instead of reading past it.
    const StepRow& row(int clock) const {
        return GetParam().rows->at(static_cast<std::size_t>(clock - 1));
    }
    // The row as the model tables the selected decoder now.
    StepRow now(int clock) {
        // The signal is read from the decoder rather than from the result of decode_step(), so a
        // row can also be taken after a step back, when no clock has just returned one.
        return decoder_test::snapshot(*state.selected(), clock,
                                      state.selected()->correction_signal);
    }
    // Checks the state after the given clock has been made. The step number is left out, because
    // now() merely copies it from the argument.
    void expect_row(int clock) {
        const StepRow got = now(clock);
        const StepRow& want = row(clock);
        EXPECT_EQ(got.e, want.e);
        EXPECT_EQ(got.input, want.input);
        EXPECT_EQ(got.syndrome, want.syndrome);
        EXPECT_EQ(got.buffer, want.buffer);
        EXPECT_EQ(got.output, want.output);
        EXPECT_EQ(got.keys, want.keys);
    }

    decoder::ProgramState state;
};

// The kept signal has three phases: empty once the word is loaded, equal to what decode_step()
// returned after each clock, and empty again once close_run() has been called.
TEST_P(Worked, TheCorrectionSignalIsKeptFromClockToClock) {
    EXPECT_EQ(state.selected()->correction_signal, empty_cell) << "loaded";
    for (int n = 1; n <= decoder::run_steps; ++n) {
        const int e = decoder::decode_step(state);
        EXPECT_EQ(state.selected()->correction_signal, e) << "clock " << n;
        EXPECT_EQ(e, row(n).e) << "clock " << n;
    }
    decoder::close_run(state);
    EXPECT_EQ(state.selected()->correction_signal, empty_cell) << "after the run";
}

TEST_P(Worked, TheRowsArePredictedRightAndScoreEveryClock) {
    for (int n = 1; n <= decoder::run_steps; ++n) {
        SCOPED_TRACE("clock " + std::to_string(n));
        // No clock is called in this loop: a right prediction makes check() carry out the clock
        // itself, which is why expect_row(n) already finds the new row.
        const auto verdict = run_clocks::check(state, cells_of(row(n)));
        EXPECT_TRUE(verdict.right()) << verdict.wrong_count << " wrong";
        expect_row(n);
    }
    EXPECT_TRUE(decoder::run_finished(*state.selected()));
    EXPECT_EQ(state.run_record.right(), decoder::run_steps);
}

TEST_P(Worked, OneWrongCellIsTheOnlyWrongOneAndNothingIsApplied) {
    // Read once before the first clock and used for all of them, so the test relies on the set
    // staying the same throughout the run.
    const decoder::CellSet predicted = decoder::predicted_cells(state);
    for (int n = 1; n <= decoder::run_steps; ++n) {
        SCOPED_TRACE("clock " + std::to_string(n));
        const decoder::RunState before = decoder::capture(state);
        const decoder::RunState right = cells_of(row(n));
        int changes = 0;
        // Takes both arguments by value and compares with the state captured at the start of this
        // clock. As a wrong prediction applies nothing, any number of attempts can follow each
        // other on the same clock.
        auto try_one = [&](decoder::CellSet one, decoder::RunState changed) {
            ++changes;
            const auto verdict = run_clocks::check(state, changed);
            EXPECT_EQ(verdict.wrong_count, 1);
            EXPECT_EQ(verdict.wrong, one);
            EXPECT_EQ(decoder::capture(state), before) << "nothing applied";
        };
        // Input and buffer cells need no look at the predicted set, since all seven of each are in
        // use with either code.
        for (std::size_t i = 0; i < 7; ++i) {
            decoder::CellSet one;
            decoder::RunState changed = right;
            one.input[i] = true;
            changed.input[i] = other_than(right.input[i]);
            try_one(one, changed);
            // Both variables are restored before the buffer cell is changed; otherwise the input
            // cell would still be wrong and the count would be 2.
            one = {};
            changed = right;
            one.buffer[i] = true;
            changed.buffer[i] = other_than(right.buffer[i]);
            try_one(one, changed);
        }
        // Starts at 1 because syndrome cell 0 is never shown. With the code (7,4) cell 1 is unused
        // as well and is skipped here; with (7,3) it is output cell 3 that the next loop skips.
        for (std::size_t i = 1; i < 5; ++i) {
            if (!predicted.syndrome[i])
                continue;
            decoder::CellSet one;
            decoder::RunState changed = right;
            one.syndrome[i] = true;
            changed.syndrome[i] = other_than(right.syndrome[i]);
            try_one(one, changed);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (!predicted.output[i])
                continue;
            decoder::CellSet one;
            decoder::RunState changed = right;
            one.output[i] = true;
            changed.output[i] = other_than(right.output[i]);
            try_one(one, changed);
        }
        decoder::CellSet one;
        decoder::RunState changed = right;
        one.correction = true;
        changed.correction = other_than(right.correction);
        try_one(one, changed);
        // Guards against a predicted cell which the loops above never change. For (7,4) the sum is
        // 7 + 7 + 3 + 4 + 1 = 22, and for (7,3) it is 7 + 7 + 4 + 3 + 1 = 22.
        EXPECT_EQ(changes, decoder::cell_count(predicted));
        // The right row finally carries out the clock and moves the run on. It is an ASSERT
        // because all later clocks would otherwise be compared with the wrong rows.
        ASSERT_TRUE(run_clocks::check(state, right).right());
    }
    // Every clock was predicted right in the end, but only after wrong attempts, and such a clock
    // does not score.
    EXPECT_EQ(state.run_record.right(), 0);
}

// Cells outside the predicted set are changed too, syndrome cell 0 among them. The marked set must
// still equal the predicted one, so a wrong value in a cell that is not shown is not held against
// the user.
TEST_P(Worked, EveryShownCellWrongIsMarkedWhole) {
    decoder::RunState all_wrong = cells_of(row(1));
    for (auto* group : {&all_wrong.input, &all_wrong.buffer})
        for (cell& c : *group)
            c = other_than(c);
    for (cell& c : all_wrong.syndrome)
        c = other_than(c);
    for (cell& c : all_wrong.output)
        c = other_than(c);
    all_wrong.correction = other_than(all_wrong.correction);
    const decoder::RunState loaded = decoder::capture(state);
    const auto verdict = run_clocks::check(state, all_wrong);
    EXPECT_EQ(verdict.wrong, decoder::predicted_cells(state));
    EXPECT_EQ(verdict.wrong_count, decoder::cell_count(decoder::predicted_cells(state)));
    EXPECT_EQ(decoder::capture(state), loaded);
}

TEST_P(Worked, BackToTheLoadedStateAndForwardAgainPassesEveryRow) {
    const decoder::RunState loaded = decoder::capture(state);
    // Nothing has been clocked yet, so there is nothing to take back.
    EXPECT_FALSE(run_clocks::step_back(state));
    for (int n = 1; n <= decoder::run_steps; ++n)
        run_clocks::clock(state);
    // Starts one below the last clock: the first step back undoes clock 14 and leaves the row of
    // clock 13, with step at 14, the clock to be made next.
    for (int n = decoder::run_steps - 1; n >= 1; --n) {
        SCOPED_TRACE("back to clock " + std::to_string(n));
        ASSERT_TRUE(run_clocks::step_back(state));
        expect_row(n);
        EXPECT_EQ(state.selected()->step, n + 1);
    }
    // This last step back undoes clock 1. The loaded state has no row in the table, so it is
    // compared with the capture taken at the start.
    ASSERT_TRUE(run_clocks::step_back(state));
    EXPECT_EQ(decoder::capture(state), loaded);
    EXPECT_FALSE(run_clocks::can_step_back(state));
    for (int n = 1; n <= decoder::run_steps; ++n) {
        SCOPED_TRACE("forward to clock " + std::to_string(n));
        run_clocks::clock(state);
        expect_row(n);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Worked, ::testing::ValuesIn(decoder_test::worked_runs),
                         [](const ::testing::TestParamInfo<WorkedRun>& p) {
                             // The run's name becomes part of the test name, so it must be unique
                             // and made of letters, digits and underscores.
                             return std::string(p.param.name);
                         });

TEST(CorrectionSignal, IsShownDuringARunOnly) {
    using decoder::Stage;
    // Code 0, no code chosen, is included to show that the stage alone decides whether the signal
    // is shown.
    for (int code : {74, 73, 0}) {
        EXPECT_FALSE(decoder::shown_cells(Stage::input, code).correction) << code;
        EXPECT_TRUE(decoder::shown_cells(Stage::run, code).correction) << code;
        EXPECT_FALSE(decoder::shown_cells(Stage::run_ended, code).correction) << code;
    }
}

// Two errors with the code (7,3): the lamp blinks after the last clock. Taking that clock
// back puts the lamp out and its phase back; the clock again lights it as before.
TEST(StepBack, TakesTheLampBackWithTheLastClock) {
    decoder::ProgramState state;
    decoder_test::set_up(state, 2, 3);
    ASSERT_TRUE(decoder_test::enter(state, "0001001"));
    decoder::start_run(state);
    // Set to 1 so that the advance below visibly changes it to 0, and the step back has a value to
    // restore that differs from the start-up one.
    state.lamp_phase = 1;  // left so by an earlier run
    for (int n = 1; n <= decoder::run_steps; ++n)
        run_clocks::clock(state);
    // Captured after the last clock but before finish_run(), so it can be compared with the state
    // after that clock is made a second time.
    const decoder::RunState last = decoder::capture(state);
    ASSERT_TRUE(decoder::finish_run(state));
    ASSERT_TRUE(decoder::advance_lamp(state)->blinking);
    EXPECT_EQ(state.lamp_phase, 0);

    ASSERT_TRUE(run_clocks::step_back(state));
    EXPECT_EQ(state.error_detected, 0);
    EXPECT_EQ(state.lamp_phase, 1);
    // With the error taken back the lamp must stay dark, even though the phase is again the one
    // from which it blinked before.
    EXPECT_FALSE(decoder::advance_lamp(state)->blinking);
    run_clocks::clock(state);
    EXPECT_EQ(decoder::capture(state), last);
    EXPECT_TRUE(decoder::finish_run(state));
}

}  // namespace
