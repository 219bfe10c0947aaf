// SPDX-License-Identifier: MIT
// Display refresh: the register cells of a decoder go into the edit fields that stand on
// them, and its lamp, keys and switches are drawn into its picture as they are now. This
// routine is the only place where cell values reach the screen.

#include <QString>

#include "common/artwork/primitives.h"
#include "common/model/field_rules.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/cell_fields.h"
#include "decoder/form1.h"
#include "decoder/model/state.h"

namespace morvelin {

namespace {

// `count` cells into the consecutive fields from `first` on.
void show_row(TForm1& form, int first, const cell* cells, int count) {
    for (int i = 0; i < count; ++i) {
        form.edit(first + i)->setText(QString::fromStdString(cell_text(cells[i])));
    }
}

}  // namespace

void TForm1::refresh_scheme(int n) {
    decoder::schems* s = state_.scheme(n);
    platform::PictureWidget* p = image(n);
    if (s == nullptr || p == nullptr) {
        return;
    }
    platform::Canvas& canvas = p->canvas();
    show_lamp(canvas);
    show_row(*this, input_row, s->input_cells, 7);
    show_row(*this, syndrome_row, &s->syndrome_cells[1], 4);
    show_row(*this, buffer_row, s->buffer_cells, 7);
    show_row(*this, output_row, s->output_cells, 4);
    show_row(*this, correction_field, &s->correction_signal, 1);
    for (const kluch* key : s->keys) {
        artwork::draw_key(canvas, *key, decoder::key_shape);
    }
    for (const decoder::syndrome_switch& sw : s->switches) {
        decoder::draw_switch(canvas, sw);
    }
}

}  // namespace morvelin
