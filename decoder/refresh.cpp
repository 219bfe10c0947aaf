// Display refresh: the register cells of a decoder go into the edit fields that stand on
// them, and its lamp, keys and switches are drawn into its picture as they are now. This
// routine is the only place where cell values reach the screen.

#include <QString>

#include "common/model/field_rules.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "decoder/artwork/primitives.h"
#include "decoder/form1.h"
#include "decoder/model/register_cells.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::refresh_scheme(int n) {
    decoder::schems* s = state_.scheme(n);
    platform::PictureWidget* p = image(n);
    if (s == nullptr || p == nullptr) {
        return;
    }
    platform::Canvas& canvas = p->canvas();
    decoder::draw_error_lamp(canvas, state_, [this](bool on) { set_timer1(on); });
    // Edit1..Edit22 stand on the shown cells in their order.
    const decoder::ShownCells cells = decoder::shown_cells(*s);
    for (int field = 1; field <= decoder::shown_cell_count; ++field) {
        edit(field)->setText(
            QString::fromStdString(cell_text(cells[static_cast<std::size_t>(field - 1)])));
    }
    for (const kluch* key : s->keys) {
        decoder::draw_key(*key, canvas);
    }
    for (const decoder::syndrome_switch& sw : s->switches) {
        decoder::draw_switch(canvas, sw);
    }
}

}  // namespace morvelin
