// SPDX-License-Identifier: MIT
#include "encoder/model/net_values.h"

namespace encoder {

namespace {

// What the nets' rules read of a circuit.
class Reading {
  public:
    explicit Reading(const schems& s) : s_(s) {}

    // Check cells are numbered 1..4, so check index 0 yields Signal::none although the array has
    // that element; the other groups count from 0. An index outside its group's range also yields
    // none and reads no memory.
    Signal cell(const CellRef& c) const {
        const int i = c.index;
        switch (c.group) {
            case CellGroup::check:
                return i >= 1 && i <= 4 ? signal_of(s_.check_cells[i]) : Signal::none;
            case CellGroup::info:
                return i >= 0 && i <= 3 ? signal_of(s_.info_cells[i]) : Signal::none;
            case CellGroup::delay:
                return i >= 0 && i <= 3 ? signal_of(s_.delay_cells[i]) : Signal::none;
            case CellGroup::code:
                return i >= 0 && i <= 6 ? signal_of(s_.code_cells[i]) : Signal::none;
        }
        return Signal::none;
    }
    // The range test has to come before the dereference: entries of keys from key_count() on are
    // nullptr. A key the circuit lacks therefore reads as open.
    bool closed(int key) const {
        return key >= 0 && key < s_.key_count() && s_.keys[key]->closed == 1;
    }
    // The jumpers array has ten entries for every circuit, so the bound is jumper_count(), not the
    // array size.
    bool placed(int spot) const {
        return spot >= 0 && spot < s_.jumper_count() && s_.jumpers[spot].placed == 1;
    }
    // An encoder has no switches and no control unit.
    int position(int /*row*/) const { return -1; }
    Signal control(int /*signal*/) const { return Signal::none; }

  private:
    const schems& s_;
};

}  // namespace

std::vector<Signal> net_values(const schems& s) {
    return evaluate_nets(s.circuit().nets, Reading(s));
}

std::vector<Signal> net_values(const ProgramState& state) {
    const schems* s = state.scheme(state.scheme_no);
    return s != nullptr ? net_values(*s) : std::vector<Signal>{};
}

}  // namespace encoder
