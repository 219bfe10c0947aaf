// SPDX-License-Identifier: MIT
#include "decoder/model/workflow.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "decoder/model/codes.h"
#include "decoder/model/command_line.h"
#include "decoder/model/explain.h"
#include "decoder/model/input.h"
#include "decoder/model/selection.h"
#include "decoder/model/self_check.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"

namespace decoder {

const char* const choose_code_text = PCK_TRANSLATABLE("model", "Выберите ПЦК");
const char* const choose_decoder_text = PCK_TRANSLATABLE("model", "Выберите декодер");
const char* const choose_decoder_or_setup_text =
    PCK_TRANSLATABLE("model", "Выберите декодер или переходите к настройке");
const char* const choose_polynomial_text =
    PCK_TRANSLATABLE("model", "Выберите порождающий многочлен");
const char* const set_up_text =
    PCK_TRANSLATABLE("model", "Настройте схему и переходите к вводу кодовой комбинации");
const char* const go_to_input_text =
    PCK_TRANSLATABLE("model", "Переходите к вводу кодовой комбинации");
const char* const enter_combination_text = PCK_TRANSLATABLE("model", "Введите кодовую комбинацию");
const char* const hand_over_text =
    PCK_TRANSLATABLE("model", "Вы действительно хотите перейти к кодеру?");
const char* const decoder_panel_text = PCK_TRANSLATABLE("model", "Декодер %1");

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

// "Ввод" stays offered from an accepted setup on, until a choice opens the setup again.
bool set_up(Stage s) {
    return one_of(
        s, {Stage::set_up, Stage::input, Stage::loaded, Stage::run, Stage::run_end, Stage::ended});
}

}  // namespace

Workflow::Workflow(ProgramState& state, Translator lookup)
    : state_(state), lookup_(std::move(lookup)) {}

bool Workflow::offered(Command command, int value) const {
    const bool code = state_.selected_code != 0;
    const bool decoder = state_.selected() != nullptr;
    switch (command) {
        case Command::choose_code:
            return value == 0 || value == 74 || value == 73;
        case Command::choose_decoder:
            return code && value >= 0 && value <= 2;
        case Command::open_polynomials:
        case Command::hint:
            return decoder;
        case Command::choose_polynomial:
            return decoder && polynomial_offered(state_.selected_code, value);
        case Command::press:
        case Command::finish_setup:
        case Command::solution:
            return stage_ == Stage::setup;
        case Command::input:
            return set_up(stage_);
        case Command::type:
            return (stage_ == Stage::input && !state_.channel.any()) ||
                   steps_.predicting(stage_ == Stage::run);
        case Command::finish_input:
            return stage_ == Stage::input;
        case Command::add_error:
            return stage_ == Stage::input && state_.channel.can_add();
        case Command::run:
            return run_allowed(state_);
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
            return false;  // the encoder's own
    }
}

bool Workflow::allowed(Command command, int value) const {
    return offered(command, value) && (command == Command::answer || !ruled_out(command, value));
}

void Workflow::begin(Stage stage) {
    stage_ = stage;
    polynomial_asked_ = false;
    questions_.end_stage();
    steps_.leave(state_);
}

void Workflow::refuse_argument(const std::string& text) {
    questions_.ask(Question::refused_argument, text, lookup_(rejected_argument_caption),
                   workflow::Buttons::ok, false);
}

