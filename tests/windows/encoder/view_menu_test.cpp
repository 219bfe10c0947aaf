// SPDX-License-Identifier: MIT
// The menu "Вид": its zoom items step the zoom as Ctrl++, Ctrl+- and Ctrl+0 do and are
// enabled while they can change it; "Временная диаграмма" opens one timing diagram beside
// the window, which grows a column at every clock, loses one at "Шаг назад", starts anew
// with a run and keeps a finished run after its closing message.

#include <QTest>

#include "common/platform/zoom.h"
#include "common/windows/timing_window.h"
#include "tests/support/zoom_screen.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class ViewMenu : public TessarilWindow {
  protected:
    void TearDown() override {
        platform::set_zoom_percent(100, false);
        TessarilWindow::TearDown();
    }

    // The clocks of the diagram on view; -1 while it is not.
    int diagram_clocks() const {
        const platform::TimingWindow* w = dut->timing_window();
        return w != nullptr && w->isVisible() ? w->table().clocks : -1;
    }
};

TEST_F(ViewMenu, ZoomItemsStepTheZoomWhileTheyCan) {
    const pck_test::ZoomScreen screen;
    // Which of "Увеличить", "Уменьшить", "Обычный размер" are enabled: "+-0".
    auto enabled = [this] {
        return std::string(dut->zoom_in_item->isEnabled() ? "+" : ".") +
               (dut->zoom_out_item->isEnabled() ? "-" : ".") +
               (dut->zoom_reset_item->isEnabled() ? "0" : ".");
    };
    EXPECT_EQ(enabled(), "+..");
    ASSERT_TRUE(pck_test::trigger(dut->zoom_in_item));
    EXPECT_EQ(platform::zoom_percent(), 125);
    EXPECT_EQ(enabled(), "+-0");
    ASSERT_TRUE(pck_test::trigger(dut->zoom_in_item));
    ASSERT_TRUE(pck_test::trigger(dut->zoom_out_item));
    EXPECT_EQ(platform::zoom_percent(), 125);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(pck_test::trigger(dut->zoom_in_item));
    EXPECT_EQ(platform::zoom_percent(), 300);
    EXPECT_EQ(enabled(), ".-0");
    ASSERT_TRUE(pck_test::trigger(dut->zoom_reset_item));
    EXPECT_EQ(platform::zoom_percent(), 100);
    EXPECT_EQ(dut->width(), 800);
    EXPECT_EQ(enabled(), "+..");
}

TEST_F(ViewMenu, TheTimingDiagramHasAColumnPerClockDone) {
    // Before a circuit is chosen there is no run to show.
    EXPECT_FALSE(dut->timing_item->isEnabled());
    open_run(1, 1, "1001");
    ASSERT_TRUE(dut->timing_item->isEnabled());
    ASSERT_TRUE(pck_test::trigger(dut->timing_item));
    platform::TimingWindow* diagram = dut->timing_window();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram_clocks(), 0);
    EXPECT_EQ(diagram->table().title, "Кодер 1 с параллельным вводом");
    for (int clock = 1; clock <= 3; ++clock) {
        dut->Button3->click();
        EXPECT_EQ(diagram_clocks(), clock);
    }
    dut->step_back_button->click();
    EXPECT_EQ(diagram_clocks(), 2);
    dut->step_back_button->click();
    EXPECT_EQ(diagram_clocks(), 1);
    // The choice taken again shows the same window, not a second one.
    ASSERT_TRUE(pck_test::trigger(dut->timing_item));
    EXPECT_EQ(dut->timing_window(), diagram);
    EXPECT_EQ(dut->findChildren<platform::TimingWindow*>().size(), 1);
    // To the end: the closing message answered clears the run's record, and the finished
    // run stays on the diagram.
    for (int clock = 2; clock <= 7; ++clock)
        dut->Button3->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(diagram_clocks(), 7);
    // Its output row is the code word, the high-order symbol first.
    const timing::Row& output = diagram->table().rows.back();
    EXPECT_EQ(output.kind, timing::RowKind::output);
    EXPECT_EQ(output.values, (std::vector<cell>{1, 0, 0, 1, 1, 1, 0}));
    // A new run starts a new diagram.
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("1011");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    EXPECT_EQ(diagram_clocks(), 0);
    dut->Button3->click();
    EXPECT_EQ(diagram_clocks(), 1);
}

TEST_F(ViewMenu, OpenedAfterARunTheDiagramShowsTheFinishedRun) {
    // Encoder 1 with serial input fills its delay register first: more than seven clocks.
    open_run(2, 1, "1001");
    int clocks = 0;
    while (boxes.count() == 0 && clocks < 20) {
        dut->Button3->click();
        ++clocks;
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_GT(clocks, 7);
    ASSERT_TRUE(pck_test::trigger(dut->timing_item));
    EXPECT_EQ(diagram_clocks(), clocks);
    EXPECT_EQ(dut->timing_window()->table().title, "Кодер 1 с последовательным вводом");
    // Closed, it opens again as it was.
    dut->timing_window()->close();
    EXPECT_EQ(diagram_clocks(), -1);
    ASSERT_TRUE(pck_test::trigger(dut->timing_item));
    EXPECT_EQ(diagram_clocks(), clocks);
}

TEST_F(ViewMenu, BeforeARunTheDiagramNamesTheCircuitAndNoSignal) {
    // Which cells a run shows follows from the code the assembly decides: no rows yet.
    choose(3);
    ASSERT_TRUE(pck_test::trigger(dut->timing_item));
    EXPECT_EQ(diagram_clocks(), 0);
    EXPECT_EQ(dut->timing_window()->table().title, "Кодер 2 с параллельным вводом");
    EXPECT_TRUE(dut->timing_window()->table().rows.empty());
    EXPECT_EQ(dut->timing_window()->windowTitle(),
              QStringLiteral("Временная диаграмма — Кодер 2 с параллельным вводом"));
}

}  // namespace
}  // namespace tessaril_test
