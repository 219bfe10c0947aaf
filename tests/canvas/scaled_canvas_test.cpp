// SPDX-License-Identifier: MIT
// The canvas at a scale: every drawing paints whole blocks of device pixels, so a picture
// held at any scale is its scale-1 picture enlarged block by block; erasing stays exact;
// what was drawn over a picture can be carried to the same picture drawn at another scale;
// and every drawing reports the picture pixels it may have changed.
#include "common/platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "tests/support/enlarged.h"

namespace {

using platform::Area;
using platform::Canvas;
using platform::Colour;
using platform::PenStyle;

// At a fractional scale the blocks cannot all be the same size. At 1.25, 60 picture pixels cover
// about 75 device pixels, so some blocks are one device pixel wide and others two.
constexpr double scales[] = {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.75};

// Something to draw on top of base_picture; the name goes into the failure trace.
struct Drawing {
    const char* name;
    std::function<void(Canvas&)> draw;
};

// A small picture with something of everything the artwork and the run-time drawing use.
void base_picture(Canvas& c) {
    c.set_pen_colour(platform::clNavy);
    c.move_to(2, 20);
    c.line_to(57, 20);
    // Starts on (57, 20), the end point the previous line left unpainted, which closes the corner.
    c.line_to(57, 3);
    c.set_brush_colour(platform::clSilver);
    c.fill_rect(5, 5, 18, 16);
    c.set_pen_colour(platform::clTeal);
    c.set_brush_colour(platform::clTeal);
    c.ellipse(30, 8, 37, 15);
    c.set_pixel(40, 30, platform::clPurple);
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. An entry may leave pen and brush changed, because drawn() hands it a new canvas.
const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> table = {
        {"thin sloped line",
         [](Canvas& c) {
             c.set_pen_colour(platform::clRed);
             c.move_to(3, 33);
             c.line_to(44, 9);
         }},
        {"three wide steep line",
         [](Canvas& c) {
             c.set_pen_colour(platform::clRed);
             c.set_pen_width(3);
             c.move_to(20, 35);
             c.line_to(9, 2);
         }},
        {"two wide line leaning down",
         [](Canvas& c) {
             c.set_pen_colour(platform::clBlue);
             c.set_pen_width(2);
             c.move_to(1, 25);
             c.line_to(50, 27);
         }},
        {"dashed and dotted pens",
         [](Canvas& c) {
             c.set_pen_colour(platform::clBlue);
             // The dash repeats every 9 pixels, 6 on and 3 off. At x = 40 it is 4 into a repeat,
             // so it covers the purple pixel of the base picture.
             c.set_pen_style(PenStyle::dash);
             c.move_to(0, 30);
             c.line_to(59, 30);
             c.set_pen_style(PenStyle::dot);
             c.move_to(50, 0);
             c.line_to(50, 39);
         }},
        {"ellipse with a wide outline",
         [](Canvas& c) {
             c.set_pen_colour(platform::clRed);
             c.set_pen_width(2);
             // The aqua inside wipes out part of the wire, for example at (20, 20), so a
             // difference from the base picture can also be a pixel that went back to the
             // background colour.
             c.set_brush_colour(platform::clAqua);
             c.ellipse(12, 10, 29, 33);
         }},
        {"flood fill inside an outline",
         [](Canvas& c) {
             c.set_pen_colour(platform::clBlack);
             c.set_brush_colour(platform::clWhite);
             c.ellipse(38, 22, 58, 39);
             c.move_to(40, 24);
             c.line_to(56, 37);
             c.set_brush_colour(platform::clYellow);
             // The line has split the white inside, and at x = 52 it runs near y = 34, so this
             // start point lies in the upper part.
             c.flood_fill(52, 26, platform::clBlack);
         }},
        {"rectangle and pixels past the edges",
         [](Canvas& c) {
             c.set_brush_colour(platform::clLime);
             // Clipped to x 0..7 and y 35..39, which leaves 40 picture pixels.
             c.fill_rect(-5, 35, 8, 60);
             c.set_pixel(59, 39, platform::clRed);
             // One past the last column: it must be dropped, not wrapped into another row.
             c.set_pixel(60, 39, platform::clRed);
         }},
    };
    return table;
}

// The base picture at the given scale with extra drawn over it; a null extra gives the base
// picture alone. Equal arguments give equal pixels, which the comparisons below rely on.
Canvas drawn(double scale, const std::function<void(Canvas&)>& extra) {
    Canvas c(60, 40, platform::clAqua, scale);
    base_picture(c);
    if (extra)
        extra(c);
    return c;
}

TEST(ScaledCanvas, BlocksTileTheDeviceExactly) {
    for (double s : scales) {
        SCOPED_TRACE(testing::Message() << "scale " << s);
        const Canvas dut(60, 40, platform::clAqua, s);
        EXPECT_EQ(dut.device_edge(0), 0);
        EXPECT_EQ(dut.device_width(), dut.device_edge(60));
        EXPECT_EQ(dut.device_height(), dut.device_edge(40));
        for (int d = 0; d < dut.device_width(); ++d) {
            const int x = dut.picture_coordinate(d);
            // Picture pixel x owns the device pixels from device_edge(x) up to, but not including,
            // device_edge(x + 1). At scale 2, device pixel 5 belongs to picture pixel 2, between
            // edges 4 and 6.
            ASSERT_LE(dut.device_edge(x), d) << d;
            ASSERT_LT(d, dut.device_edge(x + 1)) << d;
        }
        // The loop above visits device pixels, so it would never come across a block that has
        // none.
        for (int x = 0; x < 60; ++x)
            EXPECT_GT(dut.device_edge(x + 1), dut.device_edge(x)) << "empty block " << x;
    }
    // Below 1 (or not a number) a canvas keeps one device pixel per picture pixel.
    EXPECT_EQ(Canvas(10, 10, platform::clAqua, 0.5).device_width(), 10);
    // NaN compares false with everything, so a plain "less than 1" check would let it through.
    EXPECT_EQ(
        Canvas(10, 10, platform::clAqua, std::numeric_limits<double>::quiet_NaN()).device_width(),
        10);
}

TEST(ScaledCanvas, EveryDrawingIsTheScaleOnePictureEnlarged) {
    for (const Drawing& d : drawings()) {
        SCOPED_TRACE(d.name);
        const Canvas one = drawn(1.0, d.draw);
        for (double s : scales) {
            SCOPED_TRACE(testing::Message() << "scale " << s);
            EXPECT_EQ(pck_test::first_enlargement_error(one, drawn(s, d.draw)), "");
        }
    }
}

TEST(ScaledCanvas, DrawingAgainInAquaErasesExactlyAtEveryScale) {
    for (double s : scales) {
        SCOPED_TRACE(testing::Message() << "scale " << s);
        const Canvas before = drawn(s, nullptr);
        Canvas dut = drawn(s, nullptr);
        // A jumper of three lines across the wire and a key's blade, put in and taken out.
        for (Colour c : {platform::clBlue, platform::clAqua}) {
            dut.set_pen_colour(c);
            // Three one-wide lines on rows 19, 20 and 21; the middle one runs along the wire.
            for (int o = -1; o <= 1; ++o) {
                dut.move_to(21, 20 + o);
                dut.line_to(45, 20 + o);
            }
            dut.set_pen_width(3);
            dut.move_to(24, 32);
            dut.line_to(40, 25);
            // Back to one wide, so that the aqua pass repeats the jumper with the pen that painted
            // it.
            dut.set_pen_width(1);
        }
        // The wire under the jumper is gone, as at scale 1; everything else is back.
        for (int x = 21; x < 45; ++x)
            dut.set_pixel(x, 20, platform::clNavy);
        // An empty result means equal pictures only when size and scale match, as they do here:
        // both canvases come from drawn(s, nullptr).
        EXPECT_EQ(dut.drawn_over(before), std::vector<platform::PaintRun>{});
    }
}

TEST(ScaledCanvas, DrawingCarriedOverToAnotherScale) {
    for (const Drawing& d : drawings()) {
        SCOPED_TRACE(d.name);
        for (double from : {1.0, 1.5, 2.0}) {
            const Canvas base = drawn(from, nullptr);
            const Canvas with = drawn(from, d.draw);
            // Runs are counted in picture pixels, not device pixels, so they can be painted on a
            // canvas of another scale.
            const std::vector<platform::PaintRun> runs = with.drawn_over(base);
            // Without any runs the comparison below would not test the carrying over.
            EXPECT_FALSE(runs.empty());
            for (double to : {1.0, 1.25, 2.0, 3.0}) {
                SCOPED_TRACE(testing::Message() << "from scale " << from << " to " << to);
                Canvas dut = drawn(to, nullptr);
                // The target already holds the base picture; the runs add just what differed from
                // it.
                dut.paint_runs(runs);
                const Canvas expected = drawn(to, d.draw);
                EXPECT_EQ(dut.drawn_over(expected), std::vector<platform::PaintRun>{});
            }
        }
    }
    // Pictures of another size or scale have nothing in common.
    EXPECT_TRUE(drawn(2.0, drawings()[0].draw).drawn_over(drawn(1.0, nullptr)).empty());
    EXPECT_TRUE(Canvas(5, 5).drawn_over(Canvas(6, 5)).empty());
}

TEST(ScaledCanvas, ReportsAnAreaHoldingEveryChangedPixel) {
    for (const Drawing& d : drawings()) {
        SCOPED_TRACE(d.name);
        for (double s : {1.0, 1.5}) {
            Canvas dut = drawn(s, nullptr);
            // Copied after the base picture is drawn, so the differences found later come from
            // d.draw alone.
            const Canvas before = dut;
            std::vector<Area> areas;
            // Set only now, so the areas of the base picture are not collected.
            dut.set_on_change([&areas](const Area& a) { areas.push_back(a); });
            d.draw(dut);
            ASSERT_FALSE(areas.empty());
            // The check goes one way: a changed pixel must lie in at least one reported area, but
            // an area may also hold pixels that did not change.
            for (const platform::PaintRun& run : dut.drawn_over(before)) {
                for (int x = run.x; x < run.x + run.length; ++x) {
                    bool inside = false;
                    for (const Area& a : areas)
                        inside = inside ||
                                 (x >= a.left && x < a.right && run.y >= a.top && run.y < a.bottom);
                    EXPECT_TRUE(inside) << "pixel " << x << "," << run.y;
                }
            }
        }
    }
}

}  // namespace

