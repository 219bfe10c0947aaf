// SPDX-License-Identifier: MIT
#include "common/artwork/primitives.h"

#include <cmath>
#include <cstdlib>

namespace artwork {

using platform::Canvas;
using platform::Colour;

namespace {

// Offsets across the wire of `lines` parallel lines: 0, then -1 and +1 for three lines.
template <typename Line>
void for_each_line(int lines, Line line) {
    line(0);
    // Halving drops the remainder, so the count is meant to be odd: 5 gives 0, -1, +1, -2, +2.
    for (int o = 1; o <= lines / 2; ++o) {
        line(-o);
        line(o);
    }
}

}  // namespace

Point key_open_end(const kluch& key, const KeyShape& shape) {
    // Both angles are used as measured from the positive x axis, so pi/2 points straight up; the
    // sine is subtracted below because y grows downwards.
    const double a = key.vertical == 1 ? shape.open_angle_vertical : shape.open_angle_horizontal;
    // Truncation toward zero, as the blade's end has always been computed.
    const int ox = static_cast<int>(key.x + std::cos(a) * shape.blade_length);
    // The whole sum is cut, not just the offset: y = 50, length 20 and angle 0.5 give 50 - 9.59 =
    // 40.41, hence 40.
    const int oy = static_cast<int>(key.y - std::sin(a) * shape.blade_length);
    return {ox, oy};
}

Point key_closed_end(const kluch& key, const KeyShape& shape) {
    if (key.vertical == 1)
        return {key.x, key.y - shape.blade_length};
    return {key.x + shape.blade_length, key.y};
}

void draw_key(Canvas& canvas, const kluch& key, const KeyShape& shape) {
    const Point open_end = key_open_end(key, shape);
    const Point closed_end = key_closed_end(key, shape);
    const Point erased = key.closed == 1 ? open_end : closed_end;
    const Point drawn = key.closed == 1 ? closed_end : open_end;
    canvas.set_pen_width(shape.pen_width);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_colour(platform::clAqua);
    // The old blade goes first: both blades start at the pivot, so erasing second would cut into
    // the red one there.
    canvas.move_to(key.x, key.y);
    canvas.line_to(erased.x, erased.y);
    canvas.set_pen_colour(platform::clRed);
    canvas.move_to(key.x, key.y);
    canvas.line_to(drawn.x, drawn.y);
}

void draw_jumper(Canvas& canvas, const jumper& spot, const JumperShape& shape, Colour colour) {
    canvas.set_pen_colour(colour);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_width(1);
    for_each_line(shape.jumper_lines, [&](int o) {
        // With lines = 1, jumper_lines = 3 and jumper_inset = 2, the middle line runs the full
        // length and those at -1 and +1 lose 2 pixels at each end.
        const int inset = std::abs(o) > shape.lines / 2 ? shape.jumper_inset : 0;
        if (spot.horizontal == 1) {
            canvas.move_to(spot.x + inset, spot.y + o);
            canvas.line_to(spot.x + shape.length - inset, spot.y + o);
        } else {
            canvas.move_to(spot.x + o, spot.y + inset);
            canvas.line_to(spot.x + o, spot.y + shape.length - inset);
        }
    });
}

void draw_jumper_mark(Canvas& canvas, const jumper& spot, const JumperShape& shape, Colour colour) {
    canvas.set_pen_colour(colour);
    canvas.set_brush_colour(platform::clAqua);
    // The pen stays solid because the dashes are separate short lines; the pixels between them are
    // left untouched.
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_width(1);
    for_each_line(shape.lines, [&](int o) {
        if (spot.horizontal == 1) {
            draw_dashed_segment(canvas, {spot.x, spot.y + o}, {spot.x + shape.length, spot.y + o});
        } else {
            draw_dashed_segment(canvas, {spot.x + o, spot.y}, {spot.x + o, spot.y + shape.length});
        }
    });
}

void draw_dashed_segment(Canvas& canvas, Point from, Point to) {
    // Three 8-pixel dashes with 3-pixel gaps, then the last piece up to the end point.
    constexpr int dash = 8;
    constexpr int period = 11;
    // Offsets follow the longer axis only and keep the other coordinate of `from`, so callers pass
    // level or upright segments.
    const bool along_x = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    auto at = [&](int offset) {
        return along_x ? Point{from.x + offset, from.y} : Point{from.x, from.y + offset};
    };
    for (int start = 0; start < 3 * period; start += period) {
        const Point a = at(start);
        const Point b = at(start + dash);
        canvas.move_to(a.x, a.y);
        canvas.line_to(b.x, b.y);
    }
    // The dashes ignore the segment's length, so it has to reach beyond 33 pixels towards larger
    // coordinates; a length of 40 leaves offsets 33 to 39 for this piece.
    const Point last = at(3 * period);
    canvas.move_to(last.x, last.y);
    canvas.line_to(to.x, to.y);
}

}  // namespace artwork
