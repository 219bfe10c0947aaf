// SPDX-License-Identifier: MIT
#include "common/model/lab/replay.h"

#include <algorithm>
#include <array>
#include <memory>

#include "common/model/lab/report.h"
#include "decoder/model/codes.h"
#include "decoder/model/input.h"
#include "decoder/model/self_check.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "encoder/model/input.h"
#include "encoder/model/self_check.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"

namespace lab {

namespace {

// Plays a recorded work again on the program models and lists where the two differ. replay first
// runs the task's own solution on one Bench to get the reference clocks and result, then feeds the
// recorded events in order to a second Bench and compares what it says with what was written.
// Bench gives the encoder and decoder models one interface; start sets up the assembly again
// through verdict, and clocks make sense only after start has succeeded. Differences are collected
// as texts, so one bad event doesn't end the replay. check_protocol adds a comparison of the
// stored summary.
std::string joined(const std::vector<std::string>& names) {
    if (names.empty())
        return "none";
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : " ") + n;
    return text;
}

// A cell that is neither 0 nor 1 still gives one character, so the positions in the result text
// stay aligned.
char symbol_char(cell c) {
    return c == 1 ? '1' : c == 0 ? '0' : '.';
}

// An empty text passes, so callers test the length as well. The test has to come before the
// characters are turned into numbers with `- '0'`.
bool is_bits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

// One program's model set up for a recorded assembly and run.
class Bench {
  public:
    // The benches are owned through std::unique_ptr<Bench>, so the destructor must be virtual for
    // the derived state to be released.
    virtual ~Bench() = default;
    // The verdict the model gives the recorded check (and the decoder's two halves).
    virtual AssemblyVerdict verdict(const Task& task, const Event& check, bool& jumpers_right,
                                    bool& switches_right) = 0;
    // Loads `word` into the circuit as the accepted check left it and starts a run; false
    // for a word the circuit does not take.
    virtual bool start(const Event& check, const std::string& word) = 0;
    virtual int steps() const = 0;
    virtual int step() const = 0;  // the coming clock
    // The coming clock goes one past the last when the run is done: with 7 steps, step 8 is no
    // longer running. The lower bound covers a bench without a circuit, where step and steps are
    // both 0.
    virtual bool running() const { return step() >= 1 && step() <= steps(); }
    // Checks a prediction of the coming clock: the wrong cells; a right one is applied.
    virtual std::vector<std::string> predict(const Cells& prediction) = 0;
    virtual void apply() = 0;
    virtual bool step_back() = 0;
    virtual Cells shown() const = 0;
    virtual std::string result() const = 0;
    // The two defaults serve a model with no lamp and no answer: false compares equal to an unset
    // lamp flag, and an empty outcome makes no answer right.
    virtual bool lamp() const { return false; }
    virtual std::optional<decoder::RunOutcome> outcome() const { return std::nullopt; }
};

// Holds the encoder's model. The state doesn't exist until the first verdict, and each verdict
// replaces it, so no jumpers or cells carry over from an earlier check or run.
class EncoderBench : public Bench {
  public:
    AssemblyVerdict verdict(const Task& task, const Event& check, bool& jumpers_right,
                            bool& switches_right) override {
        state_ = std::make_unique<encoder::ProgramState>();
        encoder::schems* s = state_->scheme(check.circuit);
        // The null test comes first because the jumper count is read from the circuit. The length
        // test then keeps the loop below within the circuit's jumpers.
        if (s == nullptr || check.jumpers.size() != static_cast<std::size_t>(s->jumper_count()) ||
            !is_bits(check.jumpers)) {
            jumpers_right = switches_right = false;
            return AssemblyVerdict::rejected;
        }
        for (std::size_t i = 0; i < check.jumpers.size(); ++i)
            s->jumpers[i].placed = check.jumpers[i] - '0';
        const AssemblyVerdict v = encoder_verdict(task, *s);
        // The encoder's check has no separate halves, so both follow the whole verdict.
        jumpers_right = switches_right = v == AssemblyVerdict::accepted;
        return v;
    }

