// SPDX-License-Identifier: MIT
// The zoom of the encoder window (Ctrl++, Ctrl+-, Ctrl+0) and its pictures at a screen's
// device pixel ratio: at every step from 100 % to 300 % each field stands over its cell,
// the keys step through the zoom and back, presses at a zoom reach the same jumpers and a
// run shows the same cells, back at 100 % the window is exactly as built, and the zoom is
// remembered for the next start. At ratio 2 the picture is drawn for the device pixels.

#include <QImage>
#include <QSettings>
#include <QTest>

#include <cstdio>

#include "common/platform/zoom.h"
#include "encoder/artwork/pictures.h"
#include "encoder/cell_fields.h"
#include "tests/support/child_probe.h"
#include "tests/support/zoom_screen.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

// Every test leaves the program at 100 %, remembered so. The screen has room for every
// step.
class Zoom : public TessarilWindow {
  protected:
    void TearDown() override {
        platform::set_zoom_percent(100);
        TessarilWindow::TearDown();
    }

    pck_test::ZoomScreen screen;

    // The field's place at 100 % against the cell under it as the zoomed picture shows
    // it: "" when no edge is more than a pixel apart.
    std::string misplaced(int field, const tessaril::FieldPlace& place) {
        const QRect at = dut->edit(field)->geometry();
        const QPoint picture_at = picture()->pos();
        const QPoint top_left =
            picture_at + picture()->widget_point(place.left, place.top - tessaril::picture_top);
        const QPoint bottom_right =
            picture_at + picture()->widget_point(place.left + place.width,
                                                 place.top + place.height - tessaril::picture_top);
        const int edges[][2] = {{at.left(), top_left.x()},
                                {at.top(), top_left.y()},
                                {at.left() + at.width(), bottom_right.x()},
                                {at.top() + at.height(), bottom_right.y()}};
        for (const auto& e : edges) {
            if (std::abs(e[0] - e[1]) > 1) {
                return "Edit" + std::to_string(field) + " at " + std::to_string(at.left()) + "," +
                       std::to_string(at.top()) + " " + std::to_string(at.width()) + "x" +
                       std::to_string(at.height());
            }
        }
        return "";
    }
};

TEST_F(Zoom, EveryStepKeepsEachFieldOverItsCell) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        choose(scheme);
        for (int percent : platform::zoom_steps) {
            SCOPED_TRACE(testing::Message() << "scheme " << scheme << " at " << percent << " %");
            platform::set_zoom_percent(percent, false);
            const double zoom = percent / 100.0;
            const platform::Canvas& canvas = picture()->canvas();
            EXPECT_EQ(canvas.scale(), zoom);
            EXPECT_EQ(picture()->size(), QSize(canvas.device_edge(encoder::picture_width),
                                               canvas.device_edge(encoder::picture_height)));
            EXPECT_EQ(dut->centralWidget()->size(),
                      QSize(platform::device_edge(zoom, 800),
                            platform::device_edge(zoom, 1 + encoder::picture_height)));
            // Every field the circuit places, the code word's among them.
            for (const tessaril::FieldPlace& place : tessaril::field_places(scheme)) {
                EXPECT_EQ(misplaced(place.field, place), "");
            }
            EXPECT_EQ(dut->edit(5)->font().pixelSize(), platform::device_edge(zoom, 16));
        }
    }
}

