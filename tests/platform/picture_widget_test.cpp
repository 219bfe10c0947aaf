// SPDX-License-Identifier: MIT
#include "common/platform/picture_widget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <tuple>
#include <vector>

#include "tests/support/ui_helpers.h"

namespace {

using platform::Canvas;

// Checks a picture widget that is handed a finished canvas: its size, its pixels, the repaints
// that drawing causes and the mouse positions it reports. The fixture shows a 40 by 30 aqua
// picture with a red line along its top row and stores each reported press and move, so a test
// acts on the widget and then reads the lists. Changes are made on the canvas the widget itself
// holds, and the repaint follows from the event loop, so tests run or await events before judging
// it. The last test needs no window and renders the widget into a high-density pixmap.
class PictureWidgetTest : public testing::Test {
  protected:
    PictureWidgetTest() {
        Canvas canvas(40, 30, platform::clAqua);
        canvas.set_pen_colour(platform::clRed);
        canvas.move_to(0, 0);
        canvas.line_to(39, 0);
        dut = new platform::PictureWidget(&window);
        dut->set_canvas(std::move(canvas));
        // One row down, so that window and widget coordinates differ: a position reported in
        // window coordinates would be off by one row.
        dut->move(0, 1);
        QObject::connect(
            dut, &platform::PictureWidget::mouse_pressed,
            [this](Qt::MouseButton b, int x, int y) { presses.emplace_back(b, x, y); });
        QObject::connect(dut, &platform::PictureWidget::mouse_moved,
                         [this](int x, int y) { moves.emplace_back(x, y); });
        window.resize(60, 50);
        window.show();
    }
    ~PictureWidgetTest() override { window.hide(); }

    QWidget window;
    platform::PictureWidget* dut = nullptr;
    std::vector<std::tuple<Qt::MouseButton, int, int>> presses;
    std::vector<std::pair<int, int>> moves;
};

TEST_F(PictureWidgetTest, NaturalSizeAndPixelsAsDrawn) {
    EXPECT_EQ(dut->size(), QSize(40, 30));
    // Equal limits fix the size, so no layout can stretch or shrink the picture.
    EXPECT_EQ(dut->minimumSize(), dut->maximumSize());

    const QImage shown = dut->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFFu, platform::clRed);
    EXPECT_EQ(shown.pixel(38, 0) & 0xFFFFFFu, platform::clRed);
    // The end point of a line stays unpainted.
    EXPECT_EQ(shown.pixel(39, 0) & 0xFFFFFFu, platform::clAqua);
    EXPECT_EQ(shown.pixel(20, 20) & 0xFFFFFFu, platform::clAqua);
}

TEST_F(PictureWidgetTest, DrawingOnTheCanvasShowsWithoutFurtherCalls) {
    // grab() paints the widget on demand, so this test proves only that the content is right; the
    // next one proves that a repaint is really asked for.
    dut->canvas().set_pixel(5, 5, platform::clBlack);
    pck_test::run_events(0);
    const QImage shown = dut->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFFu, platform::clBlack);
}

TEST_F(PictureWidgetTest, DrawingSchedulesARepaint) {
    // Let the first paint happen, then count paints through an event filter.
    pck_test::run_events(0);
    // Returns false so that the paint events it counts still reach the widget.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                ++paints;
            }
            return false;
        }
    } counter;
    dut->installEventFilter(&counter);
    dut->canvas().move_to(1, 10);
    dut->canvas().line_to(30, 10);
    // The drawing calls only schedule a paint, which arrives later from the event loop, so the
    // test waits for it.
    ASSERT_TRUE(pck_test::wait_until([&counter] { return counter.paints > 0; }));
    dut->removeEventFilter(&counter);
}

TEST_F(PictureWidgetTest, MouseInPictureCoordinates) {
    pck_test::click_picture(dut, 12, 7);
    // Row 29 is the last of the picture, so this also covers its lower edge.
    pck_test::click_picture(dut, 3, 29, Qt::RightButton);
    pck_test::move_on_picture(dut, 13, 8);

    EXPECT_EQ(presses, (std::vector<std::tuple<Qt::MouseButton, int, int>>{
                           {Qt::LeftButton, 12, 7}, {Qt::RightButton, 3, 29}}));
    // Exactly one move: the two clicks before it must not be reported as moves.
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{13, 8}}));
    // Without tracking Qt delivers move events only while a button is held down.
    EXPECT_TRUE(dut->hasMouseTracking());
}

TEST_F(PictureWidgetTest, DisabledIgnoresTheMouseAndLooksTheSame) {
    // Grabbed while enabled, to show below that disabling does not grey the picture.
    const QImage enabled = dut->grab().toImage();
    dut->setEnabled(false);
    pck_test::click_picture(dut, 12, 7);
    pck_test::move_on_picture(dut, 13, 8);
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(dut->grab().toImage(), enabled);

    dut->setEnabled(true);
    pck_test::click_picture(dut, 12, 7);
    // One press and not two: the click made while disabled was dropped, not kept for later.
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(PictureWidgetTest, ReplacingThePictureKeepsRepaintsComing) {
    dut->set_canvas(Canvas(20, 10, platform::clYellow));
    EXPECT_EQ(dut->size(), QSize(20, 10));
    // Drawn after the swap, so the new canvas has to be tied to the widget's repainting just as
    // the first one was.
    dut->canvas().set_pixel(2, 2, platform::clBlue);
    pck_test::run_events(0);
    const QImage shown = dut->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFFu, platform::clBlue);
    EXPECT_EQ(shown.pixel(3, 2) & 0xFFFFFFu, platform::clYellow);
}

TEST(PictureWidget, HighDensityScreenKeepsPixelsCrisp) {
    // Painting into a device of ratio 2 must give 2x2 blocks of the exact colours, never a
    // blend of neighbouring pixels.
    platform::PictureWidget dut;
    Canvas canvas(4, 1, platform::clWhite);
    canvas.set_pixel(1, 0, platform::clBlack);
    dut.set_canvas(canvas);
    // At ratio 2 these 8 by 2 device pixels are 4 by 1 logical ones, exactly the size of the
    // widget.
    QPixmap device(8, 2);
    device.setDevicePixelRatio(2.0);
    dut.render(&device);
    const QImage shown = device.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(8, 2));
    // The canvas row white, black, white, white with each pixel doubled; both device rows must
    // match it.
    const std::vector<platform::Colour> row = {
        platform::clWhite, platform::clWhite, platform::clBlack, platform::clBlack,
        platform::clWhite, platform::clWhite, platform::clWhite, platform::clWhite};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << "device pixel " << x << "," << y);
            EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, row[static_cast<std::size_t>(x)]);
        }
    }
}

}  // namespace
