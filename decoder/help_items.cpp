// SPDX-License-Identifier: MIT
// The first two items of "Помощь": "Подсказка" explains the jumpers and switches of the
// decoder shown against the chosen polynomial, "Показать решение" sets them right during
// setup.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/windows/help_items.h"
#include "decoder/form1.h"
#include "decoder/model/explain.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::build_help_items() {
    const HelpItems items =
        insert_help_items(MainMenu_N6, QStringLiteral("N61"), QStringLiteral("N62"));
    N61 = items.hint;
    N62 = items.solution;
    connect(N61, &QAction::triggered, this, [this] { N61Click(); });
    connect(N62, &QAction::triggered, this, [this] { N62Click(); });
    follow_stage(items, {Image1, Image2}, Button1);
}

void TForm1::N61Click() {
    if (state_.selected() != nullptr) {
        show_hint(decoder::explanation_text(decoder::explain_setup(state_), platform::model_piece));
    }
}

void TForm1::N62Click() {
    const int decoder_no = state_.selected_decoder;
    const int polynomial = state_.selected_polynomial;
    if (state_.selected() == nullptr || Button1->isHidden() || !confirm_solution()) {
        return;
    }
    // The box does not block the window: only the setup it asked about is replaced.
    decoder::schems* s = state_.selected();
    if (s == nullptr || Button1->isHidden() || state_.selected_decoder != decoder_no ||
        state_.selected_polynomial != polynomial) {
        return;
    }
    decoder::place_solution(*s, decoder_no, polynomial);
    redraw_setup(decoder_no);
}

}  // namespace morvelin
