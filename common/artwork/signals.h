// SPDX-License-Identifier: MIT
#pragma once
// The values on the wires, painted over a circuit picture as a layer of their own: a wire
// carrying 1 as a broad solid band in magenta, a wire carrying 0 as a band of black
// dashes, a wire with no value left as the picture draws it. The two differ in colour, in
// pattern (solid, dashed) and in brightness, so that they stay apart for a student who
// does not tell red from green or sees no colour at all; both stand out against the aqua
// background and the navy, red and blue strokes of the pictures.
//
// The layer is painted with a QPainter that speaks in picture coordinates (a window's
// picture overlay does: PictureWidget::set_overlay), never into the picture's canvas, so
// the picture and what was drawn on it (keys, jumpers) stay as they are. Every band covers
// whole device pixels of the picture's own blocks at its scale, with no anti-aliasing, so
// it lies exactly on its wire at any zoom and device pixel ratio.

#include <QColor>
#include <QRectF>
#include <vector>

#include "common/model/nets.h"
#include "common/platform/canvas/canvas.h"

class QPainter;

namespace artwork {

// Which values a layer shows: all of them, or during a prediction of self-check only
// those that show the state before the clock (the cells on their output wires, see
// shows_state): nothing the clock will make of it.
enum class SignalsShown { all, state_before_clock };

// How a value is painted over its wire, in picture pixels (it scales with the picture).
struct SignalLook {
    QColor colour;
    int width;  // across the wire, centred on it: odd
    int dash;   // painted length along the wire; 0: solid
    int gap;    // unpainted length between dashes
};

const SignalLook& look_of_one();
const SignalLook& look_of_zero();
// How far the band of either value reaches out from the middle of its wire, in picture
// pixels: what a window repaints around a wire whose value changes.
int band_reach();

// The bands of one picture's layer, collected net by net and painted at once.
class SignalLayer {
  public:
    // `scale`: device pixels per picture pixel (the window's zoom times the screen's device
    // pixel ratio).
    explicit SignalLayer(double scale);

    // The wires of one net, carrying `value`.
    void add(const std::vector<Polyline>& wires, Signal value);
    // The values on the nets, with their wires (values[i] on nets[i]).
    template <typename Net>
    void add_nets(const std::vector<Net>& nets, const std::vector<Signal>& values,
                  SignalsShown shown = SignalsShown::all) {
        for (std::size_t i = 0; i < nets.size() && i < values.size(); ++i) {
            if (shown == SignalsShown::all || shows_state(nets[i]))
                add(nets[i].wires, values[i]);
        }
    }

    // Leaves the picture pixels [left, right) x [top, bottom) unpainted: something the
    // window draws over a wire there (the decoder's lamp) stays in view.
    void leave_clear(int left, int top, int right, int bottom);

    // Paints the bands; `painter` in picture coordinates. Leaves its pen, brush and render
    // hints as it found them.
    void paint(QPainter& painter) const;
    // The same bands as device pixels of the picture at the layer's scale, in the order
    // paint() lays them (a 1 over a 0): what a window fills into the picture's pixels as it
    // composes them, pixel for pixel what paint() paints.
    std::vector<platform::DeviceFill> device_fills() const;

    // The bands collected so far, in picture coordinates, per value.
    const std::vector<QRectF>& ones() const { return ones_; }
    const std::vector<QRectF>& zeros() const { return zeros_; }

  private:
    void band(const Polyline& wire, const SignalLook& look, std::vector<QRectF>& into) const;
    // A rectangle of picture pixels [x1, x2) x [y1, y2), its edges on the device pixels.
    QRectF snapped(int x1, int y1, int x2, int y2) const;

    double scale_;
    std::vector<QRectF> ones_;
    std::vector<QRectF> zeros_;
};

}  // namespace artwork
