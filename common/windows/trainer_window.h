// SPDX-License-Identifier: MIT
#pragma once
// The main window both trainers specialise: the menu bar built from one table, the status
// bar with its prompt and the result of the last run, the buttons "Шаг назад" and
// "Показать" beside the step button, the boxes of the workflow's questions, and the shell
// items (help, about, hand-over, exit).
//
// A program's window turns every click into an action of its workflow and shows what the
// workflow answers in one place, its apply(); this class applies the part both views have
// alike (apply_common) and carries out the one-off effects both know (perform_common). A
// box is opened when the view first holds it and closed when the view no longer does; its
// answer goes back to the program as Command::answer.

#include <QDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/model/timing.h"
#include "common/model/workflow.h"
#include "common/platform/on_demand.h"
#include "common/windows/menu_table.h"
#include "common/windows/signals_layer.h"

class LabWork;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TForm3;

namespace platform {
class TimingWindow;
}  // namespace platform

class TrainerWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The about window that "О программе..." shows; created after this window.
    void set_about_window(TForm3* about);
    // Or made by `make` the first time it is shown or asked for.
    void set_about_window(std::function<TForm3*()> make);
    // The about window, made now if it is made on demand and was not yet.
    TForm3* about_window();

    // The mode the menu "Режим" shows, as the workflow has it.
    RunMode run_mode() const { return mode_; }
    // "Шаг назад", "Показать".
    void step_back_button_click() { act_command(workflow::Command::step_back); }
    void show_button_click() { act_command(workflow::Command::show); }
    // Whether field n is marked as wrongly predicted.
    bool field_marked(int n) const;
    // The panel right of the prompt that keeps the result of a finished run readable until
    // another stage begins; hidden while empty.
    QLabel* result_panel() const { return result_panel_; }

    // The timing diagram's window, once "Временная диаграмма" has opened it.
    platform::TimingWindow* timing_window() const { return timing_window_; }

    // The menu "Вид" with the zoom's items "Увеличить", "Уменьшить", "Обычный размер",
    // "Временная диаграмма" and the check item "Сигналы на проводах"; the values on the
    // wires of the picture on view as it shows them now.
    QMenu* view_menu = nullptr;
    QAction* zoom_in_item = nullptr;
    QAction* zoom_out_item = nullptr;
    QAction* zoom_reset_item = nullptr;
    QAction* timing_item = nullptr;
    QAction* signals_item = nullptr;
    const SignalsLayer& signals_layer() const { return signals_layer_; }

    // Lab work (trainer_window_lab.cpp): the work on a task, which takes the effects of the
    // menu "Задание" and hears of the window's end.
    void set_lab(LabWork* lab) { lab_ = lab; }
    LabWork* lab() const { return lab_; }
    // The task's variant in the title bar and, at the left of the status bar, in the first
    // of `panel_texts` that leaves the prompt room for the longest prompts; nothing shown
    // for an empty caption.
    void show_task(const QString& caption, const QStringList& panel_texts);
    // The status panel of the task's variant; nullptr before a task.
    QLabel* task_panel() const { return task_panel_; }

    // The menu "Режим" with "Демонстрация" and "Самопроверка", and the buttons
    // "Шаг назад" and "Показать" beside the step button.
    QMenu* mode_menu = nullptr;
    QAction* demonstration_item = nullptr;
    QAction* self_check_item = nullptr;
    QPushButton* step_back_button = nullptr;
    QPushButton* show_button = nullptr;
    // The menu "Задание": "Открыть задание…", "Сохранить протокол…", "Закончить работу".
    QMenu* task_menu = nullptr;
    QAction* open_task_item = nullptr;
    QAction* save_protocol_item = nullptr;
    QAction* end_work_item = nullptr;

  protected:
    // `sibling`: the program "Декодер" / "Кодер" hands over to.
    TrainerWindow(const QString& sibling, QWidget* parent = nullptr);
    ~TrainerWindow() override;

    // The menu bar from the table, each item acting through act_command(); the actions and
    // menus are found by their names afterwards.
    void build_menu(const std::vector<MenuRow>& rows);
    QAction* action(const char* name) const { return menus_.action(name); }
    // The about window if it has been made, without making it.
    TForm3* made_about_window() const;
    QMenu* menu(const char* name) const { return menus_.menu(name); }
    // The status bar: panels of the given least widths (each as wide as the longest of its
    // texts needs), then the prompt, which takes the rest, and the result panel.
    struct Panel {
        const char* name;
        int width;
        QString longest;
    };
    QLabel* build_status_bar(const std::vector<Panel>& leading, const char* prompt_name,
                             const char* result_name);
    QLabel* panel(std::size_t n) const { return panels_.at(n); }
    // "Шаг назад" left of the step button and "Показать" right of it, in its row.
    void build_run_buttons(QPushButton* step_button);
    // A button that shows and acts as the view says for its command.
    void add_button(QPushButton* button, workflow::Command command);

    // The prompts the task's panel leaves room for: the program's longest.
    void set_longest_prompts(const QStringList& prompts) { longest_prompts_ = prompts; }
    // A box the program asks in a dialog of its own (the decoder's answer after a run
    // under a task): opened without blocking, its answer to `answered`; nullptr where the
    // program has none, and a message box is shown.
    virtual QDialog* open_own_box(const workflow::Box& box, std::function<void(int)> answered);

    // The field numbered n, for the marks of a prediction; nullptr outside the window's.
    virtual QLineEdit* field(int n) const = 0;
    // The action of a menu item or a button without anything to read from the window.
    virtual void act_command(workflow::Command command, int value = 0) = 0;
    // A box answered.
    virtual void answer_box(int box, int answer) = 0;

    template <class Action>
    static Action make_action(workflow::Command command, int value = 0, int value2 = 0) {
        Action a;
        a.command = command;
        a.value = value;
        a.value2 = value2;
        return a;
    }
    // A key released in `field`: the workflow's key rule gives the field its text, and after
    // a symbol the focus moves on to the next field. Returns what the workflow answered.
    template <class Action, class Workflow>
    auto take_key(Workflow& flow, QLineEdit* field, int virtual_key) {
        Action key = make_action<Action>(workflow::Command::type, virtual_key);
        key.texts = {field_text(field)};
        const auto o = flow.act(key);
        if (o.accepted)
            show_typed(field, o.texts.front(), o.focus_next);
        return o;
    }

    // Whether the picture on view in `before` stops taking the mouse in `now` (another
    // picture on view, or the setup over): the hover marks on it must go.
    static bool leaves_mouse(const workflow::TrainerView& before, const workflow::TrainerView& now);
    // The circuit as the view shows it: picture n (pictures[n - 1]) on view and taking the
    // mouse as the view says, and field n (fields[n - 1]) shown, open and marked as the
    // lists of field numbers say; `entry` tells the fields the symbols are typed into.
    void show_circuit(const workflow::TrainerView& view, const std::vector<QWidget*>& pictures,
                      const std::vector<QLineEdit*>& fields, const std::vector<int>& shown,
                      const std::vector<int>& editable, const std::vector<int>& wrong,
                      const std::function<bool(int)>& entry);
    // The focus where the work of a stage opened from the keyboard begins: the picture, the
    // first input field, the step button, the first field of a prediction, as the effects
    // ask.
    static void move_focus(const std::vector<workflow::Effect>& effects, QWidget* picture,
                           QWidget* input, QWidget* step, QWidget* prediction);
    // The first field of a prediction the student meets in the Tab order from the picture:
    // the first of the fields numbered `wrong` (those marked wrong) if any, else the first
    // of those numbered `open`.
    QWidget* prediction_field(QWidget* picture, const std::vector<int>& open,
                              const std::vector<int>& wrong) const;

    // The step button's action: in self-check with the state the student predicts, that is
    // `now` with every cell of an open field (numbers `open`) as the field reads;
    // `cell_of(state, n)` is the cell field n stands on (nullptr for none).
    template <class Action, class RunState, class CellOf>
    Action step_action(bool predicting, RunState now, const std::vector<int>& open,
                       CellOf cell_of) const {
        auto step = make_action<Action>(workflow::Command::step);
        if (predicting) {
            for (int n : open) {
                if (cell* c = cell_of(now, n))
                    *c = predicted_cell(field_text(field(n)));
            }
            step.prediction = now;
        }
        return step;
    }

    // What both views hold: items, buttons, title, prompt, result and step caption.
    void apply_common(const workflow::TrainerView& view);

    // "Сигналы на проводах" (trainer_signals.cpp). Picture n shows the values on its wires
    // while the view shows them on it.
    void add_signals_picture(int n, SignalsLayer::Picture picture);
    // The choice remembered from the last run, handed to the workflow before its first view
    // is shown.
    template <class Action, class Workflow>
    void take_remembered_signals(Workflow& flow) {
        if (remembered_signals())
            flow.act(make_action<Action>(workflow::Command::signal_view));
    }
    // The view's values on the wires shown, and the student's choice remembered for the next
    // run while the item is usable.
    void show_signals(const workflow::TrainerView& view);
    // The boxes the view holds opened, and those it no longer holds closed. Last of all in
    // an apply: an answer may come at once (a test's answerer) and act again.
    void show_boxes(const workflow::TrainerView& view);
    // Help, about, hand-over and exit; the arguments go to the sibling.
    template <class Outcome>
    void perform_common(const Outcome& o) {
        perform_common(o.effects, o.arguments);
    }
    void perform_common(const std::vector<workflow::Effect>& effects,
                        const std::vector<std::string>& arguments);
    // The timing diagram of the run: after a clock done or taken back and at the start of a
    // run the table `make` gives is kept (the diagram then shows it, if it is open), and
    // Effect::open_timing opens the window with the table kept. Not at the reset after the
    // run's end, which clears the run's record: the finished run's diagram stays.
    template <class Outcome>
    void follow_timing(const Outcome& o, const std::function<timing::Table()>& make) {
        follow_timing(o.effects, o.clock || o.run_begun, make);
    }
    void follow_timing(const std::vector<workflow::Effect>& effects, bool run_changed,
                       const std::function<timing::Table()>& make);

    void closeEvent(QCloseEvent* event) override;

  private:
    static bool remembered_signals();
    static std::string field_text(const QLineEdit* field);
    // Closes a box or dialog of the view without an answer.
    static void close_box(QDialog* box);
    // The lab's part of perform_common; false for an effect that is not the lab's.
    bool perform_lab(workflow::Effect effect);
    // The program ends: so does a work on a task.
    void lab_end();
    // The title of the view, under a task after its variant.
    void show_title();
    static void show_typed(QLineEdit* field, const std::string& text, bool focus_next);
    void box_answered(int id, int answer);

    QString sibling_;
    QString own_title_;
    QString base_title_;
    platform::MadeOnce<TForm3> about_window_;
    platform::TimingWindow* timing_window_ = nullptr;
    // The table of the last run, as far as it went; none before the first run.
    std::optional<timing::Table> timing_table_;
    MenuTable menus_;
    SignalsLayer signals_layer_;
    std::vector<std::pair<QPushButton*, workflow::Command>> buttons_;
    std::vector<QLabel*> panels_;
    QLabel* prompt_panel_ = nullptr;
    QLabel* result_panel_ = nullptr;
    QHBoxLayout* panel_row_ = nullptr;
    QLabel* task_panel_ = nullptr;
    QString task_caption_;
    QStringList longest_prompts_;
    LabWork* lab_ = nullptr;
    RunMode mode_ = RunMode::demonstration;
    // The boxes the last view holds, and those on the screen (null: answered by a test's
    // answerer, being answered, or deleted with the program's other windows at its end).
    std::vector<workflow::Box> wanted_;
    std::map<int, QPointer<QDialog>> open_;
};
