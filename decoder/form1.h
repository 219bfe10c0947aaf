// SPDX-License-Identifier: MIT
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
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <random>

#include "common/windows/self_check_controls.h"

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
    // Edit1..Edit22 and the correction field (23) by number, nullptr outside 1..23.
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
    void N61Click();      // "Подсказка"
    void N62Click();      // "Показать решение"
    void Button4Click();  // "Внести ошибку"
    // The program's own options as its command line gave them: a combination handed over at
    // start, filled in at every "Ввод"; a refused argument is named in a box and the start
    // goes on as usual.
    void take_command_line(const QStringList& arguments);
    // The mouse handlers of Image1 and Image2 are one routine applied to decoder n.
    void image_mouse_down(int n, int x, int y);
    void image_mouse_move(int n, int x, int y);
    // Space or Enter on the picture of decoder n: the press of the mouse on the jumper or
    // switch that stands `index`-th in the keyboard's order, and the picture shows its new
    // state.
    void image_key_press(int n, int index);
    // The key-up handlers of Edit1..Edit7 are one routine applied to field number `field`.
    void edit_key_up(int field, int virtual_key);

    // Display refresh of decoder n: its cells into the fields, its keys, switches and lamp
    // into its picture; nothing for any other n. The only writer of cells into the fields.
    void refresh_scheme(int n);

    // Self-check and step back (self_check.cpp). The mode the menu "Режим" is set to; a
    // step takes the mode that is set when it opens.
    RunMode run_mode() const { return self_check_->mode(); }
    void step_back_button_click();  // "Шаг назад"
    void show_button_click();       // "Показать"
    // Whether field n is marked as wrongly predicted.
    bool field_marked(int n) const;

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
    // The correction signal e, beside the "e" of the picture (field 23).
    platform::KeyEdit* Edit23 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;  // "Внести ошибку", in the input stage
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
    QAction* N61 = nullptr;  // "Подсказка", first item of "Помощь"
    QAction* N62 = nullptr;  // "Показать решение"
    // The menu "Режим" with "Демонстрация" and "Самопроверка", and the buttons
    // "Шаг назад" and "Показать" beside the step button.
    QMenu* mode_menu = nullptr;
    QAction* demonstration_item = nullptr;
    QAction* self_check_item = nullptr;
    QPushButton* step_back_button = nullptr;
    QPushButton* show_button = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_menu();
    void build_client(QWidget* client);
    void build_status_bar();
    void build_help_items();
    void build_channel_button(QWidget* client);
    // "Ввод": the seven fields open, holding "0" or the combination handed over at start,
    // and the status prompt for it.
    void open_received_fields();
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
    // Tells the picture of decoder n what it shows, for screen readers and the keyboard:
    // the description of its jumpers, switches, keys and lamp, and its jumpers and switches
    // in the keyboard's order.
    void describe_picture(int n);
    void set_status(int panel, const QString& text);
    // Self-check and step back (self_check.cpp).
    void build_self_check();
    // Opens the coming clock, self-checked or not as the menu says. `verdict` is the status
    // after a right prediction, empty otherwise.
    void open_step(const QString& verdict);
    // A clock has been applied: the circuit shown, the caption counted on, then the next
    // step or the end of the run.
    void show_clock(const QString& verdict);
    // Has the prediction in the open fields checked: true when it was right and the clock
    // is applied; otherwise the wrong fields are marked.
    bool check_step();
    // The run's own controls gone and its record with them.
    void leave_run();
    // An action that moves the window to another stage (platform::StageActions); it also
    // takes the result of the last run out of the status bar.
    platform::StageActions::Ticket begin_stage_action();

    decoder::ProgramState& state_;
    TForm2* setup_result_ = nullptr;
    TForm3* about_ = nullptr;
    QWidget* splash_ = nullptr;
    std::array<platform::KeyEdit*, 24> edits_{};
    std::array<QLabel*, 4> panels_{};
    // Which symbols the channel makes wrong.
    std::mt19937 channel_random_;
    std::unique_ptr<SelfCheckControls> self_check_;
    // Counts the clocks applied and taken back: the end of a run whose closing message was
    // answered after the student took a clock back is no end any more.
    std::uint64_t run_actions_ = 0;
    QLabel* result_panel_ = nullptr;
    platform::StageActions stage_actions_;
};

}  // namespace morvelin
