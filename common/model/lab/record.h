// SPDX-License-Identifier: MIT
#pragma once
// The record of a student's work on a task: every step with its time. The window reports
// each action as it happens (report.h turns the program models' values into the record's);
// the record keeps them in order and sums them up. Times are passed in, in milliseconds
// since 1970-01-01 UTC: the model reads no clock.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/model/lab/cells.h"
#include "common/model/lab/task.h"
#include "common/model/self_check.h"
#include "decoder/model/outcome.h"

namespace lab {

using Millis = std::int64_t;

enum class EventKind {
    assembly,  // "Закончить настройку": the jumpers (and switches) and the verdict
    hint,      // "Подсказка"
    solution,   // "Показать решение" placed the solution
    mode,       // "Режим": demonstration or self-check chosen
    run,        // "Моделирование": a run starts on a word
    clock,      // one clock of the run: watched, predicted or shown ("Показать")
    step_back,  // "Шаг назад"
    error,      // "Внести ошибку": the channel made a received symbol wrong
    answer,     // the student's answer after the decoder's 14th clock
    run_end,    // the run reached its last clock: its result
    work_end,   // "Закончить работу", or the program closed
};

// The name of the kind in the protocol ("assembly", "step_back", ...).
const char* event_name(EventKind kind);

// What an assembly check said. For the encoder under a task, an admissible assembly of
// another polynomial is refused ("Схема собрана верно, но для другого многочлена…").
enum class AssemblyVerdict { accepted, other_polynomial, rejected };
const char* verdict_name(AssemblyVerdict verdict);  // "accepted", "other_polynomial", "rejected"

// How a clock was met.
enum class ClockHow {
    watched,    // applied in the demonstration mode
    predicted,  // a prediction checked in self-check (applied when right)
    shown,      // "Показать": applied after a wrong prediction, counted as missed
};
const char* how_name(ClockHow how);   // "watched", "predicted", "shown"
const char* mode_name(RunMode mode);  // "demonstration", "self-check"

// One step of the work. Which members are used depends on the kind.
struct Event {
    EventKind kind = EventKind::work_end;
    Millis time = 0;
    // assembly: the circuit (scheme 1..6, decoder 1..2), the decoder's polynomial 1..4 (0
    // for the encoder), the placed flags of the spots ("0110011"), the decoder's switch
    // positions ("0102"), the verdict and, for the decoder, its two halves.
    int circuit = 0;
    int polynomial = 0;
    std::string jumpers;
    std::string switches;
    AssemblyVerdict verdict = AssemblyVerdict::rejected;
    bool jumpers_right = false;
    bool switches_right = false;
    // mode, run: the mode; run: the word (task_word's form) and the clocks of the run.
    RunMode mode = RunMode::demonstration;
    std::string word;
    int steps = 0;
    // clock: the clock 1..steps; step_back: the clocks done after it.
    int step = 0;
    ClockHow how = ClockHow::watched;
    // clock: whether this is the first time the clock is met on this word in the work.
    bool first_try = false;
    // clock predicted: the prediction over the cells it covers and the cells found wrong.
    Cells prediction;
    std::vector<std::string> wrong;
    // error: the digit 1..7 made wrong and the combination after it (word).
    int position = 0;
    // answer: the answer, and whether it is the run's outcome (right).
    decoder::RunOutcome answer;
    bool right = false;
    // run_end: the code word c0..c6 or the delivered symbols, and the lamp.
    std::string result;
    bool lamp = false;

    bool operator==(const Event& o) const;
    bool operator!=(const Event& o) const { return !(*this == o); }
};

// How the decoder's first answer went.
enum class AnswerScore { none, right, wrong };
const char* answer_score_name(AnswerScore score);  // "none", "right", "wrong"

// The work summed up, as the protocol's page and pcktrace grade show it.
struct Summary {
    int assembly_checks = 0;  // every check
    int assembly_tries = 0;   // the checks up to and including the first accepted one
    bool assembled = false;   // a check was accepted
    // Accepted within the task's assembly_tries (always, when every try counts).
    bool within_tries = false;
    int hints = 0;
    int solutions = 0;
    // "Показать решение" was used before the first accepted check: the assembly is not the
    // student's own.
    bool solution_before_assembly = false;
    // The clocks of the task's run, and those met first as a right prediction (each clock
    // counts once in the work, by how it was met first: a clock watched, or predicted
    // wrong, before its first right prediction is missed).
    int clocks = 0;
    int clocks_right = 0;
    int runs_started = 0;
    int runs_ended = 0;
    AnswerScore answer = AnswerScore::none;
    Millis time_spent = 0;  // from the start to the end of the work (or its last step)
    bool ended = false;     // "Закончить работу"

    bool operator==(const Summary& o) const;
    bool operator!=(const Summary& o) const { return !(*this == o); }
};

// The clocks of a run of the task: 7 to 11 for the encoder's circuits, 14 for the decoders.
int task_steps(const Task& task);

// The summary of events of a work on `task` begun at `started`.
Summary summarise(const Task& task, Millis started, const std::vector<Event>& events);

class Record {
  public:
    // A work on `task` begins at `started`; `utc_offset_minutes` is the local time's offset
    // from UTC then (the protocol's page writes local times).
    Record(Task task, Millis started, int utc_offset_minutes);

    const Task& task() const { return task_; }
    Millis started() const { return started_; }
    int utc_offset_minutes() const { return utc_offset_minutes_; }
    const std::vector<Event>& events() const { return events_; }
    Summary summary() const { return summarise(task_, started_, events_); }
    // Whether the work has ended ("Закончить работу").
    bool ended() const;

    // The actions, as the window reports them.
    void assembly_checked(Millis time, int circuit, int polynomial, std::string jumpers,
                          std::string switches, AssemblyVerdict verdict, bool jumpers_right,
                          bool switches_right);
    void hint_asked(Millis time);
    void solution_shown(Millis time);
    void mode_chosen(Millis time, RunMode mode);
    // A run of `steps` clocks on `word` (the information symbols u0.. or the received r1..r7
    // as task_word writes them).
    void run_started(Millis time, std::string word, RunMode mode, int steps);
    // Clock `step` (1..steps, the clock about to be applied).
    void clock_watched(Millis time, int step);
    void clock_predicted(Millis time, int step, Cells prediction, std::vector<std::string> wrong);
    void clock_shown(Millis time, int step);
    // "Шаг назад": `steps_done` clocks are left applied.
    void stepped_back(Millis time, int steps_done);
    void error_injected(Millis time, int position, std::string word);
    void decoder_answered(Millis time, const decoder::RunOutcome& answer, bool right);
    void run_ended(Millis time, std::string result, bool lamp);
    void work_ended(Millis time);

    // A record read back from a protocol: the events as written.
    void restore_events(std::vector<Event> events) { events_ = std::move(events); }

  private:
    void add_clock(Event e);

    Task task_;
    Millis started_;
    int utc_offset_minutes_;
    std::vector<Event> events_;
};

// Whether clock `step` on `word` was met before the event at `index` of `events`: the rule
// of the first try, shared by the record and the check of a protocol.
bool clock_met_before(const std::vector<Event>& events, std::size_t index, const std::string& word,
                      int step);

}  // namespace lab
