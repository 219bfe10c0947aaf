// SPDX-License-Identifier: MIT
// The Canvas: lines without their end point, wide and styled pens, ellipses, flood fill,
// clipping and the change notification. The pictures depend on every pixel of these.
#include "common/platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using platform::Area;
using platform::Canvas;
using platform::Colour;
using platform::PenStyle;

// Pixels of colour c inside the rectangle [x1, x2) x [y1, y2).
int count(const Canvas& dut, Colour c, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1) {
    if (x2 < 0)
        x2 = dut.width();
    if (y2 < 0)
        y2 = dut.height();
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x)
            n += dut.pixel(x, y) == c ? 1 : 0;
    }
    return n;
}

std::vector<std::uint32_t> snapshot(const Canvas& c) {
    return {c.bits(), c.bits() + static_cast<std::ptrdiff_t>(c.width()) * c.height()};
}

TEST(Canvas, StartsFilledWithItsBackground) {
    Canvas dut(20, 10);
    EXPECT_EQ(dut.width(), 20);
    EXPECT_EQ(dut.height(), 10);
    EXPECT_EQ(count(dut, platform::clAqua), 200);
    EXPECT_EQ(dut.bits()[0], 0xFF00FFFFu);  // RGB32 layout, opaque
    Canvas blue(3, 3, platform::clBlue);
    EXPECT_EQ(blue.pixel(2, 2), platform::clBlue);
}

TEST(Canvas, LineLeavesItsEndPointUnpaintedAndMovesThere) {
    Canvas dut(50, 50);
    dut.set_pen_colour(platform::clRed);
    dut.move_to(5, 10);
    dut.line_to(15, 10);
    EXPECT_EQ(dut.pen_x(), 15);
    EXPECT_EQ(dut.pen_y(), 10);
    for (int x = 5; x < 15; ++x)
        EXPECT_EQ(dut.pixel(x, 10), platform::clRed) << x;
    EXPECT_EQ(dut.pixel(15, 10), platform::clAqua);
    EXPECT_EQ(count(dut, platform::clRed), 10);

    // Continuing from the current position paints the old end point as the new start.
    dut.line_to(15, 20);
    EXPECT_EQ(dut.pixel(15, 10), platform::clRed);
    EXPECT_EQ(dut.pixel(15, 20), platform::clAqua);
    EXPECT_EQ(count(dut, platform::clRed), 20);
}

TEST(Canvas, SlopedLineHasOnePixelPerMajorStep) {
    Canvas dut(50, 50);
    dut.set_pen_colour(platform::clNavy);
    dut.move_to(40, 2);
    dut.line_to(10, 12);  // leftwards, x-major
    EXPECT_EQ(count(dut, platform::clNavy), 30);
    EXPECT_EQ(dut.pixel(40, 2), platform::clNavy);
    EXPECT_EQ(dut.pixel(10, 12), platform::clAqua);
    for (int x = 11; x <= 40; ++x)
        EXPECT_EQ(count(dut, platform::clNavy, x, 0, x + 1, 50), 1);
}

// The hover mark of a jumper spot: dashes d = 0..8, 11..19, 22..30, 33..39, each its own
// move-to and line-to, as the dashed segments of a hover mark draw them.
TEST(Canvas, DashedMarkOf39PixelsIsEightThreeEightThreeEightThreeSix) {
    Canvas dut(60, 20);
    dut.set_pen_colour(platform::clRed);
    const int x = 10, y = 5;
    for (auto [from, to] : {std::pair{0, 8}, {11, 19}, {22, 30}, {33, 39}}) {
        dut.move_to(x + from, y);
        dut.line_to(x + to, y);
    }
    std::vector<int> runs;  // alternating on/off lengths along the 39 pixels
    int run = 0;
    bool on = true;
    for (int d = 0; d < 39; ++d) {
        const bool red = dut.pixel(x + d, y) == platform::clRed;
        if (red != on) {
            runs.push_back(run);
            run = 0;
            on = red;
        }
        ++run;
    }
    runs.push_back(run);
    EXPECT_EQ(runs, (std::vector<int>{8, 3, 8, 3, 8, 3, 6}));
    EXPECT_EQ(dut.pixel(x + 39, y), platform::clAqua);
    EXPECT_EQ(count(dut, platform::clRed), 30);
}

