// SPDX-License-Identifier: MIT
#pragma once
// The machine both trainers' workflows are built on. TrainerFlow holds what their stages
// have alike: the program state, the stage, the boxes open, the clocks of a run with
// self-check and step back, the rules beyond the stage and the observers; it takes the
// actions both know (a key in a field, the run's buttons, the modes, the hint, the shell
// items, the answers to the questions of leaving and to the closing message) and fills the
// part of the view both show. Each program's workflow adds its own stages: what they
// offer (offered_here), the commands of their stages (take_here), the answers to its own
// questions (answer_here), and its part of the view.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/model/field_rules.h"
#include "common/model/self_check.h"
#include "common/model/translatable.h"
#include "common/model/virtual_keys.h"
#include "common/model/workflow.h"

namespace workflow {

template <class E>
bool one_of(E value, std::initializer_list<E> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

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
        case Command::open_task:
            o.effects = {Effect::open_task};
            return true;
        case Command::save_protocol:
            o.effects = {Effect::save_protocol};
            return true;
        case Command::end_work:
            o.box = questions.ask(Question::end_work, lookup(end_work_question_text),
                                  lookup(warning_caption), Buttons::yes_no, false);
            return true;
        default:
            return false;
    }
}

// A Yes to a question of leaving: the hand-over with the sibling's `arguments`, the exit,
// or the end of the work on a task.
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
    } else if (box.question == Question::end_work) {
        o.effects = {Effect::end_work};
    }
}

