// SPDX-License-Identifier: MIT
#pragma once
// The workflow of a trainer, as both trainers share it: the student's actions, what the
// window shows for the state they lead to (the view), the boxes the workflow asks its
// questions in, and what an action did (the outcome). Each program's workflow
// (encoder/model/workflow.h, decoder/model/workflow.h) holds its stages; this is the part
// they have alike: the vocabulary of actions, views, boxes and outcomes. The machine both
// build their stages on is in common/model/trainer_flow.h.
//
// One action travels in one direction: the window turns a click into an Action, the
// workflow's act() decides and answers with an Outcome (the one-off things the window does,
// such as drawing the circuit anew), and the window shows view(), which says for the state
// now everything the window shows. A box is a question in the view; its answer is one more
// action, which changes something only while the question is still asked.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/model/self_check.h"
#include "common/model/translatable.h"

namespace workflow {

// What a student can do. `value` and `value2` of an Action say which (see each).
enum class Command {
    choose,             // encoder: circuit `value` 1..6
    choose_code,        // decoder: code `value` 74 or 73; value 0 names the menu "ПЦК"
    choose_decoder,     // decoder: decoder `value` 1 or 2; value 0 names the menu "Выбор"
    open_polynomials,   // decoder: the menu "Настройка" opened
    choose_polynomial,  // decoder: polynomial `value` 1..4
    setup,              // encoder: "Настройка"
    press,              // a press on the picture at (value, value2), picture coordinates
    finish_setup,       // "Закончить настройку"
    input,              // "Ввод"
    type,               // key `value` released in a field holding texts[0]
    finish_input,       // "Закончить ввод" with the texts of the input fields
    add_error,          // decoder: "Внести ошибку"; value: the channel's random number
    run,                // "Моделирование"
    step,               // the step button, with the prediction in self-check
    show,               // "Показать"
    step_back,          // "Шаг назад"
    demonstration,      // "Режим" → "Демонстрация"
    self_check,         // "Режим" → "Самопроверка"
    hint,               // "Подсказка"
    solution,           // "Показать решение"
    help,               // "Справка"
    about,              // "О программе..."
    hand_over,          // "Декодер" / "Кодер"
    exit,               // "Выход"
    timing_diagram,     // "Вид" → "Временная диаграмма"
    signal_view,        // "Вид" → "Сигналы на проводах": on if off, off if on
    answer,             // box `value` answered `value2` (answer_ok, answer_yes, answer_no)
    // Lab work: a task opened, the protocol saved, the work ended ("Задание").
    open_task,      // "Открыть задание…"
    save_protocol,  // "Сохранить протокол…"
    end_work,       // "Закончить работу"
};

// A box's answers, numbered as the system's boxes number them; no_answer: no box could be
// shown.
constexpr int no_answer = 0;
constexpr int answer_ok = 1;
constexpr int answer_yes = 6;
constexpr int answer_no = 7;

template <class RunState>
struct Action {
    Command command = Command::help;
    int value = 0;
    int value2 = 0;
    // finish_input and add_error: the texts of the input fields in their order; type: the
    // text the key left in its field.
    std::vector<std::string> texts;
    // step in self-check: the state the student predicts after the clock.
    std::optional<RunState> prediction;
};

// What a menu item or a button shows.
struct Control {
    bool shown = false;
    bool enabled = false;
    bool checked = false;
};

// The control of a command (with its value: the circuit of "Выбор", value 0 the menu).
struct Item {
    Command command;
    int value;
    Control control;
};

// The questions the workflow asks in boxes.
enum class Question {
    exit,  // "Вы действительно хотите выйти из программы?"
    hand_over,  // "Вы действительно хотите перейти к декодеру (кодеру)?"
    setup_check,       // encoder: the verdict of "Закончить настройку"
    input_error,       // "Ввод некорректен!"
    run_end,           // "Моделирование закончено!"
    hint,              // "Подсказка"
    solution,          // "Показать правильную настройку? ..."
    refused_argument,  // decoder: an argument of the start refused
    outcome,  // decoder under a task: "Что произошло с принятой комбинацией?"
    end_work,  // "Закончить работу над заданием? ..."
};

// A box's buttons; `outcome` is the decoder's answer after a run under a task (no error, a
// digit corrected, an uncorrectable error), which the window asks in a dialog of its own.
enum class Buttons { ok, yes_no, outcome };

struct Box {
    int id = 0;  // one number per box asked, never used again
    Question question = Question::hint;
    std::string text;
    std::string caption;
    Buttons buttons = Buttons::ok;
    // Whether the box belongs to the stage it was asked in: it closes when another stage
    // begins. The questions of leaving the program stay until answered.
    bool of_stage = true;
};

// The boxes open: one per question. The one mechanism that decides what a late answer
// does: an answer counts only while its box is still here.
class Questions {
  public:
    // Asks `question`; a box of the same question still open is replaced (it closes).
    // Returns the new box's id.
    int ask(Question question, std::string text, std::string caption, Buttons buttons,
            bool of_stage = true) {
        drop(question);
        open_.push_back(
            {next_id_, question, std::move(text), std::move(caption), buttons, of_stage});
        return next_id_++;
    }
    // An answer to box `id`: the box, taken out, while it is open; nothing for a box left
    // behind.
    std::optional<Box> take(int id) {
        const auto it =
            std::find_if(open_.begin(), open_.end(), [id](const Box& b) { return b.id == id; });
        if (it == open_.end())
            return std::nullopt;
        Box box = *it;
        open_.erase(it);
        return box;
    }
    // Another stage begins: the boxes of the stage left behind close.
    void end_stage() {
        open_.erase(
            std::remove_if(open_.begin(), open_.end(), [](const Box& b) { return b.of_stage; }),
            open_.end());
    }
    void drop(Question question) {
        open_.erase(std::remove_if(open_.begin(), open_.end(),
                                   [question](const Box& b) { return b.question == question; }),
                    open_.end());
    }
    bool asked(Question question) const {
        return std::any_of(open_.begin(), open_.end(),
                           [question](const Box& b) { return b.question == question; });
    }
    const std::vector<Box>& open() const { return open_; }

