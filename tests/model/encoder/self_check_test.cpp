// SPDX-License-Identifier: MIT
// Self-check and step back on the worked runs: predictions taken from the step tables are
// right, a prediction with one or every shown cell changed is wrong in exactly those
// cells and applies nothing, the score counts first tries, and a run taken back to its
// loaded state and forward again passes every row of its table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoder/model/self_check.h"
#include "encoder/model/simulation.h"
#include "encoder/model/snapshot.h"
#include "tests/model/encoder/encoder_fixtures.h"
#include "tests/model/encoder/worked_tables.h"

namespace {

using encoder_test::cells_of;
using encoder_test::Row;
using encoder_test::worked_tables;
using encoder_test::WorkedTable;

// Another value than c: 1 for 0, 0 for 1 and for an empty cell.
cell other_than(cell c) {
    return c == 0 ? 1 : 0;
}

// Every predicted cell as a set of its own, each with the state where only it is changed.
struct OneCell {
    encoder::CellSet cell;
    encoder::RunState changed;
};

std::vector<OneCell> one_cell_changes(const encoder::RunState& right,
                                      const encoder::CellSet& predicted) {
    std::vector<OneCell> out;
    auto add = [&](auto member, auto flags, std::size_t i) {
        OneCell one{{}, right};
        (one.cell.*flags)[i] = true;
        (one.changed.*member)[i] = other_than((right.*member)[i]);
        out.push_back(one);
    };
    for (std::size_t i = 0; i < 5; ++i)
        if (predicted.check[i])
            add(&encoder::RunState::check, &encoder::CellSet::check, i);
    for (std::size_t i = 0; i < 4; ++i) {
        if (predicted.info[i])
            add(&encoder::RunState::info, &encoder::CellSet::info, i);
        if (predicted.delay[i])
            add(&encoder::RunState::delay, &encoder::CellSet::delay, i);
    }
    for (std::size_t i = 0; i < 7; ++i)
        if (predicted.code[i])
            add(&encoder::RunState::code, &encoder::CellSet::code, i);
    return out;
}

class WorkedRun : public ::testing::TestWithParam<WorkedTable> {
  protected:
    // The circuit of the table assembled, its symbols loaded and the run started.
    void SetUp() override {
        const WorkedTable& t = GetParam();
        state.scheme_no = t.scheme;
        encoder_test::place_only(*state.selected(), encoder_test::example_spots(t.scheme, t.k));
        const encoder::CodeSize c = encoder::begin_input(state);
        ASSERT_EQ(c.k, t.k);
        encoder::load_symbols(
            *state.selected(),
            encoder::fields_with_symbols(t.scheme, c, encoder_test::symbols_of(t.input)));
        encoder::start_run(state);
        ASSERT_EQ(encoder::table_row(scheme()), rows().front().state);
    }

    encoder::schems& scheme() { return *state.selected(); }
    const std::vector<Row>& rows() const { return GetParam().rows; }
    int clocks() const { return static_cast<int>(rows().size()) - 1; }

