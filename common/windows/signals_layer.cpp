// SPDX-License-Identifier: MIT
#include "common/windows/signals_layer.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "common/platform/canvas/canvas.h"
#include "common/platform/picture_widget.h"

using workflow::SignalView;

// Paints signal values over circuit pictures through overlay callbacks and asks for repaints as
// the view changes. Registration gives each widget callbacks that look their picture up by number
// on every call, so they stay valid when the vector grows, and that draw nothing while another
// picture is on view or signals are off. They capture the layer, so it must outlive their use.
// After that, show() compares the new values with those it kept, turns changed nets into a few
// joined rectangles and stores the state the callbacks read.
void SignalsLayer::add_picture(int n, Picture picture) {
    if (n < 1 || picture.widget == nullptr)
        return;
    if (pictures_.size() < static_cast<std::size_t>(n))
        pictures_.resize(static_cast<std::size_t>(n));
    platform::PictureWidget* widget = picture.widget;
    pictures_[static_cast<std::size_t>(n - 1)] = std::move(picture);
    platform::PictureWidget::Fills fills;
    if (pictures_[static_cast<std::size_t>(n - 1)].fills) {
        fills = [this, n](double scale) {
            const Picture* p = this->picture(n);
            if (n != picture_ || shown_ == SignalView::off || p == nullptr)
                return std::vector<platform::DeviceFill>();
            return p->fills(scale, shown_);
        };
    }
    widget->set_overlay(
        [this, n, widget](QPainter& painter) {
            if (n != picture_ || shown_ == SignalView::off)
                return;
            if (const Picture* p = this->picture(n); p != nullptr && p->paint)
                p->paint(painter, widget->wanted_scale(), shown_);
        },
        std::move(fills));
}

// Numbers start at 1. Slots left empty when pictures are added out of order have no widget and
// give nullptr, like a number out of range. The pointer lasts only until the next add_picture.
const SignalsLayer::Picture* SignalsLayer::picture(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > pictures_.size())
        return nullptr;
    const Picture& p = pictures_[static_cast<std::size_t>(n - 1)];
    return p.widget != nullptr ? &p : nullptr;
}

std::vector<Signal> SignalsLayer::shown_values(int n, SignalView shown) const {
    const Picture* p = picture(n);
    if (p == nullptr || !p->values || shown == SignalView::off)
        return {};
    std::vector<Signal> values = p->values();
    // Hidden nets become none rather than being dropped, so indexes still match the wires.
    if (shown == SignalView::state_before_clock) {
        for (std::size_t i = 0; i < values.size() && i < p->state.size(); ++i) {
            if (!p->state[i])
                values[i] = Signal::none;
        }
    }
    return values;
}

void SignalsLayer::show(const workflow::TrainerView& view) {
    // Switching signals off on the same picture yields an empty list here, which compares as none
    // everywhere, so the nets that showed a value are repainted and their bands vanish. The old
    // picture_, shown_ and painted_ are needed until the comparison is done and are replaced last.
    std::vector<Signal> now = shown_values(view.picture, view.signal_view);
    if (view.picture != picture_) {
        if (shown_ != SignalView::off)
            repaint_whole(picture_);
        if (view.signal_view != SignalView::off)
            repaint_whole(view.picture);
    } else {
        repaint_changed(picture_, painted_, now);
    }
    picture_ = view.picture;
    shown_ = view.signal_view;
    painted_ = std::move(now);
}

void SignalsLayer::repaint_whole(int n) const {
    if (const Picture* p = picture(n))
        p->widget->update();
}

namespace {

// What one more rectangle repainted costs beside its pixels (its paint, its clip, its
// flush to the screen), in device pixels: about as much as 4096 more pixels. Areas closer
// than that are repainted as one.
constexpr double rect_cost = 4096.0;

// The empty test matters for the result of common_part: areas that lie apart diagonally give
// negative width and height, whose product would count as a positive overlap.
long long size_of(const platform::Area& a) {
    return a.empty() ? 0 : static_cast<long long>(a.right - a.left) * (a.bottom - a.top);
}

platform::Area joined(const platform::Area& a, const platform::Area& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

platform::Area common_part(const platform::Area& a, const platform::Area& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Adds `area` to `areas`, joined with every one of them that is cheaper to repaint
// together: the pixels the join adds cost less than a rectangle (`limit`, in picture
// pixels).
void add_joining(std::vector<platform::Area>& areas, platform::Area area, long long limit) {
    // Each join starts the search again, because the grown area may now be close to one passed
    // over before. At scale 1 the limit is 4096: areas 0,0–100,20 and 0,50–100,70 join into 7000
    // pixels, adding 3000, so they merge. At scale 2 the limit is 1024 and they stay apart.
    for (bool joined_one = true; joined_one;) {
        joined_one = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            const platform::Area both = joined(*it, area);
            const long long added =
                size_of(both) - size_of(*it) - size_of(area) + size_of(common_part(*it, area));
            if (added <= limit) {
                area = both;
                areas.erase(it);
                joined_one = true;
                break;
            }
        }
    }
    areas.push_back(area);
}

}  // namespace

void SignalsLayer::repaint_changed(int n, const std::vector<Signal>& before,
                                   const std::vector<Signal>& now) const {
    const Picture* p = picture(n);
    if (p == nullptr)
        return;
    auto at = [](const std::vector<Signal>& values, std::size_t i) {
        return i < values.size() ? values[i] : Signal::none;
    };
    // Every leg of a changed net's wires with the band around it, its corners included;
    // legs near each other repainted as one, as far as that is cheaper at this scale.
    const double scale = p->widget->wanted_scale();
    // The cost is in device pixels while areas are in picture pixels, hence the division by the
    // scale squared.
    const auto limit = static_cast<long long>(rect_cost / (scale * scale));
    std::vector<platform::Area> areas;
    const std::size_t nets = std::max(before.size(), now.size());
    for (std::size_t i = 0; i < nets && i < p->wires.size(); ++i) {
        if (at(before, i) == at(now, i))
            continue;
        for (const Polyline& wire : *p->wires[i]) {
            // A wire of fewer than two points has no leg and adds nothing.
            for (std::size_t k = 1; k < wire.size(); ++k) {
                const PicturePoint a = wire[k - 1];
                const PicturePoint b = wire[k];
                // Right and bottom are exclusive, hence the 1 added. With reach 3, a leg from
                // 10,20 to 50,20 gives 7,17–54,24, a band 7 pixels high.
                add_joining(areas,
                            {std::min(a.x, b.x) - p->reach, std::min(a.y, b.y) - p->reach,
                             std::max(a.x, b.x) + p->reach + 1, std::max(a.y, b.y) + p->reach + 1},
                            limit);
            }
        }
    }
    for (const platform::Area& a : areas)
        p->widget->update_area(a);
}
