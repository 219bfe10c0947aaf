// SPDX-License-Identifier: MIT
#include "common/windows/signals_layer.h"

#include <QPainter>

#include <cstddef>
#include <utility>

#include "common/platform/picture_widget.h"

using workflow::SignalView;

void SignalsLayer::add_picture(int n, platform::PictureWidget* picture, Paint paint) {
    if (n < 1)
        return;
    if (pictures_.size() < static_cast<std::size_t>(n))
        pictures_.resize(static_cast<std::size_t>(n), {nullptr, {}});
    pictures_[static_cast<std::size_t>(n - 1)] = {picture, std::move(paint)};
    picture->set_overlay([this, n, picture](QPainter& painter) {
        if (n != picture_ || shown_ == SignalView::off)
            return;
        const Paint& p = pictures_[static_cast<std::size_t>(n - 1)].paint;
        if (p)
            p(painter, picture->wanted_scale(), shown_);
    });
}

void SignalsLayer::show(const workflow::TrainerView& view, bool state_changed) {
    const int before = picture_;
    const SignalView was = shown_;
    picture_ = view.picture;
    shown_ = view.signal_view;
    if (before != picture_ || was != shown_) {
        if (was != SignalView::off)
            repaint(before);
        if (shown_ != SignalView::off)
            repaint(picture_);
    } else if (state_changed && shown_ != SignalView::off) {
        repaint(picture_);
    }
}

void SignalsLayer::repaint(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > pictures_.size())
        return;
    if (platform::PictureWidget* w = pictures_[static_cast<std::size_t>(n - 1)].widget)
        w->update();
}
