// SPDX-License-Identifier: MIT
// Assembling the circuit on its picture: a press puts jumpers into the gaps or takes them
// out (the workflow's press), the pointer marks the spot under it, and the jumpers are
// drawn as the circuit has them.

#include <QString>

#include "common/artwork/primitives.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "encoder/artwork/shapes.h"
#include "encoder/form1.h"
#include "encoder/model/setup.h"

namespace tessaril {

void TForm1::image_mouse_down(int n, int x, int y) {
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || n != state_.scheme_no) {
        return;
    }
    const encoder::Outcome o =
        workflow_.act(make_action<encoder::Action>(workflow::Command::press, x, y));
    platform::Canvas& canvas = image(n)->canvas();
    for (int spot : o.jumpers) {
        const jumper& j = s->jumpers[spot];
        // A jumper taken out stays drawn until the pointer moves again and the spot is
        // redrawn; a jumper put in shows at once.
        if (j.placed == 1) {
            artwork::draw_jumper(canvas, j, encoder::jumper_shape, platform::clBlue);
        }
    }
    apply(workflow_.view(), o);
}

void TForm1::image_key_press(int n, int index) {
    const encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    const std::vector<int> order = encoder::spots_in_reading_order(*s);
    if (index < 0 || index >= static_cast<int>(order.size())) {
        return;
    }
    const PicturePoint at = gap_middle(s->jumpers[order[static_cast<std::size_t>(index)]]);
    image_mouse_down(n, at.x, at.y);
    // No pointer move will follow to redraw the spot: a jumper taken out goes at once.
    draw_jumpers(n);
}

void TForm1::draw_jumpers(int n) {
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    platform::Canvas& canvas = image(n)->canvas();
    const int count = s->jumper_count();
    for (int i = 0; i < count; ++i) {
        const jumper& j = s->jumpers[i];
        artwork::draw_jumper(canvas, j, encoder::jumper_shape,
                             j.placed == 1 ? platform::clBlue : platform::clAqua);
    }
}

void TForm1::image_mouse_move(int n, int x, int y) {
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    platform::Canvas& canvas = image(n)->canvas();
    draw_jumpers(n);
    for (int spot : encoder::spots_at(*s, x, y, state_.hit_tolerance)) {
        const jumper& j = s->jumpers[spot];
        if (j.placed == 1) {
            artwork::draw_jumper(canvas, j, encoder::jumper_shape, platform::clRed);
        } else {
            artwork::draw_jumper_mark(canvas, j, encoder::jumper_shape, platform::clRed);
        }
    }
}

}  // namespace tessaril
