/*
 * Drives the trainer's window as a chain of stages: code, decoder, polynomial, setup, input, run.
 * Each handler records its choice in the shared ProgramState, lets the decoder functions compute,
 * then shows or enables what the next stage needs and withdraws what no longer applies. The
 * enabled menu items and visible buttons therefore carry the order of calls, and a handler that
 * forgets one opens a stage too early. Both circuits share one set of 22 edit fields, which
 * refresh() fills from the selected scheme, while the typed combination goes back to the model in
 * Button2Click. Refreshes and Timer1 ticks both redraw the error lamp through show_lamp().
 */
#include "decoder/main_window.h"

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
#include <functional>
#include <optional>
#include <string>

#include "common/artwork/primitives.h"
#include "common/model/field_rules.h"
#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/shell.h"
#include "common/platform/virtual_keys.h"
#include "common/windows/about_window.h"
#include "decoder/artwork/layout.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/model/input.h"
#include "decoder/model/lamp.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"
#include "decoder/setup_result_dialog.h"
#include "decoder/window_style.h"

namespace {

// Client area below the menu bar: the bevel line, then the 800 x 542 circuit picture.
constexpr int client_width = 800;
constexpr int picture_height = 542;
using decoder::picture_top;
constexpr int status_height = 19;

// Texts for status panel 3. They are constructed before main() runs, which is allowed because a
// QString needs no application object.
const QString prompt_choose_code = QStringLiteral("Выберите ПЦК");
const QString prompt_choose_decoder = QStringLiteral("Выберите декодер");
// Used when the code is changed while a decoder is already selected: another decoder may be
// picked, but the setup menu is open as well.
const QString prompt_decoder_or_setup =
    QStringLiteral("Выберите декодер или переходите к настройке");
const QString prompt_go_to_setup = QStringLiteral("Переходите к настройке");
const QString prompt_choose_polynomial = QStringLiteral("Выберите порождающий многочлен");
const QString prompt_set_up =
    QStringLiteral("Настройте схему и переходите к вводу кодовой комбинации");
const QString prompt_go_to_input = QStringLiteral("Переходите к вводу кодовой комбинации");
const QString prompt_type = QStringLiteral("Введите кодовую комбинацию");
const QString prompt_go_to_run = QStringLiteral("Переходите к моделированию");
const QString prompt_running = QStringLiteral("Моделирование работы схемы");
const QString prompt_run_over = QStringLiteral("Моделирование закончено");

// Status panel 2 for the polynomials 1..4.
QString polynomial_text(int polynomial) {
    // Polynomials 1 and 2 have degree 3 = 7 - 4 and belong to the code (7,4); 3 and 4 have degree
    // 4 = 7 - 3 and belong to (7,3). choose_code() enables the menu items by the same split.
    // Another number gives an empty string, which leaves the panel blank.
    switch (polynomial) {
        case 1:
            return QStringLiteral("g(X) = X^3 + X + 1");
        case 2:
            return QStringLiteral("g(X) = X^3 + X^2 + 1");
        case 3:
            return QStringLiteral("g(X) = X^4 + X^2 + X + 1");
        case 4:
            return QStringLiteral("g(X) = X^4 + X^3 + X^2 + 1");
        default:
            return {};
    }
}

QString field_text(cell c) {
    return QString::fromStdString(::cell_text(c));
}

// The register fields are disabled, so the second rule keeps their digits black; without it Qt
// would draw them in its greyed disabled colour.
constexpr const char* field_style =
    "QLineEdit { border: 1px solid #7a7a7a; padding: 0px; margin: 0px;"
    " background: #ffffff; color: #000000; }"
    "QLineEdit:disabled { background: #f4f4f4; color: #000000; }";

// The error lamp of the selected decoder as the model has it at this redraw; the blink timer
// follows the model's answer. Nothing while no decoder is selected.
void show_lamp(platform::Canvas& canvas, decoder::ProgramState& state,
               const std::function<void(bool)>& set_timer) {
    // An empty answer touches neither the canvas nor the timer, so a timer that is already running
    // goes on.
    if (const std::optional<decoder::LampView> lamp = decoder::advance_lamp(state)) {
        decoder::draw_lamp(canvas, *lamp);
        set_timer(lamp->blinking);
    }
}

}  // namespace

