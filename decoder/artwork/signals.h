// SPDX-License-Identifier: MIT
#pragma once
// The decoder's wires with the values they carry, as a layer over its circuit picture
// (common/artwork/signals.h): what the next clock of the run takes in. The lamp, which the
// window draws over the wire of the error detection, stays in view.

#include <vector>

#include "common/artwork/signals.h"
#include "decoder/model/schemes.h"

class QPainter;

namespace decoder {

// Paints over the picture of the scheme's decoder the value every wire carries now
// (net_values(scheme, selected_code)): `painter` in picture coordinates, `scale` device
// pixels per picture pixel. With state_before_clock, only the cells' own wires and the
// received symbol waiting (for an open prediction).
void paint_signals(QPainter& painter, const schems& scheme, int selected_code, double scale,
                   artwork::SignalsShown shown = artwork::SignalsShown::all);

// The bands paint_signals() paints, as device pixels of the picture at `scale`.
std::vector<platform::DeviceFill> signal_fills(const schems& scheme, int selected_code,
                                               double scale, artwork::SignalsShown shown);

}  // namespace decoder