  private:
    std::vector<Box> open_;
    int next_id_ = 1;
};

// Which values on the wires of the circuit the picture shows: none; during a prediction of
// self-check only those that show the state before the clock (the cells' own output wires,
// constants, the symbol waiting), nothing the clock will make of it; or the value of every
// wire.
enum class SignalView { off, state_before_clock, all };

// What both windows show alike. Each program's view adds its picture's fields.
struct TrainerView {
    // Every menu item and button the workflow knows; one it does not name is not shown.
    std::vector<Item> items;
    // The window title; empty: the program's own.
    std::string title;
    // The prompt of the status bar.
    std::string prompt;
    // The result of the last run, right of the prompt; empty: hidden.
    std::string result;
    // The caption of the step button.
    std::string step_caption;
    // The boxes open, oldest first.
    std::vector<Box> boxes;
    // The circuit whose picture is shown (0: none), and whether it takes the mouse.
    int picture = 0;
    bool picture_takes_mouse = false;
    RunMode mode = RunMode::demonstration;
    // The values on the wires over the picture: while "Сигналы на проводах" is on (and no
    // rule forbids it), during a run from "Моделирование" until the run is left or its
    // closing message answered.
    SignalView signal_view = SignalView::off;

    // The control of a command; hidden and disabled for one the view does not name.
    Control control(Command command, int value = 0) const {
        for (const Item& item : items) {
            if (item.command == command && item.value == value)
                return item.control;
        }
        return {};
    }
};

// What a window shows of a circuit's cells, in the circuit's own cells.
template <class CellSet>
struct CircuitView : TrainerView {
    CellSet shown;            // the cells whose fields are on view
    CellSet editable;         // the cells whose fields take typing: the input, or a prediction
    CellSet wrong;            // the cells of a prediction marked wrong
    bool predicting = false;  // the step open is self-checked
};

// The one-off things an action asks of the window, beside showing the view.
enum class Effect {
    refresh,            // the selected circuit's cells into their fields, its keys drawn
    redraw_setup,       // the selected circuit's jumpers (and switches) drawn as set
    fill_input,         // the input fields take Outcome::texts
    focus_picture,      // the keyboard's focus to the picture, where the work begins
    focus_input,        // ... to the first input field
    focus_step,         // ... to the step button
    focus_prediction,   // ... to the first field of the prediction open (the first marked wrong)
    show_setup_result,  // decoder: the setup-result window with Outcome::check
    open_help,
    show_about,
    open_timing,  // the timing diagram's window opens beside the main window (or comes forward)
    hand_over,    // the sibling program started with Outcome::arguments, this one closes
    close,        // the program's window closes
    // Lab work: the window asks for the task's file, for where the protocol goes, and ends
    // the work (the protocol written).
    open_task,
    save_protocol,
    end_work,
};

// The check of a setup, as an observer reads it.
struct SetupCheck {
    bool accepted = false;
    int row = 0;                 // encoder: the admissible row matched, 0 none
    bool jumpers_right = false;  // decoder: the two verdicts
    bool switches_right = false;
    std::vector<int> jumpers;   // the `placed` flags checked, jumper 0 first
    std::vector<int> switches;  // decoder: the switch positions checked
};

// What an action did. Whoever watches the work (a lab record) reads it from here.
template <class CellSet>
struct Outcome {
    // Whether the action was taken: false for one the state does not offer, or an answer to
    // a box left behind; nothing changed then.
    bool accepted = false;
    std::vector<Effect> effects;
    // fill_input: the texts of the input fields; type: the field's new text.
    std::vector<std::string> texts;
    // type: the focus moves on to the next field.
    bool focus_next = false;
    // hand_over: the sibling's arguments.
    std::vector<std::string> arguments;
    // The box this action asked, or the one it answered (0 none), and its question.
    int box = 0;
    std::optional<Question> question;
    // press: the jumpers toggled, and (decoder) the switches turned.
    std::vector<int> jumpers;
    std::vector<int> switches;
    // finish_setup: the check.
    std::optional<SetupCheck> check;
    // step: the verdict on a prediction, with the cells predicted wrong, and whether it was
    // the first try at this clock (the one the score counts).
    std::optional<Verdict<CellSet>> prediction;
    bool first_try = false;
    // step in self-check: the cells the prediction covers.
    CellSet covered{};
    // step, show, step_back: the clock 1.. the step met (checked, applied or taken back).
    int step = 0;
    // A clock was applied (step, show) or taken back (step_back); the run reached its end.
    bool clock = false;
    bool run_ended = false;
    // run: a run began, with no clock done yet. With `clock` what changes the run's record,
    // and so its timing diagram.
    bool run_begun = false;
    // add_error: the received symbol made wrong, 1..7.
    int channel_error = 0;

    bool has(Effect effect) const {
        return std::find(effects.begin(), effects.end(), effect) != effects.end();
    }
};

// A rule beyond the stage (a task that forbids an item): false forbids the command with
// this value. The view shows it disabled, and act() refuses it.
using Rule = std::function<bool(Command command, int value)>;

// The texts both trainers show alike.
extern const char* const go_to_setup_text;  // "Переходите к настройке"
extern const char* const go_to_run_text;    // "Переходите к моделированию"
extern const char* const running_text;      // "Моделирование работы схемы"
extern const char* const ended_text;        // "Моделирование закончено"
extern const char* const exit_question_text;  // "Вы действительно хотите выйти из программы?"
extern const char* const warning_caption;  // "Предупреждение"
extern const char* const hint_caption;     // "Подсказка"
// "Показать правильную настройку? Текущая настройка будет заменена."
extern const char* const solution_question_text;
// "Закончить работу над заданием? Протокол будет записан, задание закрыто."
extern const char* const end_work_question_text;

}  // namespace workflow
