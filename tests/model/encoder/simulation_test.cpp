// SPDX-License-Identifier: MIT
// The clocked run: run lengths, the key schedule (keys shown between two clocks are those of
// the coming clock), the step button's caption and the end of a run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoder/model/snapshot.h"
#include "tests/model/encoder/encoder_fixtures.h"

namespace {

using encoder_test::enter;
using encoder_test::place_vector;

// Clocks circuits through whole runs and checks their counters, keys and cells. A run follows a
// fixed order: place an admissible row, enter the symbols (which yields the code size), call
// start_run, then run_step until run_finished. After that finish_run clears the cells, while
// leave_run breaks off a run midway. The calls exist in two forms, one on a circuit with its code
// size and one on the program state, which acts on the selected circuit.
TEST(Simulation, RunLengthsPerSchemeAndCode) {
    // scheme  steps for (7,4)  steps for (7,3)
    const int lengths[7][2] = {{0, 0}, {7, 7}, {10, 11}, {7, 7}, {7, 7}, {7, 7}, {11, 10}};
    // Scheme 2 needs 7 + r clocks (10 and 11) and scheme 6 needs 7 + k (11 and 10); the others
    // finish in 7.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        EXPECT_EQ(encoder::run_length(n, {4, 3}), lengths[n][0]);
        EXPECT_EQ(encoder::run_length(n, {3, 4}), lengths[n][1]);
    }
}

