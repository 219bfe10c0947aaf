// SPDX-License-Identifier: MIT
#include "decoder/model/schemes.h"

#include <algorithm>
#include <cstddef>

namespace decoder {

namespace {

// Puts a decoder circuit into its starting state by copying from its read-only description. The
// base constructor builds the keys first; each derived constructor then fills switches and
// jumpers, empties the cells and sets the keys. The virtual overrides of both decoders forward to
// the same helpers, so the circuits differ here only in the description they are given.
void fill_switches(schems& s) {
    std::copy(s.circuit().switches.begin(), s.circuit().switches.end(), s.switches);
}

// The circuit's spots, none placed; entries beyond them stay all zero.
void fill_jumpers(schems& s) {
    const std::vector<CircuitSpot>& spots = s.circuit().spots;
    for (std::size_t i = 0; i < std::size(s.jumpers); ++i)
        s.jumpers[i] = i < spots.size() ? spots[i].gap() : jumper{};
}

void set_default_keys(schems& s) {
    // Reads the starting position of each key from the description and works through the pointers
    // in `keys`, so the base constructor must have set them.
    for (std::size_t i = 0; i < s.circuit().keys.size(); ++i) {
        if (s.circuit().keys[i].closed_at_start) {
            s.keys[i]->close();
        } else {
            s.keys[i]->open();
        }
    }
}

void empty_every_cell(schems& s) {
    std::fill(std::begin(s.input_cells), std::end(s.input_cells), empty_cell);
    std::fill(std::begin(s.syndrome_cells), std::end(s.syndrome_cells), empty_cell);
    std::fill(std::begin(s.buffer_cells), std::end(s.buffer_cells), empty_cell);
    std::fill(std::begin(s.output_cells), std::end(s.output_cells), empty_cell);
    s.correction_signal = empty_cell;
}

}  // namespace

schems::schems(const Circuit& circuit) : circuit_(circuit) {
    for (std::size_t i = 0; i < circuit.keys.size(); ++i) {
        const CircuitKey& k = circuit.keys[i];
        // emplace builds the key inside the object's own storage and returns a reference to it, so
        // the pointer needs no delete. Copying is disabled, which keeps these pointers from ending
        // up in another circuit.
        keys[i] = &key_storage_[i].emplace(k.x, k.y, k.vertical ? 1 : 0, 0);
    }
}

// The derived constructors make the four calls themselves: from the base constructor they
// would reach the base's empty operations.
decoder1::decoder1() : schems(*decoder::circuit(1)) {
    step = 0;
    init_switches();
    init_jumpers();
    clear_cells();
    reset_keys();
}

void decoder1::init_switches() {
    fill_switches(*this);
}
void decoder1::init_jumpers() {
    fill_jumpers(*this);
}
void decoder1::reset_keys() {
    set_default_keys(*this);
}
void decoder1::clear_cells() {
    empty_every_cell(*this);
}

decoder2::decoder2() : schems(*decoder::circuit(2)) {
    step = 0;
    init_switches();
    init_jumpers();
    clear_cells();
    reset_keys();
}

void decoder2::init_switches() {
    fill_switches(*this);
}
void decoder2::init_jumpers() {
    fill_jumpers(*this);
}
void decoder2::reset_keys() {
    set_default_keys(*this);
}
void decoder2::clear_cells() {
    empty_every_cell(*this);
}

int jumper_count(int decoder_no) {
    // Mapping every number except 2 to 1 means circuit() is asked only for the two decoders
    // constructed above, so its result is dereferenced without a null check.
    return static_cast<int>(circuit(decoder_no == 2 ? 2 : 1)->spots.size());
}

}  // namespace decoder
