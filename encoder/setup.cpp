// SPDX-License-Identifier: MIT
// Assembling the circuit: presses on the picture put jumpers into the gaps or take them
// out, the pointer marks the spot under it, and "Закончить настройку" has the assembly
// checked against the admissible configurations of the circuit.

#include <QPushButton>
#include <QString>

#include "common/artwork/primitives.h"
#include "common/platform/keyboard.h"
#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "encoder/artwork/shapes.h"
#include "encoder/form1.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"

namespace tessaril {

void TForm1::N2Click() {
    encoder::schems* s = state_.selected();
    if (s == nullptr) {
        return;
    }
    begin_stage_action();
    // A run left for the setup shows its keys where a run starts.
    encoder::leave_run(*s);
    refresh_scheme(state_.scheme_no);
    set_status_text(tr("Настройте схему и переходите к вводу информационных символов"));
    Button1->show();
    Button2->hide();
    Button3->hide();
    leave_run();
    image(state_.scheme_no)->setEnabled(true);
    show_fields({});
    // Any change of the jumpers has to pass the check again before input.
    N3->setEnabled(false);
    N4->setEnabled(false);
    // From the keyboard the arrows walk the spots at once; with the mouse the picture is
    // left as the mouse left it.
    if (platform::keyboard_in_use()) {
        image(state_.scheme_no)->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::image_mouse_down(int n, int x, int y) {
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    platform::Canvas& canvas = image(n)->canvas();
    for (int spot : encoder::toggle_spots_at(*s, x, y, state_.hit_tolerance)) {
        const jumper& j = s->jumpers[spot];
        // A jumper taken out stays drawn until the pointer moves again and the spot is
        // redrawn; a jumper put in shows at once.
        if (j.placed == 1) {
            artwork::draw_jumper(canvas, j, encoder::jumper_shape, platform::clBlue);
        }
    }
    describe_picture(n);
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

void TForm1::settle_setup_picture(int n) {
    // Once the picture stops following the mouse, a hover mark or a jumper just taken out
    // would stay drawn for the rest of the run, and the student would read it as part of
    // the assembly.
    platform::PictureWidget* picture = image(n);
    if (picture != nullptr && picture->isEnabled()) {
        draw_jumpers(n);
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

void TForm1::Button1Click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    if (open_check_ && still_current(*open_check_)) {
        return;  // a second press while this check's box is open: the same check
    }
    const platform::StageActions::Ticket action = begin_stage_action();
    settle_setup_picture(n);
    image(n)->setEnabled(false);
    const encoder::AssemblyVerdict verdict = encoder::check_assembly(*s);
    open_check_ = action;
    platform::message_box(platform::model_text(verdict.text), platform::model_text(verdict.caption),
                          platform::Buttons::ok);
    if (open_check_ == action) {
        open_check_.reset();
    }
    if (!still_current(action)) {
        return;
    }
    if (!verdict.accepted()) {
        // The student corrects the jumpers and asks again.
        N3->setEnabled(false);
        image(n)->setEnabled(true);
        return;
    }
    N3->setEnabled(true);
    Button1->hide();
    set_status_text(tr("Переходите к вводу информационных символов"));
}

}  // namespace tessaril
