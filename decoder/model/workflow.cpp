// SPDX-License-Identifier: MIT
#include "decoder/model/workflow.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "decoder/model/codes.h"
#include "decoder/model/command_line.h"
#include "decoder/model/explain.h"
#include "decoder/model/input.h"
#include "decoder/model/outcome.h"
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
using workflow::one_of;
using workflow::Question;
using Stage = WorkStage;

// "Ввод" stays offered from an accepted setup on, until a choice opens the setup again.
bool set_up(Stage s) {
    return one_of(
        s, {Stage::set_up, Stage::input, Stage::loaded, Stage::run, Stage::run_end, Stage::ended});
}

}  // namespace

Workflow::Workflow(ProgramState& state, Translator lookup)
    : TrainerFlow(state, std::move(lookup),
                  {hand_over_text, run_finished_caption, input_error_text, input_error_caption}) {}

bool Workflow::offered_here(Command command, int value) const {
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
        case Command::finish_input:
            return stage_ == Stage::input;
        case Command::add_error:
            // A task's combination is the one to decode: no channel spoils it.
            return stage_ == Stage::input && state_.channel.can_add() && !task_;
        case Command::run:
            return run_allowed(state_);
        default:
            return false;  // the encoder's own
    }
}

void Workflow::refuse_argument(const std::string& text) {
    questions_.ask(Question::refused_argument, text, lookup_(rejected_argument_caption),
                   workflow::Buttons::ok, false);
}

Outcome Workflow::set_task(std::optional<TaskTerms> terms) {
    task_ = std::move(terms);
    Outcome o;
    o.accepted = true;
    if (!task_)
        return o;
    decoder::choose_code(state_, task_->code);
    decoder::choose_decoder(state_, task_->decoder);
    schems& s = *state_.selected();
    s.init_jumpers();
    s.init_switches();
    s.reset();
    state_.channel.clear();
    polynomial_shown_ = false;
    begin(Stage::decoder_chosen);
    o.effects = {Effect::refresh, Effect::redraw_setup};
    return o;
}

void Workflow::take_here(const Action& action, Outcome& o) {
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
        case Command::add_error:
            add_error(action, o);
            break;
        default:
            break;
    }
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

namespace {

// The seven texts of the input fields, when they are all there.
std::optional<ReceivedTexts> received(const std::vector<std::string>& texts) {
    ReceivedTexts r;
    if (texts.size() != r.size())
        return std::nullopt;
    std::copy(texts.begin(), texts.end(), r.begin());
    return r;
}

// The texts of the input fields for a combination.
ReceivedTexts texts_of(const Combination& word) {
    ReceivedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = word[i] == 1 ? "1" : "0";
    return texts;
}

}  // namespace

std::vector<std::string> Workflow::open_input() {
    begin_input(state_);
    // The fields open with "0" each, or with the combination handed over at start; under a
    // task with the task's.
    const ReceivedTexts texts =
        task_ ? texts_of(task_->received) : input_texts(state_.received_word);
    return {texts.begin(), texts.end()};
}

bool Workflow::load_input(const std::vector<std::string>& texts) {
    // Under a task its combination, whatever the fields were made to hold.
    const std::optional<ReceivedTexts> r =
        task_ ? std::optional<ReceivedTexts>(texts_of(task_->received)) : received(texts);
    if (!r || !load_received(state_, *r))
        return false;
    for (std::size_t i = 0; i < loaded_.size(); ++i)
        loaded_[i] = (*r)[i] == "1" ? 1 : 0;
    return true;
}

