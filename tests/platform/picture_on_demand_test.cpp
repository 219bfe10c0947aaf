// SPDX-License-Identifier: MIT
// A picture widget given a drawing routine: drawn when first needed and only once, drawn
// anew for a zoom with what was drawn on it carried over, giving its memory back while the
// program hides it, mapping the mouse back to picture pixels at every zoom, repainting only
// what a drawing changed, and painting an overlay without touching the picture.
#include <gtest/gtest.h>

#include <cstdint>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <tuple>
#include <vector>

#include "common/platform/picture_widget.h"
#include "tests/support/ui_helpers.h"

namespace {

using platform::Canvas;

// None of these is 1.0, so from an unzoomed picture each pass of a loop over them changes the
// scale. At 1.25 and 1.75 the height of 30 comes to 37.5 and 52.5, so picture pixels get blocks of
// unequal size there.
constexpr double zooms[] = {1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// sendEvent delivers the press before it returns, so the caller can look at what was recorded on
// its next line. No release follows.
void press_at(QWidget* widget, const QPoint& at) {
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The fixture builds the widget but leaves the window hidden, so a test can look at the state
// before anything is drawn and then call show().
class PictureOnDemandTest : public testing::Test {
  protected:
    PictureOnDemandTest() {
        // The window is the parent and deletes the widget; dut is only a pointer to it.
        dut = new platform::PictureWidget(&window);
        // The routine gets the scale and still draws in picture coordinates. It counts its own
        // calls, which is how the tests tell a kept picture from one drawn anew.
        dut->set_picture(
            [this](double scale) {
                ++drawings;
                Canvas c(40, 30, platform::clAqua, scale);
                c.set_pen_colour(platform::clNavy);
                c.move_to(0, 15);
                // The line runs to 40, one past the last column 39, so the whole row is navy
                // whether or not line_to paints its end point.
                c.line_to(40, 15);
                return c;
            },
            40, 30);
        dut->move(0, 1);
        QObject::connect(dut, &platform::PictureWidget::mouse_pressed,
                         [this](Qt::MouseButton, int x, int y) { presses.emplace_back(x, y); });
        window.resize(200, 150);
    }
    // The body runs before the members are destroyed, so the window is hidden while the counter
    // and the list its callbacks write to still exist.
    ~PictureOnDemandTest() override { window.hide(); }

    void show() {
        window.show();
        pck_test::run_events(0);
    }

    // Grabbing paints the widget as a viewer would see it, overlay included. RGB32 keeps a filled
    // top byte, so callers mask with 0xFFFFFF before comparing with a colour.
    QImage shown() const { return dut->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window;
    platform::PictureWidget* dut = nullptr;
    int drawings = 0;
    std::vector<std::pair<int, int>> presses;
};

TEST_F(PictureOnDemandTest, DrawnWhenFirstNeededAndThenKept) {
    EXPECT_EQ(drawings, 0);
    EXPECT_FALSE(dut->picture_drawn());
    // The size comes from the 40 and 30 given with the routine, so asking for it costs no drawing.
    EXPECT_EQ(dut->size(), QSize(40, 30));
    show();
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(dut->canvas().pixel(3, 15), platform::clNavy);
    // The routine never paints this pixel red: a second drawing from scratch would lose it, and
    // the counter would show 2.
    dut->canvas().set_pixel(1, 1, platform::clRed);
    pck_test::run_events(0);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(shown().pixel(1, 1) & 0xFFFFFFu, platform::clRed);

    // Drawn on while hidden: drawn then, for the drawing.
    platform::PictureWidget hidden;
    int hidden_drawings = 0;
    hidden.set_picture(
        [&hidden_drawings](double scale) {
            ++hidden_drawings;
            return Canvas(10, 10, platform::clYellow, scale);
        },
        10, 10);
    // The first call of canvas() has to draw the picture, the second finds it there, so the count
    // stays at 1 for a widget that is never shown.
    hidden.canvas().set_pixel(2, 2, platform::clBlue);
    hidden.canvas().set_pixel(3, 2, platform::clBlue);
    EXPECT_EQ(hidden_drawings, 1);
}

TEST_F(PictureOnDemandTest, HiddenByTheProgramItKeepsOnlyWhatWasDrawnOnIt) {
    show();
    dut->canvas().set_pen_colour(platform::clRed);
    // This line crosses the routine's navy row at (5, 15). Afterwards red there shows that the
    // carried pixels lie over the new drawing, and navy at (6, 15) that the routine's own line is
    // back.
    dut->canvas().move_to(5, 2);
    dut->canvas().line_to(5, 28);
    // A copy, not a reference: the widget gives up its canvas when hidden, and the comparison
    // needs the old pixels.
    const Canvas before = dut->canvas();
    dut->hide();
    EXPECT_FALSE(dut->picture_drawn());
    dut->show();
    pck_test::run_events(0);
    EXPECT_TRUE(dut->picture_drawn());
    EXPECT_EQ(dut->canvas().drawn_over(before), std::vector<platform::PaintRun>{});
    EXPECT_EQ(dut->canvas().pixel(5, 15), platform::clRed);
    EXPECT_EQ(dut->canvas().pixel(6, 15), platform::clNavy);
}

TEST_F(PictureOnDemandTest, ZoomedItIsDrawnAnewWithWhatWasDrawnOnIt) {
    show();
    dut->canvas().set_pixel(7, 3, platform::clRed);
    // The zooms follow one another without a reset, so the red pixel has to survive every
    // redrawing in turn, and the return to 1.0 after the loop.
    for (double zoom : zooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        dut->set_zoom(zoom);
        pck_test::run_events(0);
        const Canvas& c = dut->canvas();
        // The expected size is taken from device_edge, which settles how a half such as 37.5 is
        // rounded.
        EXPECT_EQ(dut->size(), QSize(c.device_edge(40), c.device_edge(30)));
        EXPECT_EQ(c.scale(), zoom);
        EXPECT_EQ(c.pixel(7, 3), platform::clRed);
        EXPECT_EQ(c.pixel(7, 15), platform::clNavy);
        // Shown pixel for pixel as drawn, nothing stretched.
        const QImage image = shown();
        ASSERT_EQ(image.size(), QSize(c.device_width(), c.device_height()));
        int differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFFu) != c.device_pixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
    dut->set_zoom(1.0);
    EXPECT_EQ(dut->size(), QSize(40, 30));
    EXPECT_EQ(dut->canvas().scale(), 1.0);
    EXPECT_EQ(dut->canvas().pixel(7, 3), platform::clRed);
}

TEST_F(PictureOnDemandTest, TheMouseLandsOnTheSamePicturePixelAtEveryZoom) {
    show();
    for (double zoom : zooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        dut->set_zoom(zoom);
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {7, 3}, {20, 15}, {39, 29}}) {
            presses.clear();
            // The first and the last widget pixel of the picture pixel's block.
            const QPoint first = dut->widget_point(x, y);
            // One pixel back from where the next block starts. At zoom 2 the picture pixel (7, 3)
            // covers (14, 6) to (15, 7), and for (39, 29) this is the widget's last pixel, (79,
            // 59).
            const QPoint last = dut->widget_point(x + 1, y + 1) - QPoint(1, 1);
            press_at(dut, first);
            press_at(dut, last);
            EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{x, y}, {x, y}}))
                << "picture pixel " << x << "," << y;
        }
    }
}

