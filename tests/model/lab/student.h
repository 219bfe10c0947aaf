// SPDX-License-Identifier: MIT
#pragma once
// A student working on a task, as a trainer's window would report it: the program's own
// model is driven step by step (assembly checks, input, self-checked clocks with the
// predictions of the worked examples, "Показать", "Шаг назад", the decoder's answer) and
// every action goes into a lab::Record with report.h, a few seconds apart. The lab model
// tests and pcktrace grade's tests build their protocols this way.

#include <set>
#include <string>
#include <vector>

#include "common/model/lab/protocol.h"
#include "common/model/lab/report.h"
#include "decoder/model/input.h"
#include "decoder/model/outcome.h"
#include "decoder/model/self_check.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "encoder/model/input.h"
#include "encoder/model/self_check.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"

namespace lab_test {

// 2024-05-14 10:32:05 at UTC+3.
constexpr lab::Millis start_time = 1715671925000;
constexpr int utc_offset = 180;

struct Script {
    // Assembly checks before the right one: jumper flags ("0101011").
    std::vector<std::string> wrong_assemblies;
    bool hint = false;
    bool solution = false;  // "Показать решение" before the right check
    RunMode mode = RunMode::self_check;
    std::set<int> wrong_first;  // clocks predicted wrong first, then right
    std::set<int> shown;        // clocks predicted wrong, then "Показать"
    int step_back_after = 0;    // one "Шаг назад" after this clock, then on again
    bool answer = true;         // the decoder's answer: the outcome itself...
    decoder::RunOutcome wrong_answer =
        decoder::no_error_outcome();  // ...or this when !answer_right
    bool answer_right = true;
    bool end_work = true;
};

class Clock {
  public:
    lab::Millis next() { return now_ += 5000; }

