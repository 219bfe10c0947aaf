// SPDX-License-Identifier: MIT
#include "encoder/model/input.h"

#include "common/model/translatable.h"

namespace encoder {

const char* const input_error_text = PCK_TRANSLATABLE("model", "Ввод некорректен!");
const char* const input_error_caption = PCK_TRANSLATABLE("model", "Ошибка");

namespace {

// Index in InputFields of the first field of the scheme's input row.
std::size_t row_start(int scheme_no) {
    return serial_input(scheme_no) ? 4 : 0;
}

cell symbol_from(const std::string& text) {
    return text == "0" ? 0 : 1;
}

}  // namespace

bool serial_input(int scheme_no) {
    const Circuit* c = circuit(scheme_no);
    return c != nullptr && c->typed_in_entry_row;
}

int deciding_spot(int scheme_no) {
    const Circuit* c = circuit(scheme_no);
    return c != nullptr ? c->code_spot : -1;
}

CodeSize decide_code(const schems& s) {
    const Circuit& c = s.circuit();
    const bool placed = s.jumpers[c.code_spot].placed == 1;
    // The spot connects a part that only one of the codes uses (in scheme 4 РПС cell 1,
    // which only the four-cell register of (7,3) has).
    const int code = placed ? c.code_when_placed : c.code_when_placed == 74 ? 73 : 74;
    return code == 74 ? CodeSize{4, 3} : CodeSize{3, 4};
}

CodeSize assembled_code(const ProgramState& state) {
    return CodeSize{state.info_count, state.check_count};
}

CodeSize begin_input(ProgramState& state) {
    schems* s = state.selected();
    if (s == nullptr)
        return {};
    const CodeSize c = decide_code(*s);
    state.info_count = c.k;
    state.check_count = c.r;
    s->reset();
    return c;
}

int first_bad_field(const InputFields& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != "0" && fields[i] != "1")
            return static_cast<int>(i);
    }
    return -1;
}

InputFields fields_with_symbols(int scheme_no, const CodeSize& c, const std::vector<int>& symbols) {
    InputFields fields;
    fields.fill("0");
    // With k = 3 the first field of the row stays hidden and keeps its "0".
    std::size_t at = row_start(scheme_no) + (c.k == 4 ? 0 : 1);
    for (std::size_t i = 0; i < symbols.size() && at < fields.size(); ++i, ++at) {
        fields[at] = symbols[i] == 0 ? "0" : "1";
    }
    return fields;
}

void load_symbols(schems& s, const InputFields& fields) {
    const std::size_t start = row_start(s.number());
    for (std::size_t i = 0; i < 4; ++i)
        s.info_cells[i] = symbol_from(fields[start + i]);
    if (const std::optional<int> from = s.circuit().register_loaded_from) {
        for (int i = *from; i <= 3; ++i)
            s.check_cells[i + 1] = s.info_cells[i];
    }
}

}  // namespace encoder
