// SPDX-License-Identifier: MIT
// The main window built: menu, pictures, fields, buttons and status bar, and its start-up.

#include "encoder/form1.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QStatusBar>
#include <QString>

#include <algorithm>
#include <vector>

#include "common/model/field_rules.h"
#include "common/platform/fonts.h"
#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "common/windows/fields.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/signals.h"
#include "encoder/cell_fields.h"
#include "encoder/model/accessible_texts.h"
#include "encoder/model/net_values.h"
#include "encoder/model/schemes.h"

namespace tessaril {

namespace {

using workflow::Command;
using workflow::SignalView;

constexpr int client_width = 800;
// The bevel line above the picture, then the 543 rows of the circuit picture.
constexpr int client_height_above_status = 1 + encoder::picture_height;

// Edit fields are flat: one thin line around them, no 3-D frame, and the symbol in the
// middle of the 17-pixel field. A field that only shows a cell is disabled, and keeps
// its symbol black on grey so that the student reads it as easily as a typed one.
const char* const edit_style =
    "QLineEdit { border: 1px solid #000000; padding: 0px; margin: 0px;"
    " background: #ffffff; color: #000000; }"
    "QLineEdit:disabled { background: #e8e8e8; color: #000000; }";

// The menu bar. Access keys: the letter after '&' (В, Н, О, М, З, И, Р, П, Д, Х on the bar). The
// circuits are named as the window title names the chosen one; the digit of the encoder
// is the access key: pressed twice it reaches the circuit with serial input.
std::vector<MenuRow> menu_table() {
    std::vector<MenuRow> rows = {
        MenuRow::bar_menu("N1", "N1menu", Command::choose, MenuTable::choice_caption())};
    const char* const circuits[] = {"N11", "N12", "N21", "N22", "N31", "N32"};
    for (int n = 1; n <= 6; ++n) {
        QString text = platform::model_text(encoder::scheme_caption(n));
        const auto digit =
            std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        text.insert(static_cast<int>(digit - text.begin()), QLatin1Char('&'));
        rows.push_back(MenuRow::item(circuits[n - 1], Command::choose, n, text));
    }
    rows.push_back(MenuRow::bar_item("N2", Command::setup));
    rows.push_back(MenuRow::bar_item("N3", Command::input));
    rows.push_back(MenuRow::bar_item("N4", Command::run));
    // Lab work: the task, its protocol and the end of the work.
    for (const MenuRow& row : MenuTable::task_rows())
        rows.push_back(row);
    for (const MenuRow& row : MenuTable::view_rows())
        rows.push_back(row);
    for (const MenuRow& row : MenuTable::mode_rows())
        rows.push_back(row);
    for (const MenuRow& row : MenuTable::help_rows("N5", "N5menu", "N51", "N52", "N8", "N9"))
        rows.push_back(row);
    rows.push_back(MenuRow::bar_item("N6", Command::hand_over, TForm1::tr("&Декодер")));
    rows.push_back(MenuRow::bar_item("N7", Command::exit));
    return rows;
}

}  // namespace

TForm1::TForm1(encoder::ProgramState& state, QWidget* parent)
    : TrainerWindow(QStringLiteral("morvelin"), parent),
      state_(state),
      workflow_(state, platform::model_piece) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Программа моделирования кодеров ПЦК"));
    setFont(platform::sans_serif_font(11));
    setWindowIcon(QIcon(QPixmap::fromImage(encoder::make_icon_image(32))));
    build_menu(menu_table());
    N1 = menu("N1");
    N5 = menu("N5");
    QAction** const named[] = {&N11, &N12, &N21, &N22, &N31, &N32, &N2, &N3,
                               &N4,  &N51, &N52, &N8,  &N9,  &N6,  &N7};
    const char* const names[] = {"N11", "N12", "N21", "N22", "N31", "N32", "N2", "N3",
                                 "N4",  "N51", "N52", "N8",  "N9",  "N6",  "N7"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        *named[i] = action(names[i]);
    build_client();
    take_remembered_signals<encoder::Action>(workflow_);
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

TForm1::~TForm1() = default;

void TForm1::build_client() {
    // The central widget is the client area below the menu: controls stand at the client
    // coordinates of the window's layout, and the picture one pixel below the bevel line.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(client_width, client_height_above_status);
    // One style sheet for all fields, so that each field need not parse its own.
    client->setStyleSheet(QString::fromLatin1(edit_style) + QString::fromLatin1(wrong_field_style));
    setCentralWidget(client);

    build_pictures(client);

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 0, client_width, 1);
    Bevel1->setAutoFillBackground(true);
    Bevel1->setBackgroundRole(QPalette::Light);

    auto make_button = [this, client](const char* name, Command command, const QString& caption,
                                      int left, int width) {
        auto* button = new QPushButton(caption, client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 448, width, 25);
        button->setAutoDefault(false);
        add_button(button, command);
        return button;
    };
    Button1 = make_button("Button1", Command::finish_setup,
                          MenuTable::caption(Command::finish_setup), 328, 129);
    Button2 = make_button("Button2", Command::finish_input,
                          MenuTable::caption(Command::finish_input), 328, 129);
    Button3 =
        make_button("Button3", Command::step, platform::model_text(initial_step_caption), 320, 153);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    build_run_buttons(Button3);

    // The fields wait until a circuit comes on view (make_fields); until then only their
    // names stand here.
    platform::OnDemand<platform::KeyEdit>* named[] = {
        nullptr, &Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,
        &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18, &Edit19};
    for (int n = 1; n <= field_count; ++n)
        *named[n] = platform::OnDemand<platform::KeyEdit>([this, n] { return edit(n); });

    build_status_bar({}, "StatusBar1Panel0", "StatusBar1Result");
    StatusBar1 = statusBar();

    // Menu bar, client area and status bar decide the size; the student cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::build_pictures(QWidget* client) {
    platform::PictureWidget** named[] = {nullptr, &Image1, &Image2, &Image3,
                                         &Image4, &Image5, &Image6};
    // The picture writes the names of its parts in Russian; in another language its legend
    // says what they stand for.
    const bool legend = platform::current_language() != platform::Language::russian;
    for (int n = 1; n <= 6; ++n) {
        auto* picture = new platform::PictureWidget(client);
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        // Drawn when first shown or drawn on, for the screen and zoom of that moment.
        picture->set_picture(
            [n, legend](double scale) {
                return encoder::make_scheme_picture(n, {scale, true, legend});
            },
            encoder::picture_width, encoder::picture_height);
        picture->move(0, picture_top);
        connect(picture, &platform::PictureWidget::mouse_pressed, this,
                [this, n](Qt::MouseButton, int x, int y) { image_mouse_down(n, x, y); });
        connect(picture, &platform::PictureWidget::mouse_moved, this,
                [this, n](int x, int y) { image_mouse_move(n, x, y); });
        connect(picture, &platform::PictureWidget::spot_pressed, this,
                [this, n](int index) { image_key_press(n, index); });
        picture->setAccessibleName(
            QString::fromStdString(encoder::picture_name(n, platform::model_piece)));
        // "Сигналы на проводах": the values on its wires, during a run, over the picture.
        const encoder::schems& s = *state_.scheme(n);
        add_signals_picture(n,
                            SignalsLayer::picture_of(
                                picture, s.circuit().nets, [&s] { return encoder::net_values(s); },
                                [&s](QPainter& p, double scale, SignalView shown) {
                                    encoder::paint_signals(p, s, scale, signals_shown(shown));
                                },
                                [&s](double scale, SignalView shown) {
                                    return encoder::signal_fills(s, scale, signals_shown(shown));
                                },
                                artwork::band_reach()));
        images_[static_cast<std::size_t>(n)] = picture;
        *named[n] = picture;
        describe_picture(n);
    }
}

platform::PictureWidget* TForm1::image(int n) const {
    return n >= 1 && n <= 6 ? images_[static_cast<std::size_t>(n)] : nullptr;
}

QString TForm1::status_text() const {
    return panel(0)->text();
}

void TForm1::FormCreate() {
    // The window stands at the top left of the screen (its frame just off the edges on the
    // system it was drawn for); its size follows from the client area.
    move(0, 0);
    apply(workflow_.view(), {});
}

}  // namespace tessaril
