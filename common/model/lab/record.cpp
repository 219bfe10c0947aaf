// SPDX-License-Identifier: MIT
#include "common/model/lab/record.h"

#include <algorithm>

#include "decoder/model/simulation.h"
#include "encoder/model/input.h"
#include "encoder/model/simulation.h"

namespace lab {

// Stores the steps of a work as events and derives the totals from them. The recording methods
// fill the fields their kind uses and append the event, so the list keeps the order of the calls.
// Clocks go through add_clock, which searches the events already stored for the word of the
// current run; a run therefore has to be recorded before its clocks. summarise reads the list in
// one pass and keeps nothing between calls. The name functions turn enum values into fixed texts.
const char* event_name(EventKind kind) {
    switch (kind) {
        case EventKind::assembly:
            return "assembly";
        case EventKind::hint:
            return "hint";
        case EventKind::solution:
            return "solution";
        case EventKind::mode:
            return "mode";
        case EventKind::run:
            return "run";
        case EventKind::clock:
            return "clock";
        case EventKind::step_back:
            return "step_back";
        case EventKind::error:
            return "error";
        case EventKind::answer:
            return "answer";
        case EventKind::run_end:
            return "run_end";
        // The last enumerator leaves the switch for the return below, so the function returns a
        // text on every path, even for a value outside the enum.
        case EventKind::work_end:
            break;
    }
    return "work_end";
}

// A value outside the enum falls through to "rejected", so it can't read as an accepted check.
const char* verdict_name(AssemblyVerdict verdict) {
    switch (verdict) {
        case AssemblyVerdict::accepted:
            return "accepted";
        case AssemblyVerdict::other_polynomial:
            return "other_polynomial";
        case AssemblyVerdict::rejected:
            break;
    }
    return "rejected";
}

const char* how_name(ClockHow how) {
    switch (how) {
        case ClockHow::watched:
            return "watched";
        case ClockHow::predicted:
            return "predicted";
        case ClockHow::shown:
            break;
    }
    return "shown";
}

const char* mode_name(RunMode mode) {
    return mode == RunMode::self_check ? "self-check" : "demonstration";
}

const char* answer_score_name(AnswerScore score) {
    switch (score) {
        case AnswerScore::none:
            return "none";
        case AnswerScore::right:
            return "right";
        case AnswerScore::wrong:
            break;
    }
    return "wrong";
}

// Compares the fields that the kind doesn't use as well, so two events are equal only if those
// hold the same values too. The order of the names in `wrong` counts. A field added to Event needs
// a term here.
bool Event::operator==(const Event& o) const {
    return kind == o.kind && time == o.time && circuit == o.circuit && polynomial == o.polynomial &&
           jumpers == o.jumpers && switches == o.switches && verdict == o.verdict &&
           jumpers_right == o.jumpers_right && switches_right == o.switches_right &&
           mode == o.mode && word == o.word && steps == o.steps && step == o.step && how == o.how &&
           first_try == o.first_try && prediction == o.prediction && wrong == o.wrong &&
           position == o.position && answer == o.answer && right == o.right && result == o.result &&
           lamp == o.lamp;
}

// check_protocol relies on this to compare a stored summary with a fresh one; a total left out
// here would go unchecked there.
bool Summary::operator==(const Summary& o) const {
    return assembly_checks == o.assembly_checks && assembly_tries == o.assembly_tries &&
           assembled == o.assembled && within_tries == o.within_tries && hints == o.hints &&
           solutions == o.solutions && solution_before_assembly == o.solution_before_assembly &&
           clocks == o.clocks && clocks_right == o.clocks_right && runs_started == o.runs_started &&
           runs_ended == o.runs_ended && answer == o.answer && time_spent == o.time_spent &&
           ended == o.ended;
}

int task_steps(const Task& task) {
    if (task.program == Program::decoder)
        return decoder::run_steps;
    // The code word has 7 symbols, so k information symbols leave 7 - k others: k = 4 gives
    // CodeSize{4, 3}.
    const int k = decoder::information_count(task.code());
    return encoder::run_length(task.circuit, encoder::CodeSize{k, 7 - k});
}

// Scans forward and remembers the word of the latest run, since a clock event doesn't carry its
// word. `index` is excluded: for run, clock 1, step back, clock 1 the last event has index 3, and
// the scan finds the clock at index 1. An index past the end stops at the end.
bool clock_met_before(const std::vector<Event>& events, std::size_t index, const std::string& word,
                      int step) {
    std::string current;
    for (std::size_t i = 0; i < index && i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.kind == EventKind::run)
            current = e.word;
        if (e.kind == EventKind::clock && e.step == step && current == word)
            return true;
    }
    return false;
}

