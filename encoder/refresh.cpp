// SPDX-License-Identifier: MIT
// Display refresh: the register cells of a circuit go into the edit fields that stand on
// them, and its keys are drawn into its picture in their present position. This is the only
// place where cell values reach the screen.

#include <QPushButton>
#include <QString>

#include "common/artwork/primitives.h"
#include "common/model/field_rules.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "encoder/artwork/shapes.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"

namespace tessaril {

namespace {

// `count` cells into the consecutive fields from `first` on; nothing for a group without
// fields (first 0).
void show_row(TForm1& form, int first, const cell* cells, int count) {
    if (first == 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        form.edit(first + i)->setText(QString::fromStdString(cell_text(cells[i])));
    }
}

}  // namespace

void TForm1::refresh_scheme(int n) {
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr) {
        return;
    }
    platform::Canvas& canvas = image(n)->canvas();
    for (int i = 0; i < s->key_count(); ++i) {
        artwork::draw_key(canvas, *s->keys[i], encoder::key_shape);
    }
    const FieldRows rows = field_rows(n);
    show_row(*this, code_row, s->code_cells, 7);
    show_row(*this, rows.check, &s->check_cells[1], 4);
    show_row(*this, rows.info, s->info_cells, 4);
    show_row(*this, rows.delay, s->delay_cells, 4);
    describe_picture(n);
}

}  // namespace tessaril