    encoder::ProgramState state;
};

TEST_P(WorkedRun, TheTablesRowsArePredictedRightAndScoreEveryClock) {
    for (int n = 1; n <= clocks(); ++n) {
        SCOPED_TRACE("clock " + std::to_string(n));
        const Row& row = rows()[static_cast<std::size_t>(n)];
        const auto verdict = run_clocks::check(state, cells_of(row.state, GetParam().scheme));
        EXPECT_TRUE(verdict.right()) << verdict.wrong_count << " wrong";
        EXPECT_EQ(encoder::table_row(scheme()), row.state);
    }
    EXPECT_TRUE(encoder::run_finished(scheme()));
    EXPECT_EQ(state.run_record.right(), clocks());
    EXPECT_EQ(state.run_record.steps(), clocks());
}

TEST_P(WorkedRun, OneWrongCellIsTheOnlyWrongOneAndNothingIsApplied) {
    for (int n = 1; n <= clocks(); ++n) {
        SCOPED_TRACE("clock " + std::to_string(n));
        const Row& before = rows()[static_cast<std::size_t>(n - 1)];
        const encoder::RunState right =
            cells_of(rows()[static_cast<std::size_t>(n)].state, GetParam().scheme);
        const encoder::CellSet predicted = encoder::predicted_cells(state);
        const std::vector<OneCell> changes = one_cell_changes(right, predicted);
        ASSERT_FALSE(changes.empty());
        for (const OneCell& one : changes) {
            const auto verdict = run_clocks::check(state, one.changed);
            EXPECT_EQ(verdict.wrong_count, 1);
            EXPECT_EQ(verdict.wrong, one.cell);
            ASSERT_EQ(encoder::table_row(scheme()), before.state) << "nothing applied";
        }
        ASSERT_TRUE(run_clocks::check(state, right).right());
    }
    // Every clock was first tried wrong: the right tries after it do not count.
    EXPECT_EQ(state.run_record.right(), 0);
}

TEST_P(WorkedRun, EveryShownCellWrongIsMarkedWhole) {
    const encoder::CellSet predicted = encoder::predicted_cells(state);
    encoder::RunState all_wrong = cells_of(rows()[1].state, GetParam().scheme);
    for (auto& c : all_wrong.check)
        c = other_than(c);
    for (auto& c : all_wrong.info)
        c = other_than(c);
    for (auto& c : all_wrong.delay)
        c = other_than(c);
    for (auto& c : all_wrong.code)
        c = other_than(c);
    const auto verdict = run_clocks::check(state, all_wrong);
    EXPECT_EQ(verdict.wrong, predicted);
    EXPECT_EQ(verdict.wrong_count, encoder::cell_count(predicted));
    EXPECT_EQ(encoder::table_row(scheme()), rows().front().state);
}

TEST_P(WorkedRun, BackToTheLoadedStateAndForwardAgainPassesEveryRow) {
    EXPECT_FALSE(run_clocks::can_step_back(state));
    EXPECT_FALSE(run_clocks::step_back(state));
    for (int n = 1; n <= clocks(); ++n)
        run_clocks::clock(state);
    EXPECT_TRUE(encoder::run_finished(scheme()));
    for (int n = clocks() - 1; n >= 0; --n) {
        SCOPED_TRACE("back to row " + rows()[static_cast<std::size_t>(n)].step);
        ASSERT_TRUE(run_clocks::can_step_back(state));
        ASSERT_TRUE(run_clocks::step_back(state));
        EXPECT_EQ(encoder::table_row(scheme()), rows()[static_cast<std::size_t>(n)].state);
        EXPECT_EQ(scheme().step, n + 1);
    }
    EXPECT_FALSE(run_clocks::can_step_back(state));
    EXPECT_FALSE(run_clocks::step_back(state));
    for (int n = 1; n <= clocks(); ++n) {
        SCOPED_TRACE("forward to row " + std::to_string(n));
        run_clocks::clock(state);
        EXPECT_EQ(encoder::table_row(scheme()), rows()[static_cast<std::size_t>(n)].state);
    }
    // Watched clocks are no right predictions.
    EXPECT_EQ(state.run_record.right(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, WorkedRun, ::testing::ValuesIn(worked_tables),
                         [](const ::testing::TestParamInfo<WorkedTable>& p) {
                             return "scheme" + std::to_string(p.param.scheme) + "_k" +
                                    std::to_string(p.param.k);
                         });

// The score counts a clock right only when its first try was: a clock taken back and
// predicted again keeps its first try, a revealed clock is missed, a watched one too.
TEST(SelfCheckScore, OnlyFirstTriesCount) {
    const WorkedTable& t = worked_tables.front();  // scheme 1, (7,4), 7 clocks
    encoder::ProgramState state;
    state.scheme_no = t.scheme;
    encoder_test::place_only(*state.selected(), encoder_test::example_spots(t.scheme, t.k));
    const encoder::CodeSize c = encoder::begin_input(state);
    encoder::load_symbols(*state.selected(), encoder::fields_with_symbols(
                                                 t.scheme, c, encoder_test::symbols_of(t.input)));
    encoder::start_run(state);
    auto row = [&](int n) { return cells_of(t.rows[static_cast<std::size_t>(n)].state, t.scheme); };
    encoder::RunState wrong = row(1);
    wrong.code[0] = other_than(wrong.code[0]);

    // clock 1: right at once; taken back, then wrong: still right at the first try
    ASSERT_TRUE(run_clocks::check(state, row(1)).right());
    ASSERT_TRUE(run_clocks::step_back(state));
    EXPECT_FALSE(run_clocks::check(state, wrong).right());
    ASSERT_TRUE(run_clocks::check(state, row(1)).right());
    // clock 2: wrong, then right          -> missed
    encoder::RunState wrong2 = row(2);
    wrong2.check[4] = other_than(wrong2.check[4]);
    EXPECT_FALSE(run_clocks::check(state, wrong2).right());
    ASSERT_TRUE(run_clocks::check(state, row(2)).right());
    // clock 3: wrong, then shown           -> missed
    encoder::RunState wrong3 = row(3);
    wrong3.info[3] = other_than(wrong3.info[3]);
    EXPECT_FALSE(run_clocks::check(state, wrong3).right());
    run_clocks::reveal(state);
    EXPECT_EQ(encoder::table_row(*state.selected()), t.rows[3].state);
    // clock 4: watched                     -> missed
    run_clocks::clock(state);
    // clocks 5..7: right
    for (int n = 5; n <= 7; ++n)
        ASSERT_TRUE(run_clocks::check(state, row(n)).right()) << "clock " << n;
    EXPECT_TRUE(encoder::run_finished(*state.selected()));
    EXPECT_EQ(state.run_record.right(), 4);
    EXPECT_EQ(score_text(state.run_record.right(), state.run_record.steps()),
              "Самопроверка: верно 4 из 7 тактов");

    // After the last clock nothing is left to predict, reveal or apply.
    const encoder::RunState end = encoder::capture(state);
    run_clocks::check(state, row(7));
    run_clocks::reveal(state);
    run_clocks::clock(state);
    EXPECT_EQ(encoder::capture(state), end);
    EXPECT_EQ(run_clocks::state_after(state), encoder::RunState{});
}

}  // namespace
