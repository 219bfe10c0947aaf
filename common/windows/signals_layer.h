// SPDX-License-Identifier: MIT
#pragma once
// "Вид" → "Сигналы на проводах" in a trainer's main window: the values on the wires
// painted over the circuit picture on view as the workflow's view says (SignalView), as a
// layer over the picture (PictureWidget::set_overlay), never into its canvas. Off, or
// outside a run, the pictures are exactly as they are drawn.
//
// The program hands every picture with its circuit's nets, the routine that gives the
// value of every net now (net_values) and the one that paints them (the artwork's
// paint_signals). After each view applied the layer repaints the picture on view where what
// it shows has changed: the bands of every net whose value shown differs from the one it
// showed (the canvas's own change areas never cover the layer); the whole picture when
// another picture comes on view.

#include <functional>
#include <vector>

#include "common/artwork/signals.h"
#include "common/model/nets.h"
#include "common/model/workflow.h"
#include "common/platform/canvas/canvas.h"

class QPainter;

namespace platform {
class PictureWidget;
}  // namespace platform

// What the artwork paints for what the workflow's view shows (all, or the state before the
// clock; never off).
inline artwork::SignalsShown signals_shown(workflow::SignalView shown) {
    return shown == workflow::SignalView::all ? artwork::SignalsShown::all
                                              : artwork::SignalsShown::state_before_clock;
}

class SignalsLayer {
  public:
    // Paints the values on the wires of the picture's circuit: `painter` in picture
    // coordinates, `scale` device pixels per picture pixel, `shown` all or only the state
    // before the clock (never off).
    using Paint = std::function<void(QPainter& painter, double scale, workflow::SignalView shown)>;
    // The same as device pixels of the picture at `scale` (what the picture lays into its
    // pixels as it composes them on the device pixels).
    using Fills =
        std::function<std::vector<platform::DeviceFill>(double scale, workflow::SignalView shown)>;

    struct Picture {
        platform::PictureWidget* widget = nullptr;
        Paint paint;
        Fills fills;
        // The value of every net of the circuit now, in the order of `wires`.
        std::function<std::vector<Signal>()> values;
        // Every net's wires, and whether it shows the state before the clock (shows_state).
        std::vector<const std::vector<Polyline>*> wires;
        std::vector<bool> state;
        // How far the band of a value reaches out from the middle of its wire, in picture
        // pixels.
        int reach = 0;
    };

    // A picture with the nets of its circuit.
    template <class Net>
    static Picture picture_of(platform::PictureWidget* widget, const std::vector<Net>& nets,
                              std::function<std::vector<Signal>()> values, Paint paint, Fills fills,
                              int reach) {
        Picture p;
        p.widget = widget;
        p.paint = std::move(paint);
        p.fills = std::move(fills);
        p.values = std::move(values);
        for (const Net& net : nets) {
            p.wires.push_back(&net.wires);
            p.state.push_back(shows_state(net));
        }
        p.reach = reach;
        return p;
    }

    // Picture n (1-based, as TrainerView::picture numbers them).
    void add_picture(int n, Picture picture);

    // The view applied: the picture on view repainted where the values it shows changed.
    void show(const workflow::TrainerView& view);

    // What the picture on view shows now, and which picture that is.
    workflow::SignalView shown() const { return shown_; }
    int picture() const { return picture_; }

  private:
    const Picture* picture(int n) const;
    // The value shown on every net of picture n (none where `shown` hides it).
    std::vector<Signal> shown_values(int n, workflow::SignalView shown) const;
    void repaint_whole(int n) const;
    // Repaints the bands of the nets whose value shown differs between `before` and `now`.
    void repaint_changed(int n, const std::vector<Signal>& before,
                         const std::vector<Signal>& now) const;

    std::vector<Picture> pictures_;
    int picture_ = 0;
    workflow::SignalView shown_ = workflow::SignalView::off;
    std::vector<Signal> painted_;  // the values shown on the picture on view
};
