// SPDX-License-Identifier: MIT
// The record of a work: each action reported as a window reports it, in order and with its
// time, the first try at each clock, and the summary a protocol and pcktrace grade show.
#include "common/model/lab/record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/lab/report.h"
#include "encoder/model/state.h"
#include "tests/model/lab/student.h"

namespace {

using lab::ClockHow;
using lab::EventKind;
using lab_test::Script;

// One line per event: kind, and what the window reported about it.
std::string line_of(const lab::Event& e) {
    // Kinds without details worth comparing, such as a hint or the end of the work, give just
    // their name; the others append their fields in a fixed order, so a whole work can be compared
    // as a list of lines.
    std::string line = lab::event_name(e.kind);
    switch (e.kind) {
        case EventKind::assembly:
            return line + " " + e.jumpers + " " + lab::verdict_name(e.verdict);
        case EventKind::run:
            return line + " " + e.word + " " + lab::mode_name(e.mode) + " " +
                   std::to_string(e.steps);
        case EventKind::clock: {
            // The names of the wrong cells follow at the end, so a clock line that stops at
            // "first" or "again" means there were none.
            line += " " + std::to_string(e.step) + " " + lab::how_name(e.how) +
                    (e.first_try ? " first" : " again");
            for (const std::string& w : e.wrong)
                line += " " + w;
            return line;
        }
        case EventKind::step_back:
            return line + " " + std::to_string(e.step);
        case EventKind::run_end:
            return line + " " + e.result + (e.lamp ? " lamp" : "");
        default:
            return line;
    }
}

TEST(Record, AnEncoderWorkStepByStep) {
    Script script;
    script.wrong_assemblies = {"0101011"};  // x^3 + x^2 + 1: admissible, not the task's
    script.hint = true;
    script.wrong_first = {3};
    // A shown clock is first predicted wrongly and then shown, so clock 5 takes two events and,
    // like clock 3, is lost for the score.
    script.shown = {5};
    // The step back names the clock it returns to, 5, and clock 6 is then met a second time. Its
    // first try was right, so it still counts.
    script.step_back_after = 6;
    const lab::Record record = lab_test::encoder_work(lab_test::worked_encoder_task(), script);
    std::vector<std::string> lines;
    for (const lab::Event& e : record.events())
        lines.push_back(line_of(e));
    // The worked example of encoder 1: the wrong prediction spoils code cell 0.
    const std::vector<std::string> expected = {
        "assembly 0101011 other_polynomial",
        "hint",
        "assembly 0110011 accepted",
        "mode",
        "run 1001 self-check 7",
        "clock 1 predicted first",
        "clock 2 predicted first",
        "clock 3 predicted first code0",
        "clock 3 predicted again",
        "clock 4 predicted first",
        "clock 5 predicted first code0",
        "clock 5 shown again",
        "clock 6 predicted first",
        "step_back 5",
        "clock 6 predicted again",
        "clock 7 predicted first",
        "run_end 0111001",
        "work_end",
    };
    EXPECT_EQ(lines, expected);
    for (std::size_t i = 1; i < record.events().size(); ++i)
        EXPECT_EQ(record.events()[i].time - record.events()[i - 1].time, 5000);

    const lab::Summary s = record.summary();
    EXPECT_EQ(s.assembly_checks, 2);
    // The wrong assembly and the accepted one both count as tries.
    EXPECT_EQ(s.assembly_tries, 2);
    EXPECT_TRUE(s.assembled);
    EXPECT_TRUE(s.within_tries);
    EXPECT_EQ(s.hints, 1);
    EXPECT_EQ(s.solutions, 0);
    EXPECT_EQ(s.clocks, 7);
    EXPECT_EQ(s.clocks_right, 5);  // all but 3 and 5
    EXPECT_EQ(s.runs_started, 1);
    EXPECT_EQ(s.runs_ended, 1);
    EXPECT_EQ(s.answer, lab::AnswerScore::none);
    // The 18 events have only 17 gaps of 5000 ms between them, so the time spent takes in one
    // interval more than the events span.
    EXPECT_EQ(s.time_spent, 18 * 5000);
    EXPECT_TRUE(s.ended);
    EXPECT_TRUE(record.ended());
}

TEST(Record, EachClockCountsOnceByHowItWasMetFirst) {
    // A watched run first: in the work every clock was seen before it was predicted.
    lab::Task task = lab_test::worked_encoder_task();
    // Without this the task would fix the mode to self-check, and the watched run would go against
    // its rules.
    task.rules.self_check_only = false;
    Script watch;
    watch.mode = RunMode::demonstration;
    // Leaves the work open, because a second run is added to the same record below.
    watch.end_work = false;
    lab::Record record = lab_test::encoder_work(task, watch);
    const lab::Record predicted = lab_test::encoder_work(task, Script{});
    // The same student predicts a second run right; the clocks were watched already.
    for (const lab::Event& e : predicted.events()) {
        // Only the run and its clocks are copied, not its end, which is why two runs are started
        // below but one is ended. The shift of 100000 ms puts them after the watched run.
        if (e.kind == EventKind::run)
            record.run_started(e.time + 100000, e.word, e.mode, e.steps);
        if (e.kind == EventKind::clock)
            record.clock_predicted(e.time + 100000, e.step, e.prediction, e.wrong);
    }
    const lab::Summary s = record.summary();
    EXPECT_EQ(s.clocks_right, 0);
    EXPECT_EQ(s.runs_started, 2);
    EXPECT_EQ(s.runs_ended, 1);
    for (const lab::Event& e : record.events()) {
        if (e.kind == EventKind::clock && e.how == ClockHow::predicted) {
            // The record decides this by itself: the predictions are passed in without saying
            // whether the clock was met before.
            EXPECT_FALSE(e.first_try);
        }
    }
    // The counterpart: the same predictions without the watched run score 7, so the 0 above comes
    // from the watching alone.
    EXPECT_EQ(lab_test::encoder_work(task, Script{}).summary().clocks_right, 7);
}

TEST(Record, AssemblyTriesCountAgainstTheTask) {
    // tries  wrong checks  solution  ->  tries  within  solution first
    struct Case {
        // The number of tries the task allows; 0 sets no limit, as the case with six tries shows.
        int allowed;
        int wrong;
        bool solution;
        // The wrong checks plus the accepted one. With 3 allowed, 2 wrong ones still fit and 3
        // make a fourth try, which is too many. Looking at the solution does not use up a try.
        int tries;
        bool within;
    };
    const Case cases[] = {
        {3, 0, false, 1, true}, {3, 2, false, 3, true}, {3, 3, false, 4, false},
        {0, 5, false, 6, true}, {1, 0, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allowed) + " " + std::to_string(c.wrong));
        lab::Task task = lab_test::worked_encoder_task();
        task.rules.assembly_tries = c.allowed;
        Script script;
        script.wrong_assemblies.assign(static_cast<std::size_t>(c.wrong), "0000000");
        script.solution = c.solution;
        const lab::Summary s = lab_test::encoder_work(task, script).summary();
        EXPECT_EQ(s.assembly_tries, c.tries);
        EXPECT_EQ(s.assembly_checks, c.tries);
        EXPECT_EQ(s.within_tries, c.within);
        EXPECT_EQ(s.solution_before_assembly, c.solution);
        EXPECT_EQ(s.solutions, c.solution ? 1 : 0);
    }
}

