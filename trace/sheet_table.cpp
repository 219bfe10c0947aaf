// SPDX-License-Identifier: MIT
#include "trace/sheet_table.h"

namespace trace {

const char* const loaded_row_name = "ввод";

namespace {

// The name on the picture of a register of encoder scheme n, as the step tables keep it
// ("check_cells", "info_cells", "delay_cells", "code_cells"); empty for a register the
// trainer does not show (the information symbols of scheme 5 have no fields on its
// picture).
std::string encoder_register_word(int scheme_no, const std::string& name) {
    if (name == "check_cells")
        return scheme_no <= 4 ? "РПС" : "Регистр";
    if (name == "info_cells") {
        if (scheme_no == 1 || scheme_no == 3)
            return "РИС";
        return scheme_no == 5 ? "" : "Вход";
    }
    if (name == "delay_cells")
        return "Регистр задержки";
    if (name == "code_cells")
        return "Кодовая комбинация";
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
    for (std::size_t i = 1; i <= count; ++i)
        header.push_back("Кл" + std::to_string(i));
}

void add_key_states(TableRow& row, const std::vector<int>& keys) {
    for (int closed : keys)
        row.push_back(closed == 1 ? "1" : "0");
}

}  // namespace

TableRow sheet_header(const EncoderRun& run) {
    const StepState& first = run.states.front();
    TableRow header = {"Такт"};
    add_key_heads(header, first.keys.size());
    for (const Register& r : first.registers) {
        const std::string word = encoder_register_word(run.scheme_no, r.name);
        if (!word.empty())
            header.push_back(word);
    }
    return header;
}

std::vector<TableRow> sheet_rows(const EncoderRun& run) {
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        TableRow row = {state.step == 0 ? loaded_row_name : std::to_string(state.step)};
        add_key_states(row, state.keys);
        for (const Register& r : state.registers) {
            if (!encoder_register_word(run.scheme_no, r.name).empty())
                row.push_back(cells_text(r));
        }
        rows.push_back(row);
    }
    return rows;
}

TableRow sheet_header(const DecoderRun& run) {
    const StepState& first = run.states.front();
    TableRow header = {"Такт", "e"};
    for (const Register& r : first.registers)
        header.push_back(decoder_register_word(r.name));
    add_key_heads(header, first.keys.size());
    return header;
}

std::vector<TableRow> sheet_rows(const DecoderRun& run) {
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        TableRow row = {std::to_string(state.step), std::to_string(state.e)};
        for (const Register& r : state.registers)
            row.push_back(cells_text(r));
        add_key_states(row, state.keys);
        rows.push_back(row);
    }
    return rows;
}

std::string sheet_polynomial(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c == 'X')
            c = 'x';
    }
    return lower;
}

}  // namespace trace
