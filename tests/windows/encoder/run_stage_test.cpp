// The clocked run: the fields of the assembled register lengths during a run, what stays
// after its end, and a worked run step by step.

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using RunStage = TessarilWindow;

TEST_F(RunStage, RunShowsTheFieldsOfTheAssembledLength) {
    struct Case {
        int scheme, row;
        std::vector<int> visible;
    };
    const Case cases[] = {
        {1, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {1, 3, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {3, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {3, 3, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {4, 2, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {4, 4, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {2, 1, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}},
        {5, 1, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {5, 3, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {6, 2, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {6, 4, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " row " + std::to_string(c.row));
        open_input(c.scheme, c.row);
        dut->Button2->click();
        ASSERT_TRUE(pck_test::trigger(dut->N4));
        EXPECT_EQ(visible_edits(), c.visible);
    }
}

TEST_F(RunStage, SchemeSixRunKeepsItsEmptyEntryRowAfterTheEnd) {
    open_input(6, 1);
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    for (int s = 0; s < 11; ++s) {
        dut->Button3->click();
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(visible_edits(), std::vector<int>({16, 17, 18, 19}));
    EXPECT_EQ(texts(16, 19), "....");
}

TEST_F(RunStage, WorkedRunOfScheme1StepByStep) {
    open_input(1, 1);
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    // step  РПС Edit2..4  РИС Edit5..8  code Edit9..15
    const char* const rows[][3] = {
        {"010", ".100", "1......"}, {"001", "..10", "01....."}, {"110", "...1", "001...."},
        {"011", "....", "1001..."}, {"001", "....", "11001.."}, {"000", "....", "111001."},
    };
    for (const auto& row : rows) {
        dut->Button3->click();
        EXPECT_EQ(texts(2, 4), row[0]);
        EXPECT_EQ(texts(5, 8), row[1]);
        EXPECT_EQ(texts(9, 15), row[2]);
    }
}

}  // namespace
}  // namespace tessaril_test
