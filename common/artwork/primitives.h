// SPDX-License-Identifier: MIT
#pragma once
// The run-time drawing of both trainers: a key in its open or closed position, a placed
// jumper, and the dashed hover mark of a jumper spot. They draw straight into a picture's
// canvas, where the drawing stays until painted over; erasing is drawing in clAqua, the
// background of the circuit pictures.
//
// Every routine takes the canvas first, then the circuit element, then the program's shape
// of that element (each trainer keeps its own in <program>/artwork/shapes.h), then the
// colour where the caller chooses one.

#include "common/model/types.h"
#include "common/platform/canvas/canvas.h"

namespace artwork {

struct Point {
    int x;
    int y;
};

// How a program draws its keys.
struct KeyShape {
    int blade_length;
    // An open blade of a horizontal key rises at this angle above its wire; a vertical
    // key's blade turns this far counter-clockwise from the upward wire (radians).
    double open_angle_horizontal;
    double open_angle_vertical;
    int pen_width;
    // The two red contact rings the blade moves between: ring diameter and outline width.
    int contact_size;
    int contact_pen_width;
};

// How a program draws its jumper spots.
struct JumperShape {
    // Length of the gap, of the jumper that bridges it and of its hover mark.
    int length;
    // Parallel lines of the gap and of the hover mark over an open gap, centred on the
    // wire (1 or 3).
    int lines;
    // The teal end marks just outside both ends of the gap: depth along the wire and half
    // width across it.
    int mark_depth;
    int mark_half_width;
    // Parallel lines of a placed jumper (at least `lines`), so that it stands out against
    // the wire. Those beyond the gap's own `lines` stop `jumper_inset` pixels short of both
    // ends of the gap, clear of anything the picture draws across the ends.
    int jumper_lines;
    int jumper_inset;
};

// Blade end points of a key, from its pivot (x, y). The open end is truncated toward zero.
Point key_open_end(const kluch& key, const KeyShape& shape);
Point key_closed_end(const kluch& key, const KeyShape& shape);

// Draws the key in the position of its `closed` field, first painting the blade of the
// other position away in clAqua, so the key never shows both blades. Leaves the pen solid,
// clRed, at the shape's pen width.
void draw_key(platform::Canvas& canvas, const kluch& key, const KeyShape& shape);

// The shape's jumper_lines solid lines over the gap of the spot, `length` pixels from the
// spot's (x, y) (less the inset for the outer ones): clBlue a placed jumper, clRed the hover
// mark of a placed one, clAqua takes a jumper or a mark out.
void draw_jumper(platform::Canvas& canvas, const jumper& spot, const JumperShape& shape,
                 platform::Colour colour);

// The dashed hover mark over an open gap: the jumper's lines, each a dashed segment. Leaves
// the brush clAqua.
void draw_jumper_mark(platform::Canvas& canvas, const jumper& spot, const JumperShape& shape,
                      platform::Colour colour);

// One dashed line from `from` to `to` along x (or along y when the segment is taller than
// wide): dashes over the offsets 0..8, 11..19, 22..30 and from 33 up to `to`, each line's
// end point excluded, each its own move-to and line-to. Uses the pen as the caller left it.
void draw_dashed_segment(platform::Canvas& canvas, Point from, Point to);

}  // namespace artwork