TEST(Canvas, StyledPensFollowTheirPatternFromEachLineStart) {
    Canvas dut(40, 10);
    dut.set_pen_colour(platform::clBlack);
    dut.set_pen_style(PenStyle::dash);
    dut.move_to(0, 1);
    dut.line_to(18, 1);  // 6 on, 3 off, 6 on, 3 off
    EXPECT_EQ(count(dut, platform::clBlack, 0, 1, 40, 2), 12);
    EXPECT_EQ(dut.pixel(5, 1), platform::clBlack);
    EXPECT_EQ(dut.pixel(6, 1), platform::clAqua);
    EXPECT_EQ(dut.pixel(9, 1), platform::clBlack);

    dut.set_pen_style(PenStyle::dot);
    dut.move_to(0, 3);
    dut.line_to(8, 3);
    EXPECT_EQ(count(dut, platform::clBlack, 0, 3, 40, 4), 4);

    dut.set_pen_style(PenStyle::clear);
    dut.move_to(0, 5);
    dut.line_to(30, 5);
    EXPECT_EQ(count(dut, platform::clBlack, 0, 5, 40, 6), 0);
    EXPECT_EQ(dut.pen_x(), 30);
}

// Erasing is drawing the same thing again in the background colour: every pixel a wide
// stroke painted must be covered by the same call in clAqua, whatever the slope.
TEST(Canvas, WideStrokesAreErasedExactlyByTheSameCallInAqua) {
    struct Case {
        int width;
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {3, 20, 40, 57, 40},  // a closed horizontal key blade
        {3, 40, 50, 40, 13},  // a closed vertical key blade
        {3, 20, 40, 52, 21},  // an open horizontal key blade
        {3, 40, 50, 21, 17},  // an open vertical key blade
        {2, 5, 5, 60, 33},   {2, 60, 5, 5, 58}, {2, 10, 70, 10, 2}, {3, 1, 1, 78, 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " from (" << c.x0 << "," << c.y0
                                        << ") to (" << c.x1 << "," << c.y1 << ")");
        Canvas dut(80, 80);
        dut.set_pen_width(c.width);
        dut.set_pen_colour(platform::clRed);
        dut.move_to(c.x0, c.y0);
        dut.line_to(c.x1, c.y1);
        const int major = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        EXPECT_EQ(count(dut, platform::clRed), major * c.width);
        EXPECT_EQ(dut.pixel(c.x0, c.y0), platform::clRed);
        EXPECT_EQ(dut.pixel(c.x1, c.y1), platform::clAqua);  // the end point, still unpainted

        dut.set_pen_colour(platform::clAqua);
        dut.move_to(c.x0, c.y0);
        dut.line_to(c.x1, c.y1);
        EXPECT_EQ(count(dut, platform::clAqua), 80 * 80);
    }
}

TEST(Canvas, WidthThreeIsCentredOnTheThinLine) {
    Canvas dut(30, 30);
    dut.set_pen_width(3);
    dut.set_pen_colour(platform::clRed);
    dut.move_to(5, 10);
    dut.line_to(15, 10);
    for (int y : {9, 10, 11})
        EXPECT_EQ(dut.pixel(5, y), platform::clRed) << y;
    EXPECT_EQ(dut.pixel(5, 8), platform::clAqua);
    EXPECT_EQ(dut.pixel(5, 12), platform::clAqua);
    EXPECT_EQ(dut.pixel(4, 10), platform::clAqua);
    dut.move_to(20, 25);
    dut.line_to(20, 15);
    for (int x : {19, 20, 21})
        EXPECT_EQ(dut.pixel(x, 25), platform::clRed) << x;
    EXPECT_EQ(dut.pixel(20, 15), platform::clAqua);
}

