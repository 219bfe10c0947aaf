// The first two items of "Помощь": "Подсказка" explains the jumpers and switches of the
// decoder shown against the chosen polynomial, "Показать решение" sets them right during
// setup. The items follow the stage by the controls that mark it: the decoder's picture
// and the button "Закончить настройку".

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/visibility.h"
#include "decoder/form1.h"
#include "decoder/model/explain.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::build_help_items() {
    QAction* first = MainMenu_N6->actions().value(0);
    N61 = new QAction(QStringLiteral("Подсказка"), MainMenu_N6);
    N61->setObjectName(QStringLiteral("N61"));
    N62 = new QAction(QStringLiteral("Показать решение"), MainMenu_N6);
    N62->setObjectName(QStringLiteral("N62"));
    MainMenu_N6->insertAction(first, N61);
    MainMenu_N6->insertAction(first, N62);
    connect(N61, &QAction::triggered, this, [this] { N61Click(); });
    connect(N62, &QAction::triggered, this, [this] { N62Click(); });

    // A hint needs a decoder on the screen; the solution is for the setup of a chosen
    // polynomial, which the button "Закончить настройку" is shown for.
    const auto follow_pictures = [this](bool) {
        N61->setEnabled(!Image1->isHidden() || !Image2->isHidden());
    };
    platform::on_visibility_change(Image1, follow_pictures);
    platform::on_visibility_change(Image2, follow_pictures);
    platform::on_visibility_change(Button1, [this](bool shown) { N62->setEnabled(shown); });
    follow_pictures(false);
    N62->setEnabled(!Button1->isHidden());
}

void TForm1::N61Click() {
    if (state_.selected() == nullptr) {
        return;
    }
    const std::string text = decoder::explanation_text(decoder::explain_setup(state_));
    platform::message_box(QString::fromStdString(text), QString::fromUtf8(decoder::hint_caption),
                          platform::Buttons::ok);
}

void TForm1::N62Click() {
    const int decoder_no = state_.selected_decoder;
    const int polynomial = state_.selected_polynomial;
    if (state_.selected() == nullptr || Button1->isHidden()) {
        return;
    }
    if (platform::message_box(
            QStringLiteral("Показать правильную настройку? Текущая настройка будет заменена."),
            QStringLiteral("Предупреждение"), platform::Buttons::yes_no) != platform::IDYES) {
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