Outcome Workflow::act(const Action& action) {
    Outcome o;
    if (!allowed(action.command, action.value))
        return o;
    o.accepted = true;
    switch (action.command) {
        case Command::choose_code:
            if (action.value == 0)
                break;
            decoder::choose_code(state_, action.value);
            polynomial_shown_ = false;
            begin(Stage::code_chosen);
            o.effects = {Effect::refresh};
            break;
        case Command::choose_decoder:
            if (action.value == 0)
                break;
            decoder::choose_decoder(state_, action.value);
            begin(Stage::decoder_chosen);
            o.effects = {Effect::refresh};
            break;
        case Command::open_polynomials:
            polynomial_asked_ = true;
            break;
        case Command::choose_polynomial:
            decoder::choose_polynomial(state_, action.value);
            polynomial_shown_ = true;
            begin(Stage::setup);
            o.effects = {Effect::refresh, Effect::focus_picture};
            break;
        case Command::press: {
            const PressResult r =
                press_picture(state_, state_.selected_decoder, action.value, action.value2);
            o.jumpers = r.toggled_jumpers;
            o.switches = r.advanced_switches;
            break;
        }
        case Command::finish_setup:
            finish_setup(o);
            break;
        case Command::input: {
            begin_input(state_);
            begin(Stage::input);
            // The fields open with "0" each, or with the combination handed over at start.
            const ReceivedTexts texts = input_texts(state_.received_word);
            o.texts.assign(texts.begin(), texts.end());
            o.effects = {Effect::refresh, Effect::fill_input, Effect::focus_input};
            break;
        }
        case Command::type:
            workflow::take_key(action, o);
            break;
        case Command::finish_input:
            if (texts_accepted(action, o)) {
                ReceivedTexts texts;
                std::copy(action.texts.begin(), action.texts.end(), texts.begin());
                load_received(state_, texts);
                begin(Stage::loaded);
                o.effects = {Effect::refresh};
            }
            break;
        case Command::add_error:
            add_error(action, o);
            break;
        case Command::run:
            begin(Stage::run);
            start_run(state_);
            o.effects = {Effect::focus_step};
            break;
        case Command::hint:
            o.box = questions_.ask(Question::hint, explanation_text(explain_setup(state_), lookup_),
                                   lookup_(workflow::hint_caption), workflow::Buttons::ok);
            break;
        case Command::answer:
            answer(action, o);
            break;
        default:
            if (steps_.take(action, state_, stage_ == Stage::run, o)) {
                polynomial_asked_ = false;
                if (action.command == Command::step_back) {
                    // A closing message still open no longer ends the run.
                    stage_ = Stage::run;
                    questions_.drop(Question::run_end);
                } else if (o.clock) {
                    clock_done(o);
                }
            } else {
                workflow::take_shell_command(action.command, questions_, lookup_, hand_over_text,
                                             o);
            }
            break;
    }
    tell(action, o);
    return o;
}

void Workflow::finish_setup(Outcome& o) {
    const SetupVerdict verdict = judge_setup(state_);
    const schems& s = *state_.selected();
    workflow::SetupCheck check{verdict.accepted(), 0, verdict.jumpers, verdict.switches, {}, {}};
    for (int j = 0; j < jumper_count(state_.selected_decoder); ++j)
        check.jumpers.push_back(s.jumpers[j].placed);
    for (const syndrome_switch& sw : s.switches)
        check.switches.push_back(sw.position);
    o.check = check;
    // The verdicts show in the setup-result window, which never blocks the main window.
    o.effects = {Effect::show_setup_result};
    if (verdict.accepted())
        begin(Stage::set_up);
}

bool Workflow::texts_accepted(const Action& action, Outcome& o) {
    ReceivedTexts texts;
    const bool complete = action.texts.size() == texts.size();
    if (complete)
        std::copy(action.texts.begin(), action.texts.end(), texts.begin());
    if (complete && first_rejected_field(texts) < 0)
        return true;
    // Nothing changes: the fields stay open for correction.
    o.box = questions_.ask(Question::input_error, lookup_(input_error_text),
                           lookup_(input_error_caption), workflow::Buttons::ok);
    return false;
}

void Workflow::add_error(const Action& action, Outcome& o) {
    // Only a whole combination goes through the channel.
    if (!texts_accepted(action, o))
        return;
    Combination word{};
    for (std::size_t i = 0; i < word.size(); ++i)
        word[i] = action.texts[i] == "1" ? 1 : 0;
    o.channel_error = state_.channel.add(word, static_cast<std::uint32_t>(action.value));
    polynomial_asked_ = false;
    // The combination has passed the channel: it is what the decoder receives, and the
    // fields no longer take corrections that would blur where the errors are.
    for (int symbol : word)
        o.texts.push_back(symbol == 1 ? "1" : "0");
    o.effects = {Effect::fill_input};
}

