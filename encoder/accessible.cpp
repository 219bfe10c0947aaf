// SPDX-License-Identifier: MIT
// What screen readers and the keyboard meet on the window: the picture described by what
// it shows, its jumper spots in the order the arrow keys walk them, and every field named
// by the cell it stands on or the symbol typed into it.

#include <QString>

#include <string>
#include <vector>

#include "common/platform/accessibility.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/accessible_texts.h"
#include "encoder/model/setup.h"

namespace tessaril {

namespace {

// Names `count` fields from `first` on by cells first_cell, first_cell + 1, ...
void name_row(TForm1& form, int first, int first_cell, int count, encoder::CellGroup group,
              encoder::Stage stage, const encoder::CodeSize& code) {
    if (first == 0) {
        return;
    }
    const int scheme = form.state().scheme_no;
    for (int i = 0; i < count; ++i) {
        form.edit(first + i)->setAccessibleName(QString::fromStdString(encoder::field_name(
            scheme, stage, group, first_cell + i, code, platform::model_piece)));
    }
}

}  // namespace

void TForm1::describe_picture(int n) {
    const encoder::schems* s = state_.scheme(n);
    platform::PictureWidget* picture = image(n);
    if (s == nullptr || picture == nullptr) {
        return;
    }
    // The picture writes its symbols (РПС, Кл1...) in Russian: in another language the
    // description says what they stand for.
    std::string text = encoder::picture_description(*s, platform::model_piece);
    if (platform::current_language() != platform::Language::russian) {
        const std::string labels = encoder::picture_labels(n, platform::model_piece);
        if (!labels.empty())
            text += " " + labels;
    }
    const QString description = QString::fromStdString(text);
    if (picture->accessibleDescription() != description) {
        picture->setAccessibleDescription(description);
    }
    std::vector<platform::PictureSpot> spots;
    for (int spot : encoder::spots_in_reading_order(*s)) {
        spots.push_back(platform::jumper_spot(
            s->jumpers[spot],
            QString::fromStdString(encoder::spot_name(n, spot, platform::model_piece))));
    }
    picture->set_spots(std::move(spots));
}

void TForm1::name_fields(encoder::Stage stage) {
    const int n = state_.scheme_no;
    const encoder::CodeSize code = encoder::assembled_code(state_);
    const FieldRows rows = field_rows(n);
    name_row(*this, rows.check, 1, 4, encoder::CellGroup::check, stage, code);
    name_row(*this, rows.info, 0, 4, encoder::CellGroup::info, stage, code);
    name_row(*this, rows.delay, 0, 4, encoder::CellGroup::delay, stage, code);
    name_row(*this, code_row, 0, 7, encoder::CellGroup::code, stage, code);
}

}  // namespace tessaril
