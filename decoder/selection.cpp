// SPDX-License-Identifier: MIT
// Choosing the code, the decoder and its generator polynomial: the menus "ПЦК", "Выбор"
// and "Настройка" fill the first three status panels, show the decoder's picture with the
// edit fields on its cells, and open the setup of the picture for the chosen polynomial.

#include <QAction>
#include <QPushButton>
#include <QString>

#include <vector>

#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "decoder/cell_fields.h"
#include "decoder/form1.h"
#include "decoder/model/codes.h"
#include "decoder/model/selection.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::N74Click() {
    choose_code(74);
}

void TForm1::N73Click() {
    choose_code(73);
}

void TForm1::choose_code(int code) {
    begin_stage_action();
    decoder::choose_code(state_, code);
    set_status(0, platform::model_text(decoder::code_text(code)));
    set_status(2, QString());
    const bool decoder_chosen = state_.selected_decoder != 0;
    set_status(3, decoder_chosen ? tr("Выберите декодер или переходите к настройке")
                                 : tr("Выберите декодер"));
    N2->setEnabled(true);
    N3->setEnabled(decoder_chosen);
    N4->setEnabled(false);
    N5->setEnabled(false);
    // Only the polynomials of the chosen code are offered.
    QAction* const polynomial_items[] = {X11, X12, X13, X14};
    for (int p = 1; p <= decoder::polynomial_count; ++p) {
        polynomial_items[p - 1]->setEnabled(decoder::polynomial_offered(code, p));
    }
    show_fields({});
    leave_run();
    Button1->hide();
    Button2->hide();
    Button3->hide();
    // The picture stays in view, but setting it up needs a polynomial of the new code.
    settle_setup_picture();
    Image1->setEnabled(false);
    Image2->setEnabled(false);
    refresh_scheme(state_.selected_decoder);
}

void TForm1::N9Click() {
    choose_decoder(1);
}

void TForm1::N21Click() {
    choose_decoder(2);
}

void TForm1::choose_decoder(int n) {
    begin_stage_action();
    settle_setup_picture();
    decoder::choose_decoder(state_, n);
    set_status(1, tr("Декодер %1").arg(n));
    Button1->hide();
    Button2->hide();
    Button3->hide();
    N3->setEnabled(true);
    N4->setEnabled(false);
    N5->setEnabled(false);
    show_fields({});
    leave_run();
    refresh_scheme(n);
    set_status(3, tr("Переходите к настройке"));
    // The decoder's picture in view, still deaf to the mouse until a polynomial is chosen,
    // and the fields on its cells.
    for (int i = 1; i <= 2; ++i) {
        image(i)->setVisible(i == n);
    }
    image(n)->setEnabled(false);
    for (const FieldPlace& place : field_places(n)) {
        platform::move_control(edit(place.field), place.left, place.top);
    }
    // Tab: the picture, the fields as they stand on this decoder, then the stage button.
    platform::set_tab_order(image(n), std::vector<QWidget*>(edits_.begin() + 1, edits_.end()),
                            {Button1, Button2, Button3});
}

void TForm1::N3Click() {
    set_status(3, tr("Выберите порождающий многочлен"));
}

void TForm1::X11Click() {
    choose_polynomial(1);
}

void TForm1::X12Click() {
    choose_polynomial(2);
}

void TForm1::X13Click() {
    choose_polynomial(3);
}

void TForm1::X14Click() {
    choose_polynomial(4);
}

void TForm1::choose_polynomial(int polynomial) {
    begin_stage_action();
    decoder::choose_polynomial(state_, polynomial);
    set_status(3, tr("Настройте схему и переходите к вводу кодовой комбинации"));
    set_status(2, QString::fromUtf8(decoder::polynomial_text(polynomial)));
    Button1->show();
    Button2->hide();
    Button3->hide();
    if (platform::PictureWidget* p = image(state_.selected_decoder)) {
        p->setEnabled(true);
    }
    show_fields({});
    leave_run();
    N4->setEnabled(false);
    // The decoder runs only on a setup checked for this polynomial: a loaded combination
    // waits until "Закончить настройку" accepts it. A run left here shows its keys where a
    // run starts.
    N5->setEnabled(false);
    refresh_scheme(state_.selected_decoder);
    // From the keyboard the arrows walk the jumpers and switches at once; with the mouse
    // the picture is left as the mouse left it.
    if (platform::PictureWidget* p = image(state_.selected_decoder);
        p != nullptr && platform::keyboard_in_use()) {
        p->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace morvelin