// The state is kept by reference and must outlive the window. CustomizeWindowHint drops the
// default title bar set, so just the listed buttons appear and there is none to maximise. The menu
// and the controls must be built before FormCreate(), which uses their pointers without checking
// them.
TForm1::TForm1(decoder::ProgramState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Программа моделирования работы декодеров ПЦК"));
    // Set before the controls are built, because build_controls() measures the status texts in the
    // font that the panels inherit from the window.
    setFont(window_style::sans_serif(11));
    build_menu();
    build_controls();
    FormCreate();
}

// The controls, menus and timer are Qt children below this window and are deleted with it; the raw
// pointers to them own nothing.
TForm1::~TForm1() = default;

// Until this call the three pointers are null, which is why the code that uses them checks first.
void TForm1::set_companions(TForm2* setup_result, TForm3* about, QWidget* splash) {
    setup_result_ = setup_result;
    about_ = about;
    splash_ = splash;
}

void TForm1::build_menu() {
    QMenuBar* bar = menuBar();
    // The handler pointer is captured by copy because the connection lives on after build_menu()
    // returns. The triggered(bool) argument is dropped, as the handlers take none. The object name
    // equals the member name, so an action can be found by it.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    // The menu and its entry in the bar get the same object name, and a lookup tells them apart by
    // type, QMenu or QAction. The stages enable or disable the entry, which opens or closes the
    // whole menu.
    auto bar_menu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // The action sits in the bar itself, without a submenu, so a click runs the handler at once.
    auto bar_item = [this, bar](const char* name, const QString& caption,
                                void (TForm1::*handler)()) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };

    MainMenu_N1 = bar_menu("N1", QStringLiteral("ПЦК"));
    N1 = MainMenu_N1->menuAction();
    // Neither code item is disabled at any stage, so choose_code() must cope with being called in
    // the middle of a setup, an input or a run.
    N74 = item(MainMenu_N1, "N74", QStringLiteral("( 7, 4 )"), &TForm1::N74Click);
    N73 = item(MainMenu_N1, "N73", QStringLiteral("( 7, 3 )"), &TForm1::N73Click);

    MainMenu_N2 = bar_menu("N2", QStringLiteral("Выбор"));
    N2 = MainMenu_N2->menuAction();
    N9 = item(MainMenu_N2, "N9", QStringLiteral("Декодер 1"), &TForm1::N9Click);
    N21 = item(MainMenu_N2, "N21", QStringLiteral("Декодер 2"), &TForm1::N21Click);

    MainMenu_N3 = bar_menu("N3", QStringLiteral("Настройка"));
    N3 = MainMenu_N3->menuAction();
    // Opening this menu is itself an event: the prompt changes before an item is picked, and it
    // stays changed if the menu is closed without a choice.
    connect(MainMenu_N3, &QMenu::aboutToShow, this, [this] { N3Click(); });
    // These four items start out enabled, but their menu is not. It opens only once a decoder is
    // chosen, which in turn needs a code, so choose_code() has by then left just the two
    // polynomials of that code enabled.
    X11 = item(MainMenu_N3, "X11", QStringLiteral("для g(X) = X^3 + X + 1"), &TForm1::X11Click);
    X12 = item(MainMenu_N3, "X12", QStringLiteral("для  g(X) = X^3 + X^2 + 1"), &TForm1::X12Click);
    X13 =
        item(MainMenu_N3, "X13", QStringLiteral("для g(X) = X^4 + X^2 + X + 1"), &TForm1::X13Click);
    X14 = item(MainMenu_N3, "X14", QStringLiteral("для g(X) = X^4 + X^3 + X^2 + 1"),
               &TForm1::X14Click);

    N4 = bar_item("N4", QStringLiteral("Ввод"), &TForm1::N4Click);
    N5 = bar_item("N5", QStringLiteral("Моделирование"), &TForm1::N5Click);

    MainMenu_N6 = bar_menu("N6", QStringLiteral("Помощь"));
    N6 = MainMenu_N6->menuAction();
    N11 = item(MainMenu_N6, "N11", QStringLiteral("Справка"), &TForm1::N11Click);
    N12 = item(MainMenu_N6, "N12", QStringLiteral("О программе..."), &TForm1::N12Click);

    N7 = bar_item("N7", QStringLiteral("Кодер"), &TForm1::N7Click);
    N8 = bar_item("N8", QStringLiteral("Выход"), &TForm1::N8Click);
}

