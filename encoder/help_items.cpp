// SPDX-License-Identifier: MIT
// The first two items of "Помощь": "Подсказка" explains the jumpers placed on the circuit
// shown, "Показать решение" puts the jumpers of a right assembly in during setup.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/windows/help_items.h"
#include "encoder/form1.h"
#include "encoder/model/explain.h"

namespace tessaril {

void TForm1::build_help_items() {
    const HelpItems items = insert_help_items(N5, QStringLiteral("N51"), QStringLiteral("N52"));
    N51 = items.hint;
    N52 = items.solution;
    connect(N51, &QAction::triggered, this, [this] { N51Click(); });
    connect(N52, &QAction::triggered, this, [this] { N52Click(); });
    follow_stage(items, {Image1, Image2, Image3, Image4, Image5, Image6}, Button1);
}

void TForm1::N51Click() {
    if (const encoder::schems* s = state_.selected()) {
        show_hint(encoder::explanation_text(encoder::explain_assembly(*s), platform::model_piece));
    }
}

void TForm1::N52Click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || Button1->isHidden()) {
        return;
    }
    // The box does not block the window: what the student starts meanwhile wins.
    const platform::StageActions::Ticket asked_at = stage_actions_.now();
    if (!confirm_solution() || !still_current(asked_at)) {
        return;
    }
    // The setup stage goes on: an assembly check left open meanwhile is answered for
    // jumpers no longer there, and the student checks the shown ones as usual.
    begin_stage_action();
    encoder::place_solution(*s);
    draw_jumpers(n);
    image(n)->setEnabled(true);
    N3->setEnabled(false);
    N4->setEnabled(false);
}

}  // namespace tessaril
