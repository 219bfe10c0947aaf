// SPDX-License-Identifier: MIT
#include "encoder/model/workflow.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "encoder/model/explain.h"
#include "encoder/model/hand_over.h"
#include "encoder/model/input.h"
#include "encoder/model/self_check.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"

namespace encoder {

const char* const choose_circuit_text = PCK_TRANSLATABLE("model", "Выберите тип кодера");
const char* const set_up_text =
    PCK_TRANSLATABLE("model", "Настройте схему и переходите к вводу информационных символов");
const char* const go_to_input_text =
    PCK_TRANSLATABLE("model", "Переходите к вводу информационных символов");
const char* const enter_symbols_text = PCK_TRANSLATABLE("model", "Введите информационные символы");
const char* const hand_over_text =
    PCK_TRANSLATABLE("model", "Вы действительно хотите перейти к декодеру?");

namespace {

using workflow::Command;
using workflow::Effect;
using workflow::Question;
using Stage = Workflow::Stage;

bool one_of(Stage s, std::initializer_list<Stage> stages) {
    for (Stage t : stages) {
        if (s == t)
            return true;
    }
    return false;
}

// "Ввод" stays offered from an accepted assembly on, until the setup begins again.
bool assembled(Stage s) {
    return one_of(s, {Stage::assembled, Stage::input, Stage::loaded, Stage::run, Stage::run_end,
                      Stage::ended});
}

bool in_setup(Stage s) {
    return s == Stage::setup || s == Stage::checking;
}

}  // namespace

Workflow::Workflow(ProgramState& state, Translator lookup)
    : state_(state), lookup_(std::move(lookup)) {}

bool Workflow::offered(Command command, int value) const {
    const bool chosen = state_.selected() != nullptr;
    switch (command) {
        case Command::choose:
            return value >= 0 && value <= 6;
        case Command::setup:
        case Command::hint:
            return chosen;
        case Command::press:
            return stage_ == Stage::setup;
        case Command::finish_setup:
        case Command::solution:
            return in_setup(stage_);
        case Command::input:
            return assembled(stage_);
        case Command::type:
            return stage_ == Stage::input || steps_.predicting(stage_ == Stage::run);
        case Command::finish_input:
            return stage_ == Stage::input;
        case Command::run:
            return stage_ == Stage::loaded;
        case Command::step:
            return stage_ == Stage::run;
        case Command::show:
            return stage_ == Stage::run && steps_.marked();
        case Command::step_back:
            return one_of(stage_, {Stage::run, Stage::run_end}) &&
                   run_clocks::can_step_back(state_);
        case Command::demonstration:
        case Command::self_check:
        case Command::help:
        case Command::about:
        case Command::hand_over:
        case Command::exit:
        case Command::answer:
            return true;
        default:
            return false;  // the decoder's own
    }
}

bool Workflow::allowed(Command command, int value) const {
    return offered(command, value) && (command == Command::answer || !ruled_out(command, value));
}

void Workflow::begin(Stage stage) {
    stage_ = stage;
    questions_.end_stage();
    steps_.leave(state_);
}

Outcome Workflow::act(const Action& action) {
    Outcome o;
    if (!allowed(action.command, action.value))
        return o;
    o.accepted = true;
    schems* const s = state_.selected();
    switch (action.command) {
        case Command::choose:
            if (action.value != 0)
                choose(action.value, o);
            break;
        case Command::setup:
            // A run left for the setup shows its keys where a run starts.
            leave_run(*s);
            begin(Stage::setup);
            o.effects = {Effect::refresh, Effect::focus_picture};
            break;
        case Command::press:
            o.jumpers = toggle_spots_at(*s, action.value, action.value2, state_.hit_tolerance);
            break;
        case Command::finish_setup:
            // A second press while the verdict is open (a double click) asks for the same
            // check: no second box.
            if (stage_ == Stage::checking)
                o.accepted = false;
            else
                finish_setup(o);
            break;
        case Command::input:
            begin_input(state_);
            begin(Stage::input);
            // With k = 3 the first field of the row stays hidden and holds the "0" that pads
            // the three symbols to the row of four.
            o.texts.assign(InputFields().size(), "0");
            o.effects = {Effect::refresh, Effect::fill_input, Effect::focus_input};
            break;
        case Command::type:
            workflow::take_key(action, o);
            break;
        case Command::finish_input:
            finish_input(action, o);
            break;
        case Command::run:
            begin(Stage::run);
            start_run(state_);
            o.effects = {Effect::focus_step};
            break;
        case Command::hint:
            o.box = questions_.ask(Question::hint, explanation_text(explain_assembly(*s), lookup_),
                                   lookup_(workflow::hint_caption), workflow::Buttons::ok);
            break;
        case Command::answer:
            answer(action, o);
            break;
        default:
            if (steps_.take(action, state_, stage_ == Stage::run, o)) {
                run_moved(action, o);
            } else {
                workflow::take_shell_command(action.command, questions_, lookup_, hand_over_text,
                                             o);
            }
            break;
    }
    tell(action, o);
    return o;
}

void Workflow::choose(int scheme_no, Outcome& o) {
    // A setup, input or run in progress is left without a question; the circuit keeps its
    // jumpers and cells, and shows them again when it is chosen again. The keys of a run
    // left behind go back to where a run starts: no run goes on with them.
    if (schems* left = state_.selected())
        leave_run(*left);
    state_.scheme_no = scheme_no;
    begin(Stage::chosen);
    o.effects = {Effect::refresh};
}

void Workflow::finish_setup(Outcome& o) {
    const schems& s = *state_.selected();
    const AssemblyVerdict verdict = check_assembly(s);
    stage_ = Stage::checking;
    check_accepted_ = verdict.accepted();
    o.check =
        workflow::SetupCheck{verdict.accepted(), verdict.row, false, false, placed_vector(s), {}};
    o.box = questions_.ask(Question::setup_check, lookup_(verdict.text.c_str()),
                           lookup_(verdict.caption.c_str()), workflow::Buttons::ok);
}

void Workflow::finish_input(const Action& action, Outcome& o) {
    InputFields fields;
    for (std::size_t i = 0; i < fields.size() && i < action.texts.size(); ++i)
        fields[i] = action.texts[i];
    if (action.texts.size() != fields.size() || first_bad_field(fields) >= 0) {
        // Nothing changes: the fields stay open for correction.
        o.box = questions_.ask(Question::input_error, lookup_(input_error_text),
                               lookup_(input_error_caption), workflow::Buttons::ok);
        return;
    }
    load_symbols(*state_.selected(), fields);
    begin(Stage::loaded);
    o.effects = {Effect::refresh};
}

void Workflow::run_moved(const Action& action, Outcome& o) {
    if (action.command == Command::step_back) {
        // A closing message still open no longer ends the run.
        stage_ = Stage::run;
        questions_.drop(Question::run_end);
        return;
    }
    const schems& s = *state_.selected();
    if (!o.clock || !run_finished(s))
        return;
    // The word is there to hand to the decoder trainer from now on, and stays readable in
    // the status bar until another stage begins. The closing message does not block the
    // window: the code word stays in its fields while it is open, and the last clock can
    // still be taken back.
    state_.produced_word = produced_word(s);
    result_ = lookup_(run_result_label) + " " + run_result_symbols(s);
    stage_ = Stage::run_end;
    o.run_ended = true;
    o.box = questions_.ask(Question::run_end,
                           run_closing_text(lookup_(run_end_text), state_.run_record, lookup_),
                           lookup_(run_end_caption), workflow::Buttons::ok);
}

void Workflow::answer(const Action& action, Outcome& o) {
    const std::optional<workflow::Box> box = questions_.take(action.value);
    if (!box) {
        o.accepted = false;  // a box left behind: its answer changes nothing
        return;
    }
    o.box = box->id;
    const bool yes = action.value2 == workflow::answer_yes;
    switch (box->question) {
        case Question::setup_check:
            if (check_accepted_) {
                begin(Stage::assembled);
            } else {
                stage_ = Stage::setup;  // the student corrects the jumpers and asks again
            }
            break;
        case Question::run_end:
            finish_run(*state_.selected());
            begin(Stage::ended);
            o.effects = {Effect::refresh};
            break;
        case Question::solution:
            if (yes) {
                // The setup goes on with the solution: a check left open meanwhile no longer
                // applies, and the student checks the jumpers shown as usual.
                place_solution(*state_.selected());
                begin(Stage::setup);
                o.effects = {Effect::redraw_setup};
            }
            break;
        default:
            // The code word of the last finished run goes along to the decoder trainer.
            workflow::leave_on_yes(*box, yes,
                                   state_.produced_word ? decoder_arguments(*state_.produced_word)
                                                        : std::vector<std::string>{},
                                   o);
            break;
    }
}

std::string Workflow::prompt() const {
    switch (stage_) {
        case Stage::start:
            return lookup_(choose_circuit_text);
        case Stage::chosen:
            return lookup_(workflow::go_to_setup_text);
        case Stage::setup:
        case Stage::checking:
            return lookup_(set_up_text);
        case Stage::assembled:
            return lookup_(go_to_input_text);
        case Stage::input:
            return lookup_(enter_symbols_text);
        case Stage::loaded:
            return lookup_(workflow::go_to_run_text);
        case Stage::run:
            return steps_.prompt(steps_.predicting(true), lookup_);
        case Stage::run_end:
            return steps_.end_prompt(lookup_);
        case Stage::ended:
            return lookup_(workflow::ended_text);
    }
    return {};
}

View Workflow::view() const {
    View v;
    const int n = state_.scheme_no;
    const schems* s = state_.scheme(n);
    const bool chosen = s != nullptr;
    const bool in_run = stage_ == Stage::run;
    auto item = [&v, this](Command c, int value, bool shown) {
        v.items.push_back({c, value, {shown, shown && offered(c, value), false}});
    };
    for (int i = 0; i <= 6; ++i)
        item(Command::choose, i, true);
    for (Command c :
         {Command::setup, Command::input, Command::run, Command::hint, Command::solution,
          Command::help, Command::about, Command::hand_over, Command::exit})
        item(c, 0, true);
    item(Command::finish_setup, 0, in_setup(stage_));
    item(Command::finish_input, 0, stage_ == Stage::input);
    steps_.add_items(v.items, in_run, stage_ == Stage::run_end, state_);
    apply_rules(v.items);

    if (chosen)
        v.title = lookup_(scheme_caption(n));
    v.prompt = prompt();
    if (one_of(stage_, {Stage::run_end, Stage::ended}))
        v.result = result_;
    v.step_caption = one_of(stage_, {Stage::run, Stage::run_end})
                         ? caption_after_step_back(s->step - 1, lookup_)
                         : lookup_(initial_step_caption);
    v.boxes = questions_.open();
    v.picture = chosen ? n : 0;
    v.picture_takes_mouse = stage_ == Stage::setup;
    v.mode = steps_.mode();

    v.code = assembled_code(state_);
    if (one_of(stage_, {Stage::input, Stage::loaded})) {
        v.shown = shown_cells(encoder::Stage::input, n, v.code);
        v.fields_named = encoder::Stage::input;
    } else if (one_of(stage_, {Stage::run, Stage::run_end})) {
        v.shown = shown_cells(encoder::Stage::run, n, v.code);
        v.fields_named = encoder::Stage::run;
    } else if (stage_ == Stage::ended) {
        v.shown = shown_cells(encoder::Stage::run_ended, n, v.code);
        v.fields_named = encoder::Stage::run_ended;
    }
    v.predicting = steps_.predicting(in_run);
    if (stage_ == Stage::input) {
        v.editable = input_row(n);
    } else if (v.predicting) {
        v.editable = predicted_cells(state_);
        v.wrong = steps_.wrong();
    }
    return v;
}

}  // namespace encoder
