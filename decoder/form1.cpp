// SPDX-License-Identifier: MIT
// The main window built: menu, pictures, fields, buttons, lamp timer and status bar; its
// start-up stage and the items that are not the decoder work itself (help, about, the
// hand-over to the encoder trainer, exit).

#include "decoder/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

#include "common/model/field_rules.h"
#include "common/platform/fonts.h"
#include "common/platform/keyboard.h"
#include "common/platform/menus.h"
#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/shell.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "common/windows/about_window.h"
#include "decoder/artwork/pictures.h"
#include "decoder/cell_fields.h"
#include "decoder/form2.h"
#include "decoder/model/accessible_texts.h"
#include "decoder/model/codes.h"
#include "decoder/model/state.h"

namespace morvelin {

namespace {

// Client area below the menu bar: the bevel line, then the 800 x 542 circuit picture.
constexpr int client_width = 800;
constexpr int status_height = 19;

constexpr const char* field_style =
    "QLineEdit { border: 1px solid #7a7a7a; padding: 0px; margin: 0px;"
    " background: #ffffff; color: #000000; }"
    "QLineEdit:disabled { background: #f4f4f4; color: #000000; }";

}  // namespace

TForm1::TForm1(decoder::ProgramState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Программа моделирования работы декодеров ПЦК"));
    setFont(platform::sans_serif_font(11));
    build_menu();
    // The client area is laid out in absolute coordinates: every edit field sits on its
    // register cell of the picture, which starts one pixel below the top of the client.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(client_width, picture_top + decoder::scheme_picture_height);
    // One style sheet for all fields, so that each field need not parse its own.
    client->setStyleSheet(QString::fromLatin1(field_style) +
                          QString::fromLatin1(wrong_field_style));
    setCentralWidget(client);
    build_client(client);
    build_status_bar();
    build_help_items();
    build_channel_button(client);
    build_self_check();
    // Neither resizable nor maximisable: the controls sit at fixed picture coordinates.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The keyboard road: Enter presses the button of the stage, and a stage opened from
    // the keyboard puts the focus where its work begins.
    platform::press_stage_button_on_enter(this, {Button1, Button2, Button3});
    platform::watch_keyboard_use();
    FormCreate();
    // Built at 100 %: from here on the window follows the program's zoom (Ctrl++, Ctrl+-).
    platform::follow_zoom(this, true);
}

void TForm1::build_menu() {
    auto* bar = new platform::MenuBar(this);
    setMenuBar(bar);
    auto connected = [this](QAction* action, const QString& name, void (TForm1::*handler)()) {
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    auto item = [&connected](platform::Menu* menu, const char* name, const QString& caption,
                             void (TForm1::*handler)()) {
        return connected(menu->add_item(caption), QString::fromLatin1(name), handler);
    };
    auto bar_item = [&connected, bar](const char* name, const QString& caption,
                                      void (TForm1::*handler)()) {
        return connected(bar->add_item(caption), QString::fromLatin1(name), handler);
    };
    auto bar_menu = [bar](const char* name, const QString& caption) {
        platform::Menu* menu = bar->add_menu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    // Access keys: the letter after '&' (Ц, В, Н, О, М, П, К, Х on the bar).
    platform::Menu* codes = bar_menu("N1", tr("П&ЦК"));
    MainMenu_N1 = codes;
    N1 = MainMenu_N1->menuAction();
    N74 = item(codes, "N74", QStringLiteral("( 7, &4 )"), &TForm1::N74Click);
    N73 = item(codes, "N73", QStringLiteral("( 7, &3 )"), &TForm1::N73Click);

    platform::Menu* decoders = bar_menu("N2", tr("&Выбор"));
    MainMenu_N2 = decoders;
    N2 = MainMenu_N2->menuAction();
    N9 = item(decoders, "N9", tr("Декодер &%1").arg(1), &TForm1::N9Click);
    N21 = item(decoders, "N21", tr("Декодер &%1").arg(2), &TForm1::N21Click);

    MainMenu_N3 = bar_menu("N3", tr("&Настройка"));
    N3 = MainMenu_N3->menuAction();
    connect(MainMenu_N3, &QMenu::aboutToShow, this, [this] { N3Click(); });
    // X11..X14: the polynomials 1..4 (reached with the arrows: their texts share every
    // letter and digit that could be a key).
    QAction** const polynomial_items[] = {&X11, &X12, &X13, &X14};
    void (TForm1::*const polynomial_handlers[])() = {&TForm1::X11Click, &TForm1::X12Click,
                                                     &TForm1::X13Click, &TForm1::X14Click};
    for (int p = 1; p <= decoder::polynomial_count; ++p) {
        *polynomial_items[p - 1] = connected(
            MainMenu_N3->addAction(platform::model_text(decoder::polynomial_item_text(p))),
            QStringLiteral("X1%1").arg(p), polynomial_handlers[p - 1]);
    }

    N4 = bar_item("N4", tr("Вв&од"), &TForm1::N4Click);
    N5 = bar_item("N5", tr("&Моделирование"), &TForm1::N5Click);

    platform::Menu* help = bar_menu("N6", tr("&Помощь"));
    MainMenu_N6 = help;
    N6 = MainMenu_N6->menuAction();
    N11 = item(help, "N11", tr("&Справка"), &TForm1::N11Click);
    N11->setShortcut(QKeySequence(Qt::Key_F1));
    N12 = item(help, "N12", tr("&О программе..."), &TForm1::N12Click);

    N7 = bar_item("N7", tr("&Кодер"), &TForm1::N7Click);
    N8 = bar_item("N8", tr("Вы&ход"), &TForm1::N8Click);
}

void TForm1::build_client(QWidget* client) {
    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Raised);
    Bevel1->setGeometry(0, 0, client_width, picture_top);

    platform::PictureWidget** const images[] = {&Image1, &Image2};
    for (int n = 1; n <= 2; ++n) {
        auto* picture = new platform::PictureWidget(client);
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        // Drawn when first shown or drawn on, for the screen and zoom of that moment.
        picture->set_picture(
            [n](double scale) {
                return decoder::make_scheme_picture(n, {scale, true});
            },
            decoder::scheme_picture_width, decoder::scheme_picture_height);
        picture->move(0, picture_top);
        connect(picture, &platform::PictureWidget::mouse_pressed, this,
                [this, n](Qt::MouseButton, int x, int y) { image_mouse_down(n, x, y); });
        connect(picture, &platform::PictureWidget::mouse_moved, this,
                [this, n](int x, int y) { image_mouse_move(n, x, y); });
        connect(picture, &platform::PictureWidget::spot_pressed, this,
                [this, n](int index) { image_key_press(n, index); });
        picture->setAccessibleName(
            QString::fromStdString(decoder::picture_name(n, platform::model_piece)));
        *images[n - 1] = picture;
    }

    platform::KeyEdit** const named[] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                                         &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12,
                                         &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18,
                                         &Edit19, &Edit20, &Edit21, &Edit22, &Edit23};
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
        // Only the received combination is typed; every register field just shows a cell.
        const bool input = n <= 7;
        field->setEnabled(input);
        field->setAccessibleName(QString::fromStdString(field_name(n)));
        if (input) {
            connect(field, &platform::KeyEdit::key_up, this,
                    [this, n](int virtual_key) { edit_key_up(n, virtual_key); });
        }
        *named[n - 1] = field;
        edits_[static_cast<std::size_t>(n)] = field;
    }

