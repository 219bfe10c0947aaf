#pragma once
// The drawing operations that put the changing parts of a circuit on its picture: a key
// in its open or closed position, a placed jumper, and the dashed hover mark of a jumper
// spot. They draw straight into the picture's canvas; erasing is drawing in clAqua.

#include "common/model/types.h"
#include "common/platform/canvas/canvas.h"

namespace encoder {

// Angle of an open key's blade: horizontal keys tilt up to the right, vertical keys up to
// the left.
constexpr double open_angle_horizontal = 0.52;
constexpr double open_angle_vertical = 2.09;
constexpr int blade_length = 37;
constexpr int key_pen_width = 3;
// Length of a jumper spot's gap, of a jumper and of its hover mark.
constexpr int jumper_length = 39;

// Blade end points of a key with pivot (x, y).
struct Point {
    int x;
    int y;
};
Point key_open_end(const kluch& key);
Point key_closed_end(const kluch& key);

// Draws the key in the position of its `closed` field, first erasing the blade of the
// other position in clAqua. Leaves the pen at width 3, colour clRed.
void draw_key(const kluch& key, platform::Canvas& canvas);

// Three solid parallel lines over the spot at (x, y), 39 pixels long; in clAqua it erases
// a jumper or a mark.
void draw_jumper(int x, int y, int horizontal, platform::Colour colour, platform::Canvas& canvas);

// Three dashed parallel lines over the spot at (x, y) (brush clAqua, pen solid, width 1).
void draw_jumper_mark(int x, int y, int horizontal, platform::Colour colour,
                      platform::Canvas& canvas);

// One dashed line from (x, y) to (end_x, end_y): dashes at offsets 0..8, 11..19, 22..30
// and 33..end along x (horizontal 1) or y (horizontal 0), end points excluded, each its own
// move-to and line-to. Uses the pen as the caller left it.
void draw_dashed_segment(int x, int y, int end_x, int end_y, int horizontal,
                         platform::Canvas& canvas);

}  // namespace encoder
