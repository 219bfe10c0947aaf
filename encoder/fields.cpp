// SPDX-License-Identifier: MIT
// The main window's cell fields: made together the first time a circuit comes on view or
// one of them is reached by its name.
#include "encoder/form1.h"

#include <QLineEdit>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <vector>

#include "common/platform/fonts.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "encoder/cell_fields.h"

namespace tessaril {

void TForm1::make_fields() {
    if (edits_[1] != nullptr)
        return;
    auto* client = centralWidget();
    for (int n = 1; n <= field_count; ++n) {
        auto* e = new platform::KeyEdit(client);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        e->setFont(platform::sans_serif_font(16));
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->resize(encoder::cell_box_width, encoder::cell_box_height);
        // The entry fields take the symbols, the others a prediction in self-check, by the
        // same key rule. Register and code word fields only show cells until then; the
        // serial entry row opens in the input stage.
        connect(e, &platform::KeyEdit::key_up, this,
                [this, n](int virtual_key) { edit_key_up(n, virtual_key); });
        e->setEnabled(n >= 5 && n <= 8);
        edits_[static_cast<std::size_t>(n)] = e;
    }
    // The code word stands in the same place on every circuit; every field at the zoom of
    // the moment, as if it had stood here when the window began to follow the zoom.
    std::vector<QPoint> at(static_cast<std::size_t>(field_count) + 1);
    for (const FieldPlace& place : field_places(1)) {
        if (place.field >= code_row && place.field < code_row + 7)
            at[static_cast<std::size_t>(place.field)] = QPoint(place.left, place.top);
    }
    for (int n = 1; n <= field_count; ++n) {
        const QPoint& p = at[static_cast<std::size_t>(n)];
        platform::move_control(edits_[static_cast<std::size_t>(n)], p.x(), p.y());
    }
    show_fields(shown_);
}

platform::KeyEdit* TForm1::edit(int n) const {
    if (n < 1 || n > field_count)
        return nullptr;
    const_cast<TForm1*>(this)->make_fields();
    return edits_[static_cast<std::size_t>(n)];
}

std::vector<QLineEdit*> TForm1::made_fields() const {
    if (edits_[1] == nullptr)
        return {};
    return {edits_.begin() + 1, edits_.end()};
}

QLineEdit* TForm1::field(int n) const {
    return edit(n);
}

}  // namespace tessaril
