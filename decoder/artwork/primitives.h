// SPDX-License-Identifier: MIT
#pragma once
// The decoder's own run-time drawing: the syndrome switches and the error-detection lamp.
// Keys, jumpers and hover marks are drawn with the common primitives in the decoder's
// shapes (common/artwork/primitives.h, decoder/artwork/shapes.h). Everything is drawn
// straight into the picture and stays there until painted over in clAqua.

#include "common/platform/canvas/canvas.h"
#include "decoder/model/circuit.h"
#include "decoder/model/lamp.h"
#include "decoder/model/schemes.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

// The switch line from its selected terminal to its common point, in red.
void draw_switch(platform::Canvas& canvas, const syndrome_switch& sw);

// Paints every possible line of the scheme's four switches in clAqua. The pen width is
// left as the last drawing set it.
void erase_switches(platform::Canvas& canvas, const schems& scheme);

// The lamp of lamp.decoder_no as it looks, where its circuit puts it (lamp_geometry): a
// black circle crossed by its two diagonals, white, or lit in yellow and red.
void draw_lamp(platform::Canvas& canvas, const LampView& lamp);

}  // namespace decoder
