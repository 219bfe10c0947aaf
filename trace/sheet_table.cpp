// SPDX-License-Identifier: MIT
#include "trace/sheet_table.h"

#include <array>

#include "decoder/model/shown_cells.h"
#include "encoder/model/shown_cells.h"

namespace trace {

// Turns a recorded encoder or decoder run into the header and rows of a sheet's step table. The
// header is taken from the first state and the rows from every state, and both leave out a
// register when none of its cells is shown. They use the same visibility functions for this, which
// keeps the columns in line as long as every state has the registers and keys of the first. The
// column order differs: the encoder puts the keys before the registers, the decoder puts e first
// and the keys last.
const char* const loaded_row_name = "ввод";

namespace {

// The name on the picture of a register of encoder scheme n, as the step tables keep it
// ("check_cells", "info_cells", "delay_cells", "code_cells").
std::string encoder_register_word(int scheme_no, const std::string& name) {
    // The heading depends on the scheme as well as the name: in scheme 2 check_cells is "РПС" and
    // info_cells is "Вход", while in scheme 5 they are "Регистр" and "Вход".
    if (name == "check_cells")
        return scheme_no <= 4 ? "РПС" : "Регистр";
    if (name == "info_cells")
        return scheme_no == 1 || scheme_no == 3 ? "РИС" : "Вход";
    if (name == "delay_cells")
        return "Регистр задержки";
    if (name == "code_cells")
        return "Кодовая комбинация";
    // A name not listed here becomes the heading unchanged, so a new register shows up under its
    // internal name.
    return name;
}

// The decoder's registers in the order the step table keeps them: the symbols waiting at
// the input, the syndrome register, the buffer, the delivered information symbols.
std::string decoder_register_word(const std::string& name) {
    if (name == "input_cells")
        return "Вход";
    if (name == "syndrome_cells")
        return "РС";
    if (name == "buffer_cells")
        return "РПК";
    if (name == "output_cells")
        return "Информационные символы";
    return name;
}

void add_key_heads(TableRow& header, std::size_t count) {
    // Counts from 1, as the keys are numbered: a count of 3 gives Кл1, Кл2, Кл3.
    for (std::size_t i = 1; i <= count; ++i)
        header.push_back("Кл" + std::to_string(i));
}

void add_key_states(TableRow& row, const std::vector<int>& keys) {
    for (int closed : keys)
        row.push_back(closed == 1 ? "1" : "0");
}

// Which cells of a register the trainer shows during a run: cell r.first + i is shown
// when shown[r.first + i] is.
template <std::size_t N>
std::vector<bool> shown_of(const Register& r, const std::array<bool, N>& shown) {
    std::vector<bool> cells;
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
        // `shown` is indexed by the register's own cell numbers, while r.cells starts at 0. For a
        // register with first = 1, cells[0] is looked up at shown[1]. A cell past the end of the
        // array counts as hidden.
        const std::size_t at = static_cast<std::size_t>(r.first) + i;
        cells.push_back(at < N && shown[at]);
    }
    return cells;
}

std::vector<bool> encoder_shown(const EncoderRun& run, const Register& r) {
    const encoder::CellSet shown =
        encoder::shown_cells(encoder::Stage::run, run.scheme_no, run.code);
    if (r.name == "check_cells")
        return shown_of(r, shown.check);
    if (r.name == "info_cells")
        return shown_of(r, shown.info);
    if (r.name == "delay_cells")
        return shown_of(r, shown.delay);
    // Any other name is taken for the code cells, so a register added to the encoder's states
    // needs its own case above.
    return shown_of(r, shown.code);
}

std::vector<bool> decoder_shown(int code, const Register& r) {
    const decoder::CellSet shown = decoder::shown_cells(decoder::Stage::run, code);
    if (r.name == "input_cells")
        return shown_of(r, shown.input);
    if (r.name == "syndrome_cells")
        return shown_of(r, shown.syndrome);
    if (r.name == "buffer_cells")
        return shown_of(r, shown.buffer);
    // As for the encoder, the last set serves every name not matched above, here the output cells.
    return shown_of(r, shown.output);
}

bool any_shown(const std::vector<bool>& shown) {
    for (bool cell : shown) {
        if (cell)
            return true;
    }
    // Also the answer for a register without cells, which therefore gets no column.
    return false;
}

// The shown cells of a register as the tables write them: a digit per cell, '·' for an
// empty one.
std::string shown_text(const Register& r, const std::vector<bool>& shown) {
    // Starts without cells and takes only the shown ones. Hidden cells vanish, whereas a shown but
    // empty cell keeps its place as '·': cells 0, 1, 1 with the first one hidden give "11".
    // `shown` must have an entry for each cell, as shown_of makes it.
    Register visible{r.name, r.first, {}};
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
        if (shown[i])
            visible.cells.push_back(r.cells[i]);
    }
    return cells_text(visible);
}

}  // namespace

TableRow sheet_header(const EncoderRun& run) {
    // front() needs at least one state, so a run without states must not come here.
    const StepState& first = run.states.front();
    TableRow header = {"Такт"};
    add_key_heads(header, first.keys.size());
    for (const Register& r : first.registers) {
        if (any_shown(encoder_shown(run, r)))
            header.push_back(encoder_register_word(run.scheme_no, r.name));
    }
    return header;
}

std::vector<TableRow> sheet_rows(const EncoderRun& run) {
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        // Clock 0 is the state after loading and gets a word instead of a number. The decoder's
        // table writes its step number in every row, 0 included.
        TableRow row = {state.step == 0 ? loaded_row_name : std::to_string(state.step)};
        add_key_states(row, state.keys);
        for (const Register& r : state.registers) {
            const std::vector<bool> shown = encoder_shown(run, r);
            // The same test as in sheet_header. If the two differed, the values after this
            // register would slide under the wrong headings.
            if (any_shown(shown))
                row.push_back(shown_text(r, shown));
        }
        rows.push_back(row);
    }
    return rows;
}

TableRow sheet_header(const DecoderRun& run, int code) {
    const StepState& first = run.states.front();
    TableRow header = {"Такт", "e"};
    for (const Register& r : first.registers) {
        if (any_shown(decoder_shown(code, r)))
            header.push_back(decoder_register_word(r.name));
    }
    // The keys come after the registers here, and sheet_rows has to add them at the same place.
    add_key_heads(header, first.keys.size());
    return header;
}

std::vector<TableRow> sheet_rows(const DecoderRun& run, int code) {
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        TableRow row = {std::to_string(state.step), std::to_string(state.e)};
        for (const Register& r : state.registers) {
            const std::vector<bool> shown = decoder_shown(code, r);
            if (any_shown(shown))
                row.push_back(shown_text(r, shown));
        }
        add_key_states(row, state.keys);
        rows.push_back(row);
    }
    return rows;
}

// Works on a copy and changes each capital X wherever it stands; all other characters stay as they
// are.
std::string sheet_polynomial(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c == 'X')
            c = 'x';
    }
    return lower;
}

}  // namespace trace
