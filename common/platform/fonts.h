// SPDX-License-Identifier: MIT
#pragma once
// The windows' font: the platform's sans-serif face at a character height in pixels (the
// heights the window layouts are drawn for), so texts fit the fixed control sizes. The face
// is the one the pictures' labels use (artwork::text_family()), resolved once, so that a
// window and its pictures share their font engines.

#include <QFont>

namespace platform {

QFont sans_serif_font(int pixel_height, bool bold = false);

}  // namespace platform