TEST(Canvas, EllipseHasOutlineInThePenAndInsideInTheBrush) {
    Canvas dut(40, 40);
    dut.set_pen_colour(platform::clRed);
    dut.set_brush_colour(platform::clWhite);
    dut.ellipse(10, 10, 21, 21);  // an 11 x 11 circle, box right and bottom excluded
    // The box's middle row and column: outline at both ends, brush between.
    EXPECT_EQ(dut.pixel(10, 15), platform::clRed);
    EXPECT_EQ(dut.pixel(20, 15), platform::clRed);
    EXPECT_EQ(dut.pixel(15, 10), platform::clRed);
    EXPECT_EQ(dut.pixel(15, 20), platform::clRed);
    EXPECT_EQ(dut.pixel(9, 15), platform::clAqua);
    EXPECT_EQ(dut.pixel(21, 15), platform::clAqua);
    EXPECT_EQ(dut.pixel(15, 21), platform::clAqua);
    for (int x = 11; x < 20; ++x)
        EXPECT_EQ(dut.pixel(x, 15), platform::clWhite) << x;
    // Corners of the box lie outside the circle.
    EXPECT_EQ(dut.pixel(10, 10), platform::clAqua);
    EXPECT_EQ(dut.pixel(20, 20), platform::clAqua);
    // Symmetric about the centre.
    for (int y = 10; y <= 20; ++y) {
        for (int x = 10; x <= 20; ++x) {
            EXPECT_EQ(dut.pixel(x, y), dut.pixel(30 - x, y));
            EXPECT_EQ(dut.pixel(x, y), dut.pixel(x, 30 - y));
        }
    }
    // Nothing outside the box.
    EXPECT_EQ(count(dut, platform::clAqua),
              40 * 40 - count(dut, platform::clRed) - count(dut, platform::clWhite));
    EXPECT_EQ(count(dut, platform::clRed, 0, 0, 40, 10) + count(dut, platform::clRed, 0, 21), 0);
}

TEST(Canvas, EllipseOutlineHoldsAFloodFill) {
    Canvas dut(60, 40);
    dut.set_pen_colour(platform::clNavy);
    dut.set_brush_colour(platform::clAqua);
    dut.ellipse(5, 5, 45, 30);  // outline only: the inside stays background
    const int outline = count(dut, platform::clNavy);
    EXPECT_GT(outline, 0);
    dut.set_brush_colour(platform::clYellow);
    dut.flood_fill(25, 17, platform::clNavy);
    EXPECT_EQ(dut.pixel(25, 17), platform::clYellow);
    EXPECT_EQ(dut.pixel(1, 1), platform::clAqua);
    EXPECT_EQ(dut.pixel(50, 17), platform::clAqua);
    EXPECT_EQ(count(dut, platform::clNavy), outline);
    EXPECT_EQ(count(dut, platform::clYellow, 0, 0, 60, 5) + count(dut, platform::clYellow, 45, 0),
              0);
}

TEST(Canvas, WideEllipseOutlineIsPenWidthDeep) {
    Canvas dut(40, 40);
    dut.set_pen_colour(platform::clRed);
    dut.set_pen_width(2);
    dut.set_brush_colour(platform::clWhite);
    dut.ellipse(10, 10, 31, 31);
    EXPECT_EQ(dut.pixel(10, 20), platform::clRed);
    EXPECT_EQ(dut.pixel(11, 20), platform::clRed);
    EXPECT_EQ(dut.pixel(12, 20), platform::clWhite);
    EXPECT_EQ(dut.pixel(29, 20), platform::clRed);
    EXPECT_EQ(dut.pixel(28, 20), platform::clWhite);
}

TEST(Canvas, FloodFillStopsAtTheBorderAndFillsOnlyTheEnclosedPart) {
    Canvas dut(40, 30);
    dut.set_pen_colour(platform::clNavy);
    // A closed square 10..20 x 5..15 and, touching it, a navy line that is not a border of it.
    dut.move_to(10, 5);
    dut.line_to(20, 5);
    dut.line_to(20, 15);
    dut.line_to(10, 15);
    dut.line_to(10, 5);
    // A red pixel inside is not a border: the fill goes over it.
    dut.set_pixel(12, 7, platform::clRed);
    dut.set_brush_colour(platform::clSilver);
    dut.flood_fill(15, 10, platform::clNavy);
    EXPECT_EQ(count(dut, platform::clSilver), 9 * 9);
    EXPECT_EQ(count(dut, platform::clSilver, 11, 6, 20, 15), 81);
    EXPECT_EQ(dut.pixel(12, 7), platform::clSilver);
    EXPECT_EQ(count(dut, platform::clNavy), 40);
    EXPECT_EQ(dut.pixel(5, 5), platform::clAqua);

    // Filling from the outside fills everything but the square and its inside.
    dut.set_brush_colour(platform::clWhite);
    dut.flood_fill(0, 0, platform::clNavy);
    EXPECT_EQ(count(dut, platform::clWhite), 40 * 30 - 40 - 81);

    // Starting on the border colour does nothing.
    const auto before = snapshot(dut);
    dut.set_brush_colour(platform::clRed);
    dut.flood_fill(10, 5, platform::clNavy);
    EXPECT_EQ(snapshot(dut), before);
}

