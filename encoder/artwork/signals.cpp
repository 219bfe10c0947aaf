// SPDX-License-Identifier: MIT
#include "encoder/artwork/signals.h"

#include "encoder/model/net_values.h"

namespace encoder {

namespace {

// Builds a new signal layer from the circuit's nets and their present values on each call;
// painting and listing fills share this one construction, so both describe the same bands.
artwork::SignalLayer layer_of(const schems& s, double scale, artwork::SignalsShown shown) {
    artwork::SignalLayer layer(scale);
    layer.add_nets(s.circuit().nets, net_values(s), shown);
    return layer;
}

}  // namespace

void paint_signals(QPainter& painter, const schems& s, double scale, artwork::SignalsShown shown) {
    layer_of(s, scale, shown).paint(painter);
}

// The result is a snapshot: after the run state changes, call again for current fills.
std::vector<platform::DeviceFill> signal_fills(const schems& s, double scale,
                                               artwork::SignalsShown shown) {
    return layer_of(s, scale, shown).device_fills();
}

}  // namespace encoder
