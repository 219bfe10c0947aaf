#pragma once
// The main window of the decoder trainer: the menu that walks the student through the
// stages (choose the code, the decoder and its generator polynomial, set up the jumpers and
// the syndrome switches on the picture, type the received combination, run the decoder
// clock by clock), the two decoder pictures, the 22 edit fields that stand on the register
// cells, the three stage buttons, the lamp timer and the status bar with code, decoder,
// polynomial and the hint for the next action.
//
// The controls keep the names of the window's resource and are public, as the stages and
// the tests reach them directly. The circuits and selections live in the program state the
// window is given; every handler decides through the decoder model and shows the answer.
// The handlers are spread over one file per stage: form1.cpp (construction, start-up and
// the shell items), selection.cpp, setup.cpp, input.cpp, simulation.cpp and refresh.cpp.

#include <QMainWindow>

#include <array>

#include "common/platform/stage_actions.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class TForm3;

namespace platform {
class Canvas;
class KeyEdit;
class PictureWidget;
}  // namespace platform

namespace decoder {
struct CellSet;
struct ProgramState;
}  // namespace decoder

namespace morvelin {

class TForm2;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // The state must outlive the window.
    explicit TForm1(decoder::ProgramState& state, QWidget* parent = nullptr);

    // The setup-result dialog, the about window and the splash window, created after this
    // window; closing this window closes them too.
    void set_companions(TForm2* setup_result, TForm3* about, QWidget* splash) {
        setup_result_ = setup_result;
        about_ = about;
        splash_ = splash;
    }

    decoder::ProgramState& state() { return state_; }

    // Picture of decoder n (Image1, Image2), nullptr outside 1..2.
    platform::PictureWidget* image(int n) const {
        return n == 1 ? Image1 : n == 2 ? Image2 : nullptr;
    }
    // Edit1..Edit22 by number, nullptr outside 1..22.
    platform::KeyEdit* edit(int n) const {
        return n >= 1 && n < static_cast<int>(edits_.size()) ? edits_[static_cast<std::size_t>(n)]
                                                             : nullptr;
    }
    // Panel 0..3 of StatusBar1.
    QLabel* status_panel(int n) const { return panels_.at(static_cast<std::size_t>(n)); }
    // The panel right of the prompt that keeps the delivered symbols of a finished run
    // readable until another stage begins; hidden while empty.
    QLabel* result_panel() const { return result_panel_; }

    // Handlers, named after control and event.
    void FormCreate();
    void N8Click();   // "Выход"
    void N7Click();   // "Кодер": hand-over to the encoder trainer
    void N11Click();  // "Справка"
    void N12Click();  // "О программе..."
    void N74Click();
    void N73Click();
    void N9Click();
    void N21Click();
    void N3Click();  // the menu "Настройка" opens
    void X11Click();
    void X12Click();
    void X13Click();
    void X14Click();
    void Button1Click();  // "Закончить настройку"
    void N4Click();       // "Ввод"
    void Button2Click();  // "Закончить ввод"
    void N5Click();       // "Моделирование"
    void Button3Click();  // one clock
    void Timer1Timer();   // blinking of the error lamp
    // The mouse handlers of Image1 and Image2 are one routine applied to decoder n.
    void image_mouse_down(int n, int x, int y);
    void image_mouse_move(int n, int x, int y);
    // The key-up handlers of Edit1..Edit7 are one routine applied to field number `field`.
    void edit_key_up(int field, int virtual_key);

    // Display refresh of decoder n: its cells into the fields, its keys, switches and lamp
    // into its picture; nothing for any other n. The only writer of cells into the fields.
    void refresh_scheme(int n);

    // Controls, in the order of the window's resource.
    QFrame* Bevel1 = nullptr;
    platform::PictureWidget* Image1 = nullptr;
    platform::PictureWidget* Image2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    platform::KeyEdit* Edit1 = nullptr;
    platform::KeyEdit* Edit2 = nullptr;
    platform::KeyEdit* Edit3 = nullptr;
    platform::KeyEdit* Edit4 = nullptr;
    platform::KeyEdit* Edit5 = nullptr;
    platform::KeyEdit* Edit6 = nullptr;
    platform::KeyEdit* Edit7 = nullptr;
    platform::KeyEdit* Edit8 = nullptr;
    platform::KeyEdit* Edit9 = nullptr;
    platform::KeyEdit* Edit10 = nullptr;
    platform::KeyEdit* Edit11 = nullptr;
    platform::KeyEdit* Edit12 = nullptr;
    platform::KeyEdit* Edit13 = nullptr;
    platform::KeyEdit* Edit14 = nullptr;
    platform::KeyEdit* Edit15 = nullptr;
    platform::KeyEdit* Edit16 = nullptr;
    platform::KeyEdit* Edit17 = nullptr;
    platform::KeyEdit* Edit18 = nullptr;
    platform::KeyEdit* Edit19 = nullptr;
    platform::KeyEdit* Edit20 = nullptr;
    platform::KeyEdit* Edit21 = nullptr;
    platform::KeyEdit* Edit22 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QTimer* Timer1 = nullptr;

    // Menu bar: the menus "ПЦК" (N1), "Выбор" (N2), "Настройка" (N3), "Помощь" (N6), and
    // the items that act themselves, "Ввод" (N4), "Моделирование" (N5), "Кодер" (N7),
    // "Выход" (N8). For a menu, the action is its entry in the bar.
    QMenu* MainMenu_N1 = nullptr;
    QMenu* MainMenu_N2 = nullptr;
    QMenu* MainMenu_N3 = nullptr;
    QMenu* MainMenu_N6 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N74 = nullptr;
    QAction* N73 = nullptr;
    QAction* N9 = nullptr;
    QAction* N21 = nullptr;
    QAction* X11 = nullptr;
    QAction* X12 = nullptr;
    QAction* X13 = nullptr;
    QAction* X14 = nullptr;
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_menu();
    void build_client(QWidget* client);
    void build_status_bar();
    void choose_code(int code);
    void choose_decoder(int n);
    void choose_polynomial(int polynomial);
    // Every jumper and switch of decoder n as set, without hover marks.
    void redraw_setup(int n);
    // The same for the selected decoder while its picture still follows the mouse: for a
    // picture that stops following it.
    void settle_setup_picture();
    // Draws the selected decoder's lamp at this redraw into `canvas` and starts or stops the
    // blink timer by the model's answer.
    void show_lamp(platform::Canvas& canvas);
    void end_of_run();
    // Shows the fields that stand on the given cells and hides every other one.
    void show_fields(const decoder::CellSet& cells);
    void set_status(int panel, const QString& text);
    // An action that moves the window to another stage (platform::StageActions); it also
    // takes the result of the last run out of the status bar.
    platform::StageActions::Ticket begin_stage_action();

    decoder::ProgramState& state_;
    TForm2* setup_result_ = nullptr;
    TForm3* about_ = nullptr;
    QWidget* splash_ = nullptr;
    std::array<platform::KeyEdit*, 23> edits_{};
    std::array<QLabel*, 4> panels_{};
    QLabel* result_panel_ = nullptr;
    platform::StageActions stage_actions_;
};

}  // namespace morvelin
