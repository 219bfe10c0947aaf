// SPDX-License-Identifier: MIT
#pragma once
// Pictures both trainers draw alike: the splash picture and the conversion of a canvas into
// an image for saving or showing.

#include <QImage>
#include <QString>

#include "common/platform/canvas/canvas.h"

namespace artwork {

constexpr int splash_width = 451;
constexpr int splash_height = 305;

// The splash window's picture: blue, the two white title lines, the program's big word
// ("КОДЕРЫ ПЦК" or "ДЕКОДЕРЫ ПЦК") letter by letter in bright colours, and the version in
// small letters at the bottom right, drawn at `scale` device pixels per picture pixel. The
// words are those of the current language (the context "artwork::Splash" of the
// translation, the big word too).
platform::Canvas make_splash_picture(const QString& big_word, double scale = 1.0);

// The largest pixel height from 13 to 64 at which the bold word is at most `room` pixels
// wide (13 when even that is too wide), computed from the word's width at the titles' size
// rather than searched size by size.
int fitting_pixel_size(const QString& word, int room);

// A copy of the canvas as an RGB32 image.
QImage to_image(const platform::Canvas& canvas);

}  // namespace artwork
