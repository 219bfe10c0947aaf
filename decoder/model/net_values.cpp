// SPDX-License-Identifier: MIT
#include "decoder/model/net_values.h"

#include "decoder/model/simulation.h"

namespace decoder {

namespace {

// What the nets' rules read of a decoder.
class Reading {
  public:
    // Keeps a reference to the decoder, not a copy, so the reading must not outlive the scheme.
    Reading(const schems& s, int selected_code) : s_(s), code_(selected_code) {}

    // Indexes outside a group give Signal::none instead of reading past its array. Syndrome cells
    // count from 1 to 4, while the other groups count from 0.
    Signal cell(const CellRef& c) const {
        const int i = c.index;
        switch (c.group) {
            case CellGroup::input:
                return i >= 0 && i <= 6 ? signal_of(s_.input_cells[i]) : Signal::none;
            case CellGroup::syndrome:
                return i >= 1 && i <= 4 ? signal_of(s_.syndrome_cells[i]) : Signal::none;
            case CellGroup::buffer:
                return i >= 0 && i <= 6 ? signal_of(s_.buffer_cells[i]) : Signal::none;
            case CellGroup::output:
                return i >= 0 && i <= 3 ? signal_of(s_.output_cells[i]) : Signal::none;
            case CellGroup::correction:
                return i == 0 ? signal_of(s_.correction_signal) : Signal::none;
        }
        return Signal::none;
    }
    // A key number outside 0..2 or a key that is not there counts as open.
    bool closed(int key) const {
        return key >= 0 && key < 3 && s_.keys[key] != nullptr && s_.keys[key]->closed == 1;
    }
    // The limit depends on the decoder, since the two circuits may differ in their number of
    // jumpers.
    bool placed(int spot) const {
        return spot >= 0 && spot < jumper_count(s_.number()) && s_.jumpers[spot].placed == 1;
    }
    // -1 for a row that does not exist equals none of the switch positions 0, 1 and 2.
    int position(int row) const { return row >= 0 && row < 4 ? s_.switches[row].position : -1; }
    // The control unit holds "от БУ" at 0 during a run and raises it after the last clock,
    // for the code (7,3) only: the code (7,4) detects nothing.
    Signal control(int signal) const {
        if (signal != control_unit_check)
            return Signal::none;
        // All three conditions must hold for a 1; otherwise the wire carries the symbol 0, not
        // Signal::none, which is kept for control signals unknown here.
        return signal_of_symbol(code_ == 73 && s_.step_count > 0 && run_finished(s_) ? 1 : 0);
    }

  private:
    const schems& s_;
    int code_;
};

}  // namespace

std::vector<Signal> net_values(const schems& scheme, int selected_code) {
    return evaluate_nets(scheme.circuit().nets, Reading(scheme, selected_code));
}

// With no decoder selected the vector is empty, so callers must not index it by net number before
// checking.
std::vector<Signal> net_values(const ProgramState& state) {
    const schems* scheme = state.selected();
    return scheme != nullptr ? net_values(*scheme, state.selected_code) : std::vector<Signal>{};
}

}  // namespace decoder
