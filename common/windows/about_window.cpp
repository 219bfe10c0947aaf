// SPDX-License-Identifier: MIT
#include "common/windows/about_window.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "common/platform/fonts.h"
#include "common/platform/shell.h"
#include "common/platform/zoom.h"

namespace {

// The window as drawn for its system's font; it grows wider where this platform's font
// needs more room for the title line, and everything under the title stays centred.
constexpr int drawn_width = 324;
constexpr int client_height = 215;
constexpr int title_left = 8;

QLabel* make_label(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int pixel_height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(platform::sans_serif_font(pixel_height));
    // The line from its top left to the window's right edge: it shows as a label sized to
    // its text would, without measuring the text (and loading its font) before the window
    // is first shown.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(left, top, parent->width() - left, 2 * pixel_height);
    return label;
}

// A credits line centred across the window.
QLabel* make_centred_label(QWidget* parent, const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(platform::sans_serif_font(11));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(0, top, parent->width(), 16);
    return label;
}

}  // namespace

TForm3::TForm3(const QPoint& position, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("О программе..."));
    setModal(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(platform::sans_serif_font(11));
    move(position);
    setFixedSize(drawn_width, client_height);

    // The title line is the one text measured before the window is shown: the window's
    // width depends on it.
    Label1 = make_label(this, "Label1", tr("Программная система моделирования работы"), title_left,
                        8, 14);
    const int width = std::max(drawn_width, title_left + Label1->sizeHint().width() + title_left);
    setFixedSize(width, client_height);
    Label1->resize(width - title_left, Label1->height());
    const int shift = (width - drawn_width) / 2;
    Label2 = make_label(this, "Label2", tr("кодеров и декодеров ПЦК"), 72 + shift, 24, 14);
    Label6 = make_label(this, "Label6", tr("Версия 2.0"), 128 + shift, 48, 11);

    Label3 = make_centred_label(this, "Label3", tr("Учебная программа"), 72);
    Label4 =
        make_centred_label(this, "Label4", tr("по изучению циклических кодов (7,4) и (7,3):"), 92);
    Label5 =
        make_centred_label(this, "Label5", tr("моделирование работы кодеров и декодеров"), 112);
    Label7 = make_centred_label(this, "Label7", tr("2026 г."), 136);

    OK = new QPushButton(tr("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(128 + shift, 176, 75, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TForm3::OKClick);

    FormCreate();
    platform::follow_zoom(this, false);
}

void TForm3::FormCreate() {
    hide();
}

void TForm3::OKClick() {
    hide();
}

void TForm3::Show() {
    platform::bring_to_front(this);
}
