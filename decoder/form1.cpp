// SPDX-License-Identifier: MIT
// The main window built: menu, pictures, fields, buttons, lamp timer and status bar, and
// its start-up.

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
#include <utility>

#include "common/model/field_rules.h"
#include "common/platform/fonts.h"
#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "common/windows/about_window.h"
#include "common/windows/fields.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/signals.h"
#include "decoder/cell_fields.h"
#include "decoder/form2.h"
#include "decoder/model/accessible_texts.h"
#include "decoder/model/codes.h"
#include "decoder/model/net_values.h"
#include "decoder/model/state.h"

namespace morvelin {

namespace {

using workflow::Command;
using workflow::SignalView;

// Client area below the menu bar: the bevel line, then the 800 x 542 circuit picture.
constexpr int client_width = 800;

constexpr const char* field_style =
    "QLineEdit { border: 1px solid #7a7a7a; padding: 0px; margin: 0px;"
    " background: #ffffff; color: #000000; }"
    "QLineEdit:disabled { background: #f4f4f4; color: #000000; }";

// The menu bar. Access keys: the letter after '&' (Ц, В, Н, О, М, З, И, Р, П, К, Х on
// the bar). The polynomials X11..X14 share every letter and most digits: each takes a digit of
// its formula that none of the others has as its key.
constexpr char polynomial_keys[] = {'1', '2', '4', '3'};

QString with_access_key(QString text, char key) {
    const qsizetype at = text.indexOf(QLatin1Char(key));
    if (at >= 0)
        text.insert(at, QLatin1Char('&'));
    return text;
}

std::vector<MenuRow> menu_table() {
    std::vector<MenuRow> rows = {
        MenuRow::bar_menu("N1", nullptr, Command::choose_code, TForm1::tr("П&ЦК")),
        MenuRow::item("N74", Command::choose_code, 74, QStringLiteral("( 7, &4 )")),
        MenuRow::item("N73", Command::choose_code, 73, QStringLiteral("( 7, &3 )")),
        MenuRow::bar_menu("N2", nullptr, Command::choose_decoder, MenuTable::choice_caption()),
        MenuRow::item("N9", Command::choose_decoder, 1, TForm1::tr("Декодер &%1").arg(1)),
        MenuRow::item("N21", Command::choose_decoder, 2, TForm1::tr("Декодер &%1").arg(2)),
        MenuRow::bar_menu("N3", nullptr, Command::open_polynomials, {}, true)};
    const char* const polynomials[] = {"X11", "X12", "X13", "X14"};
    for (int p = 1; p <= decoder::polynomial_count; ++p) {
        rows.push_back(
            MenuRow::item(polynomials[p - 1], Command::choose_polynomial, p,
                          with_access_key(platform::model_text(decoder::polynomial_item_text(p)),
                                          polynomial_keys[p - 1])));
    }
    rows.push_back(MenuRow::bar_item("N4", Command::input));
    rows.push_back(MenuRow::bar_item("N5", Command::run));
    // Lab work: the task, its protocol and the end of the work.
    for (const MenuRow& row : MenuTable::task_rows())
        rows.push_back(row);
    for (const MenuRow& row : MenuTable::view_rows())
        rows.push_back(row);
    for (const MenuRow& row : MenuTable::mode_rows())
        rows.push_back(row);
    for (const MenuRow& row : MenuTable::help_rows("N6", nullptr, "N61", "N62", "N11", "N12"))
        rows.push_back(row);
    rows.push_back(MenuRow::bar_item("N7", Command::hand_over, TForm1::tr("&Кодер")));
    rows.push_back(MenuRow::bar_item("N8", Command::exit));
    return rows;
}

}  // namespace

TForm1::TForm1(decoder::ProgramState& state, QWidget* parent)
    : TrainerWindow(QStringLiteral("tessaril"), parent),
      state_(state),
      workflow_(state, platform::model_piece) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Программа моделирования работы декодеров ПЦК"));
    setFont(platform::sans_serif_font(11));
    build_menu(menu_table());
    MainMenu_N1 = menu("N1");
    MainMenu_N2 = menu("N2");
    MainMenu_N3 = menu("N3");
    MainMenu_N6 = menu("N6");
    QAction** const named[] = {&N1, &N2,  &N3,  &N4,  &N5,  &N6,  &N7,  &N8,  &N74, &N73,
                               &N9, &N21, &X11, &X12, &X13, &X14, &N11, &N12, &N61, &N62};
    const char* const names[] = {"N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N7",
                                 "N8",  "N74", "N73", "N9",  "N21", "X11", "X12",
                                 "X13", "X14", "N11", "N12", "N61", "N62"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        *named[i] = action(names[i]);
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
    take_remembered_signals<decoder::Action>(workflow_);
    // Code, decoder, polynomial and prompt. The first three are as wide as the window was
    // drawn for, or wider for their longest texts.
    build_status_bar({{"StatusPanel0", 70, platform::model_text(decoder::code_text(74))},
                      {"StatusPanel1", 70,
                       QString::fromStdString(
                           fill_text(platform::model_piece(decoder::decoder_panel_text), {"2"}))},
                      {"StatusPanel2", 140, QString::fromUtf8(decoder::polynomial_text(4))}},
                     "StatusPanel3", "StatusPanelResult");
    StatusBar1 = statusBar();
    build_channel_button(client);
    // Neither resizable nor maximisable: the controls sit at fixed picture coordinates.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The keyboard road: Enter presses the button of the stage, and a stage opened from
    // the keyboard puts the focus where its work begins.
    platform::press_stage_button_on_enter(this, {Button1, Button2, Button3});
    platform::watch_keyboard_use();
    build_lab();
    FormCreate();
    // Built at 100 %: from here on the window follows the program's zoom (Ctrl++, Ctrl+-), as
    // far as its screen has room.
    platform::follow_zoom_on_screen(this);
}

void TForm1::build_client(QWidget* client) {
    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Raised);
    Bevel1->setGeometry(0, 0, client_width, picture_top);

