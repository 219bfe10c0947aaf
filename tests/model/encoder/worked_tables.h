// SPDX-License-Identifier: MIT
#pragma once
// The worked step tables of the six encoder circuits, one (7,4) and one (7,3) run each:
// the placed spots, the typed symbols and every row from the loaded state on, written as
// encoder::table_row writes them.

#include <algorithm>
#include <string>
#include <vector>

#include "encoder/model/run_state.h"

namespace encoder_test {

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
inline std::vector<int> example_spots(int scheme, int k) {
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

// The cells of a table row ("CCO | ·001 | 1001 | ·······"): digits and '·' for empty,
// group by group; the keys are left at 0.
inline encoder::RunState cells_of(const std::string& row, int scheme) {
    std::vector<std::vector<cell>> groups(1);
    for (std::size_t i = row.find(" | ") + 3; i < row.size();) {
        if (row.compare(i, 3, " | ") == 0) {
            groups.emplace_back();
            i += 3;
        } else if (row[i] == '0' || row[i] == '1') {
            groups.back().push_back(row[i] - '0');
            ++i;
        } else {
            groups.back().push_back(empty_cell);  // the two bytes of '·'
            i += 2;
        }
    }
    encoder::RunState state;
    const std::vector<cell>& check = groups.at(0);
    std::copy(check.begin(), check.end(), state.check.begin() + 1);
    const std::vector<cell>& info = groups.at(1);
    std::copy(info.begin(), info.end(), state.info.begin());
    if (scheme == 2) {
        const std::vector<cell>& delay = groups.at(2);
        std::copy(delay.begin(), delay.end(), state.delay.begin());
    }
    const std::vector<cell>& code = groups.back();
    std::copy(code.begin(), code.end(), state.code.begin());
    return state;
}

// clang-format off
inline const std::vector<WorkedTable> worked_tables = {
#include "tests/model/encoder/worked_tables.inc"
};
// clang-format on

}  // namespace encoder_test
