// SPDX-License-Identifier: MIT
#pragma once
// The main window of the decoder trainer: the menu that walks the student through the
// stages (choose the code, the decoder and its generator polynomial, set up the jumpers and
// the syndrome switches on the picture, type the received combination, run the decoder
// clock by clock), the two decoder pictures, the 22 edit fields that stand on the register
// cells, the three stage buttons, the lamp timer and the status bar with code, decoder,
// polynomial and the hint for the next action.
//
// The controls keep the names of the window's resource and are public, as the tests reach
// them directly. Every handler hands the student's action to the workflow
// (decoder/model/workflow.h) and shows its answer in apply(); nothing here decides a stage.

#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/platform/on_demand.h"
#include "common/windows/trainer_window.h"
#include "decoder/model/workflow.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class TForm3;

namespace lab {
struct Task;
}  // namespace lab

namespace platform {
class Canvas;
class KeyEdit;
class PictureWidget;
}  // namespace platform

namespace morvelin {

class TForm2;

class TForm1 : public TrainerWindow {
    Q_OBJECT
  public:
    // The state must outlive the window.
    explicit TForm1(decoder::ProgramState& state, QWidget* parent = nullptr);

    // The setup-result dialog, the about window and the splash window, created after this
    // window; closing this window closes them too.
    void set_companions(TForm2* setup_result, TForm3* about, QWidget* splash);
    // Or the two dialogs made by `make_setup_result` and `make_about` the first time each
    // is shown or asked for.
    void set_companions(std::function<TForm2*()> make_setup_result,
                        std::function<TForm3*()> make_about, QWidget* splash);
    // The splash window, once made; closing this window closes it too.
    void set_splash(QWidget* splash);
    // The setup-result dialog, made now if it is made on demand and was not yet.
    TForm2* setup_result_window();

    decoder::ProgramState& state() { return state_; }
    // The stages, for whoever watches the work (decoder::Workflow::add_observer, add_rule).
    decoder::Workflow& workflow() { return workflow_; }

    // Picture of decoder n (Image1, Image2), nullptr outside 1..2.
    platform::PictureWidget* image(int n) const {
        return n == 1 ? Image1 : n == 2 ? Image2 : nullptr;
    }
    // Edit1..Edit22 and the correction field (23) by number, nullptr outside 1..23. The
    // fields are made together, the first time a decoder comes on view or anyone asks for
    // one of them.
    platform::KeyEdit* edit(int n) const;
    // Panel 0..3 of StatusBar1.
    QLabel* status_panel(int n) const { return panel(static_cast<std::size_t>(n)); }

    // Handlers, named after control and event.
    void FormCreate();
    void N8Click() { act_command(workflow::Command::exit); }       // "Выход"
    void N7Click() { act_command(workflow::Command::hand_over); }  // "Кодер"
    void N11Click() { act_command(workflow::Command::help); }      // "Справка"
    void N12Click() { act_command(workflow::Command::about); }     // "О программе..."
    void N74Click() { act_command(workflow::Command::choose_code, 74); }
    void N73Click() { act_command(workflow::Command::choose_code, 73); }
    void N9Click() { act_command(workflow::Command::choose_decoder, 1); }
    void N21Click() { act_command(workflow::Command::choose_decoder, 2); }
    void N3Click() { act_command(workflow::Command::open_polynomials); }  // "Настройка" opens
    void X11Click() { act_command(workflow::Command::choose_polynomial, 1); }
    void X12Click() { act_command(workflow::Command::choose_polynomial, 2); }
    void X13Click() { act_command(workflow::Command::choose_polynomial, 3); }
    void X14Click() { act_command(workflow::Command::choose_polynomial, 4); }
    void Button1Click() { act_command(workflow::Command::finish_setup); }  // "Закончить настройку"
    void N4Click() { act_command(workflow::Command::input); }      // "Ввод"
    void Button2Click();                                           // "Закончить ввод"
    void N5Click() { act_command(workflow::Command::run); }        // "Моделирование"
    void Button3Click();                                           // one clock
    void Timer1Timer();                                            // the error lamp
    void N61Click() { act_command(workflow::Command::hint); }      // "Подсказка"
    void N62Click() { act_command(workflow::Command::solution); }  // "Показать решение"
    void Button4Click();                                           // "Внести ошибку"
    // The program's own options as its command line gave them: a combination handed over at
    // start, filled in at every "Ввод"; a refused argument is named in a box and the start
    // goes on as usual.
    // --task FILE among them opens the task (lab.cpp): under a task the workflow keeps its
    // terms and rules, every action is recorded, and after the 14th clock the student
    // answers what happened in a dialog of its own.
    void take_command_line(const QStringList& arguments);
    // The mouse handlers of Image1 and Image2 are one routine applied to decoder n.
    void image_mouse_down(int n, int x, int y);
    void image_mouse_move(int n, int x, int y);
    // Space or Enter on the picture of decoder n: the press of the mouse on the jumper or
    // switch that stands `index`-th in the keyboard's order, and the picture shows its new
    // state.
    void image_key_press(int n, int index);
    // The key-up handlers of the fields are one routine applied to field number `field`.
    void edit_key_up(int field, int virtual_key);

