// SPDX-License-Identifier: MIT
#include "decoder/model/schemes.h"

#include <algorithm>

namespace decoder {

namespace {

// Jumper gaps (x, y, placed, horizontal). Decoder 1: taps g0..g3, the bypass of cell 1
// (4), the input into cell 1 (5), cell 1 into cell 2 (6). Its tap g2 sits one pixel
// higher than its neighbours, as drawn.
const std::array<jumper, 7> decoder1_jumpers = {{
    {178, 101, 0, 0},
    {345, 101, 0, 0},
    {528, 100, 0, 0},
    {662, 101, 0, 0},
    {236, 122, 0, 1},
    {120, 162, 0, 1},
    {236, 163, 0, 1},
}};

// Decoder 2: taps g0..g3 and cell 1 into cell 2 (4); entries 5 and 6 are unused. Its tap
// g3 sits one pixel higher than its neighbours, as drawn.
const std::array<jumper, 7> decoder2_jumpers = {{
    {148, 117, 0, 0},
    {315, 117, 0, 0},
    {498, 117, 0, 0},
    {632, 116, 0, 0},
    {206, 179, 0, 1},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
}};

// Switch rows 1..4 (terminal y 0..2, terminal x, common x, common y, position); row 4
// alone has the constant "1" as third terminal.
const std::array<syndrome_switch, 4> decoder1_switches = {{
    {{232, 246, -1}, 340, 365, 238, 0},
    {{266, 280, -1}, 340, 365, 273, 0},
    {{300, 314, -1}, 340, 365, 307, 0},
    {{335, 349, 363}, 340, 365, 349, 0},
}};

const std::array<syndrome_switch, 4> decoder2_switches = {{
    {{248, 262, -1}, 310, 335, 254, 0},
    {{282, 296, -1}, 310, 335, 289, 0},
    {{316, 330, -1}, 310, 335, 323, 0},
    {{351, 365, 379}, 310, 335, 365, 0},
}};

// Кл1 on the input wire, Кл2 on the vertical feedback wire of e, Кл3 before the output.
const std::array<key_spot, 3> decoder1_keys = {{{21, 162, 0}, {101, 280, 1}, {495, 429, 0}}};
const std::array<key_spot, 3> decoder2_keys = {{{118, 44, 0}, {738, 258, 1}, {463, 438, 0}}};

void set_default_keys(schems& s) {
    s.keys[kl1]->close();
    s.keys[kl2]->open();
    s.keys[kl3]->open();
}

void empty_every_cell(schems& s) {
    std::fill(std::begin(s.input_cells), std::end(s.input_cells), empty_cell);
    std::fill(std::begin(s.syndrome_cells), std::end(s.syndrome_cells), empty_cell);
    std::fill(std::begin(s.buffer_cells), std::end(s.buffer_cells), empty_cell);
    std::fill(std::begin(s.output_cells), std::end(s.output_cells), empty_cell);
    s.correction_signal = empty_cell;
}

}  // namespace

void schems::place_keys(const std::array<key_spot, 3>& spots) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const key_spot& k = spots[i];
        keys[i] = &key_storage_[i].emplace(k.x, k.y, k.vertical, 0);
    }
}

// The derived constructors make the four calls themselves: from the base constructor they
// would reach the base's empty operations.
decoder1::decoder1() {
    place_keys(decoder1_keys);
    step = 0;
    init_switches();
    init_jumpers();
    clear_cells();
    reset_keys();
}

void decoder1::init_switches() {
    std::copy(decoder1_switches.begin(), decoder1_switches.end(), switches);
}
void decoder1::init_jumpers() {
    std::copy(decoder1_jumpers.begin(), decoder1_jumpers.end(), jumpers);
}
void decoder1::reset_keys() {
    set_default_keys(*this);
}
void decoder1::clear_cells() {
    empty_every_cell(*this);
}

decoder2::decoder2() {
    place_keys(decoder2_keys);
    step = 0;
    init_switches();
    init_jumpers();
    clear_cells();
    reset_keys();
}

void decoder2::init_switches() {
    std::copy(decoder2_switches.begin(), decoder2_switches.end(), switches);
}
void decoder2::init_jumpers() {
    std::copy(decoder2_jumpers.begin(), decoder2_jumpers.end(), jumpers);
}
void decoder2::reset_keys() {
    set_default_keys(*this);
}
void decoder2::clear_cells() {
    empty_every_cell(*this);
}

const std::array<jumper, 7>& jumper_table(int decoder_no) {
    return decoder_no == 2 ? decoder2_jumpers : decoder1_jumpers;
}

const std::array<syndrome_switch, 4>& switch_table(int decoder_no) {
    return decoder_no == 2 ? decoder2_switches : decoder1_switches;
}

const std::array<key_spot, 3>& key_table(int decoder_no) {
    return decoder_no == 2 ? decoder2_keys : decoder1_keys;
}

int jumper_count(int decoder_no) {
    return decoder_no == 2 ? 5 : 7;
}

}  // namespace decoder