namespace {

TEST(ScaledCanvas, FinerPixelsArePaintedKeptComposedAndDrawnOver) {
    for (double s : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << s);
        Canvas dut = drawn(s, nullptr);
        const Canvas before = dut;
        std::vector<Area> areas;
        dut.set_on_change([&areas](const Area& a) { areas.push_back(a); });
        // A checkerboard of device pixels over picture pixels 10..13 x 10..12, and one block
        // painted over in a single colour.
        const Area area{10, 10, 14, 13};
        dut.paint_device(area, [&](std::uint32_t* pixels, int w, int h, std::ptrdiff_t stride) {
            EXPECT_EQ(w, dut.device_edge(14) - dut.device_edge(10));
            EXPECT_EQ(h, dut.device_edge(13) - dut.device_edge(10));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    pixels[y * stride + x] = (x + y) % 2 == 0 ? 0xFFFF0000u : 0xFF00FF00u;
            for (int y = dut.device_edge(12) - dut.device_edge(10); y < h; ++y)
                for (int x = 0; x < dut.device_edge(11) - dut.device_edge(10); ++x)
                    pixels[y * stride + x] = 0xFF0000FFu;
        });
        ASSERT_EQ(areas.size(), 1u);
        const int ox = dut.device_edge(10);
        const int oy = dut.device_edge(10);
        for (int y = oy; y < dut.device_edge(12); ++y)
            for (int x = ox; x < dut.device_edge(14); ++x)
                ASSERT_EQ(dut.device_pixel(x, y),
                          (x - ox + y - oy) % 2 == 0 ? platform::clRed : platform::clLime)
                    << x << "," << y;
        EXPECT_EQ(dut.pixel(10, 12), platform::clBlue);
        // Composed anywhere as device_pixel() sees it.
        std::vector<std::uint32_t> part(static_cast<std::size_t>(30 * 20));
        dut.copy_device(ox - 5, oy - 3, 30, 20, part.data(), 30);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(part[static_cast<std::size_t>(y * 30 + x)] & 0xFFFFFFu,
                          dut.device_pixel(ox - 5 + x, oy - 3 + y));
        // What was painted counts as drawn over the picture; a block drawn over in one
        // colour loses its finer pixels, and drawing the picture's own colour back there
        // leaves only the rest of the painting.
        EXPECT_FALSE(dut.drawn_over(before).empty());
        dut.set_brush_colour(before.pixel(11, 11));
        dut.fill_rect(10, 10, 14, 13);
        EXPECT_EQ(dut.drawn_over(before), std::vector<platform::PaintRun>{});
        EXPECT_EQ(pck_test::first_enlargement_error(drawn(1.0, nullptr), dut), "");
    }
}

}  // namespace