// The order of creation is the stacking order: the pictures come first, so the edit fields and
// buttons made after them lie on top.
void TForm1::build_controls() {
    // The client area is laid out in absolute coordinates: every edit field sits on its
    // register cell of the picture, which starts one pixel below the top of the client.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(client_width, picture_top + picture_height);
    setCentralWidget(client);

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Raised);
    Bevel1->setGeometry(0, 0, client_width, picture_top);

    Image1 = new platform::PictureWidget(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Each circuit is made once here. Later drawing goes onto this same canvas, so whatever has to
    // disappear must be painted over.
    Image1->set_canvas(decoder::make_scheme_picture(1));
    Image1->move(0, picture_top);
    Image2 = new platform::PictureWidget(client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->set_canvas(decoder::make_scheme_picture(2));
    Image2->move(0, picture_top);
    // Qt sends no mouse events to a disabled widget, so setEnabled() on a picture is what opens
    // and locks the setup.
    connect(Image1, &platform::PictureWidget::mouse_pressed, this,
            [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); });
    connect(Image1, &platform::PictureWidget::mouse_moved, this,
            [this](int x, int y) { Image1MouseMove(x, y); });
    connect(Image2, &platform::PictureWidget::mouse_pressed, this,
            [this](Qt::MouseButton b, int x, int y) { Image2MouseDown(b, x, y); });
    connect(Image2, &platform::PictureWidget::mouse_moved, this,
            [this](int x, int y) { Image2MouseMove(x, y); });

    // Addresses of the members, so that one loop fills both the named pointers and the numbered
    // array; the order here must follow the field numbers.
    platform::KeyEdit** const named[] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                                         &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12,
                                         &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18,
                                         &Edit19, &Edit20, &Edit21, &Edit22};
    for (int n = 1; n <= 22; ++n) {
        auto* field = new platform::KeyEdit(client);
        field->setObjectName(QStringLiteral("Edit%1").arg(n));
        // The syndrome cells are smaller, in a smaller font, than the other registers.
        const auto& place = decoder::edit_field_places(1)[static_cast<std::size_t>(n - 1)];
        // choose_decoder() only moves the fields, so the size and font taken here from the places
        // of decoder 1 serve both decoders.
        field->setFixedSize(place.width, place.height);
        field->setFont(window_style::sans_serif(decoder::edit_field_font_height(n - 1)));
        field->setFrame(false);
        field->setStyleSheet(QString::fromLatin1(field_style));
        field->setAlignment(Qt::AlignCenter);
        field->setTextMargins(0, 0, 0, 0);
        // Only the received combination is typed; every register field just shows a cell.
        field->setEnabled(n <= 7);
        *named[n - 1] = field;
        // Slot 0 of the 23 stays null so that fields can be counted from 1: edit(0) returns a null
        // pointer, while edit(23) throws from at().
        edits_[static_cast<std::size_t>(n)] = field;
    }
    // The key_up signal carries the key but not the field, so each field gets its own handler that
    // supplies the number. Entry n - 1 belongs to field n.
    void (TForm1::*const key_up[])(int) = {
        &TForm1::Edit1KeyUp, &TForm1::Edit2KeyUp, &TForm1::Edit3KeyUp, &TForm1::Edit4KeyUp,
        &TForm1::Edit5KeyUp, &TForm1::Edit6KeyUp, &TForm1::Edit7KeyUp};
    for (int n = 1; n <= 7; ++n) {
        auto handler = key_up[n - 1];
        connect(edit(n), &platform::KeyEdit::key_up, this,
                [this, handler](int key) { (this->*handler)(key); });
    }

    // The buttons share one strip of the picture and overlap: Button1 and Button2 both cover x
    // from 368 to 497, Button3 from 352 to 513. At most one may be visible, so a stage that shows
    // its button must make sure the others are hidden.
    auto button = [this, client](const char* name, const QString& caption, int x, int width,
                                 void (TForm1::*handler)()) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 496, width, 25);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    Button1 =
        button("Button1", QStringLiteral("Закончить настройку"), 368, 129, &TForm1::Button1Click);
    Button2 = button("Button2", QStringLiteral("Закончить ввод"), 368, 129, &TForm1::Button2Click);
    Button3 =
        button("Button3", QStringLiteral("Шаг моделирования - 0"), 352, 161, &TForm1::Button3Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Milliseconds, so two ticks a second. The timer is left stopped here; set_timer1() starts it
    // when the lamp has to blink.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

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
    // The last entry is empty because a width of 0 skips the measuring and marks the stretching
    // panel.
    const QString longest[] = {QStringLiteral("ПЦК ( 7, 4 )"), QStringLiteral("Декодер 2"),
                               polynomial_text(4), QString()};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(panels);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        if (widths[i] > 0) {
            // The text width plus both frame edges, both 2-pixel side margins and 2 pixels more.
            // With a frame 1 pixel wide, a 150-pixel polynomial needs 150 + 2 + 4 + 2 = 158 and
            // widens its panel from 140, while a 100-pixel one needs 108 and leaves it at 140.
            const int needed = panel->fontMetrics().horizontalAdvance(longest[i]) +
                               2 * panel->frameWidth() + 4 + 2;
            panel->setFixedWidth(std::max(widths[i], needed));
            row->addWidget(panel);
        } else {
            row->addWidget(panel, 1);  // the prompt runs on to the right edge
        }
        panels_[static_cast<std::size_t>(i)] = panel;
    }
    StatusBar1->addWidget(panels, 1);
    setStatusBar(StatusBar1);

    // Neither resizable nor maximisable: the controls sit at fixed picture coordinates.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ---------------------------------------------------------------------------------------
