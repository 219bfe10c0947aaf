// SPDX-License-Identifier: MIT
#include "decoder/form2.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include "common/platform/canvas/colours.h"
#include "common/platform/fonts.h"
#include "common/platform/message_box.h"
#include "common/platform/shell.h"
#include "common/platform/translations.h"
#include "common/platform/zoom.h"
#include "decoder/model/setup.h"

namespace morvelin {

namespace {

// The text of a label in one of the pictures' named colours, enabled or not.
void set_text_colour(QWidget* widget, platform::Colour c) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(c)));
        palette.setColor(group, QPalette::Text, QColor::fromRgb(static_cast<QRgb>(c)));
    }
    widget->setPalette(palette);
}

QLabel* heading(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(platform::sans_serif_font(13, true));
    set_text_colour(label, platform::clPurple);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* verdict(QWidget* parent, const char* name, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(platform::sans_serif_font(13));
    label->move(x, y);
    return label;
}

void show_verdict(QLabel* label, bool right) {
    QFont font = platform::sans_serif_font(13);
    label->setText(platform::model_text(decoder::verdict_text(right)));
    if (right) {
        set_text_colour(label, platform::clNavy);
    } else {
        font.setBold(true);
        font.setUnderline(true);
        set_text_colour(label, platform::clRed);
    }
    platform::set_control_font(label, font);
    label->adjustSize();
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Результат настройки"));
    // A secondary window: it neither keeps the program alive nor blocks the main window.
    setModal(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(platform::sans_serif_font(11));
    move(239, 173);

    Label2 = heading(this, "Label2", platform::model_text(decoder::jumper_verdict_label), 16, 16);
    Label3 = heading(this, "Label3", platform::model_text(decoder::switch_verdict_label), 16, 48);
    // The verdicts stand at x = 240, or just right of the row labels where this platform's
    // bold font makes those longer, so that label and verdict never run together.
    const int verdict_x =
        std::max(240, std::max(Label2->geometry().right(), Label3->geometry().right()) + 6);
    Label5 = verdict(this, "Label5", verdict_x, 16);
    Label6 = verdict(this, "Label6", verdict_x, 48);
    const int width = std::max(
        322, verdict_x +
                 QFontMetrics(platform::sans_serif_font(13, true))
                     .horizontalAdvance(platform::model_text(decoder::verdict_text(false))) +
                 12);
    setFixedSize(width, 112);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(width == 322 ? 128 : (width - 75) / 2, 80, 75, 25);
    // The dialog's only button: Enter answers it, as in the program's other dialogs; Esc
    // does the same.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::follow_zoom(this, false);
}

void TForm2::reject() {
    Button1Click();
}

void TForm2::show_verdicts(bool jumpers_right, bool switches_right) {
    show_verdict(Label5, jumpers_right);
    show_verdict(Label6, switches_right);
}

void TForm2::present(bool jumpers_right, bool switches_right) {
    show_verdicts(jumpers_right, switches_right);
    platform::bring_to_front(this);
}

void TForm2::showEvent(QShowEvent* event) {
    // Each time it opens (not when it is only brought to the front), and before it is on
    // the screen.
    if (!event->spontaneous()) {
        platform::place_clear_of_main_window(this);
    }
    QDialog::showEvent(event);
}

void TForm2::Button1Click() {
    hide();
}

}  // namespace morvelin
