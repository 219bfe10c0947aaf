// Display refresh: the register cells of a circuit go into the edit fields that stand on
// them, and its keys are drawn into its picture in their present position. These routines
// are the only place where cell values reach the screen.

#include <QPushButton>
#include <QString>

#include "common/artwork/primitives.h"
#include "common/model/field_rules.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "encoder/artwork/layout.h"
#include "encoder/artwork/shapes.h"
#include "encoder/form1.h"

namespace {

QString field_text(cell c) {
    return QString::fromStdString(::cell_text(c));
}

}  // namespace

namespace {

// Keys Кл1.. of s in their present position, then the code word into Edit9..Edit15.
void show_keys_and_code(TForm1& form, int n, encoder::schems& s) {
    platform::Canvas& canvas = form.image(n)->canvas();
    for (int i = 0; i < s.key_count(); ++i) {
        artwork::draw_key(canvas, *s.keys[i], encoder::key_shape);
    }
    for (int i = 0; i < 7; ++i) {
        form.edit(9 + i)->setText(field_text(s.code_cells[i]));
    }
}

// Four cells into four consecutive fields starting at Edit`first`.
void show_cells(TForm1& form, int first, const cell* cells) {
    for (int i = 0; i < 4; ++i) {
        form.edit(first + i)->setText(field_text(cells[i]));
    }
}

}  // namespace

void TForm1::refresh_scheme1() {
    encoder::schems& s = state_.scheme1;
    show_keys_and_code(*this, 1, s);
    show_cells(*this, 1, &s.check_cells[1]);
    show_cells(*this, 5, s.info_cells);
}

void TForm1::refresh_scheme2() {
    encoder::schems& s = state_.scheme2;
    show_keys_and_code(*this, 2, s);
    show_cells(*this, 1, &s.check_cells[1]);
    show_cells(*this, 5, s.delay_cells);
    show_cells(*this, 16, s.info_cells);
}

void TForm1::refresh_scheme3() {
    encoder::schems& s = state_.scheme3;
    show_keys_and_code(*this, 3, s);
    show_cells(*this, 1, &s.check_cells[1]);
    show_cells(*this, 5, s.info_cells);
}

void TForm1::refresh_scheme4() {
    encoder::schems& s = state_.scheme4;
    show_keys_and_code(*this, 4, s);
    show_cells(*this, 1, &s.check_cells[1]);
    show_cells(*this, 5, s.info_cells);
}

void TForm1::refresh_scheme5() {
    // The information symbols of this circuit stay in the register they were loaded into;
    // the picture has no cells for them of their own.
    encoder::schems& s = state_.scheme5;
    show_keys_and_code(*this, 5, s);
    show_cells(*this, 5, &s.check_cells[1]);
}

void TForm1::refresh_scheme6() {
    encoder::schems& s = state_.scheme6;
    show_keys_and_code(*this, 6, s);
    show_cells(*this, 5, &s.check_cells[1]);
    show_cells(*this, 16, s.info_cells);
}

void TForm1::refresh_scheme(int n) {
    switch (n) {
        case 1:
            refresh_scheme1();
            break;
        case 2:
            refresh_scheme2();
            break;
        case 3:
            refresh_scheme3();
            break;
        case 4:
            refresh_scheme4();
            break;
        case 5:
            refresh_scheme5();
            break;
        case 6:
            refresh_scheme6();
            break;
        default:
            break;
    }
}

void TForm1::reset_controls() {
    Button1->hide();
    Button2->hide();
    Button3->hide();
    N2->setEnabled(true);
    N3->setEnabled(false);
    N4->setEnabled(false);
    show_edits(1, encoder::field_count, false);
    refresh_scheme(state_.scheme_no);
    set_status_text(QStringLiteral("Переходите к настройке"));
}