TEST(Canvas, FloodFillOfALargeAreaNeedsNoRecursion) {
    Canvas dut(800, 543);
    dut.set_brush_colour(platform::clWhite);
    dut.flood_fill(400, 300, platform::clNavy);
    EXPECT_EQ(count(dut, platform::clWhite), 800 * 543);
    // Brush equal to the region's colour terminates too.
    dut.flood_fill(0, 0, platform::clNavy);
    EXPECT_EQ(count(dut, platform::clWhite), 800 * 543);
}

TEST(Canvas, EverythingOutsideTheBitmapIsClipped) {
    Canvas dut(20, 20);
    dut.set_pen_colour(platform::clRed);
    dut.set_pen_width(3);
    dut.move_to(-50, 10);
    dut.line_to(100, 10);
    EXPECT_EQ(count(dut, platform::clRed), 20 * 3);
    dut.move_to(-1000000, -1000000);
    dut.line_to(-999000, -999500);
    dut.set_brush_colour(platform::clWhite);
    dut.ellipse(-30, -30, 5, 5);
    dut.ellipse(15, 15, 60, 60);
    dut.fill_rect(-5, -5, 2, 2);
    dut.flood_fill(-1, 5, platform::clRed);
    dut.flood_fill(5, 20, platform::clRed);
    dut.set_pixel(20, 0, platform::clBlack);
    dut.set_pixel(-1, 0, platform::clBlack);
    EXPECT_EQ(dut.pixel(-1, 0), 0u);
    EXPECT_EQ(dut.pixel(0, 20), 0u);
    EXPECT_EQ(dut.pixel(0, 0), platform::clWhite);
    EXPECT_EQ(count(dut, platform::clBlack), 0);

    Canvas empty;
    empty.move_to(0, 0);
    empty.line_to(5, 5);
    empty.flood_fill(0, 0, platform::clNavy);
    empty.ellipse(0, 0, 4, 4);
    EXPECT_EQ(empty.pixel(0, 0), 0u);
}

TEST(Canvas, FillRectExcludesRightAndBottomEdges) {
    Canvas dut(20, 20);
    dut.set_brush_colour(platform::clSilver);
    dut.fill_rect(2, 3, 7, 5);
    EXPECT_EQ(count(dut, platform::clSilver), 10);
    EXPECT_EQ(dut.pixel(6, 4), platform::clSilver);
    EXPECT_EQ(dut.pixel(7, 4), platform::clAqua);
    EXPECT_EQ(dut.pixel(6, 5), platform::clAqua);
}

TEST(Canvas, ReportsEveryDrawingThatChangesThePictureAndOnlyThose) {
    Canvas dut(20, 20);
    std::vector<Area> areas;
    dut.set_on_change([&](const Area& a) { areas.push_back(a); });
    dut.move_to(1, 1);  // not a drawing
    EXPECT_TRUE(areas.empty());
    dut.line_to(5, 5);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.back(), (Area{1, 1, 5, 5}));
    dut.ellipse(1, 1, 6, 6);
    EXPECT_EQ(areas.size(), 2u);
    dut.set_brush_colour(platform::clSilver);
    dut.flood_fill(10, 10, platform::clRed);
    EXPECT_EQ(areas.size(), 3u);
    dut.set_brush_colour(platform::clWhite);
    dut.fill_rect(0, 0, 2, 2);
    EXPECT_EQ(areas.size(), 4u);
    dut.set_pixel(15, 15, platform::clRed);
    ASSERT_EQ(areas.size(), 5u);
    EXPECT_EQ(areas.back(), (Area{15, 15, 16, 16}));
    // Drawing what is there already changes nothing, and nothing is repainted for it.
    dut.fill_rect(0, 0, 2, 2);
    dut.set_pixel(15, 15, platform::clRed);
    EXPECT_EQ(areas.size(), 5u);
    // Only the pixels that changed: a line from a pixel it finds in its colour already.
    dut.set_pen_colour(platform::clRed);
    dut.move_to(15, 15);
    dut.line_to(19, 15);
    ASSERT_EQ(areas.size(), 6u);
    EXPECT_EQ(areas.back(), (Area{16, 15, 19, 16}));
    dut.changed();
    EXPECT_EQ(areas.size(), 7u);
}

}  // namespace
