// SPDX-License-Identifier: MIT
#include "common/model/lab/cells.h"

#include <array>

#include "common/model/self_check.h"

namespace lab {

namespace {

// Writes the register cells of an encoder or decoder run state as one text per register, and reads
// such texts back into a run state. Writing goes through a mask of covered cells; reading turns
// whatever is no symbol and no empty cell into unreadable_cell. The trip is therefore lossy: '-'
// and '?' both come back as unreadable_cell. Register names and first-cell numbers are repeated in
// the writers, the readers, the name lists and the register tables, so a change in one place needs
// the same change in the others.
char cell_char(cell c) {
    switch (c) {
        case 0:
            return '0';
        case 1:
            return '1';
        case empty_cell:
            return '.';
        default:
            return '?';
    }
}

cell char_cell(char c) {
    switch (c) {
        case '0':
            return 0;
        case '1':
            return 1;
        case '.':
            return empty_cell;
        default:
            return unreadable_cell;
    }
}

// Cells below `first` are left out altogether, not written as '-', so character 0 of the
// "syndrome" text is cell 1.
template <std::size_t N>
std::string register_text(const std::array<cell, N>& cells, const std::array<bool, N>& covered,
                          std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < N; ++i)
        text += covered[i] ? cell_char(cells[i]) : '-';
    return text;
}

template <std::size_t N>
void read_register(const Cells& cells, const char* name, std::array<cell, N>& out,
                   std::size_t first) {
    const auto it = cells.find(name);
    // Character i - first belongs to cell i: with first = 1, cell 3 comes from character 2. A
    // missing register or a text that is too short gives unreadable_cell for the rest; surplus
    // characters are ignored.
    for (std::size_t i = first; i < N; ++i) {
        const std::size_t at = i - first;
        out[i] = it != cells.end() && at < it->second.size() ? char_cell(it->second[at])
                                                             : unreadable_cell;
    }
}

template <std::size_t N>
void add_names(std::vector<std::string>& names, const char* name,
               const std::array<bool, N>& cells) {
    // The index is already the cell's number, so no offset is added: cells[2] of "check" gives
    // "check2".
    for (std::size_t i = 0; i < N; ++i) {
        if (cells[i])
            names.push_back(name + std::to_string(i));
    }
}

}  // namespace

Cells encoder_cells(const encoder::RunState& state, const encoder::CellSet& covered) {
    return {{"check", register_text(state.check, covered.check, 1)},
            {"info", register_text(state.info, covered.info, 0)},
            {"delay", register_text(state.delay, covered.delay, 0)},
            {"code", register_text(state.code, covered.code, 0)}};
}

Cells decoder_cells(const decoder::RunState& state, const decoder::CellSet& covered) {
    return {{"input", register_text(state.input, covered.input, 0)},
            {"syndrome", register_text(state.syndrome, covered.syndrome, 1)},
            {"buffer", register_text(state.buffer, covered.buffer, 0)},
            {"output", register_text(state.output, covered.output, 0)},
            {"e", std::string(1, covered.correction ? cell_char(state.correction) : '-')}};
}

encoder::RunState encoder_state(const Cells& cells) {
    encoder::RunState state;
    // read_register starts at cell 1 here and never touches cell 0; the fill gives that cell a
    // definite value.
    state.check.fill(unreadable_cell);
    read_register(cells, "check", state.check, 1);
    read_register(cells, "info", state.info, 0);
    read_register(cells, "delay", state.delay, 0);
    read_register(cells, "code", state.code, 0);
    return state;
}

decoder::RunState decoder_state(const Cells& cells) {
    decoder::RunState state;
    state.syndrome.fill(unreadable_cell);
    read_register(cells, "input", state.input, 0);
    read_register(cells, "syndrome", state.syndrome, 1);
    read_register(cells, "buffer", state.buffer, 0);
    read_register(cells, "output", state.output, 0);
    const auto e = cells.find("e");
    // Unlike the registers, which ignore surplus characters, "e" must be exactly one character
    // long to be read.
    state.correction =
        e != cells.end() && e->second.size() == 1 ? char_cell(e->second[0]) : unreadable_cell;
    return state;
}

std::vector<std::string> encoder_cell_names(const encoder::CellSet& cells) {
    std::vector<std::string> names;
    add_names(names, "check", cells.check);
    add_names(names, "info", cells.info);
    add_names(names, "delay", cells.delay);
    add_names(names, "code", cells.code);
    return names;
}

std::vector<std::string> decoder_cell_names(const decoder::CellSet& cells) {
    std::vector<std::string> names;
    add_names(names, "input", cells.input);
    add_names(names, "syndrome", cells.syndrome);
    add_names(names, "buffer", cells.buffer);
    add_names(names, "output", cells.output);
    if (cells.correction)
        names.emplace_back("e");
    return names;
}

const std::vector<RegisterName>& encoder_registers() {
    // Keep this order: cells_html pairs the entries with its titles by index.
    static const std::vector<RegisterName> registers = {
        {"check", 1, 4}, {"info", 0, 4}, {"delay", 0, 4}, {"code", 0, 7}};
    return registers;
}

const std::vector<RegisterName>& decoder_registers() {
    static const std::vector<RegisterName> registers = {
        {"input", 0, 7}, {"syndrome", 1, 4}, {"buffer", 0, 7}, {"output", 0, 4}, {"e", 0, 1}};
    return registers;
}

bool cells_text_valid(const std::string& text, std::size_t count) {
    if (text.size() != count)
        return false;
    for (char c : text) {
        // With count 4, "1.-0" passes, while "1.-" fails on its length and "1.x0" on its 'x'.
        if (c != '0' && c != '1' && c != '.' && c != '?' && c != '-')
            return false;
    }
    return true;
}

}  // namespace lab
