// SPDX-License-Identifier: MIT
// Choosing the circuit: the menu "Выбор" makes scheme n the one every later stage works
// on, shows its picture and moves the edit fields onto its cells.

#include <QPushButton>
#include <QString>

#include <vector>

#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/simulation.h"

namespace tessaril {

void TForm1::N11Click() {
    select_scheme(1);
}

void TForm1::N12Click() {
    select_scheme(2);
}

void TForm1::N21Click() {
    select_scheme(3);
}

void TForm1::N22Click() {
    select_scheme(4);
}

void TForm1::N31Click() {
    select_scheme(5);
}

void TForm1::N32Click() {
    select_scheme(6);
}

void TForm1::select_scheme(int n) {
    begin_stage_action();
    settle_setup_picture(state_.scheme_no);
    // A setup, input or run in progress is left without a question; the circuit keeps its
    // jumpers and cells, and shows them again when it is chosen again. The keys of a run
    // left behind go back to where a run starts: no run goes on with them.
    if (encoder::schems* left = state_.selected()) {
        encoder::leave_run(*left);
    }
    state_.scheme_no = n;
    setWindowTitle(platform::model_text(encoder::scheme_caption(n)));
    reset_controls();
    for (int i = 1; i <= 6; ++i) {
        image(i)->setVisible(i == n);
    }
    // Until "Настройка" the picture does not take the mouse.
    image(n)->setEnabled(false);
    // Each field onto its cell; fields the circuit does not use stay where an earlier
    // choice put them (hidden).
    for (const FieldPlace& place : field_places(n)) {
        platform::move_control(edit(place.field), place.left, place.top);
    }
    // Tab: the picture, the fields as they stand on this circuit, then the stage button.
    platform::set_tab_order(image(n), std::vector<QWidget*>(edits_.begin() + 1, edits_.end()),
                            {Button1, Button2, Button3});
}

}  // namespace tessaril