Summary summarise(const Task& task, Millis started, const std::vector<Event>& events) {
    Summary s;
    s.clocks = task_steps(task);
    const std::string task_word_text = task_word(task);
    std::string word;
    std::set<int> met;
    bool solution_seen = false;
    // Starting from `started` makes the time spent 0 for an empty list and never negative. With a
    // start at 1000 and events at 1500 and 1400, the maximum stays 1500 and the time spent is 500.
    Millis last = started;
    for (const Event& e : events) {
        last = std::max(last, e.time);
        switch (e.kind) {
            case EventKind::assembly:
                ++s.assembly_checks;
                // Tries stop at the first accepted check while checks go on: rejected, accepted,
                // rejected gives 3 checks and 2 tries.
                if (!s.assembled) {
                    ++s.assembly_tries;
                    if (e.verdict == AssemblyVerdict::accepted) {
                        s.assembled = true;
                        s.solution_before_assembly = solution_seen;
                        // A limit of 0 means no limit. With a limit of 2, acceptance on the third
                        // try leaves this false.
                        s.within_tries = task.rules.assembly_tries == 0 ||
                                         s.assembly_tries <= task.rules.assembly_tries;
                    }
                }
                break;
            case EventKind::hint:
                ++s.hints;
                break;
            case EventKind::solution:
                ++s.solutions;
                solution_seen = true;
                break;
            case EventKind::run:
                ++s.runs_started;
                word = e.word;
                break;
            case EventKind::clock:
                // Each clock of the task's word counts once, by how it was met first.
                if (word == task_word_text && met.insert(e.step).second &&
                    e.how == ClockHow::predicted && e.wrong.empty()) {
                    ++s.clocks_right;
                }
                break;
            case EventKind::answer:
                // The first answer fixes the score; later ones leave it alone.
                if (s.answer == AnswerScore::none)
                    s.answer = e.right ? AnswerScore::right : AnswerScore::wrong;
                break;
            case EventKind::run_end:
                ++s.runs_ended;
                break;
            // The loop doesn't stop here, so events after the end still add to the totals and to
            // the time.
            case EventKind::work_end:
                s.ended = true;
                break;
            // These kinds have no total, but their times have already moved `last`.
            case EventKind::mode:
            case EventKind::step_back:
            case EventKind::error:
                break;
        }
    }
    s.time_spent = last - started;
    return s;
}

Record::Record(Task task, Millis started, int utc_offset_minutes)
    : task_(std::move(task)), started_(started), utc_offset_minutes_(utc_offset_minutes) {}

// Looks through the whole list, as events can still be appended after the end.
bool Record::ended() const {
    for (const Event& e : events_) {
        if (e.kind == EventKind::work_end)
            return true;
    }
    return false;
}

// The verdict and its two halves are stored as handed in; replay is what compares them with the
// model.
void Record::assembly_checked(Millis time, int circuit, int polynomial, std::string jumpers,
                              std::string switches, AssemblyVerdict verdict, bool jumpers_right,
                              bool switches_right) {
    Event e;
    e.kind = EventKind::assembly;
    e.time = time;
    e.circuit = circuit;
    e.polynomial = polynomial;
    e.jumpers = std::move(jumpers);
    e.switches = std::move(switches);
    e.verdict = verdict;
    e.jumpers_right = jumpers_right;
    e.switches_right = switches_right;
    events_.push_back(std::move(e));
}

void Record::hint_asked(Millis time) {
    Event e;
    e.kind = EventKind::hint;
    e.time = time;
    events_.push_back(e);
}

void Record::solution_shown(Millis time) {
    Event e;
    e.kind = EventKind::solution;
    e.time = time;
    events_.push_back(e);
}

void Record::mode_chosen(Millis time, RunMode mode) {
    Event e;
    e.kind = EventKind::mode;
    e.time = time;
    e.mode = mode;
    events_.push_back(e);
}

void Record::run_started(Millis time, std::string word, RunMode mode, int steps) {
    Event e;
    e.kind = EventKind::run;
    e.time = time;
    e.word = std::move(word);
    e.mode = mode;
    e.steps = steps;
    events_.push_back(std::move(e));
}

// Expects the time, the step and the way it was met, and fills in the rest. The search runs from
// the back because the clock belongs to the newest run. With no run yet the word stays empty,
// which is also where clock_met_before begins.
void Record::add_clock(Event e) {
    e.kind = EventKind::clock;
    std::string word;
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->kind == EventKind::run) {
            word = it->word;
            break;
        }
    }
    // Has to come before the push: afterwards events_.size() would take in the new clock, which
    // would then find itself and never be a first try.
    e.first_try = !clock_met_before(events_, events_.size(), word, e.step);
    events_.push_back(std::move(e));
}

void Record::clock_watched(Millis time, int step) {
    Event e;
    e.time = time;
    e.step = step;
    e.how = ClockHow::watched;
    add_clock(std::move(e));
}

// An empty `wrong` is what summarise later reads as a right prediction.
void Record::clock_predicted(Millis time, int step, Cells prediction,
                             std::vector<std::string> wrong) {
    Event e;
    e.time = time;
    e.step = step;
    e.how = ClockHow::predicted;
    e.prediction = std::move(prediction);
    e.wrong = std::move(wrong);
    add_clock(std::move(e));
}

void Record::clock_shown(Millis time, int step) {
    Event e;
    e.time = time;
    e.step = step;
    e.how = ClockHow::shown;
    add_clock(std::move(e));
}

void Record::stepped_back(Millis time, int steps_done) {
    Event e;
    e.kind = EventKind::step_back;
    e.time = time;
    // Holds the number of clocks left applied, not the coming clock: one step back after 5 clocks
    // stores 4.
    e.step = steps_done;
    events_.push_back(e);
}

// The word is kept with this event only. The clocks go on counting under the word of the latest
// run event.
void Record::error_injected(Millis time, int position, std::string word) {
    Event e;
    e.kind = EventKind::error;
    e.time = time;
    e.position = position;
    e.word = std::move(word);
    events_.push_back(std::move(e));
}

void Record::decoder_answered(Millis time, const decoder::RunOutcome& answer, bool right) {
    Event e;
    e.kind = EventKind::answer;
    e.time = time;
    e.answer = answer;
    e.right = right;
    events_.push_back(e);
}

void Record::run_ended(Millis time, std::string result, bool lamp) {
    Event e;
    e.kind = EventKind::run_end;
    e.time = time;
    e.result = std::move(result);
    e.lamp = lamp;
    events_.push_back(std::move(e));
}

// Appends a marker and locks nothing; replay reports the events that follow it.
void Record::work_ended(Millis time) {
    Event e;
    e.kind = EventKind::work_end;
    e.time = time;
    events_.push_back(e);
}

}  // namespace lab
