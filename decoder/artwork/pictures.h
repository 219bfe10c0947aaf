// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the decoder trainer, drawn in code at start-up: the two decoder circuits
// (800 x 542 on clAqua), the splash picture (451 x 305) and the program icon.
//
// The circuit pictures carry every wire, cell, adder, gate and label, with every jumper gap
// open and marked at both ends, and the red contacts of the keys and the terminals of the
// syndrome switches. The keys, switches, jumpers and the error-detection lamp themselves are
// drawn by the window at run time (common/artwork/primitives.h and primitives.h here), since
// they change with the user's setup and the clock.

#include <QImage>

#include "common/artwork/sketch.h"
#include "common/artwork/splash_picture.h"
#include "common/platform/canvas/canvas.h"

namespace decoder {

constexpr int scheme_picture_width = 800;
constexpr int scheme_picture_height = 542;
constexpr int splash_picture_width = artwork::splash_width;
constexpr int splash_picture_height = artwork::splash_height;

// The circuit of decoder 1 or 2 (any other number gives decoder 1's).
platform::Canvas make_scheme_picture(int decoder_no, const artwork::Rendering& rendering = {});

// The splash picture: blue, the two white title lines, "ДЕКОДЕРЫ ПЦК" in several colours.
platform::Canvas make_splash_picture(double scale = 1.0);

// The program icon, size x size pixels.
QImage make_icon_image(int size = 32);

using artwork::to_image;

}  // namespace decoder