    // Builds the state anew from the check, so a second run on the same assembly starts like the
    // first. The check must be one that verdict accepts, as the selected circuit is used without a
    // null test.
    bool start(const Event& check, const std::string& word) override {
        bool unused = false;
        // An empty task will do: it affects only the returned verdict, which is dropped here. The
        // jumpers are placed from the check alone.
        Task any;
        verdict(any, check, unused, unused);
        // verdict finds the circuit by its number without selecting it, so the selection has to be
        // made here before selected() is used.
        state_->scheme_no = check.circuit;
        encoder::schems& s = *state_->selected();
        // Comes before the length test because it returns the code size, and k is the length the
        // word must have. With k = 4, "1011" passes and becomes the symbols 1, 0, 1, 1.
        const encoder::CodeSize code = encoder::begin_input(*state_);
        if (word.size() != static_cast<std::size_t>(code.k) || !is_bits(word))
            return false;
        std::vector<int> symbols;
        for (char c : word)
            symbols.push_back(c - '0');
        encoder::load_symbols(s, encoder::fields_with_symbols(check.circuit, code, symbols));
        encoder::start_run(*state_);
        return true;
    }

    int steps() const override {
        const auto* s = selected();
        return s != nullptr ? s->step_count : 0;
    }
    int step() const override {
        const auto* s = selected();
        return s != nullptr ? s->step : 0;
    }

    std::vector<std::string> predict(const Cells& prediction) override {
        const auto v = run_clocks::check(*state_, encoder_state(prediction));
        return encoder_cell_names(v.wrong);
    }
    void apply() override { run_clocks::clock(*state_); }
    bool step_back() override { return run_clocks::step_back(*state_); }
    Cells shown() const override {
        return encoder_cells(encoder::capture(*state_), encoder::predicted_cells(*state_));
    }
    std::string result() const override {
        std::string word;
        if (const encoder::schems* s = selected()) {
            for (const cell c : s->code_cells)
                word += symbol_char(c);
        }
        return word;
    }

  private:
    // Tests state_ first, as the accessors may be called before any verdict has created it.
    const encoder::schems* selected() const {
        return state_ ? state_->scheme(state_->scheme_no) : nullptr;
    }
    std::unique_ptr<encoder::ProgramState> state_;
};

// Holds the decoder's model and, beside it, the correction signal noted after each applied clock.
// The outcome is worked out from those notes and the lamp, so every path that applies a clock has
// to note its signal.
class DecoderBench : public Bench {
  public:
    AssemblyVerdict verdict(const Task&, const Event& check, bool& jumpers_right,
                            bool& switches_right) override {
        state_ = std::make_unique<decoder::ProgramState>();
        // Cleared first so that the early returns below report both halves as wrong.
        jumpers_right = switches_right = false;
        // The order matters: the circuit number is known to be in range before jumper_count is
        // asked about it, and the lengths are known before any character is indexed.
        if (check.circuit < 1 || check.circuit > 2 || check.polynomial < 1 ||
            check.polynomial > decoder::polynomial_count ||
            check.jumpers.size() !=
                static_cast<std::size_t>(decoder::jumper_count(check.circuit)) ||
            !is_bits(check.jumpers) || check.switches.size() != 4) {
            return AssemblyVerdict::rejected;
        }
        // The selection must be in place before selected() is called; the code follows from the
        // polynomial and isn't recorded separately.
        state_->selected_decoder = check.circuit;
        state_->selected_polynomial = check.polynomial;
        state_->selected_code = decoder::code_of_polynomial(check.polynomial);
        decoder::schems& s = *state_->selected();
        for (std::size_t i = 0; i < check.jumpers.size(); ++i)
            s.jumpers[i].placed = check.jumpers[i] - '0';
        for (std::size_t i = 0; i < 4; ++i) {
            const int position = check.switches[i] - '0';
            // A third terminal of -1 marks a switch with two positions. The character '2' is then
            // refused, while a switch with three positions takes it.
            const int positions = s.switches[i].terminal_y[2] == -1 ? 2 : 3;
            // Returning halfway leaves the earlier switches set, which does no harm because the
            // next verdict starts from a new state.
            if (position < 0 || position >= positions)
                return AssemblyVerdict::rejected;
            s.switches[i].position = position;
        }
        const decoder::SetupVerdict v = decoder::check_setup(*state_);
        jumpers_right = v.jumpers;
        switches_right = v.switches;
        return v.accepted() ? AssemblyVerdict::accepted : AssemblyVerdict::rejected;
    }

    bool start(const Event& check, const std::string& word) override {
        bool unused = false;
        verdict(Task{}, check, unused, unused);
        // verdict can return before it selects a circuit, so its result shows up here as a null
        // test instead of being read directly.
        if (state_->selected() == nullptr || word.size() != 7 || !is_bits(word))
            return false;
        decoder::begin_input(*state_);
        decoder::ReceivedTexts texts;
        for (std::size_t i = 0; i < 7; ++i)
            texts[i] = word.substr(i, 1);
        decoder::load_received(*state_, texts);
        state_->setup_checked = true;
        decoder::start_run(*state_);
        // Drops the signals of the previous run, which would otherwise mix into this one's
        // outcome.
        e_.fill(0);
        return true;
    }