void Workflow::add_error(const Action& action, Outcome& o) {
    // Only a whole combination goes through the channel.
    const std::optional<ReceivedTexts> r = received(action.texts);
    if (!r || first_rejected_field(*r) >= 0) {
        ask_input_error(o);
        return;
    }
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

void Workflow::answer_here(const workflow::Box& box, int answer, Outcome& o) {
    if (box.question == Question::outcome) {
        // The answer judged against what the run came to, then the closing message.
        const std::optional<decoder::RunOutcome> given = answer_of_code(answer);
        ask_run_end(given ? answer_verdict_text(*given, outcome_of_run(state_), lookup_)
                          : std::string());
        return;
    }
    if (box.question == Question::solution && answer == workflow::answer_yes) {
        place_solution(*state_.selected(), state_.selected_decoder, state_.selected_polynomial);
        o.effects = {Effect::redraw_setup};
    }
}

std::string Workflow::hint_text() const {
    return explanation_text(explain_setup(state_), lookup_);
}

std::string Workflow::run_ends() {
    // The delivered symbols stay readable in the status bar until another stage begins.
    // An uncorrectable error of the code (7,3) makes the lamp blink at once, and it goes on
    // while the closing message is open; the errors the channel made are named now that the
    // decoder has had its say.
    const schems& s = *state_.selected();
    std::vector<int> delivered;
    for (int i = 0; i < information_count(state_.selected_code); ++i)
        delivered.push_back(s.output_cells[i] == 1 ? 1 : 0);
    if (task_) {
        // What happened is the student's to answer.
        result_ = delivered_text(delivered, lookup_);
    } else {
        const decoder::RunOutcome outcome = outcome_of_run(state_);
        result_ = result_panel_text(outcome, delivered, delivery(delivered, outcome), lookup_);
    }
    finish_run(state_);
    return run_finished_message(state_.channel.positions(), lookup_);
}

std::optional<Delivery> Workflow::delivery(const std::vector<int>& delivered,
                                           const decoder::RunOutcome& outcome) const {
    // The sent word is known where the channel made its errors in a typed word (the word
    // before them), or the encoder trainer handed it over.
    Combination sent = loaded_;
    if (state_.channel.any()) {
        for (int position : state_.channel.positions())
            sent[static_cast<std::size_t>(position - 1)] ^= 1;
    } else if (state_.received_word && state_.received_word->from_encoder) {
        sent = state_.received_word->symbols;
    } else {
        return std::nullopt;
    }
    return compare_delivery(sent, loaded_, delivered, outcome, state_.selected_polynomial);
}

bool Workflow::ask_at_end(Outcome& o) {
    if (!task_)
        return false;
    o.box = questions_.ask(Question::outcome, lookup_(answer_question), lookup_(answer_caption),
                           workflow::Buttons::outcome);
    return true;
}

bool Workflow::run_closes(int answer) {
    // No box could be shown: the final state stays on the screen.
    if (answer == workflow::no_answer)
        return false;
    close_run(state_);
    return true;
}

std::string Workflow::prompt_here() const {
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
        default:
            return {};  // the run's, TrainerFlow's
    }
}

CellSet Workflow::shown_in(decoder::Stage stage) const {
    return shown_cells(stage, state_.selected_code);
}

View Workflow::view() const {
    View v;
    const int code = state_.selected_code;
    for (int value : {0, 74, 73})
        item(v, Command::choose_code, value, true);
    item(v, Command::choose_decoder, 0, true);
    // The decoders' items are always usable; their menu opens once a code is chosen.
    for (int n : {1, 2})
        v.items.push_back({Command::choose_decoder, n, {true, true, false}});
    for (int p = 1; p <= polynomial_count; ++p)
        item(v, Command::choose_polynomial, p, true);
    item(v, Command::open_polynomials, 0, true);
    item(v, Command::finish_setup, 0, stage_ == Stage::setup);
    item(v, Command::add_error, 0, stage_ == Stage::input);
    fill_view(v);
    v.picture = state_.selected_decoder;
    v.panels[0] = lookup_(code_text(code));
    if (state_.selected_decoder != 0)
        v.panels[1] =
            fill_text(lookup_(decoder_panel_text), {std::to_string(state_.selected_decoder)});
    if (polynomial_shown_)
        v.panels[2] = polynomial_text(state_.selected_polynomial);
    if (stage_ == Stage::input && !state_.channel.any() && !task_)
        v.editable = shown_cells(decoder::Stage::input, code);
    return v;
}

}  // namespace decoder
