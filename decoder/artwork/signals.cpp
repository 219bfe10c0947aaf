// SPDX-License-Identifier: MIT
#include "decoder/artwork/signals.h"

#include "decoder/model/net_values.h"

namespace decoder {

void paint_signals(QPainter& painter, const schems& scheme, int selected_code, double scale,
                   artwork::SignalsShown shown) {
    artwork::SignalLayer layer(scale);
    layer.add_nets(scheme.circuit().nets, net_values(scheme, selected_code), shown);
    const LampGeometry& lamp = scheme.circuit().lamp;
    layer.leave_clear(lamp.left, lamp.top, lamp.right + 1, lamp.bottom + 1);
    layer.paint(painter);
}

}  // namespace decoder
