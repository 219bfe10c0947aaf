// SPDX-License-Identifier: MIT
// The clocked run: the entry row scheme 6 keeps after the end, where the closing message
// opens, and a worked run step by step.

#include "tests/windows/encoder/tessaril_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "common/platform/message_box.h"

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

// The real closing message, on a screen with room below the window: it stands there, and
// the code word in its fields stays uncovered.
TEST_F(RunStage, TheClosingMessageOpensClearOfThePicture) {
    open_run(1, 1, "1001");
    for (int s = 0; s < 6; ++s) {
        dut->Button3->click();
    }
    const QRect screen(0, 0, 1280, 1024);
    const QRect previous_screen = platform::set_placement_screen(screen);
    const platform::MessageBoxAnswerer scripted = platform::message_box_answerer();
    platform::set_message_box_answerer({});
    QRect box_frame;
    QString box_text;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                box_frame = box->frameGeometry();
                box_text = box->text();
                box->buttons().front()->click();
            }
        }
    });
    // The box does not block: the click returns with it open, and the student answers it.
    dut->Button3->click();
    EXPECT_TRUE(pck_test::wait_until([&box_text] { return !box_text.isEmpty(); }));
    platform::set_message_box_answerer(scripted);
    platform::set_placement_screen(previous_screen);

    EXPECT_EQ(box_text, QStringLiteral("Моделирование закончено!"));
    EXPECT_FALSE(box_frame.intersects(dut->frameGeometry())) << "box over the window";
    EXPECT_TRUE(screen.contains(box_frame)) << "box off the screen";
    EXPECT_GT(box_frame.top(), dut->frameGeometry().bottom()) << "below the window";
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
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

// After the closing message the fields empty as before, but the code word stays readable in
// the status bar until another stage begins.
TEST_F(RunStage, TheCodeWordStaysReadableUntilAnotherStageBegins) {
    ASSERT_FALSE(dut->result_panel()->isVisible());
    open_run(1, 1, "1001");
    for (int s = 0; s < 7; ++s) {
        dut->Button3->click();
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
    EXPECT_TRUE(visible_edits().empty());
    const QString result = QStringLiteral("Кодовая комбинация: 0111001");
    EXPECT_EQ(dut->result_panel()->text(), result);
    EXPECT_TRUE(dut->result_panel()->isVisible());
    // Whole, and inside the window.
    const QLabel* label = dut->result_panel();
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_LE(label->mapTo(dut.get(), QPoint(label->width(), 0)).x(), dut->width());

    // "Ввод" begins another stage: the result goes.
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    EXPECT_FALSE(dut->result_panel()->isVisible());
    EXPECT_EQ(dut->result_panel()->text(), QString());
}
// The real closing message goes with the clock taken back under it: no box says the run is
// finished while it goes on, the code word leaves the status bar with it, and the last
// clock done again asks one box, not a second one on top of the first.
TEST_F(RunStage, TheClosingMessageGoesWithTheClockTakenBack) {
    open_run(1, 1, "1001");
    for (int s = 0; s < 6; ++s) {
        dut->Button3->click();
    }
    const QString result = QStringLiteral("Кодовая комбинация: 0111001");
    pck_test::RealBoxes real;
    dut->Button3->click();  // returns with the box open
    ASSERT_EQ(real.open().size(), 1u);
    EXPECT_EQ(real.open().front()->text(), QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(dut->result_panel()->text(), result);

    dut->step_back_button->click();
    pck_test::run_events(0);
    EXPECT_TRUE(real.open().empty());
    EXPECT_FALSE(dut->result_panel()->isVisible());
    EXPECT_EQ(dut->result_panel()->text(), QString());
    EXPECT_TRUE(dut->Button3->isVisible());
    EXPECT_EQ(dut->Button3->text(), QStringLiteral("Шаг моделирования - 6 "));
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование работы схемы"));

    dut->Button3->click();
    ASSERT_EQ(real.open().size(), 1u);
    real.open().front()->buttons().front()->click();
    pck_test::run_events(0);
    EXPECT_TRUE(real.open().empty());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
    EXPECT_TRUE(visible_edits().empty());
    EXPECT_EQ(dut->result_panel()->text(), result);
}

}  // namespace
}  // namespace tessaril_test
