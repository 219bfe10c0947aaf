// SPDX-License-Identifier: MIT
#pragma once
// How the encoder trainer draws its keys and jumper spots with the common primitives
// (common/artwork/primitives.h) and in its circuit pictures.

#include "common/artwork/primitives.h"

namespace encoder {

// Blades of 37 pixels drawn 3 pixels wide, open at 0.52 rad (horizontal keys, tilted up to
// the right) or 2.09 rad (vertical keys, tilted up to the left); contact rings 11 pixels
// across with a 2-pixel outline.
constexpr artwork::KeyShape key_shape{37, 0.52, 2.09, 3, 11, 2};

// Gaps of 39 pixels, three lines wide, bridged by three parallel lines; end marks 2 pixels
// deep, 7 across.
constexpr artwork::JumperShape jumper_shape{39, 3, 2, 3, 3, 0};

}  // namespace encoder