TEST(Record, TheEncoderRefusesAnotherPolynomialUnderATask) {
    const lab::Task task = lab_test::worked_encoder_task();
    encoder::ProgramState state;
    state.scheme_no = 1;
    encoder::schems& s = *state.selected();
    // Sets each jumper from the flags, clearing those that are 0, so nothing is left over from the
    // row placed before.
    const auto place = [&s](const std::vector<int>& flags) {
        for (std::size_t i = 0; i < flags.size(); ++i)
            s.jumpers[i].placed = flags[i];
    };
    // A row the circuit admits, but for another polynomial than the task's: the verdict tells this
    // apart from a scheme that is simply wrong.
    place(encoder::admissible_row(1, 4));
    EXPECT_EQ(lab::encoder_verdict(task, s), lab::AssemblyVerdict::other_polynomial);
    EXPECT_EQ(lab::encoder_verdict_text(task, s),
              "Схема собрана верно, но для другого многочлена: в задании g(x) = x^3 + x + 1");
    place(encoder::admissible_row(1, 1));
    EXPECT_EQ(lab::encoder_verdict(task, s), lab::AssemblyVerdict::accepted);
    EXPECT_EQ(lab::encoder_verdict_text(task, s), encoder::acceptance_text(1, 1));
    place(std::vector<int>(7, 0));
    EXPECT_EQ(lab::encoder_verdict(task, s), lab::AssemblyVerdict::rejected);
    EXPECT_EQ(lab::encoder_verdict_text(task, s), encoder::rejection_text);
    // On another circuit than the task's nothing is accepted.
    state.scheme_no = 5;
    lab::Task h_task = task;
    h_task.circuit = 5;
    // Fetched again after the scheme number changed; the reference taken earlier stands for
    // circuit 1.
    encoder::schems& five = *state.selected();
    // The task's polynomial is still g(x) = x^3 + x + 1, but this circuit is built from h(x) =
    // (x^7 + 1) / g(x) = x^4 + x^2 + x + 1, which is row 2 here and not row 1.
    for (std::size_t i = 0; i < 7; ++i)
        five.jumpers[i].placed = encoder::admissible_row(5, 2)[i];
    EXPECT_EQ(lab::encoder_verdict(h_task, five), lab::AssemblyVerdict::accepted);
    // The same jumpers under the task for circuit 1 are rejected outright, not reported as another
    // polynomial.
    EXPECT_EQ(lab::encoder_verdict(task, five), lab::AssemblyVerdict::rejected);
    for (std::size_t i = 0; i < 7; ++i)  // row 1: h(x) = x^4 + x^3 + x^2 + 1
        five.jumpers[i].placed = encoder::admissible_row(5, 1)[i];
    EXPECT_EQ(lab::encoder_verdict_text(h_task, five),
              "Схема собрана верно, но для другого многочлена: в задании h(x) = x^4 + x^2 + x + 1");
}

