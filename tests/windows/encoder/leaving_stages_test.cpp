// SPDX-License-Identifier: MIT
// Leaving a stage through the menu: another circuit chosen mid-run, input chosen while the
// end-of-run box is open, setup chosen again after input.

#include "tests/windows/encoder/tessaril_fixture.h"

#include <functional>

#include "encoder/model/snapshot.h"

namespace tessaril_test {
namespace {

using LeavingStages = TessarilWindow;

TEST_F(LeavingStages, ChoosingASchemeMidRunHidesTheStepButtonAndKeepsTheCells) {
    open_run(3, 1, "1001");
    dut->Button3->click();
    dut->Button3->click();
    const std::string cells = texts(1, 15);
    const int step = state.scheme3.step;

    choose(3);
    EXPECT_FALSE(dut->Button3->isVisible());
    EXPECT_TRUE(visible_edits().empty());
    EXPECT_FALSE(dut->N3->isEnabled());
    EXPECT_FALSE(dut->N4->isEnabled());
    EXPECT_EQ(texts(1, 15), cells);
    EXPECT_EQ(state.scheme3.step, step);
    EXPECT_EQ(encoder::table_row(state.scheme3).substr(0, 3), "CCO");  // keys at the start

    // Another circuit and back: still the same cells, and the jumpers are kept.
    choose(1);
    choose(3);
    EXPECT_EQ(texts(1, 15), cells);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, acceptance_message(3, 1));
    // New input clears them.
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    EXPECT_EQ(texts(9, 15), ".......");
    EXPECT_EQ(state.scheme3.code_cells[0], -1);
}

TEST_F(LeavingStages, InputChosenWhileTheEndOfRunBoxIsOpenKeepsTheNewInput) {
    open_run(4, 1, "1111");
    // The box does not block the window: the student picks "Ввод" before closing it.
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        if (box.text == QStringLiteral("Моделирование закончено!")) {
            EXPECT_EQ(texts(9, 15), "1111111");
            EXPECT_TRUE(pck_test::trigger(dut->N3));
        }
        return platform::IDOK;
    });
    for (int s = 0; s < 7; ++s) {
        dut->Button3->click();
    }
    EXPECT_EQ(dut->status_text(), QStringLiteral("Введите информационные символы"));
    EXPECT_TRUE(dut->Button2->isVisible());
    EXPECT_EQ(visible_edits(), std::vector<int>({5, 6, 7, 8}));
    EXPECT_EQ(texts(5, 8), "0000");
}

TEST_F(LeavingStages, SetupChosenAgainDisablesInputAndSimulation) {
    choose(5);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble_row(3);
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    dut->Button2->click();
    ASSERT_TRUE(dut->N4->isEnabled());
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    EXPECT_FALSE(dut->N3->isEnabled());
    EXPECT_FALSE(dut->N4->isEnabled());
    EXPECT_TRUE(dut->Button1->isVisible());
    EXPECT_FALSE(dut->Button2->isVisible());
    EXPECT_TRUE(visible_edits().empty());
    EXPECT_TRUE(picture()->isEnabled());
}

// Outside a run the keys stand where a run starts: a run left for another circuit or for
// the setup does not leave its keys on the picture.
TEST_F(LeavingStages, TheKeysOfALeftRunGoBackToTheStart) {
    const struct {
        const char* what;
        std::function<void()> leave;
    } roads[] = {
        {"another circuit and back",
         [this] {
             choose(2);
             choose(1);
         }},
        {"the setup again", [this] { ASSERT_TRUE(pck_test::trigger(dut->N2)); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        open_run(1, 1, "1001");
        for (int s = 0; s < 4; ++s) {
            dut->Button3->click();
        }
        ASSERT_FALSE(keys_drawn_at_start());  // Кл1, Кл2 open and Кл3 closed from step 4
        const std::string cells = texts(1, 15);
        road.leave();
        EXPECT_FALSE(dut->Button3->isVisible());
        EXPECT_TRUE(keys_drawn_at_start());
        EXPECT_EQ(encoder::table_row(scheme()).substr(0, 3), "CCO");
        EXPECT_EQ(texts(1, 15), cells) << "the cells stay as the run left them";
    }
}
}  // namespace
}  // namespace tessaril_test
