// SPDX-License-Identifier: MIT
#include "encoder/form1.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QString>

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
#include "encoder/artwork/pictures.h"
#include "encoder/cell_fields.h"
#include "encoder/model/accessible_texts.h"
#include "encoder/model/schemes.h"

namespace tessaril {

namespace {

constexpr int client_width = 800;
// The bevel line above the picture, then the 543 rows of the circuit picture.
constexpr int client_height_above_status = 1 + encoder::picture_height;
constexpr int status_height = 19;

// Edit fields are flat: one thin line around them, no 3-D frame, and the symbol in the
// middle of the 17-pixel field. A field that only shows a cell is disabled, and keeps
// its symbol black on grey so that the student reads it as easily as a typed one.
const char* const edit_style =
    "QLineEdit { border: 1px solid #000000; padding: 0px; margin: 0px;"
    " background: #ffffff; color: #000000; }"
    "QLineEdit:disabled { background: #e8e8e8; color: #000000; }";

QAction* add_named_action(platform::Menu* menu, const char* name, const QString& caption) {
    QAction* action = menu->add_item(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

TForm1::TForm1(encoder::ProgramState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Программа моделирования кодеров ПЦК"));
    setFont(platform::sans_serif_font(11));
    setWindowIcon(QIcon(QPixmap::fromImage(encoder::make_icon_image(32))));
    build_menu();
    build_client();
    build_help_items();
    build_self_check();
    // The keyboard road: Enter presses the button of the stage, and a stage opened from
    // the keyboard puts the focus where its work begins.
    platform::press_stage_button_on_enter(this, {Button1, Button2, Button3});
    platform::watch_keyboard_use();
    FormCreate();
    // Built at 100 %: from here on the window follows the program's zoom (Ctrl++, Ctrl+-).
    platform::follow_zoom(this, true);
}

TForm1::~TForm1() = default;

void TForm1::build_menu() {
    auto* bar = new platform::MenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);

    // Access keys: the letter after '&' (В, Н, О, М, П, Д, Х on the bar).
    platform::Menu* choice = bar->add_menu(tr("&Выбор"));
    N1 = choice;
    N1->setObjectName(QStringLiteral("N1menu"));
    N1->menuAction()->setObjectName(QStringLiteral("N1"));
    // The items name the circuits as the window title does once one is chosen (Image1..6);
    // the digit of the encoder is the access key: pressed twice it reaches the circuit with
    // serial input.
    QAction** const circuits[] = {&N11, &N12, &N21, &N22, &N31, &N32};
    const char* const names[] = {"N11", "N12", "N21", "N22", "N31", "N32"};
    for (int n = 1; n <= 6; ++n) {
        QString text = platform::model_text(encoder::scheme_caption(n));
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i).isDigit()) {
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        *circuits[n - 1] = add_named_action(choice, names[n - 1], text);
    }

    N2 = bar->add_item(tr("&Настройка"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = bar->add_item(tr("Вв&од"));
    N3->setObjectName(QStringLiteral("N3"));
    N4 = bar->add_item(tr("&Моделирование"));
    N4->setObjectName(QStringLiteral("N4"));

    platform::Menu* help = bar->add_menu(tr("&Помощь"));
    N5 = help;
    N5->setObjectName(QStringLiteral("N5menu"));
    N5->menuAction()->setObjectName(QStringLiteral("N5"));
    N8 = add_named_action(help, "N8", tr("&Справка"));
    N8->setShortcut(QKeySequence(Qt::Key_F1));
    N9 = add_named_action(help, "N9", tr("&О программе..."));

    N6 = bar->add_item(tr("&Декодер"));
    N6->setObjectName(QStringLiteral("N6"));
    N7 = bar->add_item(tr("Вы&ход"));
    N7->setObjectName(QStringLiteral("N7"));

    connect(N11, &QAction::triggered, this, [this] { N11Click(); });
    connect(N12, &QAction::triggered, this, [this] { N12Click(); });
    connect(N21, &QAction::triggered, this, [this] { N21Click(); });
    connect(N22, &QAction::triggered, this, [this] { N22Click(); });
    connect(N31, &QAction::triggered, this, [this] { N31Click(); });
    connect(N32, &QAction::triggered, this, [this] { N32Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(N7, &QAction::triggered, this, [this] { N7Click(); });
    connect(N8, &QAction::triggered, this, [this] { N8Click(); });
    connect(N9, &QAction::triggered, this, [this] { N9Click(); });
}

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

    auto make_button = [client](const char* name, const QString& caption, int left, int width) {
        auto* button = new QPushButton(caption, client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 448, width, 25);
        button->setAutoDefault(false);
        return button;
    };
    Button1 = make_button("Button1", tr("Закончить настройку"), 328, 129);
    Button2 = make_button("Button2", tr("Закончить ввод"), 328, 129);
    Button3 = make_button("Button3", platform::model_text(initial_step_caption), 320, 153);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    platform::KeyEdit** named[] = {nullptr, &Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                                   &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12, &Edit13,
                                   &Edit14, &Edit15, &Edit16, &Edit17, &Edit18, &Edit19};
    for (int n = 1; n <= field_count; ++n) {
        auto* e = new platform::KeyEdit(client);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        e->setFont(platform::sans_serif_font(16));
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->resize(encoder::cell_box_width, encoder::cell_box_height);
        if (std::find(entry_fields.begin(), entry_fields.end(), n) != entry_fields.end()) {
            e->setMaxLength(1);
            connect(e, &platform::KeyEdit::key_up, this,
                    [this, n](int virtual_key) { edit_key_up(n, virtual_key); });
        }
        // Register and code word fields only show cells; the serial entry row opens in the
        // input stage.
        e->setEnabled(n >= 5 && n <= 8);
        edits_[static_cast<std::size_t>(n)] = e;
        *named[n] = e;
    }
    // The code word stands in the same place on every circuit.
    for (const FieldPlace& place : field_places(1)) {
        if (place.field >= code_row && place.field < code_row + 7) {
            edit(place.field)->move(place.left, place.top);
        }
    }

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(status_height);
    status_panel_ = new QLabel(StatusBar1);
    status_panel_->setObjectName(QStringLiteral("StatusBar1Panel0"));
    status_panel_->setFrameShape(QFrame::Panel);
    status_panel_->setFrameShadow(QFrame::Sunken);
    StatusBar1->addWidget(status_panel_, 1);
    result_panel_ = new QLabel(StatusBar1);
    result_panel_->setObjectName(QStringLiteral("StatusBar1Result"));
    result_panel_->setFrameShape(QFrame::Panel);
    result_panel_->setFrameShadow(QFrame::Sunken);
    result_panel_->hide();
    StatusBar1->addWidget(result_panel_);
    setStatusBar(StatusBar1);

    // Menu bar, client area and status bar decide the size; the student cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::build_pictures(QWidget* client) {
    platform::PictureWidget** named[] = {nullptr, &Image1, &Image2, &Image3,
                                         &Image4, &Image5, &Image6};
    for (int n = 1; n <= 6; ++n) {
        auto* picture = new platform::PictureWidget(client);
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        // Drawn when first shown or drawn on, for the screen and zoom of that moment.
        picture->set_picture(
            [n](double scale) {
                return encoder::make_scheme_picture(n, {scale, true});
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
        images_[static_cast<std::size_t>(n)] = picture;
        *named[n] = picture;
        describe_picture(n);
    }
}

platform::PictureWidget* TForm1::image(int n) const {
    return n >= 1 && n <= 6 ? images_[static_cast<std::size_t>(n)] : nullptr;
}

platform::KeyEdit* TForm1::edit(int n) const {
    return n >= 1 && n <= field_count ? edits_[static_cast<std::size_t>(n)] : nullptr;
}

QString TForm1::status_text() const {
    return status_panel_->text();
}

void TForm1::set_status_text(const QString& text) {
    status_panel_->setText(text);
}

platform::StageActions::Ticket TForm1::begin_stage_action() {
    result_panel_->clear();
    result_panel_->hide();
    return stage_actions_.begin();
}

void TForm1::show_fields(const encoder::CellSet& cells) {
    std::array<bool, field_count + 1> visible{};
    for (int field : fields_of(state_.scheme_no, cells)) {
        visible[static_cast<std::size_t>(field)] = true;
    }
    for (int n = 1; n <= field_count; ++n) {
        edit(n)->setVisible(visible[static_cast<std::size_t>(n)]);
    }
}

void TForm1::FormCreate() {
    // The window stands at the top left of the screen (its frame just off the edges on the
    // system it was drawn for); its size follows from the client area.
    move(0, 0);
    for (int n = 1; n <= 6; ++n) {
        image(n)->hide();
    }
    N2->setEnabled(false);
    N3->setEnabled(false);
    N4->setEnabled(false);
    Button1->hide();
    Button2->hide();
    Button3->hide();
    set_status_text(tr("Выберите тип кодера"));
    show_fields({});
}

void TForm1::N7Click() {
    if (platform::message_box(tr("Вы действительно хотите выйти из программы?"),
                              tr("Предупреждение"), platform::Buttons::yes_no) == platform::IDYES) {
        close();
    }
}

void TForm1::N6Click() {
    if (platform::message_box(tr("Вы действительно хотите перейти к декодеру?"),
                              tr("Предупреждение"), platform::Buttons::yes_no) == platform::IDYES) {
        // This program closes once the decoder trainer has started; a missing one is
        // reported and the student stays here. The code word of the last finished run goes
        // along.
        QStringList arguments;
        if (state_.produced_word) {
            for (const std::string& argument : encoder::decoder_arguments(*state_.produced_word))
                arguments << QString::fromStdString(argument);
        }
        platform::hand_over(QStringLiteral("morvelin"), arguments, this);
    }
}

void TForm1::N8Click() {
    platform::show_help(QStringLiteral("1.HLP"), QStringLiteral("beg"));
}

void TForm1::N9Click() {
    if (about_window_ != nullptr) {
        about_window_->Show();
    }
}

}  // namespace tessaril
