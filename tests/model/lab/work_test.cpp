// SPDX-License-Identifier: MIT
// A work on a task as the trainers' workflows do it: the task's terms and rules in the
// workflow, every action recorded by the workflow's observer, and the record agreeing with
// what the model replays. The window only adds the clock, the pictures and the files.
#include "common/model/lab/work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/lab/protocol.h"
#include "common/model/lab/replay.h"
#include "common/model/picture_places.h"
#include "decoder/model/outcome.h"
#include "decoder/model/setup.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "tests/model/lab/student.h"
#include "tests/model/workflow_checks.h"

namespace {

using workflow::Command;
using workflow_test::act_of;
using workflow_test::box_texts;

// A work as a window runs it: the rule and the observer in place, a second per action.
template <class Flow, class State, class Action, class Outcome>
class Work {
  public:
    explicit Work(const lab::Task& task)
        : flow(state), record(task, lab_test::start_time, lab_test::utc_offset) {
        flow.add_rule([this](Command c, int v) { return lab::work_allows(&record, c, v); });
        flow.add_observer([this](const Action& a, const Outcome& o) {
            now += 1000;
            lab::record_action(record, now, a, o, state, flow.mode());
        });
    }
    Outcome act(Command c, int value = 0, int value2 = 0) {
        return flow.act(act_of<Action>(c, value, value2));
    }
    // The oldest box open answered.
    std::string answer(int answer = workflow::answer_ok) {
        return workflow_test::answer_box<Action>(flow, answer);
    }
    // The clocks predicted right, clock `wrong_at` first with the prediction `spoil` makes.
    template <class Spoil>
    void predict_run(int wrong_at, Spoil spoil) {
        while (flow.view().control(Command::step).shown &&
               state.selected()->step <= state.selected()->step_count) {
            const auto right = run_clocks::state_after(state);
            Action step = act_of<Action>(Command::step);
            if (state.selected()->step == wrong_at) {
                step.prediction = spoil(right);
                ASSERT_FALSE(flow.act(step).clock);
            }
            step.prediction = right;
            ASSERT_TRUE(flow.act(step).clock);
        }
    }

