// SPDX-License-Identifier: MIT
#pragma once
// The state of a circuit after a clock as the step tables write it, and the two ways of
// writing it: one Markdown cell per register ("·001") or one CSV column per register cell.

#include <string>
#include <vector>

#include "common/model/nets.h"
#include "common/model/types.h"
#include "trace/table_format.h"

namespace trace {

// One register, a group of cells: cells[0] is cell `first` of the register.
struct Register {
    std::string name;  // the CSV columns are name[first] .. name[last]
    int first = 0;
    std::vector<cell> cells;
};

// The circuit as the picture shows it after a clock (or after loading, clock 0).
struct StepState {
    int step = 0;
    int e = 0;              // the decoder's error signal of the clock
    std::vector<int> keys;  // Кл1 first: 1 closed, 0 open, as set for the coming clock
    std::vector<Register> registers;
};

// Cells first..last of `cells` as a register of the tables.
Register register_of(const char* name, const cell* cells, int first, int last);

// The cells as one string: a digit per cell, '·' (U+00B7) for an empty one.
std::string cells_text(const Register& r);

// The symbols as one string of digits ("1001").
std::string symbols_text(const std::vector<int>& symbols);

// CSV columns: name[first] .. name[last] in the header; "0", "1" or an empty field for an
// empty cell in a row.
void add_column_names(TableRow& header, const Register& r);
void add_cells(TableRow& row, const Register& r);

// CSV columns named prefix + (first + i) for each symbol ("r1".."r7", "c0".."c6"); `count`
// columns in all, symbols past the end of `symbols` as empty fields.
void add_symbol_names(TableRow& header, const char* prefix, int first, int count);
void add_symbols(TableRow& row, const std::vector<int>& symbols, int count);

// CSV columns key1, key2, ... of the keys Кл1, Кл2, ..., 1 closed and 0 open. The names
// are ASCII, as every byte of the CSV: a spreadsheet's default import takes the text for
// the local 8-bit code page and would garble Russian letters.
void add_key_names(TableRow& header, std::size_t count);
void add_keys(TableRow& row, const std::vector<int>& keys);

// "yes" or "no".
const char* yes_no(bool value);

// The keys' rows of a nets' table: "Кл1", "Кл2", ... and then in each state the key as
// set for the coming clock, C closed or O open (`keys[state][key]`).
std::vector<TableRow> key_rows(const std::vector<std::vector<int>>& keys);

// The nets' table: one row per net, its name and then its value ("1", "0", "·") in each
// of the states, `values[state][net]`.
template <typename Net>
std::vector<TableRow> net_rows(const std::vector<Net>& nets,
                               const std::vector<std::vector<Signal>>& values) {
    std::vector<TableRow> rows;
    for (std::size_t n = 0; n < nets.size(); ++n) {
        TableRow row = {nets[n].name};
        for (const std::vector<Signal>& state : values)
            row.push_back(signal_text(n < state.size() ? state[n] : Signal::none));
        rows.push_back(row);
    }
    return rows;
}
// CSV columns named by the nets' ids, and a row's values: "1", "0" or an empty field for
// none.
template <typename Net>
void add_net_ids(TableRow& header, const std::vector<Net>& nets) {
    for (const Net& net : nets)
        header.push_back(net.id);
}
void add_net_values(TableRow& row, const std::vector<Signal>& values);

}  // namespace trace
