// SPDX-License-Identifier: MIT
// The run-time drawing of keys, jumpers and hover marks in the shapes of both trainers,
// pixel by pixel on a blank aqua canvas.
#include "common/artwork/primitives.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/shapes.h"
#include "encoder/artwork/shapes.h"

namespace {

using artwork::Point;
using platform::Canvas;
using platform::clAqua;
using platform::clBlue;
using platform::clNavy;
using platform::clRed;

int count(const Canvas& c, platform::Colour colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
}

std::vector<std::uint32_t> snapshot(const Canvas& c) {
    return {c.bits(), c.bits() + static_cast<std::ptrdiff_t>(c.width()) * c.height()};
}

// The red stroke a single line of the given width paints, drawn alone on a blank canvas.
Canvas stroke(int width, Point from, Point to) {
    Canvas c(800, 543);
    c.set_pen_width(width);
    c.set_pen_colour(clRed);
    c.move_to(from.x, from.y);
    c.line_to(to.x, to.y);
    return c;
}

// A key pivot of one of the trainers and its blade ends: the open end truncated toward zero.
struct KeyCase {
    const char* program;
    const artwork::KeyShape& shape;
    int x, y, vertical;
    Point open, closed;
};
const KeyCase key_cases[] = {
    {"encoder", encoder::key_shape, 658, 203, 0, {690, 184}, {695, 203}},
    {"encoder", encoder::key_shape, 624, 132, 1, {605, 99}, {624, 95}},
    // Pivots of the keys of both decoders.
    {"decoder", decoder::key_shape, 21, 162, 0, {54, 142}, {60, 162}},
    {"decoder", decoder::key_shape, 101, 280, 1, {81, 246}, {101, 241}},
    {"decoder", decoder::key_shape, 495, 429, 0, {528, 409}, {534, 429}},
    {"decoder", decoder::key_shape, 118, 44, 0, {151, 24}, {157, 44}},
    {"decoder", decoder::key_shape, 738, 258, 1, {718, 224}, {738, 219}},
    {"decoder", decoder::key_shape, 463, 438, 0, {496, 418}, {502, 438}},
};

testing::Message key_trace(const KeyCase& k) {
    return testing::Message() << k.program << " key at (" << k.x << "," << k.y << ")";
}

TEST(DrawKey, BladeEndPointsFollowTheTruncatedAngles) {
    for (const KeyCase& k : key_cases) {
        SCOPED_TRACE(key_trace(k));
        const kluch dut(k.x, k.y, k.vertical, 0);
        EXPECT_EQ(artwork::key_open_end(dut, k.shape).x, k.open.x);
        EXPECT_EQ(artwork::key_open_end(dut, k.shape).y, k.open.y);
        EXPECT_EQ(artwork::key_closed_end(dut, k.shape).x, k.closed.x);
        EXPECT_EQ(artwork::key_closed_end(dut, k.shape).y, k.closed.y);
    }
}

TEST(DrawKey, DrawsTheBladeOfItsStateAndErasesTheOther) {
    for (const KeyCase& k : key_cases) {
        SCOPED_TRACE(key_trace(k));
        const int width = k.shape.pen_width;
        const Canvas open_alone = stroke(width, {k.x, k.y}, k.open);
        const Canvas closed_alone = stroke(width, {k.x, k.y}, k.closed);

        Canvas dut(800, 543);
        dut.set_pen_style(platform::PenStyle::dash);  // the key sets its own pen
        kluch key(k.x, k.y, k.vertical, 1);
        artwork::draw_key(dut, key, k.shape);
        EXPECT_EQ(snapshot(dut), snapshot(closed_alone));
        EXPECT_EQ(dut.pixel(k.closed.x, k.closed.y), clAqua);  // end point excluded
        EXPECT_EQ(dut.pen_width(), width);
        EXPECT_EQ(dut.pen_colour(), clRed);

        key.open();
        artwork::draw_key(dut, key, k.shape);
        EXPECT_EQ(snapshot(dut), snapshot(open_alone));  // the closed blade is gone
        // The open blade runs from the pivot towards its end point, which stays unpainted.
        EXPECT_EQ(dut.pixel(k.x, k.y), clRed);
        EXPECT_EQ(dut.pixel(k.open.x, k.open.y), clAqua);

        key.close();
        artwork::draw_key(dut, key, k.shape);
        EXPECT_EQ(snapshot(dut), snapshot(closed_alone));
    }
}

// Two decoder keys checked against fixed pixels rather than against canvas strokes.
TEST(DrawKey, DecoderClosedKeyOnHorizontalWireErasesItsOpenBlade) {
    Canvas dut(800, 542);
    kluch key(21, 162, 0, 0);
    artwork::draw_key(dut, key, decoder::key_shape);  // open first, so closing has work
    ASSERT_EQ(dut.pixel(37, 152), clRed) << "open blade of a horizontal key rises at 0.52 rad";
    key.close();
    artwork::draw_key(dut, key, decoder::key_shape);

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

TEST(DrawKey, DecoderOpenKeyOnVerticalWireErasesItsClosedBlade) {
    Canvas dut(800, 542);
    kluch key(101, 280, 1, 1);
    artwork::draw_key(dut, key, decoder::key_shape);
    ASSERT_EQ(dut.pixel(101, 250), clRed);
    key.open();
    artwork::draw_key(dut, key, decoder::key_shape);

    EXPECT_EQ(dut.pixel(101, 279), clRed) << "the blade starts at the pivot";
    EXPECT_EQ(dut.pixel(82, 247), clRed) << "and runs up to the left, to (81, 246)";
    for (int y = 242; y < 270; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(dut.pixel(101, y), clAqua);
        EXPECT_EQ(dut.pixel(102, y), clAqua);
    }
}

// A jumper spot of one of the trainers, with the length and the lines its jumper (or its
// hover mark) has there.
struct JumperCase {
    const char* program;
    const artwork::JumperShape& shape;
    jumper spot;
    int length;
    std::vector<int> lines;  // offsets across the wire
    int outer_inset = 0;     // pixels the lines beside the wire leave free at both ends
};

jumper spot_at(int x, int y, int horizontal) {
    jumper j;
    j.x = x;
    j.y = y;
    j.horizontal = horizontal;
    return j;
}

// A placed jumper is three lines wide in both trainers; the decoder's outer lines leave
// the first and last pixel of its gap free.
const JumperCase jumper_cases[] = {
    {"encoder", encoder::jumper_shape, spot_at(119, 203, 1), 39, {-1, 0, 1}, 0},
    {"encoder", encoder::jumper_shape, spot_at(40, 107, 0), 39, {-1, 0, 1}, 0},
    {"decoder", decoder::jumper_shape, spot_at(236, 163, 1), 40, {-1, 0, 1}, 1},
    {"decoder", decoder::jumper_shape, spot_at(178, 101, 0), 40, {-1, 0, 1}, 1},
};

testing::Message jumper_trace(const JumperCase& c) {
    return testing::Message() << c.program << (c.spot.horizontal == 1 ? " horizontal" : " vertical")
                              << " spot at (" << c.spot.x << "," << c.spot.y << ")";
}

// The pixel at `along` pixels from the spot's start, `across` pixels beside its wire.
Point on_spot(const jumper& j, int along, int across) {
    return j.horizontal == 1 ? Point{j.x + along, j.y + across} : Point{j.x + across, j.y + along};
}

TEST(DrawJumper, SolidLinesOverTheGapErasedInAqua) {
    for (const JumperCase& c : jumper_cases) {
        SCOPED_TRACE(jumper_trace(c));
        Canvas dut(800, 543);
        dut.set_pen_style(platform::PenStyle::dash);  // the jumper sets its own pen
        artwork::draw_jumper(dut, c.spot, c.shape, clBlue);
        int painted = 0;
        for (int across : c.lines) {
            const int inset = across == 0 ? 0 : c.outer_inset;
            painted += c.length - 2 * inset;
            for (int d = 0; d < c.length; ++d) {
                const Point p = on_spot(c.spot, d, across);
                const bool on_line = d >= inset && d < c.length - inset;
                EXPECT_EQ(dut.pixel(p.x, p.y), on_line ? clBlue : clAqua) << d << " " << across;
            }
        }
        EXPECT_EQ(count(dut, clBlue), painted) << "lines one pixel wide";
        const Point end = on_spot(c.spot, c.length, 0);
        EXPECT_EQ(dut.pixel(end.x, end.y), clAqua);
        artwork::draw_jumper(dut, c.spot, c.shape, clAqua);
        EXPECT_EQ(count(dut, clAqua), 800 * 543) << "drawing again in clAqua takes it out";
    }
}

// The lengths of the alternating painted/unpainted runs along `length` pixels of one line.
std::vector<int> runs_along(const Canvas& c, Point start, int horizontal, int length,
                            platform::Colour on) {
    std::vector<int> runs;
    int run = 0;
    bool painted = true;
    for (int d = 0; d < length; ++d) {
        const bool p =
            (horizontal == 1 ? c.pixel(start.x + d, start.y) : c.pixel(start.x, start.y + d)) == on;
        if (p != painted) {
            runs.push_back(run);
            run = 0;
            painted = p;
        }
        ++run;
    }
    runs.push_back(run);
    return runs;
}

TEST(DrawJumperMark, FourDashesPerLineOverTheGap) {
    // The dashes cover the offsets 0..8, 11..19, 22..30 and 33 up to the gap's end, each
    // line's end point excluded.
    const std::vector<int> encoder_runs{8, 3, 8, 3, 8, 3, 6};
    const std::vector<int> decoder_runs{8, 3, 8, 3, 8, 3, 7};
    struct MarkCase {
        JumperCase jumper;
        std::vector<int> runs;
    };
    const MarkCase cases[] = {
        {{"encoder", encoder::jumper_shape, spot_at(189, 333, 1), 39, {-1, 0, 1}}, encoder_runs},
        {{"encoder", encoder::jumper_shape, spot_at(170, 272, 0), 39, {-1, 0, 1}}, encoder_runs},
        {{"decoder", decoder::jumper_shape, spot_at(120, 162, 1), 40, {0}}, decoder_runs},
        {{"decoder", decoder::jumper_shape, spot_at(528, 100, 0), 40, {0}}, decoder_runs},
    };
    for (const MarkCase& m : cases) {
        const JumperCase& c = m.jumper;
        SCOPED_TRACE(jumper_trace(c));
        Canvas dut(800, 543);
        artwork::draw_jumper_mark(dut, c.spot, c.shape, clRed);
        EXPECT_EQ(count(dut, clRed), static_cast<int>(c.lines.size()) * (c.length - 9));
        EXPECT_EQ(dut.brush_colour(), clAqua);
        for (int across : c.lines) {
            EXPECT_EQ(
                runs_along(dut, on_spot(c.spot, 0, across), c.spot.horizontal, c.length, clRed),
                m.runs)
                << across;
        }
        const Point end = on_spot(c.spot, c.length, 0);
        EXPECT_EQ(dut.pixel(end.x, end.y), clAqua);
        // A jumper drawn in aqua removes the mark completely.
        artwork::draw_jumper(dut, c.spot, c.shape, clAqua);
        EXPECT_EQ(count(dut, clAqua), 800 * 543);
    }
}

TEST(DrawDashedSegment, UsesThePenAsLeftAndStopsBeforeTheEnd) {
    struct Case {
        Point from, to;
        int horizontal;
    };
    for (const Case& c : {Case{{10, 5}, {49, 5}, 1}, Case{{5, 10}, {5, 49}, 0}}) {
        SCOPED_TRACE(c.horizontal == 1 ? "along x" : "along y");
        Canvas dut(100, 100);
        dut.set_pen_colour(clNavy);
        artwork::draw_dashed_segment(dut, c.from, c.to);
        EXPECT_EQ(runs_along(dut, c.from, c.horizontal, 39, clNavy),
                  (std::vector<int>{8, 3, 8, 3, 8, 3, 6}));
        EXPECT_EQ(dut.pixel(c.to.x, c.to.y), clAqua);
        EXPECT_EQ(dut.pen_x(), c.to.x);
        EXPECT_EQ(dut.pen_y(), c.to.y);
        EXPECT_EQ(count(dut, clNavy), 30);
    }
}

}  // namespace