    State state;
    Flow flow;
    lab::Record record;
    lab::Millis now = lab_test::start_time;
};

using EncoderWork =
    Work<encoder::Workflow, encoder::ProgramState, encoder::Action, encoder::Outcome>;
using DecoderWork =
    Work<decoder::Workflow, decoder::ProgramState, decoder::Action, decoder::Outcome>;

void place(encoder::schems& s, const std::vector<int>& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
        s.jumpers[i].placed = row[i];
}

TEST(Work, AnEncoderTaskFromStartToEnd) {
    lab::Task task = lab_test::worked_encoder_task();  // scheme 1, x^3 + x + 1, 1001
    task.rules.hint = false;
    EncoderWork w(task);
    w.flow.set_task(lab::encoder_terms(task));
    w.act(Command::self_check);
    EXPECT_EQ(w.state.scheme_no, 1);
    // Only the task's circuit; no hint; no demonstration.
    const encoder::View v = w.flow.view();
    EXPECT_EQ(workflow_test::enabled(v, {Command::hint, Command::demonstration, Command::open_task,
                                         Command::save_protocol, Command::end_work}),
              "00011");
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(v.control(Command::choose, n).enabled, n == 1) << n;
    EXPECT_FALSE(w.act(Command::choose, 3).accepted);

    w.act(Command::setup);
    // g(x) = x^3 + x^2 + 1 is admissible, but not the task's.
    place(*w.state.selected(), encoder::admissible_row(1, 2));
    w.act(Command::finish_setup);
    EXPECT_EQ(w.answer(),
              "Схема собрана верно, но для другого многочлена: в задании g(x) = x^3 + x + 1");
    EXPECT_FALSE(w.flow.view().control(Command::input).enabled);
    place(*w.state.selected(), encoder::admissible_row(1, 1));
    w.act(Command::finish_setup);
    EXPECT_EQ(w.answer(), encoder::acceptance_text(1, 1));

    // The task's symbols in the fields, not to be edited; loaded whatever the fields say.
    const encoder::Outcome input = w.act(Command::input);
    const encoder::InputFields fields = encoder::fields_with_symbols(1, {4, 3}, {1, 0, 0, 1});
    EXPECT_EQ(input.texts, std::vector<std::string>(fields.begin(), fields.end()));
    EXPECT_EQ(w.flow.view().editable, encoder::CellSet{});
    encoder::Action finish = act_of<encoder::Action>(Command::finish_input);
    finish.texts.assign(8, "1");
    EXPECT_TRUE(w.flow.act(finish).has(workflow::Effect::refresh));
    w.act(Command::run);
    w.predict_run(3, [](encoder::RunState s) {
        s.code[0] = s.code[0] == 1 ? 0 : 1;
        return s;
    });
    EXPECT_EQ(
        box_texts(w.flow.view()),
        std::vector<std::string>{"Моделирование закончено!\nСамопроверка: верно 6 из 7 тактов"});
    w.answer();
    w.record.work_ended(w.now += 1000);

    const lab::Summary s = w.record.summary();
    EXPECT_EQ(s.assembly_checks, 2);
    EXPECT_EQ(s.assembly_tries, 2);
    EXPECT_TRUE(s.within_tries);
    EXPECT_EQ(s.clocks, 7);
    EXPECT_EQ(s.clocks_right, 6);
    EXPECT_EQ(s.runs_ended, 1);
    EXPECT_EQ(s.hints, 0);
    const lab::Replay r = lab::check_protocol(lab_test::protocol_of(w.record));
    EXPECT_TRUE(r.disagreements.empty()) << r.disagreements.front();
    EXPECT_EQ(r.result, "0111001");

    // The work ended: its protocol may be saved again, another task opened; the rules are off.
    EXPECT_EQ(workflow_test::enabled(w.flow.view(), {Command::open_task, Command::save_protocol,
                                                     Command::end_work, Command::hint}),
              "1101");
    w.flow.set_task(std::nullopt);
    EXPECT_TRUE(w.act(Command::choose, 3).accepted);
}

TEST(Work, AnEncoderTaskRecordsTheHintTheSolutionAndStepBack) {
    lab::Task task = lab_test::worked_encoder_task();
    task.rules.self_check_only = false;
    EncoderWork w(task);
    w.flow.set_task(lab::encoder_terms(task));
    w.act(Command::setup);
    // Another admissible assembly: the hint says it is not the task's.
    place(*w.state.selected(), encoder::admissible_row(1, 4));
    w.act(Command::hint);
    const std::string hint = box_texts(w.flow.view()).back();
    EXPECT_NE(hint.find("в задании g(x) = x^3 + x + 1"), std::string::npos) << hint;
    w.answer();
    // The solution is the task's assembly.
    w.act(Command::answer, w.act(Command::solution).box, workflow::answer_yes);
    EXPECT_EQ(encoder::matching_row(*w.state.selected()), 1);
    w.act(Command::finish_setup);
    w.answer();
    w.act(Command::input);
    w.act(Command::finish_input);
    w.act(Command::demonstration);
    w.act(Command::run);
    w.act(Command::step);
    w.act(Command::step);
    w.act(Command::step_back);
    w.act(Command::step);

    std::vector<std::string> kinds;
    for (const lab::Event& e : w.record.events())
        kinds.push_back(lab::event_name(e.kind));
    EXPECT_EQ(kinds, (std::vector<std::string>{"hint", "solution", "assembly", "mode", "run",
                                               "clock", "clock", "step_back", "clock"}));
    EXPECT_EQ(w.record.events()[7].step, 1);
    const lab::Summary s = w.record.summary();
    EXPECT_TRUE(s.solution_before_assembly);
    EXPECT_EQ(s.clocks_right, 0);
    EXPECT_TRUE(lab::replay(w.record).disagreements.empty());
}

// Presses at the middles of the spots whose state differs from the task's solution.
void set_up(DecoderWork& w, const lab::Task& task) {
    decoder::schems& s = *w.state.selected();
    const std::vector<int> jumpers = lab::task_solution_jumpers(task);
    const std::vector<int> switches = lab::task_solution_switches(task);
    for (std::size_t j = 0; j < jumpers.size(); ++j) {
        if (s.jumpers[j].placed != jumpers[j]) {
            const PicturePoint at = gap_middle(s.jumpers[j]);
            w.act(Command::press, at.x, at.y);
        }
    }
    for (std::size_t r = 0; r < switches.size(); ++r) {
        while (s.switches[r].position != switches[r]) {
            const PicturePoint at = decoder::switch_middle(s.switches[r]);
            w.act(Command::press, at.x, at.y);
        }
    }
}

TEST(Work, ADecoderTaskAsksWhatHappenedAfterTheLastClock) {
    const lab::Task task = lab_test::worked_decoder_task();  // decoder 1, X^3 + X + 1, 1001001
    DecoderWork w(task);
    w.flow.set_task(lab::decoder_terms(task));
    w.act(Command::self_check);
    EXPECT_EQ(w.state.selected_code, 74);
    EXPECT_EQ(w.state.selected_decoder, 1);
    const decoder::View v = w.flow.view();
    EXPECT_FALSE(v.control(Command::choose_code, 73).enabled);
    EXPECT_FALSE(v.control(Command::choose_decoder, 2).enabled);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(v.control(Command::choose_polynomial, p).enabled, p == 1) << p;
    w.act(Command::choose_polynomial, 1);
    set_up(w, task);
    w.act(Command::finish_setup);
    const decoder::Outcome input = w.act(Command::input);
    EXPECT_EQ(input.texts, (std::vector<std::string>{"1", "0", "0", "1", "0", "0", "1"}));
    EXPECT_FALSE(w.flow.view().control(Command::add_error).enabled);
    EXPECT_EQ(w.flow.view().editable, decoder::CellSet{});
    w.act(Command::finish_input);
    w.act(Command::run);
    w.predict_run(9, [](decoder::RunState s) {
        s.correction = 0;
        return s;
    });
    // The answer first, in a box of its own; the result panel does not give it away.
    decoder::View end = w.flow.view();
    ASSERT_EQ(end.boxes.size(), 1u);
    EXPECT_EQ(end.boxes[0].question, workflow::Question::outcome);
    EXPECT_EQ(end.boxes[0].buttons, workflow::Buttons::outcome);
    EXPECT_EQ(end.boxes[0].text, "Что произошло с принятой комбинацией?");
    EXPECT_EQ(end.boxes[0].caption, "Результат декодирования");
    EXPECT_EQ(end.result, "Выданы 1011");
    // "Шаг назад" takes the question away with the clock.
    w.act(Command::step_back);
    EXPECT_TRUE(w.flow.view().boxes.empty());
    decoder::Action last = act_of<decoder::Action>(Command::step);
    last.prediction = run_clocks::state_after(w.state);
    w.flow.act(last);
    end = w.flow.view();
    ASSERT_EQ(end.boxes.size(), 1u);
    // A wrong answer first: scored, and the closing message says what the decoder did.
    w.act(Command::answer, end.boxes[0].id, decoder::answer_code(decoder::corrected_outcome(5)));
    EXPECT_EQ(
        box_texts(w.flow.view()),
        std::vector<std::string>{"Моделирование закончено!\nСамопроверка: верно 13 из 14 "
                                 "тактов\nОтвет неверный. Декодер исправил ошибку в разряде 6."});
    w.answer();
    EXPECT_EQ(w.flow.stage(), decoder::Workflow::Stage::ended);

    // A second run, answered right: the first answer is the one that counts.
    w.act(Command::input);
    w.act(Command::finish_input);
    w.act(Command::run);
    w.predict_run(0, [](decoder::RunState s) { return s; });
    w.act(Command::answer, w.flow.view().boxes[0].id,
          decoder::answer_code(decoder::corrected_outcome(6)));
    EXPECT_EQ(box_texts(w.flow.view()).back().substr(box_texts(w.flow.view()).back().rfind('\n')),
              "\nОтвет верный.");
    w.answer();
    w.record.work_ended(w.now += 1000);

    const lab::Summary s = w.record.summary();
    EXPECT_EQ(s.clocks_right, 13);
    EXPECT_EQ(s.runs_ended, 3);  // the run taken back at its end, and two more
    EXPECT_EQ(s.answer, lab::AnswerScore::wrong);
    const lab::Replay r = lab::check_protocol(lab_test::protocol_of(w.record));
    EXPECT_TRUE(r.disagreements.empty()) << r.disagreements.front();
}

// Without a task the result panel says what the decoder knows and, the sent word known, how
// the delivered symbols compare with it.
TEST(Work, WithoutATaskTheDecoderResultStatesTheOutcome) {
    decoder::ProgramState state;
    decoder::Workflow dut(state);
    const auto act = [&dut](Command c, int value = 0) {
        return dut.act(act_of<decoder::Action>(c, value));
    };
    const auto with_texts = [&dut](Command c, const std::string& word, int value = 0) {
        decoder::Action a = act_of<decoder::Action>(c, value);
        for (char ch : word)
            a.texts.emplace_back(1, ch);
        return dut.act(a);
    };
    struct Case {
        const char* typed;
        std::vector<int> channel;  // the channel's random numbers
        const char* panel;
    };
    // typed  channel  panel
    const Case cases[] = {
        {"1001001", {}, "Выданы 1011: исправлен разряд 6"},
        {"1001011", {5}, "Выданы 1011 верно, исправлен разряд 6"},
        // r6, then r7: two errors of (7,4) "corrected" into the wrong symbols.
        {"1001011", {5, 5}, "Выданы 1000 вместо 1011: две ошибки"},
    };
    const lab::Task task = lab_test::worked_decoder_task();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        act(Command::choose_code, 74);
        act(Command::choose_decoder, 1);
        act(Command::choose_polynomial, 1);
        state.selected()->reset();
        const std::vector<int> jumpers = lab::task_solution_jumpers(task);
        const std::vector<int> switches = lab::task_solution_switches(task);
        for (std::size_t j = 0; j < jumpers.size(); ++j)
            state.selected()->jumpers[j].placed = jumpers[j];
        for (std::size_t r = 0; r < switches.size(); ++r)
            state.selected()->switches[r].position = switches[r];
        act(Command::finish_setup);
        act(Command::input);
        std::string word = c.typed;
        for (int random : c.channel) {
            const decoder::Outcome o = with_texts(Command::add_error, word, random);
            word.clear();
            for (const std::string& t : o.texts)
                word += t;
        }
        with_texts(Command::finish_input, word);
        act(Command::run);
        for (int i = 0; i < 14; ++i)
            act(Command::step);
        EXPECT_EQ(dut.view().result, c.panel);
        workflow_test::answer_box<decoder::Action>(dut);
    }
}

}  // namespace
