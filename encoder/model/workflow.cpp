// SPDX-License-Identifier: MIT
#include "encoder/model/workflow.h"

#include <algorithm>
#include <utility>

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
using workflow::one_of;
using workflow::Question;
using Stage = WorkStage;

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
    : TrainerFlow(state, std::move(lookup),
                  {hand_over_text, run_end_caption, input_error_text, input_error_caption}) {}

bool Workflow::offered_here(Command command, int value) const {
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
        case Command::finish_input:
            return stage_ == Stage::input;
        case Command::run:
            return stage_ == Stage::loaded;
        default:
            return false;  // the decoder's own
    }
}

void Workflow::take_here(const Action& action, Outcome& o) {
    // Every command but the choice has a circuit chosen (offered_here).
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
        default:
            break;
    }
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

Outcome Workflow::set_task(std::optional<TaskTerms> terms) {
    task_ = std::move(terms);
    Outcome o;
    o.accepted = true;
    if (!task_)
        return o;
    // A task begins on its circuit as it stands at the start of the program: no jumper
    // placed, no run.
    if (schems* left = state_.selected())
        leave_run(*left);
    state_.scheme_no = task_->scheme;
    schems& s = *state_.selected();
    s.init_jumpers();
    s.reset();
    state_.produced_word.reset();
    begin(Stage::chosen);
    o.effects = {Effect::refresh, Effect::redraw_setup};
    return o;
}

void Workflow::finish_setup(Outcome& o) {
    const schems& s = *state_.selected();
    AssemblyVerdict verdict = check_assembly(s);
    // Under a task the assembly must realise the task's polynomial: another admissible one
    // is refused as a wrong try.
    if (task_ && verdict.accepted() && (s.number() != task_->scheme || verdict.row != task_->row))
        verdict = {0, task_->other_row_text, rejection_caption};
    stage_ = Stage::checking;
    check_accepted_ = verdict.accepted();
    o.check =
        workflow::SetupCheck{verdict.accepted(), verdict.row, false, false, placed_vector(s), {}};
    o.box = questions_.ask(Question::setup_check, lookup_(verdict.text.c_str()),
                           lookup_(verdict.caption.c_str()), workflow::Buttons::ok);
}

InputFields Workflow::task_input() const {
    return fields_with_symbols(state_.scheme_no, assembled_code(state_), task_->information);
}

std::vector<std::string> Workflow::open_input() {
    begin_input(state_);
    // Under a task the fields hold the task's symbols.
    if (task_) {
        const InputFields fields = task_input();
        return {fields.begin(), fields.end()};
    }
    // With k = 3 the first field of the row stays hidden and holds the "0" that pads the
    // three symbols to the row of four.
    return std::vector<std::string>(InputFields().size(), "0");
}

bool Workflow::load_input(const std::vector<std::string>& texts) {
    InputFields fields;
    if (task_) {
        // The task's symbols, whatever the fields were made to hold.
        load_symbols(*state_.selected(), task_input());
        return true;
    }
    if (texts.size() != fields.size())
        return false;
    std::copy(texts.begin(), texts.end(), fields.begin());
    if (first_bad_field(fields) >= 0)
        return false;
    load_symbols(*state_.selected(), fields);
    return true;
}

void Workflow::answer_here(const workflow::Box& box, int answer, Outcome& o) {
    if (box.question == Question::setup_check) {
        if (check_accepted_) {
            begin(Stage::assembled);
        } else {
            stage_ = Stage::setup;  // the student corrects the jumpers and asks again
        }
    } else if (box.question == Question::solution && answer == workflow::answer_yes) {
        // The setup goes on with the solution: a check left open meanwhile no longer
        // applies, and the student checks the jumpers shown as usual.
        schems& s = *state_.selected();
        if (task_) {
            const std::vector<int> row = admissible_row(task_->scheme, task_->row);
            for (std::size_t i = 0; i < row.size(); ++i)
                s.jumpers[i].placed = row[i];
        } else {
            place_solution(s);
        }
        begin(Stage::setup);
        o.effects = {Effect::redraw_setup};
    }
}

std::string Workflow::hint_text() const {
    const schems& s = *state_.scheme(state_.scheme_no);
    std::string text = explanation_text(explain_assembly(s), lookup_);
    // An admissible assembly of another polynomial than the task's is no right one here.
    const int row = matching_row(s);
    if (task_ && row != 0 && row != task_->row)
        text += "\n\n" + task_->other_row_text;
    return text;
}

std::string Workflow::run_ends() {
    // The word is there to hand to the decoder trainer from now on, and stays readable in
    // the status bar until another stage begins.
    const schems& s = *state_.selected();
    state_.produced_word = produced_word(s);
    result_ = lookup_(run_result_label) + " " + run_result_symbols(s);
    return lookup_(run_end_text);
}

bool Workflow::run_closes(int) {
    finish_run(*state_.selected());
    return true;
}

std::vector<std::string> Workflow::hand_over_arguments() const {
    // The code word of the last finished run goes along to the decoder trainer.
    return state_.produced_word ? decoder_arguments(*state_.produced_word)
                                : std::vector<std::string>{};
}

std::string Workflow::prompt_here() const {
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
        default:
            return {};  // the run's, TrainerFlow's
    }
}

CellSet Workflow::shown_in(encoder::Stage stage) const {
    return shown_cells(stage, state_.scheme_no, assembled_code(state_));
}

View Workflow::view() const {
    View v;
    const int n = state_.scheme_no;
    for (int i = 0; i <= 6; ++i)
        item(v, Command::choose, i, true);
    item(v, Command::setup, 0, true);
    item(v, Command::finish_setup, 0, in_setup(stage_));
    fill_view(v);
    if (n != 0)
        v.title = lookup_(scheme_caption(n));
    v.picture = n;
    v.code = assembled_code(state_);
    if (one_of(stage_, {Stage::input, Stage::loaded})) {
        v.fields_named = encoder::Stage::input;
    } else if (one_of(stage_, {Stage::run, Stage::run_end})) {
        v.fields_named = encoder::Stage::run;
    } else if (stage_ == Stage::ended) {
        v.fields_named = encoder::Stage::run_ended;
    }
    // Under a task the input row holds the task's symbols, not to be edited.
    if (stage_ == Stage::input && !task_)
        v.editable = input_row(n);
    return v;
}

}  // namespace encoder