TEST(Record, ADecoderWorkWithItsAnswer) {
    Script script;
    script.wrong_first = {9};  // the correcting clock, predicted as if e stayed 0
    const lab::Record right = lab_test::decoder_work(lab_test::worked_decoder_task(), script);
    const lab::Summary s = right.summary();
    EXPECT_EQ(s.clocks, 14);
    EXPECT_EQ(s.clocks_right, 13);
    EXPECT_EQ(s.answer, lab::AnswerScore::right);
    // Counted from the end: the end of the work comes last, the answer before it and the end of
    // the run before that. The kind is asserted before the answer is read.
    const lab::Event& answer = right.events()[right.events().size() - 2];
    ASSERT_EQ(answer.kind, EventKind::answer);
    EXPECT_EQ(answer.answer, decoder::corrected_outcome(6));
    const lab::Event& end = right.events()[right.events().size() - 3];
    // Correcting the sixth digit turns 1001001 into 1101001. Its four leading digits, 1101, enter
    // the output register from the left one by one, so it ends up reading 1011.
    EXPECT_EQ(line_of(end), "run_end 1011");

    // The rest of the script stays the same, so the changed score can come only from the answer.
    script.answer_right = false;
    EXPECT_EQ(lab_test::decoder_work(lab_test::worked_decoder_task(), script).summary().answer,
              lab::AnswerScore::wrong);
}

}  // namespace
