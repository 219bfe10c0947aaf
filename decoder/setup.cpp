// SPDX-License-Identifier: MIT
// Setting the decoder up: presses on the picture put jumpers into the gaps of the
// polynomial or take them out and turn the syndrome switches, the pointer marks the gaps
// under it, and "Закончить настройку" has the setup checked, with the verdicts in the
// setup-result dialog.

#include <QPushButton>
#include <QString>

#include "common/artwork/primitives.h"
#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/shell.h"
#include "common/platform/virtual_keys.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/form1.h"
#include "decoder/form2.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::image_mouse_down(int n, int x, int y) {
    decoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    platform::Canvas& canvas = image(n)->canvas();
    const decoder::PressResult result = decoder::press_picture(state_, n, x, y);
    // A jumper taken out is painted away by the next mouse move, which redraws every gap.
    for (int j : result.toggled_jumpers) {
        const jumper& spot = s->jumpers[j];
        if (spot.placed == 1) {
            artwork::draw_jumper(canvas, spot, decoder::jumper_shape, platform::clBlue);
        }
    }
    // The line of the old position stays until the next mouse move erases all switches.
    for (int row : result.advanced_switches) {
        decoder::draw_switch(canvas, s->switches[row]);
    }
    describe_picture(n);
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
    if (const decoder::schems* selected = state_.selected()) {
        decoder::erase_switches(image(state_.selected_decoder)->canvas(), *selected);
    }
    for (const decoder::syndrome_switch& sw : s->switches) {
        decoder::draw_switch(canvas, sw);
    }
}

void TForm1::settle_setup_picture() {
    // Once the picture stops following the mouse, no hover mark and no line of a switch's
    // earlier position may stay on it: the student would read them as part of the setup.
    platform::PictureWidget* p = image(state_.selected_decoder);
    if (p != nullptr && p->isEnabled()) {
        redraw_setup(state_.selected_decoder);
    }
}

void TForm1::Button1Click() {
    const decoder::SetupVerdict verdict = decoder::judge_setup(state_);
    if (setup_result_ != nullptr) {
        setup_result_->show_verdicts(verdict.jumpers, verdict.switches);
        // Opened clear of the picture, so that the student corrects the setup with the
        // verdicts in view; a dialog already open stays where the student has it.
        if (!setup_result_->isVisible()) {
            platform::place_clear_of_main_window(setup_result_);
        }
        platform::bring_to_front(setup_result_);
    }
    if (verdict.accepted()) {
        begin_stage_action();
        settle_setup_picture();
        Button1->hide();
        N4->setEnabled(true);
        // A combination loaded before the polynomial was chosen again runs on this setup.
        N5->setEnabled(decoder::run_allowed(state_));
        Image1->setEnabled(false);
        Image2->setEnabled(false);
        set_status(3, tr("Переходите к вводу кодовой комбинации"));
    }
}

}  // namespace morvelin