// The clocks of a run as the student works them, in either mode: the state of the step
// that is open (the mode it is worked in, the cells predicted wrong, whether the last
// clock was predicted right) over run_clocks and the run record of ProgramState.
template <class ProgramState, class RunState, class CellSet>
class RunSteps {
  public:
    RunMode mode() const { return mode_; }
    // The mode switched; it applies at once, also to the step that is open: a prediction
    // closes or opens, and its marks go.
    void set_mode(RunMode mode) {
        if (mode == mode_)
            return;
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
        outcome.step = capture(state).step;
        if (predicting) {
            outcome.first_try = !state.run_record.tried(outcome.step);
            outcome.covered = predicted_cells(state);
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
                o.step = capture(state).step;
                reveal(state);
                o.clock = true;
                break;
            case Command::step_back:
                o.clock = step_back(state);
                o.step = capture(state).step;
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

// The types a program's workflow is made of:
//     State      its ProgramState (with run_record, and selected() the circuit of the run)
//     RunState   everything a clock changes, as capture() and restore() take it
//     CellSet    the cells of its circuits, for the view
//     View       its view, a TrainerView with the cells `shown`, `editable`, `wrong` and
//                `predicting`
//     Stage      its stages, among them setup, input, loaded, run, run_end and ended
//     CellStage  its shown_cells() stages input, run and run_ended
template <class Types>
class TrainerFlow
    : public Watched<Action<typename Types::RunState>, Outcome<typename Types::CellSet>> {
  public:
    using State = typename Types::State;
    using RunState = typename Types::RunState;
    using CellSet = typename Types::CellSet;
    using View = typename Types::View;
    using Stage = typename Types::Stage;
    using CellStage = typename Types::CellStage;
    using ActionT = Action<RunState>;
    using OutcomeT = Outcome<CellSet>;

    // The texts of the program's own that the machine asks with.
    struct Texts {
        const char* hand_over;  // "Вы действительно хотите перейти к ...?"
        const char* run_end_caption;      // "Сообщение"
        const char* input_error;          // "Ввод некорректен!"
        const char* input_error_caption;  // "Ошибка"
    };

    TrainerFlow(const TrainerFlow&) = delete;
    TrainerFlow& operator=(const TrainerFlow&) = delete;
    virtual ~TrainerFlow() = default;

    // The student's action: refused (Outcome::accepted false, nothing changes) where the
    // stage does not offer it or a rule forbids it; else taken, and told to the observers.
    OutcomeT act(const ActionT& action) {
        OutcomeT o;
        if (!allowed(action.command, action.value))
            return o;
        o.accepted = true;
        if (!take_alike(action, o))
            take_here(action, o);
        // A box asked: its question, for whoever watches.
        for (const Box& b : questions_.open()) {
            if (b.id == o.box)
                o.question = b.question;
        }
        this->tell(action, o);
        return o;
    }

    Stage stage() const { return stage_; }
    // The mode the step button runs in.
    RunMode mode() const { return steps_.mode(); }
    // Whether the student has turned "Сигналы на проводах" on (a rule may still keep the
    // values off the wires).
    bool signals_chosen() const { return signals_chosen_; }
    // Whether the state and the rules offer the command (with its value).
    bool allowed(Command command, int value = 0) const {
        return offered(command, value) &&
               (command == Command::answer || !this->ruled_out(command, value));
    }

  protected:
    TrainerFlow(State& state, Translator lookup, Texts texts)
        : state_(state), lookup_(std::move(lookup)), texts_(texts) {}

    // What the program's stages offer, beyond the commands both trainers offer alike.
    virtual bool offered_here(Command command, int value) const = 0;
    // The program's own commands.
    virtual void take_here(const ActionT& action, OutcomeT& o) = 0;
    // An answer to one of the program's own questions.
    virtual void answer_here(const Box& box, int answer, OutcomeT& o) = 0;
    // The hint's text, for the circuit as it is.
    virtual std::string hint_text() const = 0;
    // "Ввод": the circuit made ready for the input; returns the texts the input fields open
    // with.
    virtual std::vector<std::string> open_input() = 0;
    // "Закончить ввод" with the texts of the input fields: loaded, or false (and nothing
    // changes) for a text that is not a symbol.
    virtual bool load_input(const std::vector<std::string>& texts) = 0;
    // The last clock done: what the run leaves (the result to keep in view, and what the
    // program keeps of it); returns the closing message without its score.
    virtual std::string run_ends() = 0;
    // The closing message answered `answer`: the run closes; false where it stays (no box
    // could be shown).
    virtual bool run_closes(int answer) = 0;
    // The sibling's arguments of a hand-over.
    virtual std::vector<std::string> hand_over_arguments() const { return {}; }
    // The program's prompt for the stages before a run.
    virtual std::string prompt_here() const = 0;
    // The cells shown in a stage of input or of a run.
    virtual CellSet shown_in(CellStage stage) const = 0;
    // A new stage begun: what the program resets with it.
    virtual void stage_begun() {}
    // The last clock done: a question of the program's own asked before the closing
    // message (its answer then asks that with ask_run_end; the outcome of the answer names
    // the question answered); false for none.
    virtual bool ask_at_end(OutcomeT&) { return false; }

    bool offered(Command command, int value) const {
        switch (command) {
            case Command::step:
                return stage_ == Stage::run;
            case Command::show:
                return stage_ == Stage::run && steps_.marked();
            case Command::step_back:
                return one_of(stage_, {Stage::run, Stage::run_end}) &&
                       run_clocks::can_step_back(state_);
            case Command::timing_diagram:  // the diagram of the circuit on view
                return state_.selected() != nullptr;
            case Command::type:  // the key rule of a field, whatever the stage
            case Command::demonstration:
            case Command::self_check:
            case Command::help:
            case Command::about:
            case Command::hand_over:
            case Command::exit:
            case Command::signal_view:
            case Command::answer:
            case Command::open_task:
            case Command::save_protocol:
            case Command::end_work:
                return true;
            default:
                return offered_here(command, value);
        }
    }

    // Another stage begins: the boxes of the one left close, and a run in it is left.
    void begin(Stage stage) {
        stage_ = stage;
        questions_.end_stage();
        steps_.leave(state_);
        stage_begun();
    }

    // Asks the closing message of the run that has ended, `extra` on a line of its own after
    // it (and after the score); returns the box's id.
    int ask_run_end(const std::string& extra = {}) {
        std::string text = run_closing_text(ended_, state_.run_record, lookup_);
        if (!extra.empty())
            text += "\n" + extra;
        return questions_.ask(Question::run_end, text, lookup_(texts_.run_end_caption),
                              Buttons::ok);
    }

    // "Ввод некорректен!": the fields stay open for correction.
    void ask_input_error(OutcomeT& o) {
        o.box = questions_.ask(Question::input_error, lookup_(texts_.input_error),
                               lookup_(texts_.input_error_caption), Buttons::ok);
    }

    // The item of a command: shown or not, enabled where offered.
    void item(View& v, Command command, int value, bool shown) const {
        v.items.push_back({command, value, {shown, shown && offered(command, value), false}});
    }

    // The part of the view both trainers show alike; after the program's own items.
    void fill_view(View& v) const {
        const bool in_run = stage_ == Stage::run;
        for (Command c :
             {Command::input, Command::run, Command::hint, Command::solution, Command::help,
              Command::about, Command::hand_over, Command::exit, Command::timing_diagram,
              Command::open_task, Command::save_protocol, Command::end_work})
            item(v, c, 0, true);
        item(v, Command::finish_input, 0, stage_ == Stage::input);
        steps_.add_items(v.items, in_run, stage_ == Stage::run_end, state_);
        // Checked while chosen and allowed: a rule that forbids it takes the values off.
        const bool signals_on = signals_chosen_ && allowed(Command::signal_view);
        v.items.push_back({Command::signal_view, 0, {true, true, signals_on}});
        this->apply_rules(v.items);

        v.prompt = prompt();
        if (one_of(stage_, {Stage::run_end, Stage::ended}))
            v.result = result_;
        v.step_caption = one_of(stage_, {Stage::run, Stage::run_end})
                             ? caption_after_step_back(state_.selected()->step - 1, lookup_)
                             : lookup_(initial_step_caption);
        v.boxes = questions_.open();
        v.picture_takes_mouse = stage_ == Stage::setup;
        v.mode = steps_.mode();
        if (one_of(stage_, {Stage::input, Stage::loaded})) {
            v.shown = shown_in(CellStage::input);
        } else if (one_of(stage_, {Stage::run, Stage::run_end})) {
            v.shown = shown_in(CellStage::run);
        } else if (stage_ == Stage::ended) {
            v.shown = shown_in(CellStage::run_ended);
        }
        v.predicting = steps_.predicting(in_run);
        if (v.predicting) {
            v.editable = predicted_cells(state_);
            v.wrong = steps_.wrong();
        }
        if (signals_on && one_of(stage_, {Stage::run, Stage::run_end}))
            v.signal_view = v.predicting ? SignalView::state_before_clock : SignalView::all;
    }

    State& state_;
    Translator lookup_;
    Stage stage_ = Stage{};
    Questions questions_;
    RunSteps<State, RunState, CellSet> steps_;
    // The result of the last run that reached its end, as the status bar keeps it.
    std::string result_;
    // "Сигналы на проводах", as the student last chose it.
    bool signals_chosen_ = false;

  private:
    // The commands both trainers take alike; false for a program's own.
    bool take_alike(const ActionT& action, OutcomeT& o) {
        switch (action.command) {
            case Command::type:
                take_key(action, o);
                return true;
            case Command::hint:
                o.box =
                    questions_.ask(Question::hint, hint_text(), lookup_(hint_caption), Buttons::ok);
                return true;
            case Command::answer:
                answer(action, o);
                return true;
            case Command::signal_view:
                signals_chosen_ = !signals_chosen_;
                return true;
            case Command::input: {
                const std::vector<std::string> texts = open_input();
                begin(Stage::input);
                o.texts = texts;
                o.effects = {Effect::refresh, Effect::fill_input, Effect::focus_input};
                return true;
            }
            case Command::finish_input:
                if (load_input(action.texts)) {
                    begin(Stage::loaded);
                    o.effects = {Effect::refresh};
                } else {
                    ask_input_error(o);
                }
                return true;
            case Command::run:
                begin(Stage::run);
                start_run(state_);
                o.run_begun = true;
                // In self-check the first key typed is a symbol of the prediction.
                o.effects = {steps_.predicting(true) ? Effect::focus_prediction
                                                     : Effect::focus_step};
                return true;
            case Command::timing_diagram:
                o.effects = {Effect::open_timing};
                return true;
            default:
                break;
        }
        if (steps_.take(action, state_, stage_ == Stage::run, o)) {
            run_moved(action, o);
            focus_after(action, o);
            return true;
        }
        return take_shell_command(action.command, questions_, lookup_, texts_.hand_over, o);
    }

    // Where the keyboard goes after a command of the run. In self-check to the prediction it
    // opens: the next one after a clock, the first field marked after a wrong one, the first
    // one in a mode switched to self-check; "Шаг назад" keeps it, to be pressed again. A
    // mode switched to demonstration closes the prediction: to the step button.
    void focus_after(const ActionT& action, OutcomeT& o) const {
        if (stage_ != Stage::run)
            return;
        const bool switched =
            one_of(action.command, {Command::self_check, Command::demonstration}) &&
            o.has(Effect::refresh);
        if (!steps_.predicting(true)) {
            if (switched)
                o.effects.push_back(Effect::focus_step);
            return;
        }
        const bool wrong = o.prediction && !o.prediction->right();
        if ((o.clock && action.command != Command::step_back) || wrong || switched)
            o.effects.push_back(Effect::focus_prediction);
    }

    // After a command of the run: the closing message at its end, or taken back with the
    // clock before it.
    void run_moved(const ActionT& action, OutcomeT& o) {
        if (action.command == Command::step_back) {
            // A closing message still open no longer ends the run, nor does a question
            // asked before it.
            stage_ = Stage::run;
            questions_.drop(Question::run_end);
            questions_.drop(Question::outcome);
            return;
        }
        if (!o.clock || !run_finished(*state_.selected()))
            return;
        // The closing message does not block the window: the result stays in its fields
        // while it is open, and the last clock can still be taken back.
        ended_ = run_ends();
        stage_ = Stage::run_end;
        o.run_ended = true;
        if (!ask_at_end(o))
            o.box = ask_run_end();
    }

    void answer(const ActionT& action, OutcomeT& o) {
        const std::optional<Box> box = questions_.take(action.value);
        if (!box) {
            o.accepted = false;  // a box left behind: its answer changes nothing
            return;
        }
        o.box = box->id;
        o.question = box->question;
        const bool yes = action.value2 == answer_yes;
        switch (box->question) {
            case Question::run_end:
                if (run_closes(action.value2)) {
                    begin(Stage::ended);
                    o.effects = {Effect::refresh};
                }
                break;
            case Question::hand_over:
            case Question::exit:
            case Question::end_work:
                leave_on_yes(*box, yes, hand_over_arguments(), o);
                break;
            default:
                answer_here(*box, action.value2, o);
                break;
        }
    }

    std::string prompt() const {
        switch (stage_) {
            case Stage::run:
                return steps_.prompt(steps_.predicting(true), lookup_);
            case Stage::run_end:
                return steps_.end_prompt(lookup_);
            case Stage::ended:
                return lookup_(ended_text);
            default:
                return prompt_here();
        }
    }

    Texts texts_;
    // The closing message of the run that ended last, without its score.
    std::string ended_;
};

}  // namespace workflow
