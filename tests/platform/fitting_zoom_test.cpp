// SPDX-License-Identifier: MIT
// The largest step of the zoom at which a window fits a screen's available area: the
// window grows with the zoom, the frame of the window system does not, and both must fit
// in width and in height.

#include <gtest/gtest.h>

#include "common/platform/zoom.h"

namespace {

TEST(FittingZoom, TheLargestStepAtWhichWindowAndFrameFit) {
    // window at 100 %   frame    room         step
    const struct {
        QSize window;
        QSize frame;
        QSize room;
        int step;
    } rows[] = {
        {{800, 581}, {0, 0}, {800, 581}, 100},   // exactly the room
        {{800, 581}, {0, 0}, {640, 480}, 100},   // too small even for 100 %: 100
        {{800, 581}, {0, 0}, {1000, 727}, 125},  // 125 % rounds 726.25 up
        {{800, 581}, {0, 0}, {1000, 726}, 100},
        {{800, 581}, {8, 40}, {1024, 768}, 125},   // 1008 x 767
        {{800, 581}, {8, 40}, {1024, 740}, 100},   // a projector under a panel
        {{800, 581}, {8, 40}, {1280, 900}, 125},   // 1208 x 912 at 150 % is too tall
        {{800, 581}, {8, 40}, {1280, 1024}, 150},  // 1408 at 175 % too wide
        {{800, 581}, {8, 40}, {1920, 1080}, 175},
        {{800, 581}, {8, 40}, {1920, 1200}, 175},  // 1202 at 200 % two rows too tall
        {{800, 581}, {8, 40}, {1920, 1202}, 200},
        {{800, 581}, {8, 40}, {2560, 1440}, 200},  // 250 %: 1493 too tall
        {{800, 581}, {8, 40}, {3840, 2160}, 300},
        {{800, 581}, {8, 40}, {1920, 2160}, 200},  // width decides: 250 % is 2008 wide
        {{0, 0}, {0, 0}, {0, 0}, 300},             // nothing to fit
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.window.width() << "x" << row.window.height() << " + "
                                        << row.frame.width() << "x" << row.frame.height() << " in "
                                        << row.room.width() << "x" << row.room.height());
        EXPECT_EQ(platform::largest_fitting_step(row.window, row.frame, row.room), row.step);
    }
}

}  // namespace
