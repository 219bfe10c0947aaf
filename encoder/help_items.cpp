// The first two items of "Помощь": "Подсказка" explains the jumpers placed on the circuit
// shown, "Показать решение" puts the jumpers of a right assembly in during setup. The
// items follow the stage by the controls that mark it: the circuit picture and the button
// "Закончить настройку".

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/visibility.h"
#include "encoder/form1.h"
#include "encoder/model/explain.h"

namespace tessaril {

void TForm1::build_help_items() {
    QAction* first = N5->actions().value(0);
    N51 = new QAction(QStringLiteral("Подсказка"), N5);
    N51->setObjectName(QStringLiteral("N51"));
    N52 = new QAction(QStringLiteral("Показать решение"), N5);
    N52->setObjectName(QStringLiteral("N52"));
    N5->insertAction(first, N51);
    N5->insertAction(first, N52);
    connect(N51, &QAction::triggered, this, [this] { N51Click(); });
    connect(N52, &QAction::triggered, this, [this] { N52Click(); });

    // A hint needs a circuit on the screen; the solution is for the setup stage, which the
    // button "Закончить настройку" is shown for.
    const auto follow_pictures = [this](bool) {
        bool shown = false;
        for (int n = 1; n <= 6; ++n)
            shown = shown || !image(n)->isHidden();
        N51->setEnabled(shown);
    };
    for (int n = 1; n <= 6; ++n)
        platform::on_visibility_change(image(n), follow_pictures);
    platform::on_visibility_change(Button1, [this](bool shown) { N52->setEnabled(shown); });
    follow_pictures(false);
    N52->setEnabled(!Button1->isHidden());
}

void TForm1::N51Click() {
    const encoder::schems* s = state_.selected();
    if (s == nullptr) {
        return;
    }
    const std::string text = encoder::explanation_text(encoder::explain_assembly(*s));
    platform::message_box(QString::fromStdString(text), QString::fromUtf8(encoder::hint_caption),
                          platform::Buttons::ok);
}

void TForm1::N52Click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || Button1->isHidden()) {
        return;
    }
    // The box does not block the window: what the student starts meanwhile wins.
    const std::uint64_t asked_at = stage_actions_;
    if (platform::message_box(
            QStringLiteral("Показать правильную настройку? Текущая настройка будет заменена."),
            QStringLiteral("Предупреждение"), platform::Buttons::yes_no) != platform::IDYES ||
        !still_current(asked_at)) {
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
