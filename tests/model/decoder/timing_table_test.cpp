// SPDX-License-Identifier: MIT
// The timing diagram's table of the worked decoding runs, clock by clock: a column per
// clock done, a row per signal in the circuit's words, every register cell as the worked
// table has it after the clock, the entering symbol and the keys as they were during the
// clock, e of the clock, the symbol Кл3 passes out; and a clock taken back takes its column
// away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/model/self_check.h"
#include "decoder/model/timing_table.h"
#include "tests/model/decoder/run_helpers.h"
#include "tests/model/decoder/worked_runs.h"

namespace {

using decoder_test::StepRow;
using decoder_test::WorkedRun;

std::vector<std::string> expected_names(int code) {
    std::vector<std::string> names = {"Вход"};
    // РС cell 1 belongs to the register of the (7,3) code only.
    for (int i = code == 73 ? 1 : 2; i <= 4; ++i)
        names.push_back("РС " + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        names.push_back("РПК " + std::to_string(i));
    for (const char* other : {"Кл1", "Кл2", "Кл3", "e", "Выход"})
        names.emplace_back(other);
    return names;
}

// The state after a worked row, its keys as shown after the clock ("0 1 1").
decoder::RunState state_of(const StepRow& row) {
    decoder::RunState s = decoder_test::cells_of(row);
    for (std::size_t k = 0; k < 3; ++k)
        s.keys[k] = row.keys.at(2 * k) == '1' ? 1 : 0;
    return s;
}

cell expected_value(const std::string& name, const decoder::RunState& before,
                    const decoder::RunState& after) {
    if (name == "Вход")
        return before.input[6];
    if (name == "e")
        return after.correction;
    if (name == "Выход")
        return before.keys[2] == 1 ? after.output[0] : empty_cell;
    if (name.rfind("Кл", 0) == 0)
        return before.keys.at(static_cast<std::size_t>(name.back() - '1'));
    const int n = std::stoi(name.substr(name.find(' ') + 1));
    if (name.rfind("РС ", 0) == 0)
        return after.syndrome.at(static_cast<std::size_t>(n));
    return after.buffer.at(static_cast<std::size_t>(n - 1));
}

class TimingOfWorkedDecoding : public ::testing::TestWithParam<WorkedRun> {
  protected:
    void SetUp() override {
        decoder_test::set_up(state, GetParam().decoder_no, GetParam().polynomial);
        ASSERT_TRUE(decoder_test::enter(state, GetParam().received));
        decoder::start_run(state);
        loaded = decoder::capture(state);
    }

    decoder::ProgramState state;
    decoder::RunState loaded;
};

TEST_P(TimingOfWorkedDecoding, HasAColumnPerClockDoneAndEveryRowFollowsTheWorkedTable) {
    const std::vector<StepRow>& rows = *GetParam().rows;
    const std::vector<std::string> names = expected_names(state.selected_code);
    for (int done = 0; done <= static_cast<int>(rows.size()); ++done) {
        SCOPED_TRACE("clocks done " + std::to_string(done));
        if (done > 0)
            run_clocks::clock(state);
        const timing::Table table = decoder::timing_table(state);
        EXPECT_EQ(table.clocks, done);
        ASSERT_EQ(table.rows.size(), names.size());
        for (std::size_t r = 0; r < names.size(); ++r) {
            const timing::Row& row = table.rows[r];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.name, names[r]);
            ASSERT_EQ(row.values.size(), static_cast<std::size_t>(done));
            for (int s = 1; s <= done; ++s) {
                SCOPED_TRACE("clock " + std::to_string(s));
                const auto i = static_cast<std::size_t>(s);
                const decoder::RunState before = s == 1 ? loaded : state_of(rows[i - 2]);
                EXPECT_EQ(row.values[i - 1],
                          expected_value(row.name, before, state_of(rows[i - 1])));
            }
        }
    }
}

TEST_P(TimingOfWorkedDecoding, InputAndOutputRowsCarryTheWordInAndTheInformationOut) {
    while (decoder::has_clock(state))
        run_clocks::clock(state);
    const timing::Table table = decoder::timing_table(state);
    ASSERT_EQ(table.clocks, 14);
    // The received symbols enter last field first, in clocks 1..7.
    const std::string received = GetParam().received;
    const timing::Row& input = table.rows.front();
    for (int s = 1; s <= 14; ++s) {
        const cell want = s <= 7 ? received[static_cast<std::size_t>(7 - s)] - '0' : empty_cell;
        EXPECT_EQ(input.values[static_cast<std::size_t>(s - 1)], want) << "clock " << s;
    }
    // The k information symbols leave while Кл3 is closed: clocks 8 .. 7 + k.
    const timing::Row& output = table.rows.back();
    const int k = state.selected_code == 74 ? 4 : 3;
    std::string delivered;
    for (int s = 1; s <= 14; ++s) {
        const cell v = output.values[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(v != empty_cell, s >= 8 && s <= 7 + k) << "clock " << s;
        if (v != empty_cell)
            delivered.insert(delivered.begin(), static_cast<char>('0' + v));
    }
    // Newest first, as the output register holds them.
    EXPECT_EQ(delivered, decoder_test::cells_text(state.selected()->output_cells, 0, k - 1));
}

TEST_P(TimingOfWorkedDecoding, AClockTakenBackTakesItsColumnAway) {
    std::vector<timing::Table> tables{decoder::timing_table(state)};
    while (decoder::has_clock(state)) {
        run_clocks::clock(state);
        tables.push_back(decoder::timing_table(state));
    }
    for (int done = static_cast<int>(tables.size()) - 2; done >= 0; --done) {
        ASSERT_TRUE(run_clocks::step_back(state));
        EXPECT_EQ(decoder::timing_table(state), tables[static_cast<std::size_t>(done)])
            << "after stepping back to " << done << " clocks";
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedRuns, TimingOfWorkedDecoding,
                         ::testing::ValuesIn(decoder_test::worked_runs),
                         [](const ::testing::TestParamInfo<WorkedRun>& p) {
                             return std::string(p.param.name);
                         });

TEST(DecoderTimingTable, TitleNamesTheDecoderAndTheCodeAndNoDecoderNoRows) {
    decoder::ProgramState state;
    EXPECT_TRUE(decoder::timing_table(state).rows.empty());
    decoder_test::set_up(state, 2, 3);
    const timing::Table table = decoder::timing_table(state);
    EXPECT_EQ(table.title, "Декодер 2, ПЦК ( 7, 3 )");
    EXPECT_EQ(table.clocks, 0);
    EXPECT_EQ(table.rows[table.rows.size() - 2].spoken, "Сигнал исправления e");
    EXPECT_EQ(table.rows[table.rows.size() - 2].kind, timing::RowKind::signal);
}

}  // namespace
