// SPDX-License-Identifier: MIT
#pragma once
// The windows' font: the platform's sans-serif face at a character height in pixels (the
// heights the window layouts are drawn for), so texts fit the fixed control sizes.

#include <QFont>

namespace platform {

QFont sans_serif_font(int pixel_height, bool bold = false);

}  // namespace platform
