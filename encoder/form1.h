// SPDX-License-Identifier: MIT
#pragma once
// The main window of the encoder trainer: the menu that walks the student through the
// stages (choose a circuit, assemble it, enter the symbols, run it clock by clock), the six
// circuit pictures, the edit fields that stand on the register cells, the three stage
// buttons and the status bar with the hint for the next action.
//
// The controls keep the names of the window's resource and are public, as the tests reach
// them directly. Every handler hands the student's action to the workflow
// (encoder/model/workflow.h) and shows its answer in apply(); nothing here decides a stage.

#include <QStringList>

#include <array>
#include <vector>

#include "common/platform/on_demand.h"
#include "common/windows/trainer_window.h"
#include "encoder/model/state.h"
#include "encoder/model/workflow.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace lab {
struct Task;
}  // namespace lab

namespace platform {
class KeyEdit;
class PictureWidget;
}  // namespace platform

namespace tessaril {

class TForm1 : public TrainerWindow {
    Q_OBJECT
  public:
    // The state must outlive the window.
    explicit TForm1(encoder::ProgramState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    encoder::ProgramState& state() { return state_; }
    // The stages, for whoever watches the work (encoder::Workflow::add_observer, add_rule).
    encoder::Workflow& workflow() { return workflow_; }

    // Picture of scheme n (Image1..Image6), nullptr outside 1..6.
    platform::PictureWidget* image(int n) const;
    // Edit1..Edit19 by number, nullptr outside 1..19. The fields are made together, the
    // first time a circuit comes on view or anyone asks for one of them.
    platform::KeyEdit* edit(int n) const;
    // Text of the status bar's prompt panel.
    QString status_text() const;

    // Handlers, named after control and event.
    void FormCreate();
    void N11Click() { act_command(workflow::Command::choose, 1); }
    void N12Click() { act_command(workflow::Command::choose, 2); }
    void N21Click() { act_command(workflow::Command::choose, 3); }
    void N22Click() { act_command(workflow::Command::choose, 4); }
    void N31Click() { act_command(workflow::Command::choose, 5); }
    void N32Click() { act_command(workflow::Command::choose, 6); }
    void N2Click() { act_command(workflow::Command::setup); }
    void N3Click() { act_command(workflow::Command::input); }
    void N4Click() { act_command(workflow::Command::run); }
    void N6Click() { act_command(workflow::Command::hand_over); }
    void N7Click() { act_command(workflow::Command::exit); }
    void N8Click() { act_command(workflow::Command::help); }
    void N9Click() { act_command(workflow::Command::about); }
    void N51Click() { act_command(workflow::Command::hint); }      // "Подсказка"
    void N52Click() { act_command(workflow::Command::solution); }  // "Показать решение"
    void Button1Click() { act_command(workflow::Command::finish_setup); }
    void Button2Click();
    void Button3Click();
    // The mouse handlers of Image1..Image6 are one routine applied to scheme n.
    void image_mouse_down(int n, int x, int y);
    void image_mouse_move(int n, int x, int y);
    // Space or Enter on the picture of scheme n: the press of the mouse on the spot that
    // stands `index`-th in the keyboard's order, and the picture shows the spot's new state.
    void image_key_press(int n, int index);
    // The key-up handlers of the fields are one routine applied to field number `field`.
    void edit_key_up(int field, int virtual_key);

    // Display refresh of scheme n: its cells into the fields that stand on them, its keys
    // into its picture; nothing for any other n. The one writer of cell values to the screen.
    void refresh_scheme(int n);

    // Lab work (lab.cpp): the program's own options (--task FILE opens a task once the
    // window stands); the task's terms and rules in the workflow, whose every action is
    // recorded while a work goes on.
    void take_command_line(const QStringList& own_options);

    // Controls, in the order of the window's resource.
    QMenu* N1 = nullptr;  // "Выбор"
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N21 = nullptr;
    QAction* N22 = nullptr;
    QAction* N31 = nullptr;
    QAction* N32 = nullptr;
    QAction* N2 = nullptr;   // "Настройка"
    QAction* N3 = nullptr;   // "Ввод"
    QAction* N4 = nullptr;   // "Моделирование"
    QMenu* N5 = nullptr;     // "Помощь"
    QAction* N51 = nullptr;  // "Подсказка"
    QAction* N52 = nullptr;  // "Показать решение"
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N6 = nullptr;  // "Декодер"
    QAction* N7 = nullptr;  // "Выход"

    platform::PictureWidget* Image1 = nullptr;
    platform::PictureWidget* Image2 = nullptr;
    platform::PictureWidget* Image3 = nullptr;
    platform::PictureWidget* Image4 = nullptr;
    platform::PictureWidget* Image5 = nullptr;
    platform::PictureWidget* Image6 = nullptr;
    QFrame* Bevel1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    // The fields: made together the first time a circuit comes on view or one of them is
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

  protected:
    QLineEdit* field(int n) const override;
    void act_command(workflow::Command command, int value = 0) override;
    void answer_box(int box, int answer) override;

  private:
    void build_lab();
    // A task begins (nullptr: the work has ended): its terms in the workflow, the mode it
    // fixes, the view shown.
    void start_task(const lab::Task* task);
    void build_client();
    void build_pictures(QWidget* client);
    // Edit1..Edit19, unless made already, shown as the view shown last has them.
    void make_fields();
    // The fields made so far: all of them, or none.
    std::vector<QLineEdit*> made_fields() const;
    // The fields made so far shown, open and marked as the view says.
    void show_fields(const encoder::View& view);
    // The action taken, and its answer shown: the one way from a handler to the screen.
    void act(const encoder::Action& action);
    // Shows the view: the one place that sets what the stage shows.
    void apply(const encoder::View& view, const encoder::Outcome& outcome);
    // The circuit chosen now: its fields moved onto its cells, the Tab order along them.
    void place_fields(int n);
    // Every jumper of scheme n as it is set (blue) or not (the picture's gap), without the
    // hover marks: for a picture that stops following the mouse.
    void draw_jumpers(int n);
    // What screen readers call each field of the selected scheme in `stage`.
    void name_fields(encoder::Stage stage);
    // Tells the picture of scheme n what it shows, for screen readers and the keyboard: the
    // description of its jumpers and keys, and its spots in the keyboard's order.
    void describe_picture(int n);
    // The field the student types the first symbol into: the leftmost one open.
    platform::KeyEdit* first_input_field(const encoder::View& view) const;

    encoder::ProgramState& state_;
    encoder::Workflow workflow_;
    // The view shown last: what a new view is compared with (the picture that stops taking
    // the mouse, the circuit whose fields to place).
    encoder::View shown_;
    std::array<platform::PictureWidget*, 7> images_{};
    std::array<platform::KeyEdit*, 20> edits_{};
};

}  // namespace tessaril
