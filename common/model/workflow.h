// SPDX-License-Identifier: MIT
#pragma once
// The workflow of a trainer, as both trainers share it: the student's actions, what the
// window shows for the state they lead to (the view), the boxes the workflow asks its
// questions in, and what an action did (the outcome). Each program's workflow
// (encoder/model/workflow.h, decoder/model/workflow.h) holds its stages; this is the part
// they have alike: the vocabulary, the boxes, the rules beyond the stage, the observers,
// and the clocks of a run with self-check and step back.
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

#include "common/model/field_rules.h"
#include "common/model/self_check.h"
#include "common/model/translatable.h"
#include "common/model/virtual_keys.h"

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
    answer,             // box `value` answered `value2` (answer_ok, answer_yes, answer_no)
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
};

enum class Buttons { ok, yes_no };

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

    // The control of a command; hidden and disabled for one the view does not name.
    Control control(Command command, int value = 0) const {
        for (const Item& item : items) {
            if (item.command == command && item.value == value)
                return item.control;
        }
        return {};
    }
};

// The one-off things an action asks of the window, beside showing the view.
enum class Effect {
    refresh,            // the selected circuit's cells into their fields, its keys drawn
    redraw_setup,       // the selected circuit's jumpers (and switches) drawn as set
    fill_input,         // the input fields take Outcome::texts
    focus_picture,      // the keyboard's focus to the picture, where the work begins
    focus_input,        // ... to the first input field
    focus_step,         // ... to the step button
    show_setup_result,  // decoder: the setup-result window with Outcome::check
    open_help,
    show_about,
    hand_over,  // the sibling program started with Outcome::arguments, this one closes
    close,      // the program's window closes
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
    // The box this action asked, or the one it answered; 0 none.
    int box = 0;
    // press: the jumpers toggled, and (decoder) the switches turned.
    std::vector<int> jumpers;
    std::vector<int> switches;
    // finish_setup: the check.
    std::optional<SetupCheck> check;
    // step: the verdict on a prediction, with the cells predicted wrong.
    std::optional<Verdict<CellSet>> prediction;
    // A clock was applied (step, show) or taken back (step_back); the run reached its end.
    bool clock = false;
    bool run_ended = false;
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

// What both trainers do alike outside their stages. A key released in a field: its new
// text by the key-up rule, and whether the focus moves on to the next field.
template <class Action, class CellSet>
void take_key(const Action& action, Outcome<CellSet>& o) {
    o.texts = {key_up_text(action.value, action.texts.empty() ? "" : action.texts[0])};
    o.focus_next = action.value == vk::main_0 || action.value == vk::main_1;
}

// Help, about, the questions of leaving (`hand_over` asks the program's own) and the
// question before a solution replaces the setup. Returns false for any other command.
template <class CellSet>
bool take_shell_command(Command command, Questions& questions, const Translator& lookup,
                        const char* hand_over, Outcome<CellSet>& o) {
    switch (command) {
        case Command::help:
            o.effects = {Effect::open_help};
            return true;
        case Command::about:
            o.effects = {Effect::show_about};
            return true;
        case Command::hand_over:
            o.box = questions.ask(Question::hand_over, lookup(hand_over), lookup(warning_caption),
                                  Buttons::yes_no, false);
            return true;
        case Command::exit:
            o.box = questions.ask(Question::exit, lookup(exit_question_text),
                                  lookup(warning_caption), Buttons::yes_no, false);
            return true;
        case Command::solution:
            o.box = questions.ask(Question::solution, lookup(solution_question_text),
                                  lookup(warning_caption), Buttons::yes_no);
            return true;
        default:
            return false;
    }
}

// A Yes to a question of leaving: the hand-over with the sibling's `arguments`, or the exit.
template <class CellSet>
void leave_on_yes(const Box& box, bool yes, std::vector<std::string> arguments,
                  Outcome<CellSet>& o) {
    if (!yes)
        return;
    if (box.question == Question::hand_over) {
        o.arguments = std::move(arguments);
        o.effects = {Effect::hand_over};
    } else if (box.question == Question::exit) {
        o.effects = {Effect::close};
    }
}

// The clocks of a run as the student works them, in either mode: the state of the step
// that is open (the mode it is worked in, the cells predicted wrong, whether the last
// clock was predicted right) over run_clocks and the run record of ProgramState.
template <class ProgramState, class RunState, class CellSet>
class RunSteps {
  public:
    RunMode mode() const { return mode_; }
    // The mode switched; it applies at once, also to the step that is open.
    void set_mode(RunMode mode) {
        mode_ = mode;
        open();
    }
    // Whether the step open in a run is self-checked.
    bool predicting(bool in_run) const { return in_run && mode_ == RunMode::self_check; }
    const CellSet& wrong() const { return wrong_; }
    bool marked() const { return wrong_count_ > 0; }
    bool last_right() const { return last_right_; }

    // A run begins or is left: nothing predicted, nothing marked.
    void leave(ProgramState& state) {
        open();
        last_right_ = false;
        state.run_record.clear();
    }

