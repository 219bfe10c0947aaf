// The worked step tables: each run from the loaded state through every clock, compared row by
// row with the keys and every cell group the picture shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "encoder/model/snapshot.h"
#include "tests/model/encoder/encoder_fixtures.h"

namespace {

using encoder_test::enter;
using encoder_test::make_scheme;
using encoder_test::place_only;
using encoder_test::symbols_of;

struct Row {
    std::string step;
    // keys | check_cells 1..4 | info_cells 0..3 | [delay_cells 0..3 |] code_cells 0..6
    std::string state;
};

struct WorkedTable {
    int scheme;
    int k;
    std::string input;
    std::vector<Row> rows;
};

// The placed spots of the worked examples: g(x) = x^3 + x + 1 for (7,4) and
// g(x) = x^4 + x^2 + x + 1 for (7,3) (h(x) = x^4 + x^2 + x + 1 and x^3 + x + 1 in 5, 6).
std::vector<int> example_spots(int scheme, int k) {
    if (k == 4) {
        switch (scheme) {
            case 1:
                return {1, 2, 5, 6};
            case 2:
                return {1, 2, 6, 9};
            case 3:
                return {1, 2, 5};
            case 4:
                return {1, 2};
            default:
                return {1, 2, 3, 4, 5};
        }
    }
    switch (scheme) {
        case 2:
            return {0, 1, 2, 4, 5, 7, 8};
        case 5:
        case 6:
            return {2, 3, 6};
        default:
            return {0, 1, 2, 4};
    }
}

// clang-format off
const std::vector<WorkedTable> worked_tables = {
#include "tests/model/encoder/worked_tables.inc"
};
// clang-format on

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