TEST(Simulation, KeyScheduleShownAfterEachStepIsThatOfTheComingStep) {
    // The key letters after every step of every scheme and code, starting with the defaults.
    struct Case {
        int scheme, k;
        std::vector<std::string> keys;  // before step 1, after step 1, ...
    };
    // The switch points follow k or r. Scheme 1 with k = 4 shows CCO for clocks 1 to 4 and OOC
    // from clock 5; scheme 2 with k = 4 first waits r = 3 clocks, then shows CCO for clocks 4 to
    // 7. The last entry of a list has no coming clock and repeats the keys before it.
    const std::vector<Case> cases = {
        {1, 4, {"CCO", "CCO", "CCO", "CCO", "OOC", "OOC", "OOC", "OOC"}},
        {1, 3, {"CCO", "CCO", "CCO", "OOC", "OOC", "OOC", "OOC", "OOC"}},
        {2, 4, {"OOC", "OOC", "OOC", "CCO", "CCO", "CCO", "CCO", "OOC", "OOC", "OOC", "OOC"}},
        {2,
         3,
         {"OOC", "OOC", "OOC", "OOC", "CCO", "CCO", "CCO", "OOC", "OOC", "OOC", "OOC", "OOC"}},
        {4, 4, {"CCO", "CCO", "CCO", "CCO", "OOC", "OOC", "OOC", "OOC"}},
        {5, 4, {"C", "C", "C", "O", "O", "O", "O", "O"}},
        {5, 3, {"C", "C", "C", "C", "O", "O", "O", "O"}},
        {6, 4, {"CO", "CO", "CO", "CO", "OC", "OC", "OC", "CO", "CO", "CO", "CO", "CO"}},
        {6, 3, {"CO", "CO", "CO", "OC", "OC", "OC", "OC", "CO", "CO", "CO", "CO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + ", k = " + std::to_string(c.k));
        encoder::ProgramState state;
        state.scheme_no = c.scheme;
        encoder::schems& dut = *state.selected();
        // The placed row decides the code: row 1 is a (7,4) row and row 3 a (7,3) row in all
        // schemes. It must be placed before begin_input, which reports the resulting k.
        place_vector(dut, encoder::admissible_row(c.scheme, c.k == 4 ? 1 : 3));
        ASSERT_EQ(encoder::begin_input(state).k, c.k);
        encoder::start_run(state);
        // One more entry than steps, because the keys are also shown before the first clock. A
        // wrong length would misalign all the comparisons below, so the test stops here.
        ASSERT_EQ(static_cast<std::size_t>(dut.step_count) + 1, c.keys.size());
        for (std::size_t s = 0; s < c.keys.size(); ++s) {
            SCOPED_TRACE("after step " + std::to_string(s));
            EXPECT_EQ(encoder::key_letters(dut), c.keys[s]);
            // step is the number of the coming clock, not of clocks done: 1 right after start_run,
            // and step_count + 1 once the run is finished.
            EXPECT_EQ(dut.step, static_cast<int>(s) + 1);
            EXPECT_EQ(encoder::run_finished(dut), s + 1 == c.keys.size());
            // The last round only checks; stepping there would go past the end of the run.
            if (s + 1 < c.keys.size())
                encoder::run_step(state);
        }
    }
}

TEST(Simulation, EndOfRunResetsCellsAndKeysAndKeepsJumpersAndStep) {
    encoder::ProgramState state;
    state.scheme_no = 2;
    encoder::schems& dut = *state.selected();
    const std::vector<int> row = encoder::admissible_row(2, 3);
    place_vector(dut, row);
    const encoder::CodeSize c = enter(dut, {1, 1, 0});
    encoder::start_run(dut, c);
    while (!encoder::run_finished(dut))
        encoder::run_step(dut, c);
    // The (7,3) run of scheme 2 has 11 clocks, so the counter ends at 12.
    EXPECT_EQ(dut.step, 12);
    // Cell i holds the coefficient of x^i. The typed 110 stands in cells 4 to 6 and the check
    // symbols 1001 in cells 0 to 3: 1 + x^3 + x^4 + x^5 = (x + 1)(x^4 + x^2 + x + 1).
    EXPECT_EQ(encoder::cells_text(dut.code_cells, 0, 6), "1001110");
    EXPECT_EQ(encoder::run_end_text, std::string("Моделирование закончено!"));
    EXPECT_EQ(encoder::run_end_caption, std::string("Сообщение"));
    EXPECT_EQ(encoder::run_result_symbols(dut), "1001110");

    // Empties the code cells, so the result has to be read before this call.
    encoder::finish_run(dut);
    EXPECT_EQ(encoder::run_result_symbols(dut), "·······");

    EXPECT_EQ(encoder::table_row(dut), "OOC | ···· | ···· | ···· | ·······");
    EXPECT_EQ(encoder::placed_vector(dut), row);
    EXPECT_EQ(dut.step, 12);
    // The jumpers still form row 3, so the circuit needs no new assembly before another run.
    EXPECT_EQ(encoder::check_assembly(dut).row, 3);
}

TEST(Simulation, ALeftRunKeepsItsCellsAndSendsItsKeysToTheStart) {
    encoder::ProgramState state;
    state.scheme_no = 2;
    encoder::schems& dut = *state.selected();
    place_vector(dut, encoder::admissible_row(2, 3));
    const encoder::CodeSize c = enter(dut, {1, 1, 0});
    // Taken before start_run, so its first three characters are the default keys.
    const std::string at_start = encoder::table_row(dut);
    encoder::start_run(dut, c);
    // Five steps are enough to pass the key change: with r = 4 this scheme shows OOC up to step 3
    // and CCO from step 4.
    for (int step = 0; step < 5; ++step)
        encoder::run_step(dut, c);
    const std::string mid_run = encoder::table_row(dut);
    // Without a difference in the keys here, the check after leave_run would prove nothing.
    ASSERT_NE(mid_run.substr(0, 3), at_start.substr(0, 3));

    encoder::leave_run(dut);

    // keys | the cells
    EXPECT_EQ(encoder::table_row(dut).substr(0, 3), at_start.substr(0, 3));
    EXPECT_EQ(encoder::table_row(dut).substr(3), mid_run.substr(3));
    EXPECT_EQ(dut.step, 6);
}

// Both words belong to the code: 1 + x + ... + x^6 = (x^3 + x + 1)(x^3 + x^2 + 1), so four ones as
// input must give three ones as check symbols.
TEST(Simulation, AllZeroAndAllOneInputs) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("scheme " + std::to_string(n));
        encoder::ProgramState state;
        encoder::schems& dut = *state.scheme(n);
        place_vector(dut, encoder::admissible_row(n, n <= 4 ? 1 : 2));  // g = x^3 + x + 1
        for (const auto& [input, word] : std::vector<std::pair<std::vector<int>, std::string>>{
                 {{0, 0, 0, 0}, "0000000"}, {{1, 1, 1, 1}, "1111111"}}) {
            // The second input reuses the same circuit without finish_run in between, so entering
            // and starting must leave nothing behind from the first run.
            const encoder::CodeSize c = enter(dut, input);
            encoder::start_run(dut, c);
            while (!encoder::run_finished(dut))
                encoder::run_step(dut, c);
            EXPECT_EQ(encoder::cells_text(dut.code_cells, 0, 6), word);
        }
    }
}

// start_run normally sets step to 1, so a 0 in all six circuits shows that both calls returned
// without touching any of them.
TEST(Simulation, StepsDoNothingWithoutASelectedScheme) {
    encoder::ProgramState state;
    encoder::start_run(state);
    encoder::run_step(state);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(state.scheme(n)->step, 0);
}

}  // namespace