    int steps() const override {
        const auto* s = selected();
        return s != nullptr ? s->step_count : 0;
    }
    int step() const override {
        const auto* s = selected();
        return s != nullptr ? s->step : 0;
    }

    std::vector<std::string> predict(const Cells& prediction) override {
        // The clock number is taken before the check, since a right prediction applies the clock
        // and moves step() on. A wrong one applies nothing, so nothing is noted.
        const int at = step();
        const auto v = run_clocks::check(*state_, decoder_state(prediction));
        if (v.right())
            note_e(at);
        return decoder_cell_names(v.wrong);
    }
    void apply() override {
        // Read before the clock is applied, as afterwards step() names the next one.
        const int at = step();
        run_clocks::clock(*state_);
        note_e(at);
    }
    // The note of the clock taken back stays in e_ until that clock is applied again and
    // overwrites it. That is enough, because replay asks for the outcome only once the run has
    // finished.
    bool step_back() override { return run_clocks::step_back(*state_); }
    Cells shown() const override {
        return decoder_cells(decoder::capture(*state_), decoder::predicted_cells(*state_));
    }
    std::string result() const override {
        std::string delivered;
        const decoder::schems* s = selected();
        // Takes only the first k output cells, k being the number of information symbols of the
        // selected code; without a circuit the text stays empty.
        for (int i = 0; s != nullptr && i < decoder::information_count(state_->selected_code); ++i)
            delivered += symbol_char(s->output_cells[i]);
        return delivered;
    }
    bool lamp() const override {
        const decoder::schems* s = selected();
        return s != nullptr && decoder::lamp_should_blink(*s, state_->selected_code);
    }
    std::optional<decoder::RunOutcome> outcome() const override {
        return decoder::outcome_of(e_, lamp());
    }

  private:
    // Clock numbers start at 1 and the array at 0, so clock 3 goes into e_[2]. The range test also
    // covers step() returning 0. A signal other than 1 is noted as 0.
    void note_e(int clock) {
        const decoder::schems* s = selected();
        if (s != nullptr && clock >= 1 && clock <= decoder::run_steps)
            e_[static_cast<std::size_t>(clock - 1)] = s->correction_signal == 1 ? 1 : 0;
    }
    const decoder::schems* selected() const { return state_ ? state_->selected() : nullptr; }
    std::unique_ptr<decoder::ProgramState> state_;
    std::array<int, decoder::run_steps> e_{};
};

std::unique_ptr<Bench> bench_for(Program program) {
    if (program == Program::encoder)
        return std::make_unique<EncoderBench>();
    return std::make_unique<DecoderBench>();
}

// The accepted check of the task's solution, as a recorded event.
Event solution_check(const Task& task) {
    Event e;
    e.kind = EventKind::assembly;
    e.circuit = task.circuit;
    // Encoder records hold 0 here, so the encoder's solution is given the same form.
    e.polynomial = task.program == Program::decoder ? task.polynomial : 0;
    // Writes the form that verdict reads back: the flags 1, 0, 1 become "101".
    for (int flag : task_solution_jumpers(task))
        e.jumpers += flag == 1 ? '1' : '0';
    for (int position : task_solution_switches(task))
        e.switches += static_cast<char>('0' + position);
    e.verdict = AssemblyVerdict::accepted;
    return e;
}

}  // namespace

