#include "decoder/artwork/primitives.h"

#include <cmath>

namespace decoder {

using platform::Canvas;
using platform::Colour;

namespace {

// Open blades stand at 0.52 rad (about 30 degrees) above a horizontal wire and at 2.09 rad
// (about 120 degrees) from a vertical one, counter-clockwise with the screen's y downward.
constexpr double open_angle_horizontal = 0.52;
constexpr double open_angle_vertical = 2.09;

// Decoder 1: just right of the corner where the output of the "от БУ" gate turns down to
// "Сброс РС". Decoder 2: over the right part of that gate and the start of its output.
constexpr LampGeometry decoder1_lamp = {
    669,        272,        689,        292,       {672, 275, 686, 289}, {672, 289, 686, 274},
    {679, 275}, {679, 288}, {672, 282}, {686, 282}};
constexpr LampGeometry decoder2_lamp = {
    611,        288,        631,        308,       {614, 291, 628, 305}, {614, 305, 628, 290},
    {621, 291}, {621, 304}, {614, 298}, {628, 298}};

void closed_blade_end(const kluch& key, int& end_x, int& end_y) {
    if (key.vertical == 1) {
        end_x = key.x;
        end_y = key.y - key_blade;
    } else {
        end_x = key.x + key_blade;
        end_y = key.y;
    }
}

void line(Canvas& canvas, const int (&points)[4]) {
    canvas.move_to(points[0], points[1]);
    canvas.line_to(points[2], points[3]);
}

}  // namespace

const LampGeometry& lamp_geometry(int decoder_no) {
    return decoder_no == 2 ? decoder2_lamp : decoder1_lamp;
}

void open_blade_end(const kluch& key, int& end_x, int& end_y) {
    const double angle = key.vertical == 1 ? open_angle_vertical : open_angle_horizontal;
    // Truncation toward zero, as the blade's end has always been computed.
    end_x = static_cast<int>(key.x + key_blade * std::cos(angle));
    end_y = static_cast<int>(key.y - key_blade * std::sin(angle));
}

void draw_key(const kluch& key, Canvas& canvas) {
    int open_x = 0;
    int open_y = 0;
    int closed_x = 0;
    int closed_y = 0;
    open_blade_end(key, open_x, open_y);
    closed_blade_end(key, closed_x, closed_y);

    canvas.set_pen_width(2);
    canvas.set_pen_colour(platform::clAqua);
    canvas.move_to(key.x, key.y);
    // The other position is painted away first, so the key never shows both blades.
    if (key.closed == 1) {
        canvas.line_to(open_x, open_y);
        canvas.move_to(key.x, key.y);
        canvas.set_pen_colour(platform::clRed);
        canvas.line_to(closed_x, closed_y);
    } else {
        canvas.line_to(closed_x, closed_y);
        canvas.move_to(key.x, key.y);
        canvas.set_pen_colour(platform::clRed);
        canvas.line_to(open_x, open_y);
    }
}

void draw_jumper(int x, int y, int horizontal, Canvas& canvas, Colour colour) {
    canvas.set_pen_colour(colour);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_width(1);
    canvas.move_to(x, y);
    if (horizontal == 1) {
        canvas.line_to(x + jumper_length, y);
    } else {
        canvas.line_to(x, y + jumper_length);
    }
}

void draw_dashed_segment(int x, int y, int end_x, Canvas& canvas, int horizontal, int end_y) {
    // Dashes over the offsets 0..8, 11..19, 22..30 and 33 to the end.
    constexpr int dash = 8;
    constexpr int period = 11;
    for (int start = 0; start < 3 * period; start += period) {
        if (horizontal == 1) {
            canvas.move_to(x + start, y);
            canvas.line_to(x + start + dash, y);
        } else {
            canvas.move_to(x, y + start);
            canvas.line_to(x, y + start + dash);
        }
    }
    if (horizontal == 1) {
        canvas.move_to(x + 3 * period, y);
    } else {
        canvas.move_to(x, y + 3 * period);
    }
    canvas.line_to(end_x, end_y);
}

void draw_jumper_mark(int x, int y, int horizontal, Canvas& canvas, Colour colour) {
    canvas.set_pen_colour(colour);
    canvas.set_brush_colour(platform::clAqua);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_pen_width(1);
    if (horizontal == 1) {
        draw_dashed_segment(x, y, x + jumper_length, canvas, horizontal, y);
    } else {
        draw_dashed_segment(x, y, x, canvas, horizontal, y + jumper_length);
    }
}

void draw_switch(Canvas& canvas, syndrome_switch sw) {
    canvas.set_pen_colour(platform::clRed);
    canvas.set_pen_width(1);
    canvas.move_to(sw.terminal_x, sw.terminal_y[sw.position]);
    canvas.line_to(sw.common_x, sw.common_y);
}

void erase_switches(const ProgramState& state, Canvas& image1, Canvas& image2) {
    const schems* scheme = state.selected();
    if (scheme == nullptr)
        return;
    Canvas& canvas = state.selected_decoder == 1 ? image1 : image2;
    canvas.set_pen_colour(platform::clAqua);
    for (const syndrome_switch& sw : scheme->switches) {
        for (int t = 0; t < 3; ++t) {
            if (sw.terminal_y[t] == -1)
                continue;
            canvas.move_to(sw.terminal_x, sw.terminal_y[t]);
            canvas.line_to(sw.common_x, sw.common_y);
        }
    }
}

void draw_error_lamp(Canvas& canvas, ProgramState& state,
                     const std::function<void(bool enabled)>& set_timer_enabled) {
    if (state.selected_decoder != 1 && state.selected_decoder != 2)
        return;
    const LampGeometry& g = lamp_geometry(state.selected_decoder);

    canvas.set_pen_colour(platform::clBlack);
    canvas.set_pen_width(1);
    canvas.ellipse(g.left, g.top, g.right, g.bottom);
    // The diagonals are not there yet, so this whitens the whole inside of the circle.
    canvas.set_brush_colour(platform::clWhite);
    canvas.flood_fill(g.top_point[0], g.top_point[1], platform::clBlack);
    line(canvas, g.diagonal1);
    line(canvas, g.diagonal2);

    if (state.error_detected == 0) {
        if (set_timer_enabled)
            set_timer_enabled(false);
        return;
    }

    // Lit phase: top and bottom yellow, left and right red; dark phase: all white.
    const int phase = state.lamp_phase;
    canvas.set_brush_colour(phase == 0 ? platform::clWhite : platform::clYellow);
    canvas.flood_fill(g.top_point[0], g.top_point[1], platform::clBlack);
    canvas.flood_fill(g.bottom_point[0], g.bottom_point[1], platform::clBlack);
    if (phase == 0) {
        state.lamp_phase = 1;
        canvas.set_brush_colour(platform::clWhite);
    } else {
        state.lamp_phase = 0;
        canvas.set_brush_colour(platform::clRed);
    }
    canvas.flood_fill(g.left_point[0], g.left_point[1], platform::clBlack);
    canvas.flood_fill(g.right_point[0], g.right_point[1], platform::clBlack);
    if (set_timer_enabled)
        set_timer_enabled(true);
}

}  // namespace decoder
