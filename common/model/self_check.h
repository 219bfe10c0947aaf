// SPDX-License-Identifier: MIT
#pragma once
// Self-check and step back, as both trainers have them. In self-check the student types
// the state the circuit will have after the coming clock before the step button applies
// it; the trainer compares the prediction with the clock's result and counts the clocks
// predicted right at the first try. In either mode a run can be taken back clock by
// clock to the state it was loaded with.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/model/translatable.h"
#include "common/model/types.h"

// How the step button runs a circuit.
enum class RunMode {
    demonstration,  // every press applies the clock at once
    self_check,     // the student predicts the state after the clock, the press checks it
};

// The cell a field's text predicts: "" an empty cell, "0" and "1" the symbols. Any other
// text gives unreadable_cell, a value no cell holds, so that it is never a right guess.
constexpr cell unreadable_cell = 2;
cell predicted_cell(const std::string& text);

// The form of a Russian noun that follows the number n: `one` after 1, 21, 31...; `few`
// after 2-4, 22-24...; `many` after 0, 5-20, 25-30... ("ошибка", "ошибки", "ошибок").
const char* russian_plural(int n, const char* one, const char* few, const char* many);

extern const char* const prediction_right_text;  // "Верно"
// The status of a self-checked clock that follows no verdict:
// "Самопроверка: введите состояние после такта".
extern const char* const prediction_prompt_text;

// The verdict on a prediction with `wrong` wrong fields:
// "Неверно: 2 ошибки. Исправьте или нажмите «Показать»".
std::string prediction_wrong_text(int wrong, const Translator& lookup = keep_russian);

// The score line of a self-check run: "Самопроверка: верно 5 из 7 тактов".
std::string score_text(int right, int steps, const Translator& lookup = keep_russian);

// How the first try at a clock went: predicted right, predicted wrong (the clock then
// counts as missed, also when it is shown), or only watched in the demonstration mode.
enum class FirstTry { right, wrong, watched };

// The record of one run: the state before every clock applied so far, so that the run can
// be taken back, and the first try at every clock of the run, for the score. A clock taken
// back and applied again keeps the first try it had.
template <class State>
class RunRecord {
  public:
    // A run of `step_count` clocks starts: nothing applied, nothing tried.
    void start(int step_count) {
        before_.clear();
        first_tries_.assign(static_cast<std::size_t>(step_count > 0 ? step_count : 0), untried);
        self_checked_ = false;
    }

    // No run: nothing to take back, nothing tried.
    void clear() { start(0); }

    // The state before a clock that is applied now.
    void push(const State& before) { before_.push_back(before); }
    bool can_step_back() const { return !before_.empty(); }
    // How many clocks are applied (and can be taken back).
    int depth() const { return static_cast<int>(before_.size()); }
    // The state before every clock applied, the first clock's first (the timing diagram
    // reads the run from them).
    const std::vector<State>& states_before() const { return before_; }
    // Takes the last applied clock out of the record and returns the state before it; only
    // while can_step_back().
    State pop() {
        State last = before_.back();
        before_.pop_back();
        return last;
    }

    // Records the first try at clock `step` (1..step_count); a later try changes nothing
    // but marks the run as self-checked when it is a prediction.
    void try_clock(int step, FirstTry how) {
        if (step < 1 || step > steps())
            return;
        self_checked_ = self_checked_ || how != FirstTry::watched;
        int& entry = first_tries_[static_cast<std::size_t>(step - 1)];
        if (entry == untried)
            entry = static_cast<int>(how);
    }
    bool tried(int step) const {
        return step >= 1 && step <= steps() &&
               first_tries_[static_cast<std::size_t>(step - 1)] != untried;
    }
    // The clocks of the run, and those predicted right at the first try.
    int steps() const { return static_cast<int>(first_tries_.size()); }
    int right() const {
        int count = 0;
        for (int entry : first_tries_) {
            if (entry == static_cast<int>(FirstTry::right))
                ++count;
        }
        return count;
    }
    // Whether any clock of the run was predicted, also one taken back and predicted again.
    bool self_checked() const { return self_checked_; }

  private:
    static constexpr int untried = -1;
    std::vector<State> before_;
    std::vector<int> first_tries_;
    bool self_checked_ = false;
};

