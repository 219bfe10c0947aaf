#pragma once
// How the decoder trainer draws its keys and jumper spots with the common primitives
// (common/artwork/primitives.h) and in its circuit pictures.

#include "common/artwork/primitives.h"

namespace decoder {

// Blades of 39 pixels drawn 2 pixels wide, open at 0.52 rad (about 30 degrees above a
// horizontal wire) or 2.09 rad (about 120 degrees from a vertical one); contact rings 9
// pixels across with a 1-pixel outline.
constexpr artwork::KeyShape key_shape{39, 0.52, 2.09, 2, 9, 1};

// Gaps of 40 pixels bridged by one line; end marks 3 pixels deep, 5 across.
constexpr artwork::JumperShape jumper_shape{40, 1, 3, 2};

}  // namespace decoder
