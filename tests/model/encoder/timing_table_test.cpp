// SPDX-License-Identifier: MIT
// The timing diagram's table of every worked run, clock by clock: a column per clock done,
// a row per signal in the circuit's words, every cell row holding the cell after each clock
// as the worked table has it, the input and the keys as they were during the clock, the
// output the symbol the code word took in; and a clock taken back takes its column away.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/model/self_check.h"
#include "encoder/model/self_check.h"
#include "encoder/model/simulation.h"
#include "encoder/model/timing_table.h"
#include "tests/model/encoder/encoder_fixtures.h"
#include "tests/model/encoder/worked_tables.h"

namespace {

using encoder_test::Row;
using encoder_test::worked_tables;
using encoder_test::WorkedTable;

// The rows each circuit's diagram has, for (7,4) and for (7,3): the input where the circuit
// takes one symbol a clock, the register cells the run shows, the keys, the output.
struct ExpectedRows {
    int scheme;
    int k;
    std::vector<std::string> names;
};

const std::vector<ExpectedRows> expected_rows = {
    {1,
     4,
     {"Вход", "РПС 2", "РПС 3", "РПС 4", "РИС 1", "РИС 2", "РИС 3", "РИС 4", "Кл1", "Кл2", "Кл3",
      "Выход"}},
    {1,
     3,
     {"Вход", "РПС 1", "РПС 2", "РПС 3", "РПС 4", "РИС 2", "РИС 3", "РИС 4", "Кл1", "Кл2", "Кл3",
      "Выход"}},
    {2,
     4,
     {"Вход", "РПС 2", "РПС 3", "РПС 4", "Задержка 2", "Задержка 3", "Задержка 4", "Кл1", "Кл2",
      "Кл3", "Выход"}},
    {2,
     3,
     {"Вход", "РПС 1", "РПС 2", "РПС 3", "РПС 4", "Задержка 1", "Задержка 2", "Задержка 3",
      "Задержка 4", "Кл1", "Кл2", "Кл3", "Выход"}},
    {3,
     4,
     {"Вход", "РПС 2", "РПС 3", "РПС 4", "РИС 1", "РИС 2", "РИС 3", "РИС 4", "Кл1", "Кл2", "Кл3",
      "Выход"}},
    {3,
     3,
     {"Вход", "РПС 1", "РПС 2", "РПС 3", "РПС 4", "РИС 2", "РИС 3", "РИС 4", "Кл1", "Кл2", "Кл3",
      "Выход"}},
    // Scheme 4's symbols wait in the row left of its serial input line: the input row's.
    {4, 4, {"Вход", "РПС 2", "РПС 3", "РПС 4", "Кл1", "Кл2", "Кл3", "Выход"}},
    {4, 3, {"Вход", "РПС 1", "РПС 2", "РПС 3", "РПС 4", "Кл1", "Кл2", "Кл3", "Выход"}},
    // Encoder 3 with parallel input takes its symbols into its register when they are
    // loaded: no input during the run.
    {5, 4, {"Ячейка 1", "Ячейка 2", "Ячейка 3", "Ячейка 4", "Кл1", "Выход"}},
    {5, 3, {"Ячейка 2", "Ячейка 3", "Ячейка 4", "Кл1", "Выход"}},
    {6, 4, {"Вход", "Ячейка 1", "Ячейка 2", "Ячейка 3", "Ячейка 4", "Кл1", "Кл2", "Выход"}},
    {6, 3, {"Вход", "Ячейка 2", "Ячейка 3", "Ячейка 4", "Кл1", "Кл2", "Выход"}},
};

const std::vector<std::string>& names_of(int scheme, int k) {
    for (const ExpectedRows& e : expected_rows) {
        if (e.scheme == scheme && e.k == k)
            return e.names;
    }
    static const std::vector<std::string> none;
    return none;
}

// A worked row's state with its keys ("CCO | ..."): C closed.
encoder::RunState state_of(const Row& row, int scheme) {
    encoder::RunState s = encoder_test::cells_of(row.state, scheme);
    for (std::size_t i = 0; i < 3 && row.state[i] != ' '; ++i)
        s.keys[i] = row.state[i] == 'C' ? 1 : 0;
    return s;
}

// What the row named `name` holds at a clock, from the worked states before and after it.
cell expected_value(const std::string& name, const encoder::RunState& before,
                    const encoder::RunState& after) {
    const auto number = [&name](std::size_t from) { return std::stoi(name.substr(from)); };
    if (name == "Вход")
        return before.info[3];
    if (name == "Выход")
        return after.code[0];  // empty while the code word takes nothing
    if (name.rfind("Кл", 0) == 0)
        return before.keys.at(static_cast<std::size_t>(number(std::string("Кл").size()) - 1));
    const std::size_t blank = name.find(' ');
    const std::string part = name.substr(0, blank);
    const int n = number(blank + 1);
    if (part == "РПС" || part == "Ячейка")
        return after.check.at(static_cast<std::size_t>(n));
    if (part == "РИС")
        return after.info.at(static_cast<std::size_t>(n - 1));
    if (part == "Задержка")
        return after.delay.at(static_cast<std::size_t>(n - 1));
    ADD_FAILURE() << "no such row: " << name;
    return empty_cell;
}

class TimingOfWorkedRun : public ::testing::TestWithParam<WorkedTable> {
  protected:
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
    }