// The closing message of a run: `ended` ("Моделирование закончено!") and, where a clock of
// the run was self-checked, the score in a second line. A run only watched in the
// demonstration ends with `ended` alone, as it always did.
template <class State>
std::string run_closing_text(const std::string& ended, const RunRecord<State>& record,
                             const Translator& lookup = keep_russian) {
    if (!record.self_checked())
        return ended;
    return ended + "\n" + score_text(record.right(), record.steps(), lookup);
}

// The caption of the step button on a run taken back to `steps_done` clocks: at the loaded
// state the caption the run started with, "Шаг моделирования - 0", else step_caption.
std::string caption_after_step_back(int steps_done, const Translator& lookup = keep_russian);

// The verdict on a prediction: the wrong cells among those predicted.
template <class CellSet>
struct Verdict {
    CellSet wrong{};
    int wrong_count = 0;
    bool right() const { return wrong_count == 0; }
};

// One register of a prediction: wrong[i] where cell i is compared and the predicted value
// differs from the actual one.
template <std::size_t N>
void compare_register(std::array<bool, N>& wrong, const std::array<cell, N>& predicted,
                      const std::array<cell, N>& actual, const std::array<bool, N>& compared) {
    for (std::size_t i = 0; i < N; ++i)
        wrong[i] = compared[i] && predicted[i] != actual[i];
}

template <std::size_t N>
int flag_count(const std::array<bool, N>& flags) {
    int count = 0;
    for (bool flag : flags)
        count += flag ? 1 : 0;
    return count;
}

// The clocks of a run with their record, written once for both trainers. Each trainer's
// model supplies, in the namespace of its ProgramState (found by argument-dependent lookup),
//     bool has_clock(const ProgramState&)       a run with a clock still to come
//     RunState capture(const ProgramState&)     the selected circuit's state now
//     void restore(ProgramState&, const RunState&)
//     void apply_step(ProgramState&)            the coming clock of the selected circuit
//     CellSet predicted_cells(const ProgramState&)
//     CellSet wrong_cells(const RunState& predicted, const RunState& actual, const CellSet&)
//     int cell_count(const CellSet&)
// and keeps a RunRecord<RunState> in ProgramState::run_record. Outside a run with a clock
// to come nothing is applied.
namespace run_clocks {

// The state after the coming clock; the circuit stays as it is. A default state when no
// clock is to come.
template <class ProgramState>
auto state_after(ProgramState& state) {
    using RunState = decltype(capture(state));
    if (!has_clock(state))
        return RunState{};
    const RunState now = capture(state);
    apply_step(state);
    const RunState after = capture(state);
    restore(state, now);
    return after;
}

// The coming clock applied and kept in the record, its first try recorded as `how`.
template <class ProgramState>
void apply(ProgramState& state, FirstTry how) {
    if (!has_clock(state))
        return;
    const auto before = capture(state);
    state.run_record.try_clock(before.step, how);
    state.run_record.push(before);
    apply_step(state);
}

// Demonstration: the coming clock applied, watched.
template <class ProgramState>
void clock(ProgramState& state) {
    apply(state, FirstTry::watched);
}

// Self-check: compares the prediction with the state after the coming clock over the
// predicted cells. Right: the clock is applied. Wrong: nothing is applied. Either way the
// first try at the clock is recorded.
template <class ProgramState, class RunState>
auto check(ProgramState& state, const RunState& predicted) {
    using CellSet = decltype(predicted_cells(state));
    Verdict<CellSet> verdict;
    if (!has_clock(state))
        return verdict;
    verdict.wrong = wrong_cells(predicted, state_after(state), predicted_cells(state));
    verdict.wrong_count = cell_count(verdict.wrong);
    if (verdict.right()) {
        apply(state, FirstTry::right);
    } else {
        state.run_record.try_clock(capture(state).step, FirstTry::wrong);
    }
    return verdict;
}

// "Показать": the coming clock applied, counted as missed.
template <class ProgramState>
void reveal(ProgramState& state) {
    apply(state, FirstTry::wrong);
}

// Whether a clock can be taken back: the run is past its loaded state.
template <class ProgramState>
bool can_step_back(const ProgramState& state) {
    return state.run_record.can_step_back();
}

// The state before the last clock applied put back; false, and nothing changes, at the
// loaded state.
template <class ProgramState>
bool step_back(ProgramState& state) {
    if (!state.run_record.can_step_back())
        return false;
    restore(state, state.run_record.pop());
    return true;
}

}  // namespace run_clocks