    auto button = [this, client](const char* name, const QString& caption, int x, int width,
                                 void (TForm1::*handler)()) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 496, width, 25);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    Button1 = button("Button1", tr("Закончить настройку"), 368, 129, &TForm1::Button1Click);
    Button2 = button("Button2", tr("Закончить ввод"), 368, 129, &TForm1::Button2Click);
    Button3 = button("Button3", platform::model_text(initial_step_caption), 352, 161,
                     &TForm1::Button3Click);

    for (int n = 1; n <= 2; ++n) {
        describe_picture(n);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm1::build_status_bar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(status_height);
    auto* panels = new QWidget(StatusBar1);
    auto* row = new QHBoxLayout(panels);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Code, decoder, polynomial and prompt. The first three are as wide as the window was
    // drawn for, or wider where this platform's font needs more room for their longest
    // texts: a cut polynomial would leave the student guessing.
    const int widths[] = {70, 70, 140, 0};
    const QString longest[] = {platform::model_text(decoder::code_text(74)),
                               tr("Декодер %1").arg(2),
                               QString::fromUtf8(decoder::polynomial_text(4)), QString()};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(panels);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        if (widths[i] > 0) {
            const int needed = panel->fontMetrics().horizontalAdvance(longest[i]) +
                               2 * panel->frameWidth() + 4 + 2;
            panel->setFixedWidth(std::max(widths[i], needed));
            row->addWidget(panel);
        } else {
            row->addWidget(panel, 1);  // the prompt runs on to the right edge
        }
        panels_[static_cast<std::size_t>(i)] = panel;
    }
    result_panel_ = new QLabel(panels);
    result_panel_->setObjectName(QStringLiteral("StatusPanelResult"));
    result_panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result_panel_->setContentsMargins(2, 0, 2, 0);
    result_panel_->hide();
    row->addWidget(result_panel_);
    StatusBar1->addWidget(panels, 1);
    setStatusBar(StatusBar1);
}

