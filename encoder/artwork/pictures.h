// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the encoder trainer, drawn in code at start-up: the six circuit pictures
// (800 x 543 on clAqua), the splash picture (451 x 305) and the program icon.
//
// Every jumper gap, key contact and register cell stands where the circuit's description
// puts it (encoder/model/circuit.h): the pictures read its spots, its keys and the boxes of
// its cells, and draw each cell around its box, where the window puts the cell's field.
// Text is drawn with QPainter, so a QGuiApplication must exist before these are called.

#include <QImage>

#include "common/artwork/sketch.h"
#include "common/artwork/splash_picture.h"
#include "common/platform/canvas/canvas.h"

namespace encoder {

constexpr int picture_width = 800;
constexpr int picture_height = 543;
using artwork::splash_height;
using artwork::splash_width;
using artwork::to_image;

// Circuit picture of scheme 1..6 without its keys and jumpers: the window draws the keys
// with draw_key when it refreshes the scheme, and the jumpers as the user places them.
// Any other number gives an empty aqua picture.
platform::Canvas make_scheme_picture(int scheme_no, const artwork::Rendering& rendering = {});

// The splash window's picture: blue, the two white title lines, "КОДЕРЫ ПЦК" large in
// several colours, and a short small line at the bottom right.
platform::Canvas make_splash_picture(double scale = 1.0);

// The program icon, size x size pixels (a register cell and a modulo-2 adder).
QImage make_icon_image(int size);

}  // namespace encoder
