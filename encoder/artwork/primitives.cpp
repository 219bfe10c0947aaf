/*
 * Draws keys, jumpers and dashed hover marks straight into a canvas. The key routine takes both
 * blade ends from the two end-point helpers, while the hover mark builds its band from dashed
 * segments. No state is kept between calls except the pen and brush settings left on the canvas.
 */
#include "encoder/artwork/primitives.h"

#include <cmath>

namespace encoder {

Point key_open_end(const kluch& key) {
    // Screen y grows downward, so the sine is subtracted to tilt the blade up. A horizontal key at
    // (100, 200) ends at (132, 181); a vertical one ends at (81, 167), its cosine being negative.
    const double a = key.vertical == 1 ? open_angle_vertical : open_angle_horizontal;
    // Truncation toward zero, as the integer conversion of the original drawing does.
    const int oy = static_cast<int>(key.y - std::sin(a) * blade_length);
    const int ox = static_cast<int>(key.x + std::cos(a) * blade_length);
    return {ox, oy};
}

Point key_closed_end(const kluch& key) {
    if (key.vertical == 1)
        return {key.x, key.y - blade_length};
    return {key.x + blade_length, key.y};
}

void draw_key(const kluch& key, platform::Canvas& canvas) {
    // Both strokes share this width, so the aqua one covers a blade drawn earlier. The pen style
    // is left as the caller set it.
    canvas.set_pen_width(key_pen_width);
    canvas.set_pen_colour(platform::clAqua);
    const Point open_end = key_open_end(key);
    const Point closed_end = key_closed_end(key);
    // The blade of the other position is overdrawn in the background first, so that only
    // the current position stays visible.
    const Point erased = key.closed == 1 ? open_end : closed_end;
    // Any `closed` value other than 1 counts as open.
    const Point drawn = key.closed == 1 ? closed_end : open_end;
    canvas.move_to(key.x, key.y);
    canvas.line_to(erased.x, erased.y);
    canvas.set_pen_colour(platform::clRed);
    canvas.move_to(key.x, key.y);
    canvas.line_to(drawn.x, drawn.y);
}

void draw_jumper(int x, int y, int horizontal, platform::Colour colour, platform::Canvas& canvas) {
    canvas.set_pen_colour(colour);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_width(1);
    if (horizontal == 1) {
        // One-pixel lines at y, y - 1 and y + 1 form a solid band centred on the spot. The hover
        // mark uses the same offsets and length, so this band covers it completely.
        for (int dy : {0, -1, 1}) {
            canvas.move_to(x, y + dy);
            canvas.line_to(x + jumper_length, y + dy);
        }
    } else {
        for (int dx : {0, -1, 1}) {
            canvas.move_to(x + dx, y);
            canvas.line_to(x + dx, y + jumper_length);
        }
    }
}

void draw_jumper_mark(int x, int y, int horizontal, platform::Colour colour,
                      platform::Canvas& canvas) {
    canvas.set_pen_colour(colour);
    canvas.set_brush_colour(platform::clAqua);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_width(1);
    if (horizontal == 1) {
        for (int dy : {0, -1, 1}) {
            draw_dashed_segment(x, y + dy, x + jumper_length, y + dy, 1, canvas);
        }
    } else {
        for (int dx : {0, -1, 1}) {
            draw_dashed_segment(x + dx, y, x + dx, y + jumper_length, 0, canvas);
        }
    }
}

void draw_dashed_segment(int x, int y, int end_x, int end_y, int horizontal,
                         platform::Canvas& canvas) {
    // Three 8-pixel dashes with 3-pixel gaps, then the last piece up to the end point.
    constexpr int dashes[3][2] = {{0, 8}, {11, 19}, {22, 30}};
    // The dashes ignore the end point, so the segment must be longer than 33 pixels; at 39 the
    // last piece covers offsets 33 to 39.
    constexpr int last_start = 33;
    for (const auto& d : dashes) {
        if (horizontal == 1) {
            canvas.move_to(x + d[0], y);
            canvas.line_to(x + d[1], y);
        } else {
            canvas.move_to(x, y + d[0]);
            canvas.line_to(x, y + d[1]);
        }
    }
    if (horizontal == 1) {
        canvas.move_to(x + last_start, y);
    } else {
        canvas.move_to(x, y + last_start);
    }
    canvas.line_to(end_x, end_y);
}

}  // namespace encoder
