// SPDX-License-Identifier: MIT
#include "common/model/circuit_parts.h"

// Gives jumper spots their texts; a spot without a label is numbered from 1, so index 0 reads "1".
std::string spot_label(const CircuitSpot& spot, int index) {
    return spot.label != nullptr ? std::string(spot.label) : std::to_string(index + 1);
}

std::vector<std::string> spot_names(const std::vector<CircuitSpot>& spots) {
    std::vector<std::string> names;
    for (const CircuitSpot& spot : spots)
        names.emplace_back(spot.name);
    return names;
}
