// SPDX-License-Identifier: MIT
#pragma once
// How the decoder trainer draws its keys and jumper spots with the common primitives
// (common/artwork/primitives.h) and in its circuit pictures.

#include "common/artwork/primitives.h"

namespace decoder {

// Blades of 39 pixels drawn 2 pixels wide, open at 0.52 rad (about 30 degrees above a
// horizontal wire) or 2.09 rad (about 120 degrees from a vertical one); contact rings 9
// pixels across with a 1-pixel outline.
constexpr artwork::KeyShape key_shape{39, 0.52, 2.09, 2, 9, 1};

// Gaps of 40 pixels in the one-pixel wires, marked by one dashed line under the pointer;
// end marks 3 pixels deep, 5 across. A placed jumper is three lines wide, so that it stands
// out against the navy wire; its outer lines leave the first and last pixel of the gap
// free, where a frame of the picture may cross its wire.
constexpr artwork::JumperShape jumper_shape{40, 1, 3, 2, 3, 1};

}  // namespace decoder
