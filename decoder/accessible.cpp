// SPDX-License-Identifier: MIT
// What screen readers and the keyboard meet on the window: the picture described by what
// it shows, its jumpers and switches in the order the arrow keys walk them. The fields are
// named by their cells when they are built.

#include <QString>

#include <string>
#include <vector>

#include "common/platform/accessibility.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "decoder/form1.h"
#include "decoder/model/accessible_texts.h"
#include "decoder/model/setup.h"

namespace morvelin {

void TForm1::describe_picture(int n) {
    const decoder::schems* s = state_.scheme(n);
    platform::PictureWidget* picture = image(n);
    if (s == nullptr || picture == nullptr) {
        return;
    }
    // The picture writes its symbols (РПС, Кл1...) in Russian: in another language the
    // description says what they stand for.
    std::string text = decoder::picture_description(state_, n, platform::model_piece);
    if (platform::current_language() != platform::Language::russian) {
        const std::string labels = decoder::picture_labels(n, platform::model_piece);
        if (!labels.empty())
            text += " " + labels;
    }
    const QString description = QString::fromStdString(text);
    if (picture->accessibleDescription() != description) {
        picture->setAccessibleDescription(description);
    }
    std::vector<platform::PictureSpot> spots;
    for (const decoder::SetupStop& stop : decoder::setup_stops(state_, n)) {
        if (stop.kind == decoder::SetupStop::Kind::jumper) {
            spots.push_back(platform::jumper_spot(s->jumpers[stop.index],
                                                  QString::fromStdString(decoder::jumper_name(
                                                      n, stop.index, platform::model_piece))));
        } else {
            const decoder::syndrome_switch& sw = s->switches[stop.index];
            spots.push_back(
                {platform::rect_of(decoder::switch_box(sw)),
                 QString::fromStdString(decoder::switch_name(stop.index, platform::model_piece)),
                 platform::model_text(decoder::switch_state(sw)), false, false});
        }
    }
    picture->set_spots(std::move(spots));
}

}  // namespace morvelin