void Workflow::clock_done(Outcome& o) {
    const schems& s = *state_.selected();
    if (!run_finished(s))
        return;
    // The delivered symbols stay readable in the status bar until another stage begins.
    // An uncorrectable error of the code (7,3) makes the lamp blink at once, and it goes on
    // while the closing message is open; the errors the channel made are named now that the
    // decoder has had its say, and the last clock can still be taken back.
    result_ = lookup_(delivered_label) + " " + delivered_symbols(s, state_.selected_code);
    finish_run(state_);
    stage_ = Stage::run_end;
    o.run_ended = true;
    o.box =
        questions_.ask(Question::run_end,
                       run_closing_text(run_finished_message(state_.channel.positions(), lookup_),
                                        state_.run_record, lookup_),
                       lookup_(run_finished_caption), workflow::Buttons::ok);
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
        case Question::run_end:
            // No box could be shown: the final state stays on the screen.
            if (action.value2 == workflow::no_answer)
                break;
            close_run(state_);
            begin(Stage::ended);
            o.effects = {Effect::refresh};
            break;
        case Question::solution:
            if (yes) {
                place_solution(*state_.selected(), state_.selected_decoder,
                               state_.selected_polynomial);
                o.effects = {Effect::redraw_setup};
            }
            break;
        default:
            workflow::leave_on_yes(*box, yes, {}, o);
            break;
    }
}

std::string Workflow::prompt() const {
    if (polynomial_asked_)
        return lookup_(choose_polynomial_text);
    switch (stage_) {
        case Stage::start:
            return state_.received_word ? start_prompt(*state_.received_word, lookup_)
                                        : lookup_(choose_code_text);
        case Stage::code_chosen:
            return lookup_(state_.selected() != nullptr ? choose_decoder_or_setup_text
                                                        : choose_decoder_text);
        case Stage::decoder_chosen:
            return lookup_(workflow::go_to_setup_text);
        case Stage::setup:
            return lookup_(set_up_text);
        case Stage::set_up:
            return lookup_(go_to_input_text);
        case Stage::input:
            if (state_.channel.any())
                return channel_prompt(state_.channel.can_add(), lookup_);
            return state_.received_word
                       ? input_prompt(*state_.received_word, state_.selected_polynomial, lookup_)
                       : lookup_(enter_combination_text);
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
    const int code = state_.selected_code;
    const bool in_run = stage_ == Stage::run;
    auto item = [&v, this](Command c, int value, bool shown) {
        v.items.push_back({c, value, {shown, shown && offered(c, value), false}});
    };
    for (int value : {0, 74, 73})
        item(Command::choose_code, value, true);
    item(Command::choose_decoder, 0, true);
    // The decoders' items are always usable; their menu opens once a code is chosen.
    for (int n : {1, 2})
        v.items.push_back({Command::choose_decoder, n, {true, true, false}});
    for (int p = 1; p <= polynomial_count; ++p)
        item(Command::choose_polynomial, p, true);
    for (Command c :
         {Command::open_polynomials, Command::input, Command::run, Command::hint, Command::solution,
          Command::help, Command::about, Command::hand_over, Command::exit})
        item(c, 0, true);
    item(Command::finish_setup, 0, stage_ == Stage::setup);
    item(Command::finish_input, 0, stage_ == Stage::input);
    item(Command::add_error, 0, stage_ == Stage::input);
    steps_.add_items(v.items, in_run, stage_ == Stage::run_end, state_);
    apply_rules(v.items);

    v.prompt = prompt();
    if (one_of(stage_, {Stage::run_end, Stage::ended}))
        v.result = result_;
    const schems* s = state_.selected();
    v.step_caption = one_of(stage_, {Stage::run, Stage::run_end})
                         ? caption_after_step_back(s->step - 1, lookup_)
                         : lookup_(initial_step_caption);
    v.boxes = questions_.open();
    v.picture = state_.selected_decoder;
    v.picture_takes_mouse = stage_ == Stage::setup;
    v.mode = steps_.mode();

    v.panels[0] = lookup_(code_text(code));
    if (state_.selected_decoder != 0)
        v.panels[1] =
            fill_text(lookup_(decoder_panel_text), {std::to_string(state_.selected_decoder)});
    if (polynomial_shown_)
        v.panels[2] = polynomial_text(state_.selected_polynomial);

    if (one_of(stage_, {Stage::input, Stage::loaded})) {
        v.shown = shown_cells(decoder::Stage::input, code);
    } else if (one_of(stage_, {Stage::run, Stage::run_end})) {
        v.shown = shown_cells(decoder::Stage::run, code);
    } else if (stage_ == Stage::ended) {
        v.shown = shown_cells(decoder::Stage::run_ended, code);
    }
    v.predicting = steps_.predicting(in_run);
    if (stage_ == Stage::input && !state_.channel.any()) {
        v.editable = shown_cells(decoder::Stage::input, code);
    } else if (v.predicting) {
        v.editable = predicted_cells(state_);
        v.wrong = steps_.wrong();
    }
    return v;
}

}  // namespace decoder
