// SPDX-License-Identifier: MIT
// The fields each stage shows, circuit by circuit and code by code: the input row, the
// registers of the assembled lengths during a run, and what stays once the run has ended.

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using StageFields = TessarilWindow;

TEST_F(StageFields, EveryStageOfEveryCircuitAndCode) {
    struct Row {
        int scheme;
        int k;  // rows 1 and 2 of the circuit for k = 4, rows 3 and 4 for k = 3
        const char* input;
        const char* run;
        const char* ended;
    };
    // Written out as Edit numbers: where the fields stand is what is checked.
    // scheme k   input    run              ended
    const Row rows[] = {
        {1, 4, "5-8", "2-15", ""},        {1, 3, "6-8", "1-4 6-15", ""},
        {2, 4, "16-19", "2-4 6-19", ""},  {2, 3, "17-19", "1-15 17-19", ""},
        {3, 4, "5-8", "2-15", ""},        {3, 3, "6-8", "1-4 6-15", ""},
        {4, 4, "5-8", "2-15", ""},        {4, 3, "6-8", "1-4 6-15", ""},
        {5, 4, "5-8", "5-15", ""},        {5, 3, "6-8", "6-15", ""},
        {6, 4, "16-19", "5-19", "16-19"}, {6, 3, "17-19", "6-15 17-19", "17-19"},
    };
    for (const Row& r : rows) {
        for (const int row : r.k == 4 ? std::vector<int>{1, 2} : std::vector<int>{3, 4}) {
            SCOPED_TRACE("scheme " + std::to_string(r.scheme) + " row " + std::to_string(row));
            open_input(r.scheme, row);
            EXPECT_EQ(visible_ranges(), r.input);
            EXPECT_EQ(texts(5, 8) + texts(16, 19), "00000000");
            // The whole row of four takes typing, also a field hidden with k = 3.
            const int first = r.scheme == 2 || r.scheme == 6 ? 16 : 5;
            for (int n = first; n < first + 4; ++n) {
                EXPECT_TRUE(dut->edit(n)->isEnabled()) << "Edit" << n;
            }
            EXPECT_TRUE(dut->Button2->isVisible());
            EXPECT_FALSE(dut->N4->isEnabled());

            dut->Button2->click();
            ASSERT_TRUE(pck_test::trigger(dut->N4));
            EXPECT_EQ(visible_ranges(), r.run);

            for (int s = 0; s < 11 && dut->Button3->isVisible(); ++s) {
                dut->Button3->click();
            }
            ASSERT_FALSE(dut->Button3->isVisible());
            EXPECT_EQ(visible_ranges(), r.ended);
        }
    }
}

}  // namespace
}  // namespace tessaril_test
