// SPDX-License-Identifier: MIT
// The main window's cell fields: made together the first time a decoder comes on view or
// one of them is reached by its name.
#include "decoder/form1.h"

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>

#include <cstddef>
#include <vector>

#include "common/platform/fonts.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "decoder/cell_fields.h"

namespace morvelin {

void TForm1::make_fields() {
    if (edits_[1] != nullptr)
        return;
    auto* client = centralWidget();
    for (int n = 1; n <= field_count; ++n) {
        auto* field = new platform::KeyEdit(client);
        field->setObjectName(QStringLiteral("Edit%1").arg(n));
        // The syndrome cells are smaller, in a smaller font, than the other registers.
        const FieldPlace place = field_place(1, n);
        field->setFixedSize(place.width, place.height);
        field->setFont(platform::sans_serif_font(field_font_height(n)));
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setTextMargins(0, 0, 0, 0);
        // The received combination is typed, and in self-check the registers take a
        // prediction by the same key rule; until then every register field shows a cell.
        field->setEnabled(n <= 7);
        field->setAccessibleName(QString::fromStdString(field_name(n)));
        connect(field, &platform::KeyEdit::key_up, this,
                [this, n](int virtual_key) { edit_key_up(n, virtual_key); });
        // Under the buttons, as if made with the window; at the zoom of the moment.
        field->stackUnder(Button1);
        platform::move_control(field, 0, 0);
        edits_[static_cast<std::size_t>(n)] = field;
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

}  // namespace morvelin
