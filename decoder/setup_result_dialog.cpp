/*
 * Builds the fixed-size setup-result dialog: two bold captions on the left, each with a verdict
 * label to its right that starts empty. The constructor creates the widgets once as children of
 * the dialog. After that, show_verdict fills and styles one label at a time, and OK only hides the
 * window, so the same labels can be rewritten for a later result.
 */
#include "decoder/setup_result_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "common/platform/canvas/colours.h"
#include "decoder/model/setup.h"
#include "decoder/window_style.h"

namespace {

QLabel* heading(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = window_style::sans_serif(13);
    font.setBold(true);
    label->setFont(font);
    window_style::set_text_colour(label, platform::clPurple);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Leaves the label without text or a fitted size; show_verdict supplies both.
QLabel* verdict(QWidget* parent, const char* name, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(window_style::sans_serif(13));
    label->move(x, y);
    return label;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Результат настройки"));
    setFont(window_style::sans_serif(11));
    setFixedSize(322, 112);
    move(239, 173);

    Label2 = heading(this, "Label2", QString::fromUtf8(decoder::jumper_verdict_label), 16, 16);
    Label3 = heading(this, "Label3", QString::fromUtf8(decoder::switch_verdict_label), 16, 48);
    Label5 = verdict(this, "Label5", 240, 16);
    Label6 = verdict(this, "Label6", 240, 48);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(128, 80, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm2::show_verdict(QLabel* label, bool right) {
    // Starts from a plain font on each call, so bold and underline from an earlier wrong verdict
    // do not carry over to a right one.
    QFont font = window_style::sans_serif(13);
    label->setText(QString::fromUtf8(decoder::verdict_text(right)));
    if (right) {
        window_style::set_text_colour(label, platform::clNavy);
    } else {
        font.setBold(true);
        font.setUnderline(true);
        window_style::set_text_colour(label, platform::clRed);
    }
    // The font must be set before adjustSize, which measures the text with it.
    label->setFont(font);
    label->adjustSize();
}

void TForm2::Button1Click() {
    hide();
}
