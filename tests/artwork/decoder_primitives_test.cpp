// SPDX-License-Identifier: MIT
// The decoder's own run-time drawing, pixel by pixel: the syndrome switches and the
// error-detection lamp in each of its looks.

#include <gtest/gtest.h>

#include <vector>

#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/primitives.h"
#include "decoder/model/lamp.h"
#include "decoder/model/schemes.h"
#include "decoder/model/state.h"

namespace {

using platform::Canvas;
using platform::clAqua;
using platform::clBlack;
using platform::clRed;
using platform::clWhite;
using platform::clYellow;

// The coordinates in the switch and lamp tables belong to an 800 by 542 picture, so the blank
// canvas has that size. On plain clAqua, any other colour comes from the drawing under test.
Canvas blank() {
    return Canvas(800, 542, clAqua);
}

// Whole-canvas count, used to show that erasing leaves no red pixel anywhere, not just at the
// terminals.
int count_colour(const Canvas& c, platform::Colour colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(DecoderDrawSwitch, LineFromTheSelectedTerminalToTheCommonPoint) {
    decoder::decoder1 scheme;
    // This is a copy, so changing its position below leaves the scheme's own switch alone.
    decoder::syndrome_switch sw = scheme.switches[3];  // row 4: three terminals
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        // A fresh canvas for each position, otherwise the line of the previous one would still be
        // red at its terminal and fail the check of the unselected terminals.
        Canvas dut = blank();
        sw.position = position;
        decoder::draw_switch(dut, sw);
        EXPECT_EQ(dut.pixel(sw.terminal_x, sw.terminal_y[position]), clRed);
        // The line stops before the common point. In the circuit picture a wire pixel lies there,
        // and drawing or erasing a switch must not damage it.
        EXPECT_EQ(dut.pixel(sw.common_x, sw.common_y), clAqua) << "end point not drawn";
        for (int t = 0; t < 3; ++t) {
            if (t != position) {
                EXPECT_EQ(dut.pixel(sw.terminal_x, sw.terminal_y[t]), clAqua) << t;
            }
        }
    }
}

TEST(DecoderEraseSwitches, PaintsEveryPositionOfTheSchemeAway) {
    decoder::ProgramState state;
    Canvas image1 = blank();
    Canvas image2 = blank();
    for (int n = 1; n <= 2; ++n) {
        Canvas& image = n == 1 ? image1 : image2;
        // The switches are taken by value, so the scheme keeps its own positions while lines for
        // all of them are drawn. erase_switches therefore has to remove positions the scheme is
        // not currently in.
        for (auto sw : state.scheme(n)->switches) {
            // Rows without a third terminal have only positions 0 and 1. Position 2 would draw
            // towards a terminal that does not exist.
            for (int p = 0; p < (sw.has_third_terminal() ? 3 : 2); ++p) {
                sw.position = p;
                decoder::draw_switch(image, sw);
            }
        }
    }
    // Taken before any erasing, to show later that clearing the first picture left the second
    // alone. The assertion on image1 makes sure there was something to erase.
    const int red_before = count_colour(image2, clRed);
    ASSERT_GT(count_colour(image1, clRed), 0);

    decoder::erase_switches(image1, *state.scheme(1));
    EXPECT_EQ(count_colour(image1, clRed), 0);
    EXPECT_EQ(count_colour(image2, clRed), red_before) << "only the given picture";

    decoder::erase_switches(image2, *state.scheme(2));
    EXPECT_EQ(count_colour(image2, clRed), 0);
}

decoder::LampView lamp_of(int decoder_no, decoder::LampLook look) {
    // The third member follows the look here: true for lit and false for dark.
    return {decoder_no, look, look == decoder::LampLook::lit};
}

TEST(DecoderErrorLamp, DarkLampIsWhiteWithItsCrossInsideItsBox) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        Canvas dut = blank();
        decoder::draw_lamp(dut, lamp_of(n, decoder::LampLook::dark));
        // The probe points come from the lamp's own geometry for this decoder, as x and y pairs,
        // so the test follows a lamp that is moved.
        const auto& g = decoder::lamp_geometry(n);
        EXPECT_EQ(dut.pixel(g.top_point[0], g.top_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.bottom_point[0], g.bottom_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.left_point[0], g.left_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.right_point[0], g.right_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.diagonal1[0], g.diagonal1[1]), clBlack);
        EXPECT_EQ(dut.pixel(g.diagonal2[0], g.diagonal2[1]), clBlack);
        EXPECT_EQ(dut.pixel((g.left + g.right) / 2, g.top), clBlack) << "circle outline";
        // Nothing outside the lamp's box.
        for (int y = 0; y < dut.height(); ++y)
            for (int x = 0; x < dut.width(); ++x)
                if (x < g.left || x >= g.right || y < g.top || y >= g.bottom) {
                    ASSERT_EQ(dut.pixel(x, y), clAqua) << x << "," << y;
                }
    }
}

// The looks in the order the blinking shows them, each drawn over the one before.
TEST(DecoderErrorLamp, BlinkingShowsWhiteThenYellowAndRedThenWhiteAgain) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // One canvas is kept through all three drawings, so each look has to cover the colours of
        // the one before completely.
        Canvas dut = blank();
        const auto& g = decoder::lamp_geometry(n);
        // Takes a reference to an array of exactly two ints, x and y, and reads the canvas as it
        // is at the moment of the call.
        auto part = [&](const int(&p)[2]) { return dut.pixel(p[0], p[1]); };

        decoder::draw_lamp(dut, lamp_of(n, decoder::LampLook::dark));
        EXPECT_EQ(part(g.top_point), clWhite);
        EXPECT_EQ(part(g.bottom_point), clWhite);
        EXPECT_EQ(part(g.left_point), clWhite);
        EXPECT_EQ(part(g.right_point), clWhite);

        decoder::draw_lamp(dut, lamp_of(n, decoder::LampLook::lit));
        EXPECT_EQ(part(g.top_point), clYellow);
        EXPECT_EQ(part(g.bottom_point), clYellow);
        EXPECT_EQ(part(g.left_point), clRed);
        EXPECT_EQ(part(g.right_point), clRed);

        // The error is cleared: the next drawing shows the lamp dark.
        decoder::draw_lamp(dut, lamp_of(n, decoder::LampLook::dark));
        // Top was yellow and left was red in the lit look, so these two points show that both
        // colours are painted over.
        EXPECT_EQ(part(g.top_point), clWhite);
        EXPECT_EQ(part(g.left_point), clWhite);
    }
}

}  // namespace