    platform::PictureWidget** const images[] = {&Image1, &Image2};
    // The picture writes the names of its parts in Russian; in another language its legend
    // says what they stand for.
    const bool legend = platform::current_language() != platform::Language::russian;
    for (int n = 1; n <= 2; ++n) {
        auto* picture = new platform::PictureWidget(client);
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        // Drawn when first shown or drawn on, for the screen and zoom of that moment.
        picture->set_picture(
            [n, legend](double scale) {
                return decoder::make_scheme_picture(n, {scale, true, legend});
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
        // "Сигналы на проводах": the values on its wires, during a run, over the picture.
        const decoder::schems& s = *state_.scheme(n);
        add_signals_picture(n,
                            SignalsLayer::picture_of(
                                picture, s.circuit().nets,
                                [this, &s] { return decoder::net_values(s, state_.selected_code); },
                                [this, &s](QPainter& p, double scale, SignalView shown) {
                                    decoder::paint_signals(p, s, state_.selected_code, scale,
                                                           signals_shown(shown));
                                },
                                [this, &s](double scale, SignalView shown) {
                                    return decoder::signal_fills(s, state_.selected_code, scale,
                                                                 signals_shown(shown));
                                },
                                artwork::band_reach()));
        *images[n - 1] = picture;
    }

    // The fields wait until a decoder comes on view (make_fields); until then only their
    // names stand here.
    platform::OnDemand<platform::KeyEdit>* const named[] = {
        &Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,
        &Edit9,  &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16,
        &Edit17, &Edit18, &Edit19, &Edit20, &Edit21, &Edit22, &Edit23};
    for (int n = 1; n <= field_count; ++n)
        *named[n - 1] = platform::OnDemand<platform::KeyEdit>([this, n] { return edit(n); });

    auto button = [this, client](const char* name, Command command, const QString& caption, int x,
                                 int width, void (TForm1::*handler)()) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 496, width, 25);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        add_button(b, command);
        return b;
    };
    Button1 = button("Button1", Command::finish_setup, MenuTable::caption(Command::finish_setup),
                     368, 129, &TForm1::Button1Click);
    Button2 = button("Button2", Command::finish_input, MenuTable::caption(Command::finish_input),
                     368, 129, &TForm1::Button2Click);
    Button3 = button("Button3", Command::step, platform::model_text(initial_step_caption), 352, 161,
                     &TForm1::Button3Click);
    build_run_buttons(Button3);

    for (int n = 1; n <= 2; ++n) {
        describe_picture(n);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm1::set_companions(TForm2* setup_result, TForm3* about, QWidget* splash) {
    setup_result_ = platform::MadeOnce<TForm2>(setup_result);
    splash_ = splash;
    set_about_window(about);
}

void TForm1::set_companions(std::function<TForm2*()> make_setup_result,
                            std::function<TForm3*()> make_about, QWidget* splash) {
    setup_result_ = platform::MadeOnce<TForm2>(std::move(make_setup_result));
    splash_ = splash;
    set_about_window(std::move(make_about));
}

void TForm1::set_splash(QWidget* splash) {
    splash_ = splash;
}

TForm2* TForm1::setup_result_window() {
    return setup_result_.get();
}

void TForm1::FormCreate() {
    // The window frame's top left corner at the screen's: the picture then starts where the
    // student expects the circuit, in the upper left of the screen.
    move(0, 0);
    apply(workflow_.view(), {});
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program: the secondary windows go with it.
    Timer1->stop();
    for (QWidget* w : {static_cast<QWidget*>(setup_result_.made()),
                       static_cast<QWidget*>(made_about_window()), splash_.data()}) {
        if (w != nullptr) {
            w->hide();
        }
    }
    TrainerWindow::closeEvent(event);
}

}  // namespace morvelin
