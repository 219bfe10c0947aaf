// SPDX-License-Identifier: MIT
// The sketch's register frames in both styles the trainers use: where the dashes fall
// along each side, and whether a frame passes over or behind a wire it crosses.
#include "common/artwork/sketch.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/shapes.h"

namespace {

using artwork::FrameStyle;
using platform::Canvas;

// Purple pixels of one side as a string: '#' painted, '.' not.
std::string side(const Canvas& c, int x, int y, int step_x, int step_y, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += c.pixel(x + step_x * i, y + step_y * i) == artwork::frame_colour ? '#' : '.';
    return s;
}

artwork::SketchStyle style_with(FrameStyle frame) {
    return {decoder::key_shape, decoder::jumper_shape, platform::clGreen, 2, 9, 5, 5, 1, frame};
}

TEST(SketchFrame, DashesFollowTheStyleAlongEverySide) {
    struct Case {
        const char* name;
        FrameStyle frame;
        // Top left to right, right top to bottom, bottom left to right, left top to bottom.
        std::string top, right, bottom, left;
    };
    const Case cases[] = {
        // Clockwise from each corner, the next corner left to the next side: the bottom
        // side starts at the right, the left side at the bottom.
        {"clockwise 6-3",
         {6, 3, true, false},
         "######...#######",
         "######...#####",
         "#######...######",
         "#####...######"},
        // Top and bottom from the left, both sides from the top, every corner included (the
        // bottom corners come from the bottom side).
        {"from the top left 4-3",
         {4, 3, false, true},
         "####...####...##",
         "####...####..#",
         "####...####...##",
         "####...####..#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas dut(40, 30);
        artwork::Sketch sk(dut, style_with(c.frame));
        sk.frame({5, 5, 21, 19});  // 16 x 14, corners (5, 5) and (20, 18)
        EXPECT_EQ(side(dut, 5, 5, 1, 0, 16), c.top);
        EXPECT_EQ(side(dut, 20, 5, 0, 1, 14), c.right);
        EXPECT_EQ(side(dut, 5, 18, 1, 0, 16), c.bottom);
        EXPECT_EQ(side(dut, 5, 5, 0, 1, 14), c.left);
    }
}

TEST(SketchFrame, PassesBehindTheWiresOnlyWhenTheStyleSaysSo) {
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind" : "over");
        Canvas dut(40, 30);
        artwork::Sketch sk(dut, style_with({4, 3, false, behind}));
        sk.wire({{2, 2}, {2, 25}});  // crosses the frame's top side in its first dash
        sk.frame({0, 10, 30, 20});
        EXPECT_EQ(dut.pixel(2, 10), behind ? platform::clNavy : artwork::frame_colour);
        EXPECT_EQ(dut.pixel(1, 10), artwork::frame_colour);
    }
}

}  // namespace
