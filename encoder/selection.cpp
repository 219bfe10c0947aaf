// SPDX-License-Identifier: MIT
// A circuit chosen: the edit fields move onto the cells of its picture, and Tab walks them
// as they stand there.

#include <QPushButton>

#include <vector>

#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "encoder/artwork/layout.h"
#include "encoder/form1.h"

namespace tessaril {

void TForm1::place_fields(int n) {
    // Fields the circuit does not use stay where an earlier choice put them (hidden).
    const encoder::FieldPlaces& places = encoder::edit_field_places(n);
    for (int field = 1; field <= encoder::field_count; ++field) {
        const auto& place = places[static_cast<std::size_t>(field - 1)];
        if (place) {
            platform::move_control(edit(field), place->left, place->top);
        }
    }
    // Tab: the picture, the fields as they stand on this circuit, then the stage button.
    platform::set_tab_order(image(n), std::vector<QWidget*>(edits_.begin() + 1, edits_.end()),
                            {Button1, Button2, Button3});
}

}  // namespace tessaril
