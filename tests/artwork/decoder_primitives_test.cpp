// The run-time drawing of the decoder pictures: keys, jumpers and their hover marks, the
// syndrome switches and the blinking error-detection lamp, pixel by pixel.

#include <gtest/gtest.h>

#include <vector>

#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/primitives.h"
#include "decoder/model/schemes.h"
#include "decoder/model/state.h"

namespace {

using platform::Canvas;
using platform::clAqua;
using platform::clBlack;
using platform::clBlue;
using platform::clRed;
using platform::clWhite;
using platform::clYellow;

Canvas blank() {
    return Canvas(800, 542, clAqua);
}

int count_colour(const Canvas& c, platform::Colour colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(DecoderDrawKey, ClosedKeyOnHorizontalWireErasesItsOpenBlade) {
    Canvas dut = blank();
    kluch key(21, 162, 0, 0);
    decoder::draw_key(key, dut);  // open first, so that closing has something to erase
    ASSERT_EQ(dut.pixel(37, 152), clRed) << "open blade of a horizontal key rises at 0.52 rad";
    key.close();
    decoder::draw_key(key, dut);

    for (int x = 21; x < 60; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(dut.pixel(x, 162), clRed);
    }
    EXPECT_EQ(dut.pixel(60, 162), clAqua) << "the end point of a line is not drawn";
    EXPECT_EQ(dut.pen_width(), 2);
    // Nothing of the open blade is left: every red pixel lies on the closed blade's stroke.
    for (int y = 0; y < dut.height(); ++y)
        for (int x = 0; x < dut.width(); ++x)
            if (dut.pixel(x, y) == clRed) {
                EXPECT_TRUE(y == 162 || y == 163) << x << "," << y;
            }
}

TEST(DecoderDrawKey, OpenKeyOnVerticalWireErasesItsClosedBlade) {
    Canvas dut = blank();
    kluch key(101, 280, 1, 1);
    decoder::draw_key(key, dut);
    ASSERT_EQ(dut.pixel(101, 250), clRed);
    key.open();
    decoder::draw_key(key, dut);

    int ex = 0;
    int ey = 0;
    decoder::open_blade_end(key, ex, ey);
    EXPECT_EQ(ex, 81);
    EXPECT_EQ(ey, 246);
    EXPECT_EQ(dut.pixel(101, 279), clRed) << "the blade starts at the pivot";
    EXPECT_EQ(dut.pixel(82, 247), clRed) << "and runs up to the left, to (81, 246)";
    for (int y = 242; y < 270; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(dut.pixel(101, y), clAqua);
        EXPECT_EQ(dut.pixel(102, y), clAqua);
    }
}

TEST(DecoderDrawKey, OpenBladeEndsTruncateTowardZero) {
    struct Case {
        int x, y, vertical, end_x, end_y;
    };
    // Pivots of the keys of both decoders.
    const Case cases[] = {{21, 162, 0, 54, 142}, {101, 280, 1, 81, 246},  {495, 429, 0, 528, 409},
                          {118, 44, 0, 151, 24}, {738, 258, 1, 718, 224}, {463, 438, 0, 496, 418}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        kluch key(c.x, c.y, c.vertical, 0);
        int ex = 0;
        int ey = 0;
        decoder::open_blade_end(key, ex, ey);
        EXPECT_EQ(ex, c.end_x);
        EXPECT_EQ(ey, c.end_y);
    }
}

TEST(DecoderDrawJumper, SolidLineOfFortyPixelsOverTheGap) {
    Canvas dut = blank();
    decoder::draw_jumper(236, 163, 1, dut, clBlue);
    decoder::draw_jumper(178, 101, 0, dut, clBlue);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(dut.pixel(236 + i, 163), clBlue) << i;
        EXPECT_EQ(dut.pixel(178, 101 + i), clBlue) << i;
    }
    EXPECT_EQ(dut.pixel(276, 163), clAqua);
    EXPECT_EQ(dut.pixel(178, 141), clAqua);
    EXPECT_EQ(count_colour(dut, clBlue), 80) << "one pixel wide";

    decoder::draw_jumper(236, 163, 1, dut, clAqua);
    decoder::draw_jumper(178, 101, 0, dut, clAqua);
    EXPECT_EQ(count_colour(dut, clBlue), 0) << "drawing again in clAqua takes a jumper out";
}

TEST(DecoderDrawJumperMark, FourDashesOverTheGap) {
    // The dashes cover the offsets 0..8, 11..19, 22..30 and 33..40, each line's end point
    // excluded.
    const bool on[40] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0,
                         0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    Canvas dut = blank();
    decoder::draw_jumper_mark(120, 162, 1, dut, clRed);
    decoder::draw_jumper_mark(528, 100, 0, dut, clRed);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dut.pixel(120 + i, 162), on[i] ? clRed : clAqua);
        EXPECT_EQ(dut.pixel(528, 100 + i), on[i] ? clRed : clAqua);
    }
    EXPECT_EQ(dut.pixel(160, 162), clAqua);
    EXPECT_EQ(dut.pixel(528, 140), clAqua);
    EXPECT_EQ(dut.brush_colour(), clAqua);
}

