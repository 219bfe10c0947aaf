// SPDX-License-Identifier: MIT
#include "decoder/artwork/primitives.h"

namespace decoder {

using platform::Canvas;

namespace {

// The four numbers are x and y of the start, then x and y of the end; the line takes whatever pen
// is set.
void line(Canvas& canvas, const int (&points)[4]) {
    canvas.move_to(points[0], points[1]);
    canvas.line_to(points[2], points[3]);
}

void fill(Canvas& canvas, const int (&point)[2], platform::Colour colour) {
    canvas.set_brush_colour(colour);
    // The fill spreads from the point until it meets clBlack, so the outline around it must be
    // closed and black.
    canvas.flood_fill(point[0], point[1], platform::clBlack);
}

}  // namespace

void draw_switch(Canvas& canvas, const syndrome_switch& sw) {
    canvas.set_pen_colour(platform::clRed);
    canvas.set_pen_width(1);
    // The position indexes terminal_y directly, so it must name a terminal this switch has, not
    // one marked -1.
    canvas.move_to(sw.terminal_x, sw.terminal_y[sw.position]);
    canvas.line_to(sw.common_x, sw.common_y);
}

void erase_switches(Canvas& canvas, const schems& scheme) {
    canvas.set_pen_colour(platform::clAqua);
    for (const syndrome_switch& sw : scheme.switches) {
        for (int t = 0; t < 3; ++t) {
            if (sw.terminal_y[t] == -1)
                continue;
            // Same end points and direction as in draw_switch(), so the aqua line retraces the red
            // one.
            canvas.move_to(sw.terminal_x, sw.terminal_y[t]);
            canvas.line_to(sw.common_x, sw.common_y);
        }
    }
}

void draw_lamp(Canvas& canvas, const LampView& lamp) {
    const LampGeometry& g = lamp_geometry(lamp.decoder_no);
    canvas.set_pen_colour(platform::clBlack);
    canvas.set_pen_width(1);
    canvas.ellipse(g.left, g.top, g.right, g.bottom);
    // The diagonals are not there yet, so this whitens the whole inside of the circle.
    fill(canvas, g.top_point, platform::clWhite);
    // The black diagonals split the circle into four quarters, which keeps each coloured fill
    // below inside its own quarter.
    line(canvas, g.diagonal1);
    line(canvas, g.diagonal2);
    if (lamp.look == LampLook::lit) {
        fill(canvas, g.top_point, platform::clYellow);
        fill(canvas, g.bottom_point, platform::clYellow);
        fill(canvas, g.left_point, platform::clRed);
        fill(canvas, g.right_point, platform::clRed);
    }
}

}  // namespace decoder