    // A press of the step button: the prediction checked, or the clock watched. Returns
    // whether a clock was applied; `outcome` gets the verdict of a prediction.
    bool press(ProgramState& state, bool predicting, const std::optional<RunState>& prediction,
               Outcome<CellSet>& outcome) {
        if (predicting) {
            const Verdict<CellSet> verdict =
                run_clocks::check(state, prediction ? *prediction : capture(state));
            outcome.prediction = verdict;
            if (!verdict.right()) {
                wrong_ = verdict.wrong;
                wrong_count_ = verdict.wrong_count;
                return false;
            }
            last_right_ = true;
        } else {
            run_clocks::clock(state);
            last_right_ = false;
        }
        open();
        return true;
    }
    // "Показать": the clock applied, counted as missed.
    void reveal(ProgramState& state) {
        run_clocks::reveal(state);
        last_right_ = false;
        open();
    }
    // "Шаг назад"; false at the loaded state.
    bool step_back(ProgramState& state) {
        if (!run_clocks::step_back(state))
            return false;
        last_right_ = false;
        open();
        return true;
    }

    // The run's own commands: the step button, "Показать", "Шаг назад" and the two modes.
    // `in_run`: a step is open. Sets Outcome::clock for a clock applied or taken back (the
    // window then shows the circuit anew); false for any other command.
    template <class Action>
    bool take(const Action& action, ProgramState& state, bool in_run, Outcome<CellSet>& o) {
        switch (action.command) {
            case Command::step:
                o.clock = press(state, predicting(in_run), action.prediction, o);
                break;
            case Command::show:
                reveal(state);
                o.clock = true;
                break;
            case Command::step_back:
                o.clock = step_back(state);
                break;
            case Command::demonstration:
            case Command::self_check: {
                const RunMode mode = action.command == Command::self_check ? RunMode::self_check
                                                                           : RunMode::demonstration;
                const bool changed = mode != mode_;
                set_mode(mode);
                // A prediction closed gives its fields back to the cells they stand on.
                if (changed && in_run)
                    o.effects = {Effect::refresh};
                return true;
            }
            default:
                return false;
        }
        if (o.clock)
            o.effects = {Effect::refresh};
        return true;
    }

    // The prompt while a step is open: the verdict on a wrong prediction, the call for
    // one (or "Верно" after a right one), or the demonstration's.
    std::string prompt(bool predicting, const Translator& lookup) const {
        if (marked())
            return prediction_wrong_text(wrong_count_, lookup);
        if (!predicting)
            return lookup(running_text);
        return lookup(last_right_ ? prediction_right_text : prediction_prompt_text);
    }
    // The prompt under the closing message: "Верно" after a last clock predicted right.
    std::string end_prompt(const Translator& lookup) const {
        return lookup(last_right_ ? prediction_right_text : running_text);
    }

    // The controls of a run: the step button in a run, "Шаг назад" also under the closing
    // message, "Показать" while a wrong prediction waits, and the two modes.
    void add_items(std::vector<Item>& items, bool in_run, bool at_end,
                   const ProgramState& state) const {
        const bool back = (in_run || at_end);
        items.push_back({Command::step, 0, {in_run, in_run, false}});
        items.push_back(
            {Command::step_back, 0, {back, back && run_clocks::can_step_back(state), false}});
        items.push_back({Command::show, 0, {in_run && marked(), in_run && marked(), false}});
        items.push_back({Command::demonstration, 0, {true, true, mode_ == RunMode::demonstration}});
        items.push_back({Command::self_check, 0, {true, true, mode_ == RunMode::self_check}});
    }

  private:
    // A step opens: nothing marked.
    void open() {
        wrong_ = CellSet{};
        wrong_count_ = 0;
    }

    RunMode mode_ = RunMode::demonstration;
    CellSet wrong_{};
    int wrong_count_ = 0;
    bool last_right_ = false;
};

// The rules beyond the stage and the observers, as both workflows keep them.
template <class Action, class Outcome>
class Watched {
  public:
    using Observer = std::function<void(const Action&, const Outcome&)>;
    // A rule beyond the stage; every rule added must allow a command for it to be offered.
    void add_rule(Rule rule) { rules_.push_back(std::move(rule)); }
    // Told of every action taken (Outcome::accepted), with what it did.
    void add_observer(Observer observer) { observers_.push_back(std::move(observer)); }

  protected:
    bool ruled_out(Command command, int value) const {
        return std::any_of(rules_.begin(), rules_.end(),
                           [command, value](const Rule& r) { return !r(command, value); });
    }
    // Items the rules forbid are shown disabled.
    void apply_rules(std::vector<Item>& items) const {
        for (Item& item : items) {
            if (ruled_out(item.command, item.value))
                item.control.enabled = false;
        }
    }
    void tell(const Action& action, const Outcome& outcome) const {
        if (!outcome.accepted)
            return;
        for (const Observer& o : observers_)
            o(action, outcome);
    }

  private:
    std::vector<Rule> rules_;
    std::vector<Observer> observers_;
};

}  // namespace workflow
