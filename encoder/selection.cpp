// SPDX-License-Identifier: MIT
// A circuit chosen: the edit fields move onto the cells of its picture, and Tab walks them
// as they stand there.

#include <QPushButton>

#include <vector>

#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"

namespace tessaril {

void TForm1::place_fields(int n) {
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
