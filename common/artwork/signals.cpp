// SPDX-License-Identifier: MIT
#include "common/artwork/signals.h"

#include <QPainter>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/platform/canvas/canvas.h"

namespace artwork {

// Magenta and black: apart in hue and in brightness for every kind of colour vision, and
// far from the aqua background, the navy wires, the red keys and the blue jumpers (a red
// or orange band would pass for a closed key). 1 is solid, 0 dashed: the pattern tells
// them apart without any colour. Both three pixels broad against the one of a wire, so
// that a wire without a value stays visibly thin, and two neighbouring wires of the
// decoder, eight pixels apart, stay apart.
const SignalLook& look_of_one() {
    static const SignalLook look{QColor(200, 0, 170), 3, 0, 0};
    return look;
}

const SignalLook& look_of_zero() {
    static const SignalLook look{QColor(0, 0, 0), 3, 4, 3};
    return look;
}

int band_reach() {
    return std::max(look_of_one().width, look_of_zero().width) / 2;
}

SignalLayer::SignalLayer(double scale) : scale_(platform::effective_scale(scale)) {}

void SignalLayer::add(const std::vector<Polyline>& wires, Signal value) {
    if (value == Signal::none)
        return;
    const bool one = value == Signal::one;
    for (const Polyline& wire : wires)
        band(wire, one ? look_of_one() : look_of_zero(), one ? ones_ : zeros_);
}

QRectF SignalLayer::snapped(int x1, int y1, int x2, int y2) const {
    const double left = platform::device_edge(scale_, x1);
    const double top = platform::device_edge(scale_, y1);
    const double right = platform::device_edge(scale_, x2);
    const double bottom = platform::device_edge(scale_, y2);
    return QRectF(left / scale_, top / scale_, (right - left) / scale_, (bottom - top) / scale_);
}

// Each leg of the wire as one band (solid) or a band of dashes whose pattern runs on over
// the corners. A solid band reaches `half` pixels past an inner corner, so that the bands
// of two legs meet in a full corner.
void SignalLayer::band(const Polyline& wire, const SignalLook& look,
                       std::vector<QRectF>& into) const {
    const int half = look.width / 2;
    const int period = look.dash + look.gap;
    int walked = 0;  // pixels of the wire's pattern passed so far
    for (std::size_t i = 1; i < wire.size(); ++i) {
        const PicturePoint a = wire[i - 1];
        const PicturePoint b = wire[i];
        const bool along_x = a.y == b.y;
        const int length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
        const int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
        const int dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
        // The pixels from offset `from` to `to` of this leg, both included, with the band
        // reaching `before` and `after` pixels further along.
        const auto piece = [&](int from, int to, int before, int after) {
            const int x1 = a.x + dx * (from - before);
            const int y1 = a.y + dy * (from - before);
            const int x2 = a.x + dx * (to + after);
            const int y2 = a.y + dy * (to + after);
            if (along_x) {
                into.push_back(
                    snapped(std::min(x1, x2), a.y - half, std::max(x1, x2) + 1, a.y + half + 1));
            } else {
                into.push_back(
                    snapped(a.x - half, std::min(y1, y2), a.x + half + 1, std::max(y1, y2) + 1));
            }
        };
        if (look.dash == 0) {
            piece(0, length, i > 1 ? half : 0, i + 1 < wire.size() ? half : 0);
            continue;
        }
        int run = -1;
        for (int o = i == 1 ? 0 : 1; o <= length; ++o, ++walked) {
            const bool on = walked % period < look.dash;
            if (on && run < 0)
                run = o;
            if (!on && run >= 0) {
                piece(run, o - 1, 0, 0);
                run = -1;
            }
        }
        if (run >= 0)
            piece(run, length, 0, 0);
    }
}

void SignalLayer::leave_clear(int left, int top, int right, int bottom) {
    const QRectF clear = snapped(left, top, right, bottom);
    for (std::vector<QRectF>* bands : {&ones_, &zeros_}) {
        std::vector<QRectF> kept;
        for (const QRectF& r : *bands) {
            if (!r.intersects(clear)) {
                kept.push_back(r);
                continue;
            }
            // What lies left, right, above and below the clear box.
            const QRectF parts[] = {
                QRectF(QPointF(r.left(), r.top()), QPointF(clear.left(), r.bottom())),
                QRectF(QPointF(clear.right(), r.top()), QPointF(r.right(), r.bottom())),
                QRectF(QPointF(std::max(r.left(), clear.left()), r.top()),
                       QPointF(std::min(r.right(), clear.right()), clear.top())),
                QRectF(QPointF(std::max(r.left(), clear.left()), clear.bottom()),
                       QPointF(std::min(r.right(), clear.right()), r.bottom()))};
            for (const QRectF& part : parts) {
                if (part.width() > 0 && part.height() > 0)
                    kept.push_back(part);
            }
        }
        bands->swap(kept);
    }
}

void SignalLayer::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Only the bands that meet what is repainted: a step repaints the bands of a few wires,
    // and each band outside them would still cost the painter its clipping. The clip comes
    // in picture pixels rounded, so each of its rectangles is taken a pixel larger.
    std::vector<QRectF> clip;
    if (painter.hasClipping()) {
        for (const QRect& r : painter.clipRegion())
            clip.emplace_back(r.adjusted(-1, -1, 1, 1));
    }
    std::vector<QRectF> shown;
    const auto draw = [&](const std::vector<QRectF>& bands, const QColor& colour) {
        const std::vector<QRectF>* drawn = &bands;
        if (painter.hasClipping()) {
            shown.clear();
            for (const QRectF& band : bands) {
                if (std::any_of(clip.begin(), clip.end(),
                                [&band](const QRectF& c) { return c.intersects(band); }))
                    shown.push_back(band);
            }
            drawn = &shown;
        }
        painter.setBrush(colour);
        painter.drawRects(drawn->data(), static_cast<int>(drawn->size()));
    };
    // Where a wire of 0 meets one of 1, the 1 lies on top.
    draw(zeros_, look_of_zero().colour);
    draw(ones_, look_of_one().colour);
    painter.restore();
}

std::vector<platform::DeviceFill> SignalLayer::device_fills() const {
    std::vector<platform::DeviceFill> fills;
    fills.reserve(zeros_.size() + ones_.size());
    const auto device = [this](double v) { return static_cast<int>(std::lround(v * scale_)); };
    for (const auto& [bands, look] :
         {std::pair{&zeros_, &look_of_zero()}, std::pair{&ones_, &look_of_one()}}) {
        const std::uint32_t colour = look->colour.rgb() & 0xffffffu;
        for (const QRectF& r : *bands) {
            fills.push_back(
                {{device(r.left()), device(r.top()), device(r.right()), device(r.bottom())},
                 colour});
        }
    }
    return fills;
}

}  // namespace artwork
