// SPDX-License-Identifier: MIT
#pragma once
// The encoder's wires with the values they carry, as a layer over its circuit picture
// (common/artwork/signals.h): what the next clock of the circuit's run takes in.

#include <vector>

#include "common/artwork/signals.h"
#include "encoder/model/schemes.h"

class QPainter;

namespace encoder {

// Paints over the picture of s's circuit the value every wire carries now
// (net_values(s)): `painter` in picture coordinates, `scale` device pixels per picture
// pixel. With state_before_clock, only the cells' own wires (for an open prediction).
void paint_signals(QPainter& painter, const schems& s, double scale,
                   artwork::SignalsShown shown = artwork::SignalsShown::all);

// The bands paint_signals() paints, as device pixels of the picture at `scale`.
std::vector<platform::DeviceFill> signal_fills(const schems& s, double scale,
                                               artwork::SignalsShown shown);

}  // namespace encoder
