// The encoder's drawing primitives, pixel by pixel on a blank aqua canvas.
#include <gtest/gtest.h>

#include <vector>

#include "common/platform/canvas/canvas.h"
#include "encoder/artwork/primitives.h"

namespace {

using platform::Canvas;

// Scans the whole canvas, so a pixel painted anywhere by mistake changes the total, not only one
// near the expected drawing.
int count(const Canvas& c, platform::Colour colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
}

// Copies the pixel words row after row out of the canvas, which lets two whole pictures be
// compared with one EXPECT_EQ.
std::vector<std::uint32_t> snapshot(const Canvas& c) {
    return {c.bits(), c.bits() + static_cast<std::ptrdiff_t>(c.width()) * c.height()};
}

// The red stroke a single line of width 3 paints, drawn alone on a blank canvas.
Canvas stroke(int x0, int y0, int x1, int y1) {
    Canvas c(800, 543);
    c.set_pen_width(3);
    c.set_pen_colour(platform::clRed);
    c.move_to(x0, y0);
    c.line_to(x1, y1);
    return c;
}

// pivot, vertical, open end, closed end
struct KeyCase {
    int x, y, vertical;
    int open_x, open_y, closed_x, closed_y;
};
// The closed blade is 37 pixels long: 658 + 37 = 695 and 132 - 37 = 95. The open ends show that
// the coordinate is truncated and not the offset: 690 lies 32 pixels along the wire from its
// pivot, but 99 lies 33 from 132, because cutting toward zero moves a point left and up.
const KeyCase key_cases[] = {
    {658, 203, 0, 690, 184, 695, 203},
    {624, 132, 1, 605, 99, 624, 95},
};

TEST(EncoderDrawKey, BladeEndPointsFollowTheTruncatedAngles) {
    for (const KeyCase& k : key_cases) {
        SCOPED_TRACE(testing::Message() << "key at (" << k.x << "," << k.y << ")");
        // The key is open, yet both ends are asked of it: each must follow from the pivot and the
        // direction, whatever the state.
        const kluch dut(k.x, k.y, k.vertical, 0);
        EXPECT_EQ(encoder::key_open_end(dut).x, k.open_x);
        EXPECT_EQ(encoder::key_open_end(dut).y, k.open_y);
        EXPECT_EQ(encoder::key_closed_end(dut).x, k.closed_x);
        EXPECT_EQ(encoder::key_closed_end(dut).y, k.closed_y);
    }
}

TEST(EncoderDrawKey, DrawsTheBladeOfItsStateAndErasesTheOther) {
    for (const KeyCase& k : key_cases) {
        SCOPED_TRACE(testing::Message() << "key at (" << k.x << "," << k.y << ")");
        const Canvas open_alone = stroke(k.x, k.y, k.open_x, k.open_y);
        const Canvas closed_alone = stroke(k.x, k.y, k.closed_x, k.closed_y);

        Canvas dut(800, 543);
        kluch key(k.x, k.y, k.vertical, 1);
        encoder::draw_key(key, dut);
        // Both blades start at the pivot, so erasing the open one after drawing the closed one
        // would bite into it there. Comparing the whole canvas with a lone stroke would show such
        // a hole.
        EXPECT_EQ(snapshot(dut), snapshot(closed_alone));
        EXPECT_EQ(dut.pixel(k.closed_x, k.closed_y), platform::clAqua);  // end point excluded
        EXPECT_EQ(dut.pen_width(), 3);
        EXPECT_EQ(dut.pen_colour(), platform::clRed);

        key.open();
        encoder::draw_key(key, dut);
        EXPECT_EQ(snapshot(dut), snapshot(open_alone));  // the closed blade is gone
        // The open blade runs from the pivot towards its end point, which stays unpainted.
        EXPECT_EQ(dut.pixel(k.x, k.y), platform::clRed);
        EXPECT_EQ(dut.pixel(k.open_x, k.open_y), platform::clAqua);

        key.close();
        encoder::draw_key(key, dut);
        EXPECT_EQ(snapshot(dut), snapshot(closed_alone));
    }
}

TEST(EncoderDrawJumper, ThreeSolidLinesOf39PixelsErasedInAqua) {
    struct Case {
        int x, y, horizontal;
    };
    for (const Case& c : {Case{119, 203, 1}, Case{40, 107, 0}}) {
        SCOPED_TRACE(c.horizontal == 1 ? "horizontal" : "vertical");
        Canvas dut(800, 543);
        dut.set_pen_style(platform::PenStyle::dash);  // the jumper sets its own pen
        encoder::draw_jumper(c.x, c.y, c.horizontal, platform::clBlue, dut);
        // 117 blue pixels in total, and the loop below finds 117 blue ones in the three lines, so
        // no blue lies anywhere else.
        EXPECT_EQ(count(dut, platform::clBlue), 3 * 39);
        for (int d = 0; d < 39; ++d) {
            for (int across : {-1, 0, 1}) {
                const int px = c.horizontal == 1 ? c.x + d : c.x + across;
                const int py = c.horizontal == 1 ? c.y + across : c.y + d;
                EXPECT_EQ(dut.pixel(px, py), platform::clBlue) << d << " " << across;
            }
        }
        // One step past the last painted pixel: the horizontal jumper covers x 119 to 157 and 158
        // stays aqua.
        const int end_x = c.horizontal == 1 ? c.x + 39 : c.x;
        const int end_y = c.horizontal == 1 ? c.y : c.y + 39;
        EXPECT_EQ(dut.pixel(end_x, end_y), platform::clAqua);
        encoder::draw_jumper(c.x, c.y, c.horizontal, platform::clAqua, dut);
        EXPECT_EQ(count(dut, platform::clAqua), 800 * 543);
    }
}

// The lengths of the alternating painted/unpainted runs along one line of a mark.
std::vector<int> runs_along(const Canvas& c, int x, int y, int horizontal, platform::Colour on) {
    std::vector<int> runs;
    int run = 0;
    // Starting as painted gives the even entries to painted runs and the odd ones to gaps. A line
    // that begins unpainted therefore yields a leading 0 instead of shifting the pattern.
    bool painted = true;
    for (int d = 0; d < 39; ++d) {
        const bool p = (horizontal == 1 ? c.pixel(x + d, y) : c.pixel(x, y + d)) == on;
        if (p != painted) {
            runs.push_back(run);
            run = 0;
            painted = p;
        }
        ++run;
    }
    // No change of colour closes the last run, so it is added here; the entries always sum to 39.
    runs.push_back(run);
    return runs;
}

TEST(EncoderDrawJumperMark, FourPiecesOf8_8_8_6PerLine) {
    // 8 + 3 + 8 + 3 + 8 + 3 + 6 = 39 pixels, of which 30 are painted, hence 3 * 30 for the three
    // lines.
    const std::vector<int> pattern{8, 3, 8, 3, 8, 3, 6};
    struct Case {
        int x, y, horizontal;
    };
    for (const Case& c : {Case{189, 333, 1}, Case{170, 272, 0}}) {
        SCOPED_TRACE(c.horizontal == 1 ? "horizontal" : "vertical");
        Canvas dut(800, 543);
        encoder::draw_jumper_mark(c.x, c.y, c.horizontal, platform::clRed, dut);
        EXPECT_EQ(count(dut, platform::clRed), 3 * 30);
        EXPECT_EQ(dut.brush_colour(), platform::clAqua);
        for (int across : {-1, 0, 1}) {
            const int x = c.horizontal == 1 ? c.x : c.x + across;
            const int y = c.horizontal == 1 ? c.y + across : c.y;
            EXPECT_EQ(runs_along(dut, x, y, c.horizontal, platform::clRed), pattern) << across;
        }
        // A jumper drawn in aqua removes the mark completely.
        encoder::draw_jumper(c.x, c.y, c.horizontal, platform::clAqua, dut);
        EXPECT_EQ(count(dut, platform::clAqua), 800 * 543);
    }
}

TEST(EncoderDrawDashedSegment, UsesThePenAsLeftAndStopsBeforeTheEnd) {
    Canvas dut(100, 20);
    dut.set_pen_colour(platform::clNavy);
    encoder::draw_dashed_segment(10, 5, 49, 5, 1, dut);
    EXPECT_EQ(runs_along(dut, 10, 5, 1, platform::clNavy), (std::vector<int>{8, 3, 8, 3, 8, 3, 6}));
    EXPECT_EQ(dut.pixel(49, 5), platform::clAqua);
    EXPECT_EQ(dut.pen_x(), 49);
    // A total of 30 also holds the dashes to one pixel in width.
    EXPECT_EQ(count(dut, platform::clNavy), 30);
}

}  // namespace
