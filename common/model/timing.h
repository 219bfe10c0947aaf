// SPDX-License-Identifier: MIT
#pragma once
// The timing diagram of a run as a table, for both trainers: one row per signal of the
// circuit (the symbol entering, every cell of its registers, the keys, the correction
// signal e of a decoder, the symbol leaving) and one column per clock done so far. Column
// s holds what clock s did: the symbol it took in and the keys it ran with, the cells as
// they are after it, the e it computed and the symbol it put out. Each program's model
// builds the table from its run (encoder/model/timing_table.h, decoder/model/timing_table.h);
// the window draws it, a screen reader reads it as a table, and the protocol prints it.

#include <string>
#include <vector>

#include "common/model/self_check.h"
#include "common/model/translatable.h"
#include "common/model/types.h"

namespace timing {

// What a row is a signal of.
enum class RowKind {
    input,   // the symbol the circuit takes in at the clock
    cell,    // a register cell after the clock
    key,     // a key during the clock: 1 closed, 0 open
    signal,  // a signal the circuit computes at the clock (the decoder's e)
    output,  // the symbol the circuit puts out at the clock
};

struct Row {
    // The signal in the circuit's words, as the picture writes it: "РПС 2", "Кл1", "e".
    std::string name;
    // What a screen reader says for it: "Ячейка РПС 2".
    std::string spoken;
    RowKind kind = RowKind::cell;
    // Rows of one register (or all keys) share a group; groups are numbered from 0 in the
    // order of the rows, so the drawing can set them apart.
    int group = 0;
    // One value per clock done: 0, 1, or empty_cell where the signal carries no symbol.
    std::vector<cell> values;

    bool operator==(const Row& other) const {
        return name == other.name && spoken == other.spoken && kind == other.kind &&
               group == other.group && values == other.values;
    }
    bool operator!=(const Row& other) const { return !(*this == other); }
};

struct Table {
    // The circuit the run is of: "Кодер 1 с параллельным вводом", "Декодер 2".
    std::string title;
    std::vector<Row> rows;
    // Clocks done: the number of values of every row.
    int clocks = 0;

    bool operator==(const Table& other) const {
        return title == other.title && rows == other.rows && clocks == other.clocks;
    }
    bool operator!=(const Table& other) const { return !(*this == other); }
};

// The value of `row` at clock `clock` (1..clocks) as a screen reader hears it: "1", "0",
// "пусто" where the signal carries no symbol, and for a key "замкнут" or "разомкнут".
std::string spoken_value(const Row& row, int clock, const Translator& lookup = keep_russian);

// "Такт": the heading of the clocks' numbers, at the left of them.
extern const char* const clock_heading;

// "Такт %1": the header of a clock's column, as a screen reader hears it.
std::string clock_name(int clock, const Translator& lookup = keep_russian);

// The states of a run as its record keeps them: the loaded state first, then the state after
// each clock done; `now` is the state after the last clock done (the loaded state while no
// clock is done).
template <class State>
std::vector<State> run_states(const RunRecord<State>& record, const State& now) {
    std::vector<State> states = record.states_before();
    states.push_back(now);
    return states;
}

}  // namespace timing