TEST_F(PictureOnDemandTest, ADrawingRepaintsOnlyWhatItChanged) {
    show();
    struct PaintRegions : QObject {
        QRegion painted;
        // Returning false lets the paint event go on to the widget; the filter only listens.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } regions;
    for (double zoom : {1.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        dut->set_zoom(zoom);
        // The zoom's own full repaint must be over before the filter goes in, or it would be
        // counted as the line's.
        pck_test::run_events(0);
        dut->installEventFilter(&regions);
        regions.painted = QRegion();
        // Another colour at every zoom: a line drawn again where it is changes nothing.
        dut->canvas().set_pen_colour(zoom == 1.0 ? platform::clRed : platform::clBlue);
        dut->canvas().move_to(10, 20);
        dut->canvas().line_to(15, 20);
        ASSERT_TRUE(pck_test::wait_until([&regions] { return !regions.painted.isEmpty(); }));
        dut->removeEventFilter(&regions);
        // At zoom 1 this is (10, 20) to (14, 20), five pixels by one; with the spare pixel the
        // repaint may be up to six by two.
        const QRect changed(QPoint(dut->widget_point(10, 20)),
                            QPoint(dut->widget_point(15, 21) - QPoint(1, 1)));
        EXPECT_TRUE(regions.painted.contains(changed));
        // The line's end point counts as changed, and a pixel to spare on each side where
        // the zoom splits pixels.
        const int spare = zoom == 1.0 ? 1 : 4;
        EXPECT_LE(regions.painted.boundingRect().width(), changed.width() + spare);
        EXPECT_LE(regions.painted.boundingRect().height(), changed.height() + spare);
    }
}

TEST_F(PictureOnDemandTest, APartRepaintedShowsItsDevicePixelsAsTheWholeDoes) {
    show();
    // Finer pixels of the picture's own (a letter's edge, say) and a drawing over them.
    for (double zoom : zooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        dut->set_zoom(zoom);
        pck_test::run_events(0);
        Canvas& c = dut->canvas();
        // The stride counts pixels, not bytes. The condition holds where x and y leave the same
        // remainder by 5, as at (0, 0), (5, 0) and (1, 1), which gives diagonals one device pixel
        // wide; the other pixels are written back unchanged.
        c.paint_device(
            {3, 3, 9, 7}, [](std::uint32_t* pixels, int w, int h, std::ptrdiff_t stride) {
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        pixels[y * stride + x] =
                            (x * 7 + y * 3) % 5 == 0 ? 0xFFFF00FFu : pixels[y * stride + x];
            });
        c.set_pen_colour(platform::clRed);
        c.move_to(5, 1);
        c.line_to(5, 28);
        // Parts of odd sizes at odd places, each painted alone.
        for (const QRect part : {QRect(1, 1, 7, 5), QRect(9, 4, 30, 3), QRect(0, 20, 55, 17)}) {
            SCOPED_TRACE(testing::Message() << "part " << part.x() << "," << part.y());
            QImage shown(dut->size(), QImage::Format_RGB32);
            // Black stands for unpainted: a picture pixel the render leaves out stays black and
            // counts as differing.
            shown.fill(Qt::black);
            // The part lands at its own place of the image.
            dut->render(&shown, part.topLeft(), QRegion(part), QWidget::RenderFlags());
            int differing = 0;
            // The last part reaches x = 54, but at zoom 1.25 the picture is only 50 wide, so the
            // comparison stops at its edge.
            const QRect inside = part & QRect(0, 0, c.device_width(), c.device_height());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    differing += (shown.pixel(x, y) & 0xFFFFFFu) != c.device_pixel(x, y) ? 1 : 0;
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST_F(PictureOnDemandTest, TheOverlayIsPaintedOverThePictureWithoutTouchingIt) {
    show();
    // The painter works in picture coordinates. At zoom 2 the point (3, 3) is shown at (6, 6),
    // which a square left unscaled at 2 to 5 would miss.
    dut->set_overlay([](QPainter& p) { p.fillRect(QRect(2, 2, 4, 4), QColor(255, 0, 255)); });
    for (double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        dut->set_zoom(zoom);
        pck_test::run_events(0);
        const QImage image = shown();
        const QPoint inside = dut->widget_point(3, 3);
        EXPECT_EQ(image.pixel(inside) & 0xFFFFFFu, platform::clFuchsia);
        EXPECT_EQ(image.pixel(dut->widget_point(7, 3)) & 0xFFFFFFu, platform::clAqua);
        EXPECT_EQ(dut->canvas().pixel(3, 3), platform::clAqua);
    }
}

// An overlay that is opaque rectangles on the device pixels may be laid into the picture as
// it is composed: every part repainted shows what its painter would paint.
TEST_F(PictureOnDemandTest, AnOverlayOfFillsShowsWhatItsPainterPaints) {
    show();
    const QRect band(0, 14, 40, 3);  // over the wire, as a 1 lies on it
    const QRect dash(10, 5, 3, 3);
    const QRgb one = 0xC800AA;
    const QRgb zero = 0x000000;
    // This painter and the fills below describe the same two rectangles in the same order; a
    // change to one needs the same change in the other.
    const auto paint = [&](QPainter& p) {
        p.fillRect(dash, QColor::fromRgb(zero));
        p.fillRect(band, QColor::fromRgb(one));
    };
    const auto fills = [&](double scale) {
        const auto device = [scale](int v) { return platform::device_edge(scale, v); };
        // QRect's right() and bottom() are the last pixels inside, so one is added to get the edge
        // past them. At zoom 2 the band becomes 0, 28, 80, 34.
        const auto area = [&](const QRect& r) {
            return platform::Area{device(r.left()), device(r.top()), device(r.right() + 1),
                                  device(r.bottom() + 1)};
        };
        return std::vector<platform::DeviceFill>{{area(dash), zero}, {area(band), one}};
    };
    for (double zoom : zooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        dut->set_zoom(zoom);
        pck_test::run_events(0);
        // The band alone, a part that cuts through both rectangles, and the whole widget.
        const QRect parts[] = {dut->widget_rect(band), QRect(1, 1, 30, 40),
                               QRect(0, 0, dut->width(), dut->height())};
        for (const QRect& part : parts) {
            SCOPED_TRACE(testing::Message() << "part " << part.x() << "," << part.y() << " "
                                            << part.width() << "x" << part.height());
            const auto render = [&] {
                QImage image(dut->size(), QImage::Format_RGB32);
                image.fill(Qt::black);
                dut->render(&image, part.topLeft(), QRegion(part), QWidget::RenderFlags());
                return image;
            };
            dut->set_overlay(paint, fills);
            const QImage laid = render();
            // Without the second argument the overlay goes through its painter, which gives the
            // reference image for the same part.
            dut->set_overlay(paint);
            const QImage painted = render();
            EXPECT_TRUE(laid == painted);
        }
    }
}

}  // namespace
