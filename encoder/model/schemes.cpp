// SPDX-License-Identifier: MIT
#include "encoder/model/schemes.h"

#include <cstddef>

namespace encoder {

namespace {

// Writes the circuit's own entries only; those past spots.size() keep the zeros of their
// initialiser. reset() does not come here, which is why the student's jumpers survive it.
void fill_jumpers(schems& s) {
    const std::vector<CircuitSpot>& spots = s.circuit().spots;
    for (std::size_t i = 0; i < spots.size(); ++i)
        s.jumpers[i] = spots[i].gap();
}

void default_keys(schems& s) {
    const std::vector<Key>& keys = s.circuit().keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Both branches are needed, because a run may have left a key in either state.
        if (keys[i].place.closed_at_start) {
            s.keys[i]->close();
        } else {
            s.keys[i]->open();
        }
    }
}

// Stores empty_cell rather than a plain 0, since load_symbols stores 0 as a real symbol. The
// pointer carries no length, so n must match the array passed.
void clear(cell* cells, int n) {
    for (int i = 0; i < n; ++i)
        cells[i] = empty_cell;
}

// Leaves delay_cells alone; circuits that want them emptied do it in their own clear_cells. The 5
// covers the unused element 0 of check_cells as well.
void clear_main_cells(schems& s) {
    clear(s.code_cells, 7);
    clear(s.check_cells, 5);
    clear(s.info_cells, 4);
}

// The start-up order every circuit is built in: keys (by the base), step, jumpers, cells,
// keys' states.
template <typename Coder>
void build(Coder& c) {
    // Must run from the constructor of the concrete coder: called while schems is being
    // constructed, the virtual operations would reach its empty versions. The keys exist by now,
    // as default_keys dereferences them.
    c.step = 0;
    c.init_jumpers();
    c.clear_cells();
    c.reset_keys();
}

}  // namespace

schems::schems(const Circuit& circuit) : circuit_(circuit) {
    for (std::size_t i = 0; i < circuit.keys.size(); ++i) {
        const CircuitKey& k = circuit.keys[i].place;
        // The key is constructed inside this object and keys[i] points at it, so a copied circuit
        // would point into the original's storage; hence the deleted copy operations. Storage
        // holds three keys at most.
        keys[i] = &key_storage_[i].emplace(k.x, k.y, k.vertical ? 1 : 0, 0);
    }
}

int schems::jumper_count() const {
    return static_cast<int>(circuit_.spots.size());
}
int schems::key_count() const {
    return static_cast<int>(circuit_.keys.size());
}

const char* scheme_caption(int n) {
    const Circuit* c = circuit(n);
    return c != nullptr ? c->caption : "";
}

// The encoder:: prefix is required: inside the class, plain circuit finds the member function that
// takes no number. The result is dereferenced unchecked, so the description of the number given
// here must exist.
coder1::coder1() : schems(*encoder::circuit(1)) {
    build(*this);
}
void coder1::init_jumpers() {
    fill_jumpers(*this);
}
void coder1::reset_keys() {
    default_keys(*this);
}
void coder1::clear_cells() {
    clear_main_cells(*this);
}

coder2::coder2() : schems(*encoder::circuit(2)) {
    build(*this);
}
void coder2::init_jumpers() {
    fill_jumpers(*this);
}
void coder2::reset_keys() {
    default_keys(*this);
}
void coder2::clear_cells() {
    clear_main_cells(*this);
    clear(delay_cells, 4);
}

coder3::coder3() : schems(*encoder::circuit(3)) {
    build(*this);
}
void coder3::init_jumpers() {
    fill_jumpers(*this);
}
void coder3::reset_keys() {
    default_keys(*this);
}
void coder3::clear_cells() {
    clear_main_cells(*this);
}

// The delay cells of schemes 4 and 6 are cleared too although nothing reads them.
coder4::coder4() : schems(*encoder::circuit(4)) {
    build(*this);
}
void coder4::init_jumpers() {
    fill_jumpers(*this);
}
void coder4::reset_keys() {
    default_keys(*this);
}
void coder4::clear_cells() {
    clear_main_cells(*this);
    clear(delay_cells, 4);
}

coder5::coder5() : schems(*encoder::circuit(5)) {
    build(*this);
}
void coder5::init_jumpers() {
    fill_jumpers(*this);
}
void coder5::reset_keys() {
    default_keys(*this);
}
void coder5::clear_cells() {
    clear_main_cells(*this);
}

coder6::coder6() : schems(*encoder::circuit(6)) {
    build(*this);
}
void coder6::init_jumpers() {
    fill_jumpers(*this);
}
void coder6::reset_keys() {
    default_keys(*this);
}
void coder6::clear_cells() {
    clear_main_cells(*this);
    clear(delay_cells, 4);
}

}  // namespace encoder