  private:
    lab::Millis now_ = start_time;
};

// A prediction with one cell wrong: the first code cell (encoder), e (decoder).
inline encoder::RunState spoilt_encoder(encoder::RunState s, const encoder::CellSet& c) {
    for (std::size_t i = 0; i < 7; ++i) {
        if (c.code[i]) {
            s.code[i] = s.code[i] == 1 ? 0 : 1;
            return s;
        }
    }
    return s;
}

inline decoder::RunState spoilt_decoder(decoder::RunState s, const decoder::CellSet&) {
    s.correction = s.correction == 1 ? 0 : 1;
    return s;
}

// The clocks of a run as the script has them, on any program (the model's own run_clocks).
template <class ProgramState, class Cover, class Spoil>
void run_clocks_of(lab::Record& record, Clock& clock, ProgramState& state, const Script& script,
                   Cover cover, Spoil spoil) {
    bool stepped_back = false;
    while (has_clock(state)) {
        const int step = capture(state).step;
        if (script.mode == RunMode::demonstration) {
            record.clock_watched(clock.next(), step);
            run_clocks::clock(state);
        } else {
            const auto right = run_clocks::state_after(state);
            const auto covered = cover(state);
            if (script.wrong_first.count(step) != 0 || script.shown.count(step) != 0) {
                const auto bad = spoil(right, covered);
                const auto verdict = run_clocks::check(state, bad);
                lab::report_prediction(record, clock.next(), step, bad, covered, verdict.wrong);
            }
            if (script.shown.count(step) != 0) {
                record.clock_shown(clock.next(), step);
                run_clocks::reveal(state);
            } else {
                const auto verdict = run_clocks::check(state, right);
                lab::report_prediction(record, clock.next(), step, right, covered, verdict.wrong);
            }
        }
        if (step == script.step_back_after && !stepped_back) {
            stepped_back = true;
            run_clocks::step_back(state);
            record.stepped_back(clock.next(), capture(state).step - 1);
        }
    }
}

inline lab::Record encoder_work(const lab::Task& task, const Script& script) {
    lab::Record record(task, start_time, utc_offset);
    Clock clock;
    encoder::ProgramState state;
    state.scheme_no = task.circuit;
    encoder::schems& s = *state.selected();
    for (const std::string& jumpers : script.wrong_assemblies) {
        for (std::size_t i = 0; i < jumpers.size(); ++i)
            s.jumpers[i].placed = jumpers[i] - '0';
        lab::report_assembly(record, clock.next(), s);
    }
    if (script.hint)
        record.hint_asked(clock.next());
    if (script.solution)
        record.solution_shown(clock.next());
    const std::vector<int> right = lab::task_solution_jumpers(task);
    for (std::size_t i = 0; i < right.size(); ++i)
        s.jumpers[i].placed = right[i];
    lab::report_assembly(record, clock.next(), s);
    record.mode_chosen(clock.next(), script.mode);
    const encoder::CodeSize code = encoder::begin_input(state);
    encoder::load_symbols(s, encoder::fields_with_symbols(task.circuit, code, task.information));
    encoder::start_run(state);
    record.run_started(clock.next(), lab::encoder_word(task.information), script.mode,
                       s.step_count);
    run_clocks_of(
        record, clock, state, script,
        [](const encoder::ProgramState& st) { return encoder::predicted_cells(st); },
        spoilt_encoder);
    lab::report_run_end(record, clock.next(), s);
    if (script.end_work)
        record.work_ended(clock.next());
    return record;
}

inline lab::Record decoder_work(const lab::Task& task, const Script& script) {
    lab::Record record(task, start_time, utc_offset);
    Clock clock;
    decoder::ProgramState state;
    state.selected_decoder = task.circuit;
    state.selected_polynomial = task.polynomial;
    state.selected_code = task.code();
    decoder::schems& s = *state.selected();
    for (const std::string& jumpers : script.wrong_assemblies) {
        for (std::size_t i = 0; i < jumpers.size(); ++i)
            s.jumpers[i].placed = jumpers[i] - '0';
        lab::report_assembly(record, clock.next(), state);
    }
    if (script.hint)
        record.hint_asked(clock.next());
    if (script.solution)
        record.solution_shown(clock.next());
    const std::vector<int> jumpers = lab::task_solution_jumpers(task);
    const std::vector<int> switches = lab::task_solution_switches(task);
    for (std::size_t i = 0; i < jumpers.size(); ++i)
        s.jumpers[i].placed = jumpers[i];
    for (std::size_t i = 0; i < switches.size(); ++i)
        s.switches[i].position = switches[i];
    lab::report_assembly(record, clock.next(), state);
    decoder::judge_setup(state);
    record.mode_chosen(clock.next(), script.mode);
    decoder::begin_input(state);
    decoder::ReceivedTexts texts;
    for (std::size_t i = 0; i < 7; ++i)
        texts[i] = std::to_string(task.received[i]);
    decoder::load_received(state, texts);
    decoder::start_run(state);
    record.run_started(clock.next(), decoder::combination_text(task.received), script.mode,
                       s.step_count);
    run_clocks_of(
        record, clock, state, script,
        [](const decoder::ProgramState& st) { return decoder::predicted_cells(st); },
        spoilt_decoder);
    lab::report_run_end(record, clock.next(), state);
    if (script.answer) {
        const decoder::RunOutcome outcome =
            decoder::run_outcome(task.circuit, task.polynomial, task.received);
        const decoder::RunOutcome answer = script.answer_right ? outcome : script.wrong_answer;
        record.decoder_answered(clock.next(), answer, decoder::answer_right(answer, outcome));
    }
    if (script.end_work)
        record.work_ended(clock.next());
    return record;
}

// The worked examples as tasks: encoder 1 with g(x) = x^3 + x + 1 on 1001, and decoder 1
// with g(X) = X^3 + X + 1 receiving 1001001 (r6 wrong).
inline lab::Task worked_encoder_task() {
    lab::Task t;
    t.program = lab::Program::encoder;
    t.variant = 7;
    t.title = "Кодер 1 с параллельным вводом";
    t.circuit = 1;
    t.polynomial = 1;
    t.information = {1, 0, 0, 1};
    t.rules.self_check_only = true;
    t.rules.assembly_tries = 3;
    return t;
}

inline lab::Task worked_decoder_task() {
    lab::Task t;
    t.program = lab::Program::decoder;
    t.variant = 8;
    t.circuit = 1;
    t.polynomial = 1;
    t.received = {1, 0, 0, 1, 0, 0, 1};
    t.rules.self_check_only = true;
    return t;
}

inline lab::Protocol protocol_of(const lab::Record& record, const std::string& name = "Иванов Пётр",
                                 const std::string& group = "ИВТ-21") {
    return lab::make_protocol(record, {name, group}, "2.0.0", "ru");
}

}  // namespace lab_test
