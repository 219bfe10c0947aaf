// SPDX-License-Identifier: MIT
#include "common/model/circuit_parts.h"

std::string spot_label(const CircuitSpot& spot, int index) {
    return spot.label != nullptr ? std::string(spot.label) : std::to_string(index + 1);
}
