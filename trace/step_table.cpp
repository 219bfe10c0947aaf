// SPDX-License-Identifier: MIT
#include "trace/step_table.h"

namespace trace {

// Copies circuit cells into registers and turns registers, symbols, keys and nets into table text.
// The CSV functions come in pairs, one for the header and one for a row, and the columns line up
// only if both are called in the same order with the same sizes. An empty cell is '·' in the
// joined text but an empty field in CSV. register_of includes both ends: first 1 and last 3 copy
// cells[1] to cells[3], and a last below first gives a register without cells.
Register register_of(const char* name, const cell* cells, int first, int last) {
    Register r{name, first, {}};
    for (int i = first; i <= last; ++i)
        r.cells.push_back(cells[i]);
    return r;
}

std::string cells_text(const Register& r) {
    std::string text;
    for (cell c : r.cells)
        text += c == empty_cell ? "\u00b7" : std::to_string(c);
    return text;
}

std::string symbols_text(const std::vector<int>& symbols) {
    std::string text;
    for (int symbol : symbols)
        text += std::to_string(symbol);
    return text;
}

void add_column_names(TableRow& header, const Register& r) {
    // Numbers the columns by the register's own cells: three cells from first = 1 end in [1], [2]
    // and [3].
    for (std::size_t i = 0; i < r.cells.size(); ++i)
        header.push_back(r.name + "[" + std::to_string(r.first + static_cast<int>(i)) + "]");
}

void add_cells(TableRow& row, const Register& r) {
    for (cell c : r.cells)
        row.push_back(c == empty_cell ? "" : std::to_string(c));
}

void add_symbol_names(TableRow& header, const char* prefix, int first, int count) {
    for (int i = 0; i < count; ++i)
        header.push_back(prefix + std::to_string(first + i));
}

void add_symbols(TableRow& row, const std::vector<int>& symbols, int count) {
    // Adds exactly `count` fields, so rows stay equally long: 4 symbols with a count of 7 leave 3
    // empty fields, and symbols beyond the count are dropped.
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        row.push_back(at < symbols.size() ? std::to_string(symbols[at]) : "");
    }
}

void add_key_names(TableRow& header, std::size_t count) {
    for (std::size_t i = 1; i <= count; ++i)
        header.push_back("key" + std::to_string(i));
}

void add_keys(TableRow& row, const std::vector<int>& keys) {
    for (int closed : keys)
        row.push_back(closed == 1 ? "1" : "0");
}

std::vector<TableRow> key_rows(const std::vector<std::vector<int>>& keys) {
    std::vector<TableRow> rows;
    // The first state decides how many keys get a row. The loops swap the axes, from keys within a
    // state to states within a key's row.
    const std::size_t count = keys.empty() ? 0 : keys.front().size();
    for (std::size_t k = 0; k < count; ++k) {
        TableRow row = {"Кл" + std::to_string(k + 1)};
        // A state with fewer keys than the first gets "O" for the ones it lacks, so the index
        // stays in range.
        for (const std::vector<int>& state : keys)
            row.push_back(k < state.size() && state[k] == 1 ? "C" : "O");
        rows.push_back(row);
    }
    return rows;
}

void add_net_values(TableRow& row, const std::vector<Signal>& values) {
    for (const Signal v : values)
        row.push_back(v == Signal::none ? "" : signal_text(v));
}

const char* yes_no(bool value) {
    return value ? "yes" : "no";
}

}  // namespace trace
