// SPDX-License-Identifier: MIT
// The zoom never takes the window off its screen: on each screen it goes no further than
// the largest step at which the whole window fits the screen's available area (Ctrl++ and
// "Увеличить" stop there), a remembered zoom larger than that starts at that step, and a
// window that a zoom would push past an edge moves back onto the screen.

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "common/platform/zoom.h"
#include "tests/support/child_probe.h"
#include "tests/support/zoom_screen.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class ZoomRoom : public TessarilWindow {
  protected:
    void TearDown() override {
        platform::set_zoom_percent(100, false);
        TessarilWindow::TearDown();
    }

    // Whether `w` stands wholly within `area`, in screen coordinates.
    static bool within(const QWidget* w, const QRect& area) {
        return area.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
};

TEST_F(ZoomRoom, TheZoomStopsAtTheLargestStepThatFitsTheScreen) {
    // The window is 800 x 581 at 100 %, its frame on this platform adds 4 x 4: at 125 %
    // 1004 x 731 with the frame, at 150 % 1204 x 876, at 175 % 1404 x 1021.
    const struct {
        QRect screen;
        int largest;  // the step of 300 % asked for that the window shows
    } rows[] = {
        {{0, 0, 640, 480}, 100},   // 100 % is the least, fitting or not
        {{0, 0, 1024, 730}, 100},  // a pixel too low for 125 %
        {{0, 0, 1024, 768}, 125},  {{0, 0, 1280, 900}, 150},  {{0, 24, 1280, 1000}, 150},
        {{0, 0, 1920, 1080}, 175}, {{0, 0, 3840, 2160}, 300},
    };
    dut->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dut.get()));
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.screen.width() << "x" << row.screen.height());
        const pck_test::ZoomScreen screen(row.screen);
        platform::set_zoom_percent(300, false);
        pck_test::run_events(0);
        EXPECT_EQ(platform::zoom_percent(), row.largest);
        EXPECT_EQ(platform::wanted_zoom_percent(), 300);
        // The whole window on the screen, the step button and the status bar with it.
        EXPECT_TRUE(row.screen.contains(dut->frameGeometry()) || row.largest == 100);
        if (row.largest > 100) {
            EXPECT_TRUE(within(dut->Button3, row.screen));
            EXPECT_TRUE(within(dut->StatusBar1, row.screen));
        }
        // Ctrl++ goes no further, and the zoom keys say what they can do.
        QTest::keyClick(dut.get(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(platform::zoom_percent(), row.largest);
        EXPECT_FALSE(platform::zoom_action(dut.get(), platform::ZoomAction::in)->isEnabled());
        EXPECT_EQ(platform::zoom_action(dut.get(), platform::ZoomAction::out)->isEnabled(),
                  row.largest > 100);
        // Back to 100 % and up again step by step, as far as the screen has room.
        QTest::keyClick(dut.get(), Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(platform::zoom_percent(), 100);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(dut.get(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(platform::zoom_percent(), row.largest);
        platform::set_zoom_percent(100, false);
    }
}

TEST_F(ZoomRoom, AWindowNearAnEdgeMovesBackOntoTheScreen) {
    const QRect area(0, 0, 1920, 1080);
    const pck_test::ZoomScreen screen(area);
    dut->move(1000, 400);
    pck_test::run_events(0);
    for (int percent : {125, 150, 175}) {
        SCOPED_TRACE(percent);
        platform::set_zoom_percent(percent, false);
        pck_test::run_events(0);
        EXPECT_TRUE(area.contains(dut->frameGeometry()))
            << dut->frameGeometry().x() << "," << dut->frameGeometry().y() << " "
            << dut->frameGeometry().width() << "x" << dut->frameGeometry().height();
    }
    // Back at 100 % it stays where the zoom put it.
    const QPoint moved = dut->pos();
    platform::set_zoom_percent(100, false);
    pck_test::run_events(0);
    EXPECT_EQ(dut->pos(), moved);
}

// A start with `zoom=300` remembered, on a screen of 1024 x 768.
PCK_CHILD_PROBE(remembered_zoom_on_small_screen) {
    QApplication app(argc, argv);
    const QRect area(0, 0, 1024, 768);
    const pck_test::ZoomScreen screen(area);
    encoder::ProgramState state;
    tessaril::TForm1 window(state);
    const int at_start = platform::zoom_percent();
    window.show();
    pck_test::run_events(0);
    std::printf("start %d, shown %d, asked %d, %s\n", at_start, platform::zoom_percent(),
                platform::wanted_zoom_percent(),
                area.contains(window.frameGeometry()) ? "fits" : "does not fit");
    return 0;
}

TEST(ZoomRoomAtStart, ARememberedZoomStartsAtTheLargestStepThatFits) {
    QTemporaryDir settings;
    ASSERT_TRUE(QDir(settings.path()).mkpath(QStringLiteral("pck-trainers")));
    QFile file(settings.filePath(QStringLiteral("pck-trainers/trainers.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[view]\nzoom=300\n");
    file.close();
    pck_test::ChildSetup setup;
    setup.environment = {{QStringLiteral("XDG_CONFIG_HOME"), settings.path()}};
    const auto child =
        pck_test::run_child_probe(QStringLiteral("remembered_zoom_on_small_screen"), setup);
    // The remembered step stays 300: on a larger screen the same account shows it again.
    EXPECT_TRUE(child.output.contains(QStringLiteral("start 125, shown 125, asked 300, fits")))
        << child.output.toStdString();
}

}  // namespace
}  // namespace tessaril_test