TEST_F(Zoom, KeysStepUpToThreeHundredAndDownAndBackToOneHundred) {
    dut->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dut.get()));
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(dut.get(), Qt::Key_Plus, Qt::ControlModifier);
        seen.push_back(platform::zoom_percent());
    }
    EXPECT_EQ(seen, (std::vector<int>{125, 150, 175, 200, 250, 300, 300, 300}));
    QTest::keyClick(dut.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(platform::zoom_percent(), 250);
    QTest::keyClick(dut.get(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(platform::zoom_percent(), 200);
    QTest::keyClick(dut.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(platform::zoom_percent(), 250);
    QTest::keyClick(dut.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(platform::zoom_percent(), 100);
    QTest::keyClick(dut.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(platform::zoom_percent(), 100);
    EXPECT_EQ(dut->size().width(), 800);
}

TEST_F(Zoom, PressesAndARunAtAZoomWorkAsAtOneHundred) {
    platform::set_zoom_percent(175, false);
    open_run(1, 1, "1001");
    ASSERT_EQ(boxes.count(), 0);
    for (int i = 0; i < 6; ++i) {
        dut->Button3->click();
    }
    EXPECT_EQ(texts(2, 4), "000");
    EXPECT_EQ(texts(9, 15), "111001.");
    // The jumpers the presses put in are drawn where the zoomed picture has their gaps.
    const jumper& j = state.scheme1.jumpers[0];
    const platform::Canvas& canvas = picture()->canvas();
    EXPECT_EQ(canvas.pixel(j.horizontal == 1 ? j.x + 20 : j.x, j.horizontal == 1 ? j.y : j.y + 20),
              j.placed == 1 ? platform::clBlue : platform::clAqua);
}

TEST_F(Zoom, BackAtOneHundredTheWindowIsExactlyAsBuilt) {
    // "Ввод" puts the focus into the first field: its cursor shown steadily, not blinking,
    // so that two pictures of the window can be the same.
    const int flash_time = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    open_input(2, 1);
    pck_test::run_events(0);
    struct Look {
        QString name;
        QRect geometry;
        QFont font;
        QString style;
        bool operator==(const Look& o) const {
            return name == o.name && geometry == o.geometry && font == o.font && style == o.style;
        }
    };
    auto looks = [this] {
        std::vector<Look> all;
        // Every control as the student sees it (parts Qt keeps hidden inside a widget,
        // such as the menu bar's overflow button, are laid out as Qt pleases).
        for (QWidget* w : dut->findChildren<QWidget*>()) {
            if (w->isVisible() || !w->objectName().startsWith(QLatin1String("qt_")))
                all.push_back({w->objectName(), w->geometry(), w->font(), w->styleSheet()});
        }
        return all;
    };
    const std::vector<Look> built = looks();
    const QImage shown = dut->grab().toImage();
    for (int percent : {300, 125, 100}) {
        platform::set_zoom_percent(percent, false);
        pck_test::run_events(0);
    }
    const std::vector<Look> now = looks();
    ASSERT_EQ(now.size(), built.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_TRUE(now[i] == built[i])
            << built[i].name.toStdString() << ": " << now[i].font.toString().toStdString()
            << " was " << built[i].font.toString().toStdString() << ", " << now[i].geometry.x()
            << "," << now[i].geometry.y() << " " << now[i].geometry.width() << "x"
            << now[i].geometry.height() << " was " << built[i].geometry.x() << ","
            << built[i].geometry.y() << " " << built[i].geometry.width() << "x"
            << built[i].geometry.height();
    }
    EXPECT_EQ(dut->grab().toImage(), shown);
    QApplication::setCursorFlashTime(flash_time);
}

PCK_CHILD_PROBE(remembered_zoom) {
    QApplication app(argc, argv);
    const pck_test::ZoomScreen screen;
    encoder::ProgramState state;
    tessaril::TForm1 window(state);
    std::printf("zoom %d, width %d\n", platform::zoom_percent(), window.centralWidget()->width());
    return 0;
}

TEST_F(Zoom, TheZoomIsRememberedForTheNextStart) {
    platform::set_zoom_percent(150);
    const auto next_start = pck_test::run_child_probe(QStringLiteral("remembered_zoom"));
    EXPECT_TRUE(next_start.output.contains(QStringLiteral("zoom 150, width 1200")))
        << next_start.output.toStdString();
    // A window built while the program is zoomed starts zoomed.
    encoder::ProgramState other_state;
    tessaril::TForm1 other(other_state);
    EXPECT_EQ(other.centralWidget()->width(), 1200);
}

// The window on a screen of device pixel ratio 2: the picture is drawn for the device
// pixels and shown one to one, and a press lands on the picture pixel under it.
PCK_CHILD_PROBE(ratio_two_picture) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    encoder::ProgramState state;
    tessaril::TForm1 window(state);
    window.show();
    window.N11->trigger();
    window.N2->trigger();
    pck_test::run_events(0);
    platform::PictureWidget* picture = window.image(1);
    const platform::Canvas& canvas = picture->canvas();
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += (shown.pixel(x, y) & 0xFFFFFFu) != canvas.device_pixel(x, y) ? 1 : 0;
    const jumper& spot = state.scheme1.jumpers[0];
    int x = 0;
    int y = 0;
    point_on_spot(state.scheme1, 0, state.hit_tolerance, x, y);
    pck_test::click_picture(picture, x, y);
    std::printf("ratio %g, scale %g, device %dx%d, shown %dx%d, differing %d, placed %d, %s\n",
                picture->devicePixelRatioF(), canvas.scale(), canvas.device_width(),
                canvas.device_height(), shown.width(), shown.height(), differing, spot.placed,
                picture->canvas().pixel(x, y) == platform::clBlue ? "drawn" : "not drawn");
    return 0;
}

TEST(ZoomAtRatioTwo, ThePictureIsDrawnForTheDevicePixels) {
    const auto child = pck_test::run_child_probe(QStringLiteral("ratio_two_picture"));
    EXPECT_TRUE(child.output.contains(QStringLiteral(
        "ratio 2, scale 2, device 1600x1086, shown 1600x1086, differing 0, placed 1, drawn")))
        << child.output.toStdString();
}

}  // namespace
}  // namespace tessaril_test