// Goes on after a disagreement, and one event may add several. The reference clocks have to be
// ready before the events are walked, because the walk fills in how each was met.
Replay replay(const Record& record) {
    const Task& task = record.task();
    Replay out;
    // Events are numbered from 1 in the text: a clock with step 2 at index 2 gives "event 3 (clock
    // 2): ...".
    auto disagree = [&out](std::size_t index, const Event& e, const std::string& what) {
        std::string where = "event " + std::to_string(index + 1) + " (" + event_name(e.kind);
        if (e.kind == EventKind::clock)
            where += " " + std::to_string(e.step);
        out.disagreements.push_back(where + "): " + what);
    };

    // The task's run as the model makes it, clock by clock.
    {
        std::unique_ptr<Bench> clean = bench_for(task.program);
        if (clean->start(solution_check(task), task_word(task))) {
            while (clean->running()) {
                ClockLine line;
                // The number is read before the clock is applied and the cells after it, so a line
                // pairs a clock with the state it leaves.
                line.step = clean->step();
                clean->apply();
                line.state = clean->shown();
                out.clocks.push_back(line);
            }
            out.result = clean->result();
            out.lamp = clean->lamp();
            out.outcome = clean->outcome();
        }
    }

    const std::string word_of_task = task_word(task);
    std::unique_ptr<Bench> bench = bench_for(task.program);
    std::optional<Event> accepted;  // the check in force
    std::string run_word;
    // in_run says that the bench holds a run that matches the record so far; run_finished says
    // that its last clock has been applied. Results and answers need both.
    bool in_run = false;
    bool run_finished = false;
    bool ended = false;
    Millis last = record.started();
    const std::vector<Event>& events = record.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        // `last` is the latest time so far, not the previous event's: for 100, 90, 95 both later
        // events are reported. Equal times pass.
        if (e.time < last)
            disagree(i, e, "its time is before the step that comes first");
        last = std::max(last, e.time);
        // The event is reported and then still replayed like the others.
        if (ended)
            disagree(i, e, "it comes after the end of the work");
        switch (e.kind) {
            case EventKind::assembly: {
                bool jumpers_right = false, switches_right = false;
                const AssemblyVerdict model =
                    bench->verdict(task, e, jumpers_right, switches_right);
                // The halves are compared only when the whole verdicts agree, so one wrong verdict
                // isn't reported twice.
                if (model != e.verdict) {
                    disagree(i, e,
                             std::string("recorded as ") + verdict_name(e.verdict) +
                                 ", the model says " + verdict_name(model));
                } else if (task.program == Program::decoder &&
                           (jumpers_right != e.jumpers_right ||
                            switches_right != e.switches_right)) {
                    disagree(i, e,
                             "the verdicts on the jumpers and switches do not agree with "
                             "the model");
                }
                // Separate from the verdict, because an assembly can be right in itself and still
                // be on another circuit than the task's. The polynomial is compared only when the
                // circuit matches.
                if (e.circuit != task.circuit) {
                    disagree(i, e,
                             "on circuit " + std::to_string(e.circuit) + ", the task's is " +
                                 std::to_string(task.circuit));
                } else if (task.program == Program::decoder && e.polynomial != task.polynomial) {
                    disagree(i, e,
                             "with polynomial " + std::to_string(e.polynomial) +
                                 ", the task's is " + task_polynomial_text(task));
                }
                // verdict has just replaced the bench's state, so whatever run was loaded is gone.
                in_run = false;
                if (model == AssemblyVerdict::accepted) {
                    accepted = e;
                    // Keeps the first accepted assembly for the result; an empty text means that
                    // none has been stored yet.
                    if (out.jumpers.empty()) {
                        out.jumpers = e.jumpers;
                        out.switches = e.switches;
                    }
                } else {
                    // A rejected check also withdraws the earlier accepted one, so a run straight
                    // after it is reported.
                    accepted.reset();
                }
                break;
            }
            case EventKind::run:
                in_run = false;
                run_finished = false;
                // Set before the tests below because clock_met_before follows the word of every
                // run event, including runs that are refused here.
                run_word = e.word;
                if (!accepted) {
                    disagree(i, e, "a run without an accepted assembly before it");
                    break;
                }
                // A run on another word is reported but still played, so its clocks are checked
                // too; they just don't fill the task's lines.
                if (e.word != word_of_task)
                    disagree(i, e, "on the word " + e.word + ", the task's is " + word_of_task);
                if (!bench->start(*accepted, e.word)) {
                    disagree(i, e, "the circuit takes no word " + e.word);
                    break;
                }
                in_run = true;
                if (e.steps != bench->steps()) {
                    disagree(i, e,
                             "recorded with " + std::to_string(e.steps) + " clocks, the run has " +
                                 std::to_string(bench->steps()));
                }
                break;
            case EventKind::clock: {
                if (!in_run || !bench->running()) {
                    disagree(i, e, "a clock outside a run");
                    break;
                }
                // Once the numbers differ, the bench can't follow the record. The run is given up,
                // and its later clocks are reported as outside a run until a new run starts.
                if (e.step != bench->step()) {
                    disagree(i, e, "the run is at clock " + std::to_string(bench->step()));
                    in_run = false;
                    break;
                }
                // Works out the flag again by the rule add_clock uses; passing i leaves this clock
                // itself out.
                const bool first = !clock_met_before(events, i, run_word, e.step);
                if (first != e.first_try) {
                    disagree(i, e,
                             first ? "recorded as tried before, it is the first try"
                                   : "recorded as the first try, it was met before");
                }
                if (first && run_word == word_of_task && e.step >= 1 &&
                    static_cast<std::size_t>(e.step) <= out.clocks.size()) {
                    ClockLine& line = out.clocks[static_cast<std::size_t>(e.step - 1)];
                    line.met = true;
                    line.how = e.how;
                    line.prediction = e.prediction;
                    line.wrong = e.wrong;
                }
                if (e.how == ClockHow::predicted) {
                    // A right prediction is applied inside predict, so apply must not follow.
                    // After a wrong one the bench stays at the same clock and expects the record
                    // to meet it again.
                    std::vector<std::string> wrong = bench->predict(e.prediction);
                    std::vector<std::string> recorded = e.wrong;
                    // Sorted copies make the order of the cell names irrelevant, while the message
                    // still shows the recorded order.
                    std::sort(wrong.begin(), wrong.end());
                    std::sort(recorded.begin(), recorded.end());
                    if (wrong != recorded) {
                        disagree(i, e,
                                 "recorded wrong cells " + joined(e.wrong) + ", the model finds " +
                                     joined(wrong));
                    }
                } else {
                    bench->apply();
                }
                // A wrong prediction of the last clock leaves this false, as the clock hasn't been
                // applied.
                run_finished = !bench->running();
                break;
            }
            case EventKind::step_back:
                // The step back happens inside the condition, and only within a run. The
                // comparison below therefore sees the new position: a coming clock of 5 means 4
                // clocks done.
                if (!in_run || !bench->step_back()) {
                    disagree(i, e, "nothing to take back");
                    break;
                }
                if (e.step != bench->step() - 1) {
                    disagree(i, e,
                             "recorded with " + std::to_string(e.step) +
                                 " clocks done, the run has " + std::to_string(bench->step() - 1));
                }
                // Reopens a finished run, so its result and answer are refused until the last
                // clock is applied again.
                run_finished = false;
                break;
            // Leaves the bench as it is; only a run event loads a word.
            case EventKind::error:
                if (task.program != Program::decoder)
                    disagree(i, e, "the encoder has no channel");
                break;
            case EventKind::answer: {
                if (task.program != Program::decoder || !in_run || !run_finished) {
                    disagree(i, e, "an answer without a finished decoder run");
                    break;
                }
                const std::optional<decoder::RunOutcome> outcome = bench->outcome();
                // Without an outcome no answer counts as right.
                const bool right = outcome && decoder::answer_right(e.answer, *outcome);
                if (right != e.right) {
                    disagree(i, e,
                             std::string("recorded as ") + (e.right ? "right" : "wrong") +
                                 ", the model says " + (right ? "right" : "wrong"));
                }
                // Keeps the first answer, the same one summarise scores.
                if (!out.answer)
                    out.answer = e.answer;
                break;
            }
            case EventKind::run_end:
                if (!in_run || !run_finished) {
                    disagree(i, e, "the end of a run that has not reached its last clock");
                    break;
                }
                if (e.result != bench->result() || e.lamp != bench->lamp()) {
                    disagree(i, e,
                             "recorded result " + e.result + (e.lamp ? " with the lamp" : "") +
                                 ", the model gives " + bench->result() +
                                 (bench->lamp() ? " with the lamp" : ""));
                }
                break;
            case EventKind::work_end:
                ended = true;
                break;
            case EventKind::hint:
                if (!task.rules.hint)
                    disagree(i, e, "the task does not allow hints");
                break;
            case EventKind::solution:
                if (!task.rules.solution)
                    disagree(i, e, "the task does not allow the solution");
                break;
            case EventKind::mode:
                if (task.rules.self_check_only && e.mode != RunMode::self_check)
                    disagree(i, e, "the task fixes the mode to self-check");
                break;
        }
        // Tested outside the switch because the cases above can leave early. A step back that was
        // impossible as well as forbidden gets both reports.
        if (e.kind == EventKind::step_back && !task.rules.step_back)
            disagree(i, e, "the task does not allow stepping back");
        if (e.kind == EventKind::run && task.rules.self_check_only &&
            e.mode != RunMode::self_check) {
            disagree(i, e, "the task fixes the mode to self-check");
        }
    }
    return out;
}

Replay check_protocol(const Protocol& protocol) {
    Replay out = replay(protocol.record);
    // The summary is worked out again from the events, so a stored one that doesn't follow from
    // them is reported even when every event agrees with the model.
    if (protocol.summary != protocol.record.summary())
        out.disagreements.emplace_back("the summary does not agree with the record");
    return out;
}

}  // namespace lab
