#pragma once
// Drawing on a decoder picture at run time: keys open or closed, jumpers placed or taken
// out, the hover marks, the syndrome switches and the blinking error-detection lamp.
// Everything is drawn straight into the picture and stays there until painted over in
// clAqua, the background of the pictures.

#include <functional>

#include "common/model/types.h"
#include "common/platform/canvas/canvas.h"
#include "decoder/model/state.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

// Length of a jumper gap and of the jumper that bridges it.
constexpr int jumper_length = 40;
// Length of a key blade, open or closed.
constexpr int key_blade = 39;

// Where the lamp of the error-detection output stands on a decoder picture.
struct LampGeometry {
    int left, top, right, bottom;  // bounding box of the circle
    int diagonal1[4];              // first diagonal: x1, y1, x2, y2
    int diagonal2[4];              // second diagonal
    int top_point[2];              // flood-fill points of the four parts
    int bottom_point[2];
    int left_point[2];
    int right_point[2];
};

// The lamp of decoder n (1 or 2; any other n gives decoder 1's).
const LampGeometry& lamp_geometry(int decoder_no);

// End point of the open blade of a key with its pivot at (x, y).
void open_blade_end(const kluch& key, int& end_x, int& end_y);

// Draws the key in its state, first painting its other position away.
void draw_key(const kluch& key, platform::Canvas& canvas);

// A solid jumper line over the gap at (x, y): clBlue a placed jumper, clAqua a removed one,
// clRed the hover mark of a placed jumper.
void draw_jumper(int x, int y, int horizontal, platform::Canvas& canvas, platform::Colour colour);

// Four dashes from (x, y) to (end_x, end_y) along x (horizontal 1) or y, with the current pen.
void draw_dashed_segment(int x, int y, int end_x, platform::Canvas& canvas, int horizontal,
                         int end_y);

// The dashed mark over an open gap: clRed while the mouse is over it.
void draw_jumper_mark(int x, int y, int horizontal, platform::Canvas& canvas,
                      platform::Colour colour);

// The switch line from its selected terminal to its common point, in red.
void draw_switch(platform::Canvas& canvas, syndrome_switch sw);

// Paints every possible line of the four switches of the selected decoder in clAqua, on
// image1 for decoder 1 and image2 for decoder 2; nothing while no decoder is selected. The
// pen width is left as the last drawing set it.
void erase_switches(const ProgramState& state, platform::Canvas& image1, platform::Canvas& image2);

// Draws the lamp of the selected decoder (nothing while none is selected). With
// error_detected 0 the lamp is white and the blink timer is switched off; with
// error_detected 1 each call draws the next blink phase, toggles lamp_phase and switches the
// timer on. set_timer_enabled switches the window's 500 ms lamp timer.
void draw_error_lamp(platform::Canvas& canvas, ProgramState& state,
                     const std::function<void(bool enabled)>& set_timer_enabled);

}  // namespace decoder
