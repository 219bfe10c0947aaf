// SPDX-License-Identifier: MIT
// Setting the decoder up on its picture: a press puts jumpers into the gaps of the
// polynomial or takes them out and turns the syndrome switches (the workflow's press), the
// pointer marks the gaps under it, and the jumpers and switches are drawn as set.

#include <QPushButton>
#include <QString>

#include "common/artwork/primitives.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/form1.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::image_mouse_down(int n, int x, int y) {
    decoder::schems* s = state_.scheme(n);
    if (s == nullptr || n != state_.selected_decoder) {
        return;
    }
    const decoder::Outcome result =
        workflow_.act(make_action<decoder::Action>(workflow::Command::press, x, y));
    platform::Canvas& canvas = image(n)->canvas();
    // A jumper taken out is painted away by the next mouse move, which redraws every gap.
    for (int j : result.jumpers) {
        const jumper& spot = s->jumpers[j];
        if (spot.placed == 1) {
            artwork::draw_jumper(canvas, spot, decoder::jumper_shape, platform::clBlue);
        }
    }
    // The line of the old position stays until the next mouse move erases all switches.
    for (int row : result.switches) {
        decoder::draw_switch(canvas, s->switches[row]);
    }
    apply(workflow_.view(), result);
}

void TForm1::image_key_press(int n, int index) {
    const decoder::schems* s = state_.scheme(n);
    const std::vector<decoder::SetupStop> stops = decoder::setup_stops(state_, n);
    if (s == nullptr || index < 0 || index >= static_cast<int>(stops.size())) {
        return;
    }
    const decoder::SetupStop stop = stops[static_cast<std::size_t>(index)];
    const PicturePoint at = stop.kind == decoder::SetupStop::Kind::jumper
                                ? gap_middle(s->jumpers[stop.index])
                                : decoder::switch_middle(s->switches[stop.index]);
    image_mouse_down(n, at.x, at.y);
    // No pointer move will follow to redraw: a jumper taken out and the old position of a
    // switch go at once.
    redraw_setup(n);
}

void TForm1::image_mouse_move(int n, int x, int y) {
    decoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    redraw_setup(n);
    platform::Canvas& canvas = image(n)->canvas();
    for (int j : decoder::jumpers_at(state_, n, x, y)) {
        const jumper& spot = s->jumpers[j];
        if (spot.placed == 1) {
            artwork::draw_jumper(canvas, spot, decoder::jumper_shape, platform::clRed);
        } else {
            artwork::draw_jumper_mark(canvas, spot, decoder::jumper_shape, platform::clRed);
        }
    }
}

void TForm1::redraw_setup(int n) {
    decoder::schems* s = state_.scheme(n);
    platform::Canvas& canvas = image(n)->canvas();
    const int count = decoder::jumper_count(n);
    for (int j = 0; j < count; ++j) {
        const jumper& spot = s->jumpers[j];
        artwork::draw_jumper(canvas, spot, decoder::jumper_shape,
                             spot.placed == 1 ? platform::clBlue : platform::clAqua);
    }
    decoder::erase_switches(canvas, *s);
    for (const decoder::syndrome_switch& sw : s->switches) {
        decoder::draw_switch(canvas, sw);
    }
}

}  // namespace morvelin
