// SPDX-License-Identifier: MIT
// The worked step tables: each run from the loaded state through every clock, compared row by
// row with the keys and every cell group the picture shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "encoder/model/snapshot.h"
#include "tests/model/encoder/encoder_fixtures.h"
#include "tests/model/encoder/worked_tables.h"

namespace {

using encoder_test::enter;
using encoder_test::example_spots;
using encoder_test::make_scheme;
using encoder_test::place_only;
using encoder_test::Row;
using encoder_test::symbols_of;
using encoder_test::worked_tables;
using encoder_test::WorkedTable;

TEST(WorkedTables, EveryRunFollowsItsTableClockByClock) {
    ASSERT_EQ(worked_tables.size(), 12u);
    for (const WorkedTable& t : worked_tables) {
        SCOPED_TRACE("scheme " + std::to_string(t.scheme) + ", k = " + std::to_string(t.k) +
                     ", input " + t.input);
        auto dut = make_scheme(t.scheme);
        place_only(*dut, example_spots(t.scheme, t.k));
        ASSERT_TRUE(encoder::check_assembly(*dut).accepted());
        const encoder::CodeSize c = enter(*dut, symbols_of(t.input));
        ASSERT_EQ(c.k, t.k);
        encoder::start_run(*dut, c);
        ASSERT_EQ(static_cast<std::size_t>(dut->step_count) + 1, t.rows.size());
        // step  keys  check 1..4  info 0..3  [delay 0..3]  code 0..6
        for (const Row& row : t.rows) {
            SCOPED_TRACE("step " + row.step);
            if (row.step != "loaded") {
                ASSERT_FALSE(encoder::run_finished(*dut));
                encoder::run_step(*dut, c);
                EXPECT_EQ(std::to_string(dut->step - 1), row.step);
            }
            EXPECT_EQ(encoder::table_row(*dut), row.state);
        }
        EXPECT_TRUE(encoder::run_finished(*dut));
    }
}

}  // namespace