TEST(DecoderDrawSwitch, LineFromTheSelectedTerminalToTheCommonPoint) {
    decoder::decoder1 scheme;
    decoder::syndrome_switch sw = scheme.switches[3];  // row 4: three terminals
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        Canvas dut = blank();
        sw.position = position;
        decoder::draw_switch(dut, sw);
        EXPECT_EQ(dut.pixel(sw.terminal_x, sw.terminal_y[position]), clRed);
        EXPECT_EQ(dut.pixel(sw.common_x, sw.common_y), clAqua) << "end point not drawn";
        for (int t = 0; t < 3; ++t) {
            if (t != position) {
                EXPECT_EQ(dut.pixel(sw.terminal_x, sw.terminal_y[t]), clAqua) << t;
            }
        }
    }
}

TEST(DecoderEraseSwitches, PaintsEveryPositionOfTheSelectedDecoderAway) {
    decoder::ProgramState state;
    Canvas image1 = blank();
    Canvas image2 = blank();
    for (int n = 1; n <= 2; ++n) {
        Canvas& image = n == 1 ? image1 : image2;
        for (auto sw : state.scheme(n)->switches) {
            for (int p = 0; p < (sw.has_third_terminal() ? 3 : 2); ++p) {
                sw.position = p;
                decoder::draw_switch(image, sw);
            }
        }
    }
    const int red_before = count_colour(image2, clRed);
    ASSERT_GT(count_colour(image1, clRed), 0);

    state.selected_decoder = 0;
    decoder::erase_switches(state, image1, image2);
    EXPECT_GT(count_colour(image1, clRed), 0) << "no decoder selected: nothing erased";

    state.selected_decoder = 1;
    decoder::erase_switches(state, image1, image2);
    EXPECT_EQ(count_colour(image1, clRed), 0);
    EXPECT_EQ(count_colour(image2, clRed), red_before) << "only the selected picture";

    state.selected_decoder = 2;
    decoder::erase_switches(state, image1, image2);
    EXPECT_EQ(count_colour(image2, clRed), 0);
}

// Timer switching as the window sees it.
struct TimerProbe {
    std::vector<bool> calls;
    std::function<void(bool)> callback() {
        return [this](bool enabled) { calls.push_back(enabled); };
    }
};

TEST(DecoderErrorLamp, UnlitLampIsWhiteWithItsCrossAndStopsTheTimer) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        decoder::ProgramState state;
        state.selected_decoder = n;
        Canvas dut = blank();
        TimerProbe timer;
        decoder::draw_error_lamp(dut, state, timer.callback());
        const auto& g = decoder::lamp_geometry(n);
        EXPECT_EQ(dut.pixel(g.top_point[0], g.top_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.bottom_point[0], g.bottom_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.left_point[0], g.left_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.right_point[0], g.right_point[1]), clWhite);
        EXPECT_EQ(dut.pixel(g.diagonal1[0], g.diagonal1[1]), clBlack);
        EXPECT_EQ(dut.pixel(g.diagonal2[0], g.diagonal2[1]), clBlack);
        EXPECT_EQ(dut.pixel((g.left + g.right) / 2, g.top), clBlack) << "circle outline";
        EXPECT_EQ(timer.calls, std::vector<bool>{false});
        EXPECT_EQ(state.lamp_phase, 0);
        // Nothing outside the lamp's box.
        for (int y = 0; y < dut.height(); ++y)
            for (int x = 0; x < dut.width(); ++x)
                if (x < g.left || x >= g.right || y < g.top || y >= g.bottom) {
                    ASSERT_EQ(dut.pixel(x, y), clAqua) << x << "," << y;
                }
    }
}

TEST(DecoderErrorLamp, DetectedErrorBlinksWhiteThenYellowAndRed) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        decoder::ProgramState state;
        state.selected_decoder = n;
        state.error_detected = 1;
        Canvas dut = blank();
        TimerProbe timer;
        const auto& g = decoder::lamp_geometry(n);
        auto part = [&](const int(&p)[2]) { return dut.pixel(p[0], p[1]); };

        decoder::draw_error_lamp(dut, state, timer.callback());
        EXPECT_EQ(state.lamp_phase, 1);
        EXPECT_EQ(part(g.top_point), clWhite);
        EXPECT_EQ(part(g.bottom_point), clWhite);
        EXPECT_EQ(part(g.left_point), clWhite);
        EXPECT_EQ(part(g.right_point), clWhite);

        decoder::draw_error_lamp(dut, state, timer.callback());
        EXPECT_EQ(state.lamp_phase, 0);
        EXPECT_EQ(part(g.top_point), clYellow);
        EXPECT_EQ(part(g.bottom_point), clYellow);
        EXPECT_EQ(part(g.left_point), clRed);
        EXPECT_EQ(part(g.right_point), clRed);
        EXPECT_EQ(timer.calls, (std::vector<bool>{true, true}));

        // The error is cleared: the next drawing shows the lamp dark and stops the timer.
        state.error_detected = 0;
        decoder::draw_error_lamp(dut, state, timer.callback());
        EXPECT_EQ(part(g.top_point), clWhite);
        EXPECT_EQ(part(g.left_point), clWhite);
        EXPECT_EQ(timer.calls.back(), false);
        EXPECT_EQ(state.lamp_phase, 0);
    }
}

TEST(DecoderErrorLamp, NoDecoderSelectedDrawsNothing) {
    decoder::ProgramState state;
    state.error_detected = 1;
    Canvas dut = blank();
    TimerProbe timer;
    decoder::draw_error_lamp(dut, state, timer.callback());
    EXPECT_EQ(count_colour(dut, clAqua), dut.width() * dut.height());
    EXPECT_TRUE(timer.calls.empty());
    EXPECT_EQ(state.lamp_phase, 0);
}

}  // namespace
