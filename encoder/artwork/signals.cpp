// SPDX-License-Identifier: MIT
#include "encoder/artwork/signals.h"

#include "encoder/model/net_values.h"

namespace encoder {

void paint_signals(QPainter& painter, const schems& s, double scale, artwork::SignalsShown shown) {
    artwork::SignalLayer layer(scale);
    layer.add_nets(s.circuit().nets, net_values(s), shown);
    layer.paint(painter);
}

}  // namespace encoder
