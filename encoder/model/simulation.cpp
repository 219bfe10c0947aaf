// SPDX-License-Identifier: MIT
#include "encoder/model/simulation.h"

#include <cstddef>
#include <vector>

#include "common/model/translatable.h"

namespace encoder {

// Carries a run clock by clock: start_run sets step_count and puts step at 1, each run_step makes
// the clock that step names and moves it on, and run_finished compares the two. A run must be
// started before its first run_step, which takes its clock number from step alone. The
// ProgramState overloads work on the selected circuit and do nothing while none is selected.
const char* const run_end_text = PCK_TRANSLATABLE("model", "Моделирование закончено!");
const char* const run_end_caption = PCK_TRANSLATABLE("model", "Сообщение");

namespace {

// Whether clock `step_no` lies in the stretch.
bool inside(Clocks clocks, int step_no, const CodeSize& c) {
    // Clocks count from 1 and both ends belong to the stretch: with k = 4 and r = 3, k_after_r
    // covers clocks 4..7 and r_after_k covers 5..7.
    switch (clocks) {
        case Clocks::first_k:
            return step_no <= c.k;
        case Clocks::first_r:
            return step_no <= c.r;
        case Clocks::k_after_r:
            return c.r < step_no && step_no <= c.r + c.k;
        case Clocks::r_after_k:
            return c.k < step_no && step_no <= c.k + c.r;
    }
    return false;
}

}  // namespace

int run_length(int scheme_no, const CodeSize& c) {
    const Circuit* circuit_of = circuit(scheme_no);
    // A number without a circuit counts as seven steps, so the null pointer is never read.
    switch (circuit_of != nullptr ? circuit_of->run_length : RunLength::seven) {
        case RunLength::seven_plus_r:
            return 7 + c.r;
        case RunLength::seven_plus_k:
            return 7 + c.k;
        case RunLength::seven:
            break;
    }
    return 7;
}

void start_run(schems& s, const CodeSize& c) {
    s.step_count = run_length(s.number(), c);
    s.step = 1;
}

void start_run(ProgramState& state) {
    if (schems* s = state.selected()) {
        start_run(*s, assembled_code(state));
        state.run_record.start(s->step_count);
    }
}

void set_keys_for_step(schems& s, int step_no, const CodeSize& c) {
    const std::vector<Key>& keys = s.circuit().keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Equality serves both kinds of key: one with closed_inside true is closed in its stretch
        // and open outside it, one with false the reverse.
        if (inside(keys[i].clocks, step_no, c) == keys[i].closed_inside) {
            s.keys[i]->close();
        } else {
            s.keys[i]->open();
        }
    }
}

void run_step(schems& s, const CodeSize& c) {
    const int step_no = s.step;
    const Saved p{symbol_of(s.check_cells[1]), symbol_of(s.check_cells[2]),
                  symbol_of(s.check_cells[3]), symbol_of(s.check_cells[4])};
    // Needed for the first clock, as start_run leaves the keys alone; later clocks find them
    // already set by the previous call.
    set_keys_for_step(s, step_no, c);
    s.circuit().clock(s, p, step_no, c);
    // Keys are set for the coming clock, so the picture shows the next step's wiring.
    set_keys_for_step(s, step_no + 1, c);
    s.step = step_no + 1;
}

void run_step(ProgramState& state) {
    if (schems* s = state.selected())
        run_step(*s, assembled_code(state));
}

bool run_finished(const schems& s) {
    // Without the first test, a step_count of 0 with step at 1 would pass for a finished run.
    return s.step_count > 0 && s.step == s.step_count + 1;
}

void finish_run(schems& s) {
    s.reset();
}

const char* const run_result_label = PCK_TRANSLATABLE("model", "Кодовая комбинация:");

std::string run_result_symbols(const schems& s) {
    return row_text(s.code_cells, 7);
}

void leave_run(schems& s) {
    s.reset_keys();
}

}  // namespace encoder
