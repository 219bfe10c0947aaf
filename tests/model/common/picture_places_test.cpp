// SPDX-License-Identifier: MIT
// Places on a picture: the point that presses a gap, the box of the focus mark around it,
// and the reading order the keyboard walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/picture_places.h"

namespace {

TEST(GapPlaces, MiddleAndBoxFollowTheGapsDirection) {
    struct Case {
        jumper gap;
        PicturePoint middle;
        PictureBox box;
    };
    //     gap x, y, placed, horizontal   middle      box left, top, right, bottom
    const Case cases[] = {
        {{119, 203, 0, 1}, {139, 203}, {114, 194, 164, 213}},
        {{40, 107, 1, 0}, {40, 127}, {31, 102, 50, 152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gap at " + std::to_string(c.gap.x) + ", " + std::to_string(c.gap.y));
        const PicturePoint m = gap_middle(c.gap);
        EXPECT_EQ(m.x, c.middle.x);
        EXPECT_EQ(m.y, c.middle.y);
        const PictureBox b = gap_box(c.gap);
        EXPECT_EQ(b.left, c.box.left);
        EXPECT_EQ(b.top, c.box.top);
        EXPECT_EQ(b.right, c.box.right);
        EXPECT_EQ(b.bottom, c.box.bottom);
        // The box holds the whole gap and its middle.
        EXPECT_LT(b.left, c.gap.x);
        EXPECT_LT(b.top, c.gap.y);
        EXPECT_GT(b.right, c.gap.horizontal == 1 ? c.gap.x + gap_length : c.gap.x);
        EXPECT_GT(b.bottom, c.gap.horizontal == 1 ? c.gap.y : c.gap.y + gap_length);
    }
}

TEST(ReadingOrder, RowsFromTheTopEachFromTheLeft) {
    struct Case {
        const char* name;
        std::vector<PictureBox> boxes;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one row given right to left",
         {{300, 0, 320, 20}, {200, 0, 220, 20}, {100, 0, 120, 20}},
         {2, 1, 0}},
        {"a box a few pixels higher still reads in its row",
         {{300, 100, 320, 140}, {100, 104, 120, 144}, {200, 98, 220, 138}},
         {1, 2, 0}},
        {"a lower row comes after the whole upper row",
         {{10, 200, 50, 220}, {500, 100, 520, 140}, {400, 100, 420, 140}},
         {2, 1, 0}},
        // Decoder 1: the taps g0..g3 drop from the top, the bypass gap lies level with
        // their lower halves between g0 and g1, the gaps of cell 1 lie lower.
        {"taps and the bypass gap between them",
         {{169, 96, 188, 146},
          {336, 96, 355, 146},
          {519, 95, 538, 145},
          {653, 96, 672, 146},
          {231, 113, 281, 132},
          {115, 153, 165, 172},
          {231, 154, 281, 173}},
         {0, 4, 1, 2, 3, 5, 6}},
        {"rows half a row apart are two rows", {{100, 20, 120, 40}, {0, 0, 20, 20}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reading_order(c.boxes), c.order);
    }
}

}  // namespace