void TForm1::show_fields(const decoder::CellSet& cells) {
    std::array<bool, field_count + 1> visible{};
    for (int field : fields_of(cells)) {
        visible[static_cast<std::size_t>(field)] = true;
    }
    for (int n = 1; n <= field_count; ++n) {
        edit(n)->setVisible(visible[static_cast<std::size_t>(n)]);
    }
}

void TForm1::set_status(int panel, const QString& text) {
    status_panel(panel)->setText(text);
}

platform::StageActions::Ticket TForm1::begin_stage_action() {
    result_panel_->clear();
    result_panel_->hide();
    return stage_actions_.begin();
}

void TForm1::FormCreate() {
    Image1->hide();
    Image2->hide();
    N2->setEnabled(false);
    N3->setEnabled(false);
    N4->setEnabled(false);
    N5->setEnabled(false);
    show_fields({});
    Button1->hide();
    Button2->hide();
    Button3->hide();
    set_status(3, tr("Выберите ПЦК"));
    // The window frame's top left corner at the screen's: the picture then starts where the
    // student expects the circuit, in the upper left of the screen.
    move(0, 0);
}

void TForm1::N8Click() {
    if (platform::message_box(tr("Вы действительно хотите выйти из программы?"),
                              tr("Предупреждение"), platform::Buttons::yes_no) == platform::IDYES) {
        close();
    }
}

void TForm1::N7Click() {
    if (platform::message_box(tr("Вы действительно хотите перейти к кодеру?"), tr("Предупреждение"),
                              platform::Buttons::yes_no) == platform::IDYES) {
        // This program ends once the encoder trainer has started; a missing one is
        // reported and the student stays here.
        platform::hand_over(QStringLiteral("tessaril"), this);
    }
}

void TForm1::N11Click() {
    platform::show_help(QStringLiteral("1.HLP"), QStringLiteral("beg"));
}

void TForm1::N12Click() {
    if (about_ != nullptr) {
        about_->Show();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program: the secondary windows go with it.
    Timer1->stop();
    for (QWidget* w :
         {static_cast<QWidget*>(setup_result_), static_cast<QWidget*>(about_), splash_}) {
        if (w != nullptr) {
            w->hide();
        }
    }
    event->accept();
}

}  // namespace morvelin
