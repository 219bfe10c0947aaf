// SPDX-License-Identifier: MIT
#pragma once
// The decoder's own run-time drawing: the syndrome switches and the error-detection lamp.
// Keys, jumpers and hover marks are drawn with the common primitives in the decoder's
// shapes (common/artwork/primitives.h, decoder/artwork/shapes.h). Everything is drawn
// straight into the picture and stays there until painted over in clAqua.

#include "common/platform/canvas/canvas.h"
#include "decoder/model/lamp.h"
#include "decoder/model/schemes.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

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

// The switch line from its selected terminal to its common point, in red.
void draw_switch(platform::Canvas& canvas, const syndrome_switch& sw);

// Paints every possible line of the scheme's four switches in clAqua. The pen width is
// left as the last drawing set it.
void erase_switches(platform::Canvas& canvas, const schems& scheme);

// The lamp of lamp.decoder_no as it looks: a black circle crossed by its two diagonals,
// white, or lit in yellow and red.
void draw_lamp(platform::Canvas& canvas, const LampView& lamp);

}  // namespace decoder
