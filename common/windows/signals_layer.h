// SPDX-License-Identifier: MIT
#pragma once
// "Вид" → "Сигналы на проводах" in a trainer's main window: the values on the wires
// painted over the circuit picture on view as the workflow's view says (SignalView), as a
// layer over the picture (PictureWidget::set_overlay), never into its canvas. Off, or
// outside a run, the pictures are exactly as they are drawn.
//
// The program hands every picture with the routine that paints its circuit's values (the
// artwork's paint_signals for the state as it is now); after each view applied the layer
// repaints the picture on view where what it shows may have changed: the layer turned on or
// off, a prediction opened or closed, or the state changed (a clock done or taken back, a
// refresh). The canvas's own change areas never cover the layer, so the whole picture is
// repainted then.

#include <functional>
#include <vector>

#include "common/model/workflow.h"

class QPainter;

namespace platform {
class PictureWidget;
}  // namespace platform

class SignalsLayer {
  public:
    // Paints the values on the wires of the picture's circuit: `painter` in picture
    // coordinates, `scale` device pixels per picture pixel, `shown` all or only the state
    // before the clock (never off).
    using Paint = std::function<void(QPainter& painter, double scale, workflow::SignalView shown)>;

    // Picture n (1-based, as TrainerView::picture numbers them) with its routine.
    void add_picture(int n, platform::PictureWidget* picture, Paint paint);

    // The view applied; `state_changed`: the state of the run may have changed since the
    // last view (a clock, a step back, a refresh).
    void show(const workflow::TrainerView& view, bool state_changed);

    // What the picture on view shows now, and which picture that is.
    workflow::SignalView shown() const { return shown_; }
    int picture() const { return picture_; }

  private:
    void repaint(int n) const;

    struct Picture {
        platform::PictureWidget* widget;
        Paint paint;
    };
    std::vector<Picture> pictures_;
    int picture_ = 0;
    workflow::SignalView shown_ = workflow::SignalView::off;
};
