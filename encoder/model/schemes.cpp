// SPDX-License-Identifier: MIT
#include "encoder/model/schemes.h"

#include <cstddef>

#include "common/model/translatable.h"

namespace encoder {

namespace {

// Builds the six encoder circuits from constant tables and puts them back into their starting
// state. tables_of picks the row for a circuit number; the base constructor, fill_jumpers and
// default_keys read positions, counts and default states from it, so the circuit classes hold no
// data of their own. The base constructor creates the keys first, then build sets step, jumpers,
// cells and key states through the circuit's own methods. schems::reset later repeats only the key
// and cell part, so placed jumpers survive it.
struct SpotRow {
    int x;
    int y;
    int horizontal;
};

struct KeyRow {
    int x;
    int y;
    int vertical;
    int closed;  // default state, the state of the first clock
};

// Values for SpotRow::horizontal only; KeyRow::vertical counts the other way, with 1 for vertical.
constexpr int v = 0;
constexpr int h = 1;

// The position in a table is the spot index used elsewhere: deciding_spot gives 6 for scheme 1,
// which is {189, 333, h}. Reordering entries would change what an admissible row means.
const SpotRow spots1[] = {{40, 107, v},  {214, 107, v}, {364, 107, v}, {508, 107, v},
                          {119, 203, h}, {170, 272, v}, {189, 333, h}};
const SpotRow spots2[] = {{138, 88, v},  {314, 88, v}, {438, 89, v}, {562, 89, v},  {54, 177, h},
                          {230, 177, h}, {55, 232, h}, {54, 305, h}, {232, 305, h}, {53, 361, h}};
const SpotRow spots3[] = {{50, 96, v},  {198, 96, v},  {331, 96, v},
                          {468, 96, v}, {117, 192, h}, {168, 321, h}};
const SpotRow spots4[] = {{63, 135, v}, {239, 135, v}, {363, 136, v}, {487, 136, v}, {155, 225, h}};
// Circuits 5 and 6 have the same admissible rows, so entry i must play the same part in both
// tables.
const SpotRow spots5[] = {{224, 160, v}, {442, 160, v}, {587, 160, v}, {717, 159, v},
                          {58, 242, h},  {264, 241, h}, {58, 294, h}};
const SpotRow spots6[] = {{293, 228, v}, {498, 228, v}, {622, 228, v}, {740, 227, v},
                          {151, 310, h}, {333, 309, h}, {151, 362, h}};

// Entry i becomes keys[i], so the order here is the order Кл1, Кл2, Кл3.
const KeyRow keys1[] = {{624, 132, 1, 1}, {668, 331, 0, 1}, {658, 203, 0, 0}};
const KeyRow keys2[] = {{659, 119, 1, 0}, {701, 305, 0, 0}, {698, 179, 0, 1}};
const KeyRow keys3[] = {{681, 320, 0, 1}, {512, 53, 0, 1}, {672, 192, 0, 0}};
const KeyRow keys4[] = {{696, 335, 0, 1}, {532, 91, 0, 1}, {695, 228, 0, 0}};
const KeyRow keys5[] = {{39, 170, 1, 1}};
const KeyRow keys6[] = {{61, 310, 0, 1}, {132, 238, 1, 0}};

struct SchemeTables {
    const SpotRow* spots;
    int spot_count;
    const KeyRow* keys;
    int key_count;
    const char* caption;
};

// Takes the array by reference, so the length comes from its type and a plain pointer does not
// compile.
template <typename T, std::size_t N>
constexpr int count_of(const T (&)[N]) {
    return static_cast<int>(N);
}

// Indexed by scheme number. Row 0 has zero counts and an empty caption, so loops over it do
// nothing and its null tables are not read.
const SchemeTables tables[7] = {
    {nullptr, 0, nullptr, 0, ""},
    {spots1, count_of(spots1), keys1, count_of(keys1),
     PCK_TRANSLATABLE("model", "Кодер 1 с параллельным вводом")},
    {spots2, count_of(spots2), keys2, count_of(keys2),
     PCK_TRANSLATABLE("model", "Кодер 1 с последовательным вводом")},
    {spots3, count_of(spots3), keys3, count_of(keys3),
     PCK_TRANSLATABLE("model", "Кодер 2 с параллельным вводом")},
    {spots4, count_of(spots4), keys4, count_of(keys4),
     PCK_TRANSLATABLE("model", "Кодер 2 с последовательным вводом")},
    {spots5, count_of(spots5), keys5, count_of(keys5),
     PCK_TRANSLATABLE("model", "Кодер 3 с параллельным вводом")},
    {spots6, count_of(spots6), keys6, count_of(keys6),
     PCK_TRANSLATABLE("model", "Кодер 3 с последовательным вводом")},
};

// A number outside 1..6, such as 7, falls back to the empty row 0.
const SchemeTables& tables_of(int n) {
    return tables[n >= 1 && n <= 6 ? n : 0];
}

void fill_jumpers(schems& s) {
    const SchemeTables& t = tables_of(s.number());
    for (int i = 0; i < t.spot_count; ++i) {
        // The 0 is the placed flag, so calling this again takes off every jumper the student has
        // placed.
        s.jumpers[i] = jumper{t.spots[i].x, t.spots[i].y, 0, t.spots[i].horizontal};
    }
}

void default_keys(schems& s) {
    const SchemeTables& t = tables_of(s.number());
    for (int i = 0; i < t.key_count; ++i) {
        if (t.keys[i].closed != 0) {
            // Goes through keys[i], which the base constructor must have set before this runs.
            s.keys[i]->close();
        } else {
            s.keys[i]->open();
        }
    }
}

void clear(cell* cells, int n) {
    for (int i = 0; i < n; ++i)
        cells[i] = empty_cell;
}

void clear_main_cells(schems& s) {
    // The counts must match the array sizes in schems; the 5 includes the unused element 0 of
    // check_cells.
    clear(s.code_cells, 7);
    clear(s.check_cells, 5);
    clear(s.info_cells, 4);
}

// The start-up order every circuit is built in: keys (by the base), step, jumpers, cells,
// keys' states.
template <typename Coder>
void build(Coder& c) {
    c.step = 0;
    // Called from the constructor of the finished class, because virtual calls made in the base
    // constructor would reach the empty versions in schems.
    c.init_jumpers();
    c.clear_cells();
    c.reset_keys();
}

}  // namespace

schems::schems(int number) : number_(number) {
    const SchemeTables& t = tables_of(number);
    for (int i = 0; i < t.key_count; ++i) {
        const KeyRow& k = t.keys[i];
        // The pointer leads into this object's own storage, which is why copying a circuit is
        // deleted: a copied pointer would still lead to the keys of the source.
        keys[i] = &key_storage_[i].emplace(k.x, k.y, k.vertical, 0);
    }
}

int schems::jumper_count() const {
    return tables_of(number_).spot_count;
}
int schems::key_count() const {
    return tables_of(number_).key_count;
}

const char* scheme_caption(int n) {
    return tables_of(n).caption;
}

coder1::coder1() : schems(1) {
    build(*this);
}
void coder1::init_jumpers() {
    fill_jumpers(*this);
}
void coder1::reset_keys() {
    default_keys(*this);
}
// Circuits 1, 3 and 5 leave delay_cells out, so the array keeps the value of its initialiser
// there.
void coder1::clear_cells() {
    clear_main_cells(*this);
}

coder2::coder2() : schems(2) {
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

coder3::coder3() : schems(3) {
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
coder4::coder4() : schems(4) {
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

coder5::coder5() : schems(5) {
    build(*this);
}
void coder5::init_jumpers() {
    fill_jumpers(*this);
}
// keys5 has one row, so just keys[0] is set; the other two pointers are null.
void coder5::reset_keys() {
    default_keys(*this);
}
void coder5::clear_cells() {
    clear_main_cells(*this);
}

coder6::coder6() : schems(6) {
    build(*this);
}
void coder6::init_jumpers() {
    fill_jumpers(*this);
}
// Closes Кл1 and opens Кл2, the two rows of keys6.
void coder6::reset_keys() {
    default_keys(*this);
}
void coder6::clear_cells() {
    clear_main_cells(*this);
    clear(delay_cells, 4);
}

}  // namespace encoder
