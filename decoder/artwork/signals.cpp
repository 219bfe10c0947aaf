// SPDX-License-Identifier: MIT
#include "decoder/artwork/signals.h"

#include "decoder/model/net_values.h"

namespace decoder {

namespace {

// Builds the layer afresh from the scheme's present state; both public functions go through here,
// so the fills they report match the bands they paint.
artwork::SignalLayer layer_of(const schems& scheme, int selected_code, double scale,
                              artwork::SignalsShown shown) {
    artwork::SignalLayer layer(scale);
    layer.add_nets(scheme.circuit().nets, net_values(scheme, selected_code), shown);
    const LampGeometry& lamp = scheme.circuit().lamp;
    // The lamp's box, widened by one pixel at the right and bottom, is kept free of bands, since
    // this layer is painted over the picture holding the lamp.
    layer.leave_clear(lamp.left, lamp.top, lamp.right + 1, lamp.bottom + 1);
    return layer;
}

}  // namespace

void paint_signals(QPainter& painter, const schems& scheme, int selected_code, double scale,
                   artwork::SignalsShown shown) {
    layer_of(scheme, selected_code, scale, shown).paint(painter);
}

std::vector<platform::DeviceFill> signal_fills(const schems& scheme, int selected_code,
                                               double scale, artwork::SignalsShown shown) {
    return layer_of(scheme, selected_code, scale, shown).device_fills();
}

}  // namespace decoder
