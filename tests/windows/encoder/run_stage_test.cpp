// The clocked run: the entry row scheme 6 keeps after the end, and a worked run step by
// step.

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using RunStage = TessarilWindow;

TEST_F(RunStage, SchemeSixRunKeepsItsEmptyEntryRowAfterTheEnd) {
    open_run(6, 1, "1001");
    for (int s = 0; s < 11; ++s) {
        dut->Button3->click();
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(visible_edits(), std::vector<int>({16, 17, 18, 19}));
    EXPECT_EQ(texts(16, 19), "....");
}

TEST_F(RunStage, WorkedRunOfScheme1StepByStep) {
    open_run(1, 1, "1001");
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