    // The table checked against the worked rows up to `clocks` done.
    void expect_table(const timing::Table& table, int clocks) {
        const WorkedTable& t = GetParam();
        EXPECT_EQ(table.title, encoder::scheme_caption(t.scheme));
        EXPECT_EQ(table.clocks, clocks);
        const std::vector<std::string>& names = names_of(t.scheme, t.k);
        ASSERT_EQ(table.rows.size(), names.size());
        for (std::size_t r = 0; r < names.size(); ++r) {
            const timing::Row& row = table.rows[r];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.name, names[r]);
            EXPECT_FALSE(row.spoken.empty());
            ASSERT_EQ(row.values.size(), static_cast<std::size_t>(clocks));
            for (int s = 1; s <= clocks; ++s) {
                SCOPED_TRACE("clock " + std::to_string(s));
                const auto i = static_cast<std::size_t>(s);
                EXPECT_EQ(row.values[i - 1],
                          expected_value(row.name, state_of(t.rows[i - 1], t.scheme),
                                         state_of(t.rows[i], t.scheme)));
            }
        }
    }

    encoder::ProgramState state;
};

TEST_P(TimingOfWorkedRun, HasAColumnPerClockDoneAndEveryRowFollowsTheWorkedTable) {
    const int clocks = static_cast<int>(GetParam().rows.size()) - 1;
    for (int done = 0; done <= clocks; ++done) {
        SCOPED_TRACE("clocks done " + std::to_string(done));
        if (done > 0)
            run_clocks::clock(state);
        expect_table(encoder::timing_table(state), done);
    }
}

TEST_P(TimingOfWorkedRun, TheOutputRowSpellsTheCodeWordHighestPowerFirst) {
    while (encoder::has_clock(state))
        run_clocks::clock(state);
    const timing::Table table = encoder::timing_table(state);
    const timing::Row& output = table.rows.back();
    ASSERT_EQ(output.kind, timing::RowKind::output);
    std::vector<cell> delivered;
    for (cell v : output.values) {
        if (v != empty_cell)
            delivered.push_back(v);
    }
    const encoder::schems& s = *state.selected();
    const std::vector<cell> word_c6_first(std::rbegin(s.code_cells), std::rend(s.code_cells));
    EXPECT_EQ(delivered, word_c6_first);
    // The word takes the last seven clocks of the run; before them nothing leaves.
    for (int i = 0; i < table.clocks - 7; ++i)
        EXPECT_EQ(output.values[static_cast<std::size_t>(i)], empty_cell);
}

TEST_P(TimingOfWorkedRun, AClockTakenBackTakesItsColumnAway) {
    std::vector<timing::Table> tables{encoder::timing_table(state)};
    while (encoder::has_clock(state)) {
        run_clocks::clock(state);
        tables.push_back(encoder::timing_table(state));
    }
    // Back to the loaded state clock by clock: each time the table of one clock fewer.
    for (int done = static_cast<int>(tables.size()) - 2; done >= 0; --done) {
        ASSERT_TRUE(run_clocks::step_back(state));
        EXPECT_EQ(encoder::timing_table(state), tables[static_cast<std::size_t>(done)])
            << "after stepping back to " << done << " clocks";
    }
    // A self-checked clock predicted wrong applies nothing: no column.
    encoder::RunState wrong = encoder::capture(state);
    wrong.code[0] = wrong.code[0] == 1 ? 0 : 1;
    EXPECT_FALSE(run_clocks::check(state, wrong).right());
    EXPECT_EQ(encoder::timing_table(state).clocks, 0);
}

INSTANTIATE_TEST_SUITE_P(AllWorkedTables, TimingOfWorkedRun, ::testing::ValuesIn(worked_tables),
                         [](const ::testing::TestParamInfo<WorkedTable>& p) {
                             return "scheme" + std::to_string(p.param.scheme) + "_k" +
                                    std::to_string(p.param.k);
                         });

TEST(TimingTable, GroupsSetRegistersKeysAndOutputApart) {
    encoder::ProgramState state;
    state.scheme_no = 2;
    encoder_test::place_only(*state.selected(), encoder_test::example_spots(2, 3));
    encoder::begin_input(state);
    encoder::start_run(state);
    const timing::Table table = encoder::timing_table(state);
    // Вход | РПС 1..4 | Задержка 1..4 | Кл1..Кл3 | Выход
    const std::vector<int> groups = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
    ASSERT_EQ(table.rows.size(), groups.size());
    for (std::size_t r = 0; r < groups.size(); ++r)
        EXPECT_EQ(table.rows[r].group, groups[r]) << table.rows[r].name;
    EXPECT_EQ(table.rows[1].spoken, "Ячейка РПС 1");
    EXPECT_EQ(table.rows[9].spoken, "Ключ Кл1");
    EXPECT_EQ(table.rows[9].kind, timing::RowKind::key);
}

TEST(TimingTable, NoCircuitNoRows) {
    const encoder::ProgramState state;
    EXPECT_TRUE(encoder::timing_table(state).rows.empty());
    EXPECT_EQ(encoder::timing_table(state).clocks, 0);
}

}  // namespace