// Start-up and shell

void TForm1::FormCreate() {
    // Children made before the window is first shown would appear together with it, so whatever
    // belongs to a later stage is hidden explicitly.
    Image1->hide();
    Image2->hide();
    // The stages open one after another: a chosen code enables N2, a chosen decoder N3, an
    // accepted setup N4 and an accepted input N5.
    N2->setEnabled(false);
    N3->setEnabled(false);
    N4->setEnabled(false);
    N5->setEnabled(false);
    for (int n = 1; n <= 22; ++n) {
        edit(n)->hide();
    }
    Button1->hide();
    Button2->hide();
    Button3->hide();
    set_status(3, prompt_choose_code);
    // The window frame's top left corner at the screen's: the picture then starts where the
    // student expects the circuit, in the upper left of the screen.
    move(0, 0);
}

void TForm1::N8Click() {
    if (platform::message_box(QStringLiteral("Вы действительно хотите выйти из программы?"),
                              QStringLiteral("Предупреждение"),
                              platform::Buttons::yes_no) == platform::IDYES) {
        // Going through close() brings closeEvent() into play, which stops the timer and hides the
        // other windows. Any answer but IDYES leaves the program running.
        close();
    }
}

void TForm1::N7Click() {
    if (platform::message_box(QStringLiteral("Вы действительно хотите перейти к кодеру?"),
                              QStringLiteral("Предупреждение"),
                              platform::Buttons::yes_no) == platform::IDYES) {
        // Whether the encoder trainer could be started or not, this program ends here.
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
    // The casts give the braced list a single element type. The windows are hidden, not deleted;
    // under Qt's default rule an independent window left visible would keep the application
    // running.
    for (QWidget* w :
         {static_cast<QWidget*>(setup_result_), static_cast<QWidget*>(about_), splash_}) {
        if (w != nullptr) {
            w->hide();
        }
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------
// Code, decoder and polynomial

void TForm1::N74Click() {
    choose_code(74);
}
void TForm1::N73Click() {
    choose_code(73);
}

// The code is 74 or 73, the digits of (7, 4) and (7, 3) written together; any other number would
// disable all four polynomials. A decoder chosen before stays selected. The old
// selected_polynomial also stays in the state, but Button1, N4 and N5 are withdrawn, so a
// polynomial must be chosen again before a setup can be checked.
void TForm1::choose_code(int code) {
    state_.selected_code = code;
    // Cleared ahead of refresh_selected() below, so that the lamp is asked for with the cleared
    // value.
    state_.error_detected = 0;
    set_status(0, code == 74 ? QStringLiteral("ПЦК ( 7, 4 )") : QStringLiteral("ПЦК ( 7, 3 )"));
    set_status(2, QString());
    set_status(3, state_.selected_decoder == 0 ? prompt_choose_decoder : prompt_decoder_or_setup);
    N2->setEnabled(true);
    N3->setEnabled(state_.selected_decoder != 0);
    N4->setEnabled(false);
    N5->setEnabled(false);
    X11->setEnabled(code == 74);
    X12->setEnabled(code == 74);
    X13->setEnabled(code == 73);
    X14->setEnabled(code == 73);
    for (int n = 1; n <= 22; ++n) {
        edit(n)->hide();
    }
    Button1->hide();
    Button2->hide();
    Button3->hide();
    // The picture stays in view, but setting it up needs a polynomial of the new code.
    settle_setup_picture();
    // This has to follow settle_setup_picture(), which redraws only a picture that is still
    // enabled.
    Image1->setEnabled(false);
    Image2->setEnabled(false);
    refresh_selected();
}

void TForm1::N9Click() {
    choose_decoder(1);
}
void TForm1::N21Click() {
    choose_decoder(2);
}

void TForm1::choose_decoder(int decoder_no) {
    // Must run before selected_decoder changes, because it tidies the picture of the decoder being
    // left.
    settle_setup_picture();
    state_.selected_decoder = decoder_no;
    set_status(1, QStringLiteral("Декодер %1").arg(decoder_no));
    enter_setup_stage();
    platform::PictureWidget* shown = picture(decoder_no);
    platform::PictureWidget* other = picture(decoder_no == 1 ? 2 : 1);
    shown->show();
    other->hide();
    // A picture hidden during its setup may still be enabled from then. Disabling it here keeps
    // the mouse out until choose_polynomial() opens the setup.
    shown->setEnabled(false);
    const auto& places = decoder::edit_field_places(decoder_no);
    for (int n = 1; n <= 22; ++n) {
        const auto& place = places[static_cast<std::size_t>(n - 1)];
        edit(n)->move(place.left, place.top);
    }
}

// Takes the window back to the point just after a decoder was chosen. selected_decoder must
// already be set, since the refresh paints that decoder. Locking the picture is left to the
// caller.
void TForm1::enter_setup_stage() {
    Button1->hide();
    Button2->hide();
    Button3->hide();
    N3->setEnabled(true);
    N4->setEnabled(false);
    N5->setEnabled(false);
    for (int n = 1; n <= 22; ++n) {
        edit(n)->hide();
    }
    refresh_selected();
    set_status(3, prompt_go_to_setup);
    state_.error_detected = 0;
}

void TForm1::N3Click() {
    set_status(3, prompt_choose_polynomial);
}

void TForm1::X11Click() {
    choose_polynomial(1);
}
void TForm1::X12Click() {
    choose_polynomial(2);
}
void TForm1::X13Click() {
    choose_polynomial(3);
}
void TForm1::X14Click() {
    choose_polynomial(4);
}

// Opens the setup for one of the polynomials 1 to 4. Jumpers and switches are not reset here, so
// the student goes on from the positions they have.
void TForm1::choose_polynomial(int polynomial) {
    state_.selected_polynomial = polynomial;
    state_.error_detected = 0;
    set_status(3, prompt_set_up);
    set_status(2, polynomial_text(polynomial));
    Button1->show();
    Button2->hide();
    Button3->hide();
    // picture() gives a null pointer while no decoder is selected; then there is nothing to open
    // to the mouse.
    if (platform::PictureWidget* p = picture(state_.selected_decoder)) {
        p->setEnabled(true);
    }
    for (int n = 1; n <= 22; ++n) {
        edit(n)->hide();
    }
    // A setup accepted for the previous polynomial no longer counts: Button1Click() has to accept
    // it again before input can start.
    N4->setEnabled(false);
}

// ---------------------------------------------------------------------------------------
// Display refresh: the only way cell values reach the fields.

void TForm1::refresh_scheme1() {
    refresh(1);
}
void TForm1::refresh_scheme2() {
    refresh(2);
}

// While no decoder is selected the number is 0 and nothing is drawn.
void TForm1::refresh_selected() {
    if (state_.selected_decoder == 1) {
        refresh_scheme1();
    } else if (state_.selected_decoder == 2) {
        refresh_scheme2();
    }
}

// Copies the registers of one scheme to the fields in a fixed order: input to Edit1..7, syndrome
// to Edit8..11, buffer to Edit12..18, output to Edit19..22. With no scheme or picture for the
// number it does nothing.
void TForm1::refresh(int decoder_no) {
    decoder::schems* s = state_.scheme(decoder_no);
    platform::PictureWidget* p = picture(decoder_no);
    if (s == nullptr || p == nullptr) {
        return;
    }
    platform::Canvas& canvas = p->canvas();
    // The lamp is that of the selected decoder, whatever decoder_no says, so the two should agree;
    // refresh_selected() sees to that.
    show_lamp(canvas, state_, [this](bool on) { set_timer1(on); });
    for (int i = 0; i < 7; ++i) {
        edit(1 + i)->setText(field_text(s->input_cells[i]));
    }
    // The syndrome cells are counted from 1 here, unlike the other registers: syndrome_cells[1]
    // goes to Edit8 and syndrome_cells[4] to Edit11.
    for (int i = 1; i <= 4; ++i) {
        edit(7 + i)->setText(field_text(s->syndrome_cells[i]));
    }
    for (int i = 0; i < 7; ++i) {
        edit(12 + i)->setText(field_text(s->buffer_cells[i]));
    }
    for (int i = 0; i < 4; ++i) {
        edit(19 + i)->setText(field_text(s->output_cells[i]));
    }
    // Keys and switches are repainted with each refresh; the jumpers are left to the setup
    // handlers.
    for (const kluch* key : s->keys) {
        artwork::draw_key(canvas, *key, decoder::key_shape);
    }
    for (const decoder::syndrome_switch& sw : s->switches) {
        decoder::draw_switch(canvas, sw);
    }
}

void TForm1::set_timer1(bool enabled) {
    // Switching on a running timer keeps its period: the blinking keeps its rhythm when a
    // refresh falls between two ticks.
    if (!enabled) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        // Calling start() on a running QTimer begins its period anew: a refresh 400 ms after a
        // tick would put the next tick 900 ms after the last one instead of 500.
        Timer1->start();
    }
}

// ---------------------------------------------------------------------------------------
// Setup with the mouse

void TForm1::Image1MouseDown(Qt::MouseButton, int x, int y) {
    mouse_down(1, x, y);
}
void TForm1::Image2MouseDown(Qt::MouseButton, int x, int y) {
    mouse_down(2, x, y);
}
void TForm1::Image1MouseMove(int x, int y) {
    mouse_move(1, x, y);
}
void TForm1::Image2MouseMove(int x, int y) {
    mouse_move(2, x, y);
}

void TForm1::mouse_down(int decoder_no, int x, int y) {
    decoder::schems* s = state_.scheme(decoder_no);
    platform::Canvas& canvas = picture(decoder_no)->canvas();
    // The press changes the model first and reports what it hit, so the loops below read the new
    // positions through s. The decoder number is 1 or 2 from both callers, which is why picture()
    // is used without a null check.
    const decoder::PressResult result = decoder::press_picture(state_, decoder_no, x, y);
    // A jumper taken out is painted away by the next mouse move, which redraws every gap.
    for (int j : result.toggled_jumpers) {
        const jumper& spot = s->jumpers[j];
        if (spot.placed == 1) {
            artwork::draw_jumper(canvas, spot, decoder::jumper_shape, platform::clBlue);
        }
    }
    // The line of the old position stays until the next mouse move erases all switches.
    for (int row : result.advanced_switches) {
        decoder::draw_switch(canvas, s->switches[row]);
    }
}

void TForm1::mouse_move(int decoder_no, int x, int y) {
    // Redrawing the whole setup first removes the red marks of the previous mouse position; the
    // marks for the new position then go on top.
    redraw_setup(decoder_no);
    decoder::schems* s = state_.scheme(decoder_no);
    platform::Canvas& canvas = picture(decoder_no)->canvas();
    for (int j : decoder::jumpers_at(state_, decoder_no, x, y)) {
        const jumper& spot = s->jumpers[j];
        if (spot.placed == 1) {
            artwork::draw_jumper(canvas, spot, decoder::jumper_shape, platform::clRed);
        } else {
            artwork::draw_jumper_mark(canvas, spot, decoder::jumper_shape, platform::clRed);
        }
    }
}

void TForm1::redraw_setup(int decoder_no) {
    decoder::schems* s = state_.scheme(decoder_no);
    platform::Canvas& canvas = picture(decoder_no)->canvas();
    // The two decoders have their own numbers of jumper places, so the loop bound comes from the
    // decoder.
    const int count = decoder::jumper_count(decoder_no);
    for (int j = 0; j < count; ++j) {
        const jumper& spot = s->jumpers[j];
        // An empty place is painted too, in aqua, which covers a jumper just taken out as well as
        // a red hover mark.
        artwork::draw_jumper(canvas, spot, decoder::jumper_shape,
                             spot.placed == 1 ? platform::clBlue : platform::clAqua);
    }
    // Erasing must come before the loop that draws the switches. Drawing alone would leave the
    // line of the former position beside the new one.
    if (const decoder::schems* selected = state_.selected()) {
        decoder::erase_switches(picture(state_.selected_decoder)->canvas(), *selected);
    }
    for (const decoder::syndrome_switch& sw : s->switches) {
        decoder::draw_switch(canvas, sw);
    }
}

void TForm1::settle_setup_picture() {
    // Once the picture stops following the mouse, no hover mark and no line of a switch's
    // earlier position may stay on it: the student would read them as part of the setup.
    platform::PictureWidget* p = picture(state_.selected_decoder);
    // An enabled picture is one that still follows the mouse. Callers must therefore come here
    // before they disable it, or the leftover marks would stay.
    if (p != nullptr && p->isEnabled()) {
        redraw_setup(state_.selected_decoder);
    }
}

void TForm1::Button1Click() {
    const decoder::SetupVerdict verdict = decoder::check_setup(state_);
    // The verdict window appears for a rejected setup and for an accepted one, with jumpers and
    // switches judged separately.
    if (setup_result_ != nullptr) {
        TForm2::show_verdict(setup_result_->Label5, verdict.jumpers);
        TForm2::show_verdict(setup_result_->Label6, verdict.switches);
        platform::bring_to_front(setup_result_);
    }
    // After a rejection nothing is locked: the picture stays open to the mouse and Button1 stays
    // visible, so the student can correct the setup and press again.
    if (verdict.accepted()) {
        settle_setup_picture();
        Button1->hide();
        N4->setEnabled(true);
        Image1->setEnabled(false);
        Image2->setEnabled(false);
        set_status(3, prompt_go_to_input);
    }
}

// ---------------------------------------------------------------------------------------
// Input of the received combination

void TForm1::N4Click() {
    // Nothing in the input or run stage disables N4, so this may start over in the middle of
    // either. That is why the step button and N5 are withdrawn below.
    state_.error_detected = 0;
    for (int n = 1; n <= 22; ++n) {
        edit(n)->setVisible(n <= 7);
    }
    decoder::begin_input(state_);
    refresh_selected();
    // The zeros must be written after the refresh, which has just put the cell values into these
    // same fields. They are enabled again because accepting an earlier input disabled them.
    for (int n = 1; n <= 7; ++n) {
        edit(n)->setText(QStringLiteral("0"));
        edit(n)->setEnabled(true);
    }
    Button2->show();
    Button3->hide();
    N5->setEnabled(false);
    set_status(3, prompt_type);
}

void TForm1::Edit1KeyUp(int key) {
    edit_key_up(1, key);
}
void TForm1::Edit2KeyUp(int key) {
    edit_key_up(2, key);
}
void TForm1::Edit3KeyUp(int key) {
    edit_key_up(3, key);
}
void TForm1::Edit4KeyUp(int key) {
    edit_key_up(4, key);
}
void TForm1::Edit5KeyUp(int key) {
    edit_key_up(5, key);
}
void TForm1::Edit6KeyUp(int key) {
    edit_key_up(6, key);
}
void TForm1::Edit7KeyUp(int key) {
    edit_key_up(7, key);
}

void TForm1::edit_key_up(int field, int key) {
    platform::KeyEdit* e = edit(field);
    const std::string before = e->text().toStdString();
    const std::string after = key_up_text(key, before);
    // The text is written back only if the key rule changed it: setText() moves the cursor to the
    // end and drops the selection and undo history.
    if (after != before) {
        e->setText(QString::fromStdString(after));
    }
}

void TForm1::Button2Click() {
    decoder::ReceivedTexts texts;
    for (int n = 1; n <= 7; ++n) {
        texts[static_cast<std::size_t>(n - 1)] = edit(n)->text().toStdString();
    }
    decoder::schems* s = state_.selected();
    // A negative result means that no field was rejected. On an error the function returns before
    // anything is loaded, so the typed texts stay in place and can be edited.
    if (decoder::first_rejected_field(texts) >= 0 || s == nullptr) {
        platform::message_box(QString::fromUtf8(decoder::input_error_text),
                              QString::fromUtf8(decoder::input_error_caption),
                              platform::Buttons::ok);
        return;
    }
    decoder::load_received(*s, texts);
    // From here on the seven fields show register cells like the others, so typing must stop.
    for (int n = 1; n <= 7; ++n) {
        edit(n)->setEnabled(false);
    }
    Button2->hide();
    N5->setEnabled(true);
    refresh_selected();
    set_status(3, prompt_go_to_run);
}

// ---------------------------------------------------------------------------------------
// Simulation

void TForm1::N5Click() {
    // One accepted input gives one run: only Button2Click() enables N5 again, after the next
    // combination has been accepted.
    N5->setEnabled(false);
    set_status(3, prompt_running);
    // A polynomial chosen after the input was accepted leaves "Моделирование" enabled with
    // the setup open again: the run closes the setup, so that the step button never lies
    // over "Закончить настройку" and the jumpers cannot change under a running decoder.
    settle_setup_picture();
    Button1->hide();
    Image1->setEnabled(false);
    Image2->setEnabled(false);
    Button3->show();
    Button3->setText(QString::fromUtf8(initial_step_caption));
    if (decoder::schems* s = state_.selected()) {
        decoder::start_run(*s);
    }
    // The code (7,4) has a three-cell syndrome and four information symbols, the code
    // (7,3) a four-cell syndrome and three.
    // The received combination stays in view while it is shifted in (it was hidden only
    // if a polynomial was chosen after the input).
    for (int n = 1; n <= 7; ++n) {
        edit(n)->show();
    }
    // Edit8 shows syndrome_cells[1], so for the code (7,4) the three cells in view are 2 to 4, in
    // Edit9..11.
    Edit8->setVisible(state_.selected_code == 73);
    for (int n = 9; n <= 21; ++n) {
        edit(n)->show();
    }
    // Edit22 shows output_cells[3]: the code (7,4) has the four output fields Edit19..22, the code
    // (7,3) just Edit19..21.
    Edit22->setVisible(state_.selected_code == 74);
}

void TForm1::Button3Click() {
    decoder::schems* s = state_.selected();
    if (s == nullptr) {
        return;
    }
    // Read before the clock runs, so the caption is made from the step number at which this clock
    // began.
    const int steps_done = s->step;
    decoder::decode_step(state_);
    refresh_selected();
    Button3->setText(QString::fromStdString(step_caption(steps_done)));
    // Tested after the refresh, so the cells of the last clock are already on the screen when
    // end_of_run() opens its message.
    if (decoder::run_finished(*s)) {
        end_of_run();
    }
}

void TForm1::end_of_run() {
    // Hidden first, so that no further clock can be asked for once the run is finished.
    Button3->hide();
    if (decoder::finish_run(state_)) {
        // An uncorrectable error of the code (7,3): the lamp starts blinking at once and goes
        // on while the closing message is open.
        if (platform::PictureWidget* p = picture(state_.selected_decoder)) {
            show_lamp(p->canvas(), state_, [this](bool on) { set_timer1(on); });
        }
    }
    const int answer = platform::message_box(QString::fromUtf8(decoder::run_finished_text),
                                             QString::fromUtf8(decoder::run_finished_caption),
                                             platform::Buttons::ok);
    if (answer == 0) {
        return;  // no box could be shown: the final state stays on the screen
    }
    // The run is closed only after the message has been answered, so the final registers stay in
    // view behind it until then.
    decoder::close_run(state_);
    refresh_selected();
    set_status(3, prompt_run_over);
    for (int n = 1; n <= 22; ++n) {
        edit(n)->hide();
    }
}

void TForm1::Timer1Timer() {
    // A tick repaints the lamp and nothing else. When the model no longer reports blinking,
    // show_lamp() stops the timer from within its own tick.
    if (platform::PictureWidget* p = picture(state_.selected_decoder)) {
        show_lamp(p->canvas(), state_, [this](bool on) { set_timer1(on); });
    }
}

// ---------------------------------------------------------------------------------------

platform::PictureWidget* TForm1::picture(int decoder_no) const {
    // Callers may pass selected_decoder directly: its value 0, no decoder chosen, ends in the null
    // pointer below, which they have to check for.
    if (decoder_no == 1) {
        return Image1;
    }
    if (decoder_no == 2) {
        return Image2;
    }
    return nullptr;
}

void TForm1::set_status(int panel, const QString& text) {
    // Panels are 0 code, 1 decoder, 2 polynomial and 3 prompt; another number throws from at().
    status_panel(panel)->setText(text);
}
