// SPDX-License-Identifier: MIT
#include "decoder/model/run_state.h"

#include <algorithm>
#include <iterator>

#include "decoder/model/state.h"

namespace decoder {

RunState capture(const ProgramState& state) {
    RunState run_state;
    const schems* s = state.selected();
    if (s == nullptr)
        return run_state;
    // std::copy checks no bounds, so each array in RunState must be at least as long as the
    // circuit's array it receives.
    std::copy(std::begin(s->input_cells), std::end(s->input_cells), run_state.input.begin());
    std::copy(std::begin(s->syndrome_cells), std::end(s->syndrome_cells),
              run_state.syndrome.begin());
    std::copy(std::begin(s->buffer_cells), std::end(s->buffer_cells), run_state.buffer.begin());
    std::copy(std::begin(s->output_cells), std::end(s->output_cells), run_state.output.begin());
    run_state.correction = s->correction_signal;
    // Only the closed flag of each key is saved, not the pointer, since the key objects belong to
    // the circuit.
    for (std::size_t i = 0; i < run_state.keys.size(); ++i)
        run_state.keys[i] = s->keys[i]->closed;
    run_state.step = s->step;
    run_state.error_detected = state.error_detected;
    run_state.lamp_phase = state.lamp_phase;
    return run_state;
}

// Mirrors capture field by field; a field added to one has to be added to the other and to the
// comparison in RunState. The value does not record which decoder it came from, so the same
// decoder must be selected here as at the capture.
void restore(ProgramState& state, const RunState& run_state) {
    schems* s = state.selected();
    if (s == nullptr)
        return;
    std::copy(run_state.input.begin(), run_state.input.end(), std::begin(s->input_cells));
    std::copy(run_state.syndrome.begin(), run_state.syndrome.end(), std::begin(s->syndrome_cells));
    std::copy(run_state.buffer.begin(), run_state.buffer.end(), std::begin(s->buffer_cells));
    std::copy(run_state.output.begin(), run_state.output.end(), std::begin(s->output_cells));
    s->correction_signal = run_state.correction;
    // Writes through the existing pointers, so the circuit keeps its own key objects and only
    // their positions change.
    for (std::size_t i = 0; i < run_state.keys.size(); ++i)
        s->keys[i]->closed = run_state.keys[i];
    s->step = run_state.step;
    // The lamp fields live in the program state, not in the circuit, and with no decoder selected
    // the early return leaves them untouched too.
    state.error_detected = run_state.error_detected;
    state.lamp_phase = run_state.lamp_phase;
}

}  // namespace decoder