namespace {

TEST(ScaledCanvas, WhatWasDrawnSinceTrackingIsWhatDrawnOverTellsWithoutACopy) {
    for (const Drawing& d : drawings()) {
        SCOPED_TRACE(d.name);
        for (double s : {1.0, 1.5, 3.0}) {
            SCOPED_TRACE(testing::Message() << "scale " << s);
            // The picture with finer pixels of its own (a label's edges) where the drawings
            // cross it.
            Canvas base = drawn(s, nullptr);
            base.paint_device({0, 0, 60, 40},
                              [](std::uint32_t* pixels, int w, int h, std::ptrdiff_t stride) {
                                  for (int y = 0; y < h; ++y)
                                      for (int x = 0; x < w; ++x)
                                          if ((x * 5 + y * 3) % 11 == 0)
                                              pixels[y * stride + x] = 0xFF808080u;
                              });
            Canvas dut = base;
            dut.start_tracking();
            d.draw(dut);
            EXPECT_EQ(dut.drawn_since_tracking(), dut.drawn_over(base));
            EXPECT_FALSE(dut.drawn_since_tracking().empty());
        }
    }
    // Drawn and erased again: nothing left drawn over a picture of one colour per pixel.
    Canvas dut = drawn(2.0, nullptr);
    dut.start_tracking();
    dut.set_pen_colour(platform::clRed);
    dut.move_to(3, 33);
    dut.line_to(44, 9);
    dut.set_pen_colour(platform::clAqua);
    dut.move_to(3, 33);
    dut.line_to(44, 9);
    EXPECT_EQ(dut.drawn_since_tracking(), dut.drawn_over(drawn(2.0, nullptr)));
}

}  // namespace
