// SPDX-License-Identifier: MIT
#include "decoder/artwork/primitives.h"

namespace decoder {

using platform::Canvas;

namespace {

// Decoder 1: just right of the corner where the output of the "от БУ" gate turns down to
// "Сброс РС". Decoder 2: over the right part of that gate and the start of its output.
constexpr LampGeometry decoder1_lamp = {
    669,        272,        689,        292,       {672, 275, 686, 289}, {672, 289, 686, 274},
    {679, 275}, {679, 288}, {672, 282}, {686, 282}};
constexpr LampGeometry decoder2_lamp = {
    611,        288,        631,        308,       {614, 291, 628, 305}, {614, 305, 628, 290},
    {621, 291}, {621, 304}, {614, 298}, {628, 298}};

void line(Canvas& canvas, const int (&points)[4]) {
    canvas.move_to(points[0], points[1]);
    canvas.line_to(points[2], points[3]);
}

void fill(Canvas& canvas, const int (&point)[2], platform::Colour colour) {
    canvas.set_brush_colour(colour);
    canvas.flood_fill(point[0], point[1], platform::clBlack);
}

}  // namespace

const LampGeometry& lamp_geometry(int decoder_no) {
    return decoder_no == 2 ? decoder2_lamp : decoder1_lamp;
}

void draw_switch(Canvas& canvas, const syndrome_switch& sw) {
    canvas.set_pen_colour(platform::clRed);
    canvas.set_pen_width(1);
    canvas.move_to(sw.terminal_x, sw.terminal_y[sw.position]);
    canvas.line_to(sw.common_x, sw.common_y);
}

void erase_switches(Canvas& canvas, const schems& scheme) {
    canvas.set_pen_colour(platform::clAqua);
    for (const syndrome_switch& sw : scheme.switches) {
        for (int t = 0; t < 3; ++t) {
            if (sw.terminal_y[t] == -1)
                continue;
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