    // Display refresh of decoder n: its cells into the fields, its keys, switches and lamp
    // into its picture; nothing for any other n. The only writer of cells into the fields.
    void refresh_scheme(int n);

    // Controls, in the order of the window's resource.
    QFrame* Bevel1 = nullptr;
    platform::PictureWidget* Image1 = nullptr;
    platform::PictureWidget* Image2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The fields: made together the first time a decoder comes on view or one of them is
    // reached by its name.
    platform::OnDemand<platform::KeyEdit> Edit1;
    platform::OnDemand<platform::KeyEdit> Edit2;
    platform::OnDemand<platform::KeyEdit> Edit3;
    platform::OnDemand<platform::KeyEdit> Edit4;
    platform::OnDemand<platform::KeyEdit> Edit5;
    platform::OnDemand<platform::KeyEdit> Edit6;
    platform::OnDemand<platform::KeyEdit> Edit7;
    platform::OnDemand<platform::KeyEdit> Edit8;
    platform::OnDemand<platform::KeyEdit> Edit9;
    platform::OnDemand<platform::KeyEdit> Edit10;
    platform::OnDemand<platform::KeyEdit> Edit11;
    platform::OnDemand<platform::KeyEdit> Edit12;
    platform::OnDemand<platform::KeyEdit> Edit13;
    platform::OnDemand<platform::KeyEdit> Edit14;
    platform::OnDemand<platform::KeyEdit> Edit15;
    platform::OnDemand<platform::KeyEdit> Edit16;
    platform::OnDemand<platform::KeyEdit> Edit17;
    platform::OnDemand<platform::KeyEdit> Edit18;
    platform::OnDemand<platform::KeyEdit> Edit19;
    platform::OnDemand<platform::KeyEdit> Edit20;
    platform::OnDemand<platform::KeyEdit> Edit21;
    platform::OnDemand<platform::KeyEdit> Edit22;
    // The correction signal e, beside the "e" of the picture (field 23).
    platform::OnDemand<platform::KeyEdit> Edit23;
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

  protected:
    void closeEvent(QCloseEvent* event) override;
    QDialog* open_own_box(const workflow::Box& box, std::function<void(int)> answered) override;
    QLineEdit* field(int n) const override;
    void act_command(workflow::Command command, int value = 0) override;
    void answer_box(int box, int answer) override;

  private:
    void build_lab();
    void start_task(const lab::Task* task);
    void build_client(QWidget* client);
    // Edit1..Edit23, unless made already, shown as the view shown last has them.
    void make_fields();
    // The fields made so far: all of them, or none.
    std::vector<QLineEdit*> made_fields() const;
    // The fields made so far shown, open and marked as the view says.
    void show_fields(const decoder::View& view);
    void build_channel_button(QWidget* client);
    // The action taken, and its answer shown: the one way from a handler to the screen.
    void act(const decoder::Action& action);
    // Shows the view: the one place that sets what the stage shows.
    void apply(const decoder::View& view, const decoder::Outcome& outcome);
    // The decoder chosen now: its fields moved onto its cells, the Tab order along them.
    void place_fields(int n);
    // Every jumper and switch of decoder n as set, without hover marks.
    void redraw_setup(int n);
    // Draws the selected decoder's lamp at this redraw into `canvas` and starts or stops the
    // blink timer by the model's answer.
    void show_lamp(platform::Canvas& canvas);
    // Tells the picture of decoder n what it shows, for screen readers and the keyboard:
    // the description of its jumpers, switches, keys and lamp, and its jumpers and switches
    // in the keyboard's order.
    void describe_picture(int n);
    // The texts of Edit1..Edit7, received symbol 1 first.
    std::vector<std::string> received_texts() const;

    decoder::ProgramState& state_;
    decoder::Workflow workflow_;
    // The view shown last: what a new view is compared with.
    decoder::View shown_;
    platform::MadeOnce<TForm2> setup_result_;
    QPointer<QWidget> splash_;
    std::array<platform::KeyEdit*, 24> edits_{};
    // Which symbols the channel makes wrong.
    std::mt19937 channel_random_;
};

}  // namespace morvelin
