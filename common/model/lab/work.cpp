// SPDX-License-Identifier: MIT
#include "common/model/lab/work.h"

#include <type_traits>

#include "common/model/lab/report.h"
#include "decoder/model/outcome.h"

namespace lab {

namespace {

using workflow::Command;
using workflow::Question;

// What both programs record alike; false for an action of the program's own.
template <class Action, class Outcome>
bool record_common(Record& record, Millis time, const Action& action, const Outcome& o,
                   RunMode mode) {
    // The result tells the caller whether the action is fully dealt with. On false, record_action
    // goes on to its own switch, so an action must not be recorded here and also reported as false
    // unless a second entry is acceptable.
    switch (action.command) {
        case Command::hint:
            record.hint_asked(time);
            return true;
        case Command::demonstration:
        case Command::self_check:
            record.mode_chosen(time, mode);
            return true;
        case Command::show:
            record.clock_shown(time, o.step);
            return true;
        case Command::step_back:
            // Without a clock in the outcome nothing is written, yet the action still counts as
            // handled. With one, an o.step of 3 is recorded as 2.
            if (o.clock)
                record.stepped_back(time, o.step - 1);
            return true;
        case Command::answer:
            // "Показать решение" answered Yes: the solution stands on the picture now.
            if (o.question == Question::solution && action.value2 == workflow::answer_yes)
                record.solution_shown(time);
            // Still false after recording a solution, because the decoder's record_action has an
            // answer case of its own for a different question.
            return false;
        default:
            return false;
    }
}

// The step button: a prediction checked, or a clock watched.
template <class Action, class Outcome, class Predict>
void record_step(Record& record, Millis time, const Action& action, const Outcome& o,
                 Predict predict) {
    // Callers reach this from their default branch with whatever command they did not name, so
    // everything but a step is dropped here.
    if (action.command != Command::step)
        return;
    // The prediction is tested first, so a step that has both a prediction and a clock is recorded
    // once, as predicted and not as watched.
    if (o.prediction) {
        using RunState = std::decay_t<decltype(*action.prediction)>;
        // An action without a prediction is passed on as a default-constructed RunState. The type
        // is taken from the action itself, which lets one template serve both programs; the
        // dereference inside decltype is never evaluated.
        predict(o.step, action.prediction.value_or(RunState{}), o.covered, o.prediction->wrong);
    } else if (o.clock) {
        record.clock_watched(time, o.step);
    }
}

}  // namespace

encoder::TaskTerms encoder_terms(const Task& task, const Translator& lookup) {
    encoder::TaskTerms t;
    t.scheme = task.circuit;
    // The row depends on the circuit and the polynomial together, so both must come from the same
    // task.
    t.row = encoder_row(task.circuit, task.polynomial);
    t.other_row_text = fill_text(lookup(other_polynomial_text), {task_polynomial_text(task)});
    t.information = task.information;
    return t;
}

decoder::TaskTerms decoder_terms(const Task& task) {
    // The values are matched by position, so their order has to follow decoder::TaskTerms.
    return {task.code(), task.circuit, task.polynomial, task.received};
}

bool task_allows(const Task& task, Command command, int value) {
    // Each choosing command is restricted for one program only and passes for the other. For an
    // encoder task on circuit 2, choose accepts 0 and 2 and refuses 1, while choose_code accepts
    // any value.
    const bool decoder = task.program == Program::decoder;
    switch (command) {
        case Command::choose:
            return decoder || value == 0 || value == task.circuit;
        case Command::choose_code:
            return !decoder || value == 0 || value == task.code();
        case Command::choose_decoder:
            return !decoder || value == 0 || value == task.circuit;
        case Command::choose_polynomial:
            // Unlike the other choices, 0 gets no exemption here: the value must equal the task's
            // polynomial.
            return !decoder || value == task.polynomial;
        case Command::add_error:
            return false;
        case Command::hint:
            return task.rules.hint;
        case Command::solution:
            return task.rules.solution;
        case Command::step_back:
            return task.rules.step_back;
        case Command::demonstration:
            return !task.rules.self_check_only;
        case Command::signal_view:
            return task.rules.signal_view;
        case Command::open_task:
            return false;
        // A command without a case is allowed, so a new one that a task should restrict needs its
        // own case above.
        default:
            return true;
    }
}

bool work_allows(const Record* work, Command command, int value) {
    // The null test comes first because ended() is called through the pointer.
    const bool going_on = work != nullptr && !work->ended();
    switch (command) {
        case Command::save_protocol:
            return work != nullptr;
        case Command::end_work:
            return going_on;
        default:
            // The short circuit keeps a null work from being dereferenced. It also lifts the
            // task's rules once the work has ended, so even a hint the task forbids passes then.
            return !going_on || task_allows(work->task(), command, value);
    }
}

void record_action(Record& record, Millis time, const encoder::Action& action,
                   const encoder::Outcome& o, const encoder::ProgramState& state, RunMode mode) {
    const encoder::schems* s = state.scheme(state.scheme_no);
    // With no scheme nothing at all is recorded, not even a hint, since the code below
    // dereferences s.
    if (s == nullptr)
        return;
    // Shared actions are tried first; the switch sees only those record_common left open.
    if (!record_common(record, time, action, o, mode)) {
        switch (action.command) {
            case Command::finish_setup:
                if (o.check)
                    report_assembly(record, time, *s);
                break;
            case Command::run:
                record.run_started(time, task_word(record.task()), mode, s->step_count);
                break;
            default:
                // The lambda adds the record and the time to what record_step extracts, and
                // overload resolution on the encoder types picks the matching report_prediction.
                record_step(record, time, action, o,
                            [&](int step, const encoder::RunState& predicted,
                                const encoder::CellSet& covered, const encoder::CellSet& wrong) {
                                report_prediction(record, time, step, predicted, covered, wrong);
                            });
                break;
        }
    }
    // Placed outside the branch above so that an action handled by record_common can also close a
    // run. The action's own entry comes first: a last watched clock is recorded before the run's
    // end.
    if (o.run_ended)
        report_run_end(record, time, *s);
}

void record_action(Record& record, Millis time, const decoder::Action& action,
                   const decoder::Outcome& o, const decoder::ProgramState& state, RunMode mode) {
    // The scheme serves as a guard and supplies step_count; the reports here take the whole state
    // instead.
    const decoder::schems* s = state.selected();
    if (s == nullptr)
        return;
    if (!record_common(record, time, action, o, mode)) {
        switch (action.command) {
            case Command::finish_setup:
                if (o.check)
                    report_assembly(record, time, state);
                break;
            case Command::run:
                record.run_started(time, task_word(record.task()), mode, s->step_count);
                break;
            case Command::add_error: {
                std::string word;
                // The pieces are joined in order with no separator, so "10" and "01" become
                // "1001".
                for (const std::string& t : o.texts)
                    word += t;
                // A zero channel_error leaves no entry, and the joined word is discarded.
                if (o.channel_error != 0)
                    record.error_injected(time, o.channel_error, word);
                break;
            }
            case Command::answer:
                if (o.question == Question::outcome) {
                    // A code that maps to no answer is skipped, leaving no entry.
                    if (const auto answer = decoder::answer_of_code(action.value2)) {
                        // Correctness is judged against the outcome computed from the state passed
                        // in, so that state must still hold the run being answered about.
                        record.decoder_answered(
                            time, *answer,
                            decoder::answer_right(*answer, decoder::outcome_of_run(state)));
                    }
                }
                break;
            default:
                record_step(record, time, action, o,
                            [&](int step, const decoder::RunState& predicted,
                                const decoder::CellSet& covered, const decoder::CellSet& wrong) {
                                report_prediction(record, time, step, predicted, covered, wrong);
                            });
                break;
        }
    }
    // Checked last, after any entry for the action itself, whichever branch wrote it.
    if (o.run_ended)
        report_run_end(record, time, state);
}

}  // namespace lab
