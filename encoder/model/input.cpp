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
    return scheme_no == 2 || scheme_no == 6;
}

int deciding_spot(int scheme_no) {
    switch (scheme_no) {
        case 1:
        case 2:
            return 6;
        case 3:
            return 5;
        case 4:
        case 5:
        case 6:
            return 4;
        default:
            return -1;
    }
}

CodeSize decide_code(const schems& s) {
    const int spot = deciding_spot(s.number());
    if (spot < 0)
        return {};
    const bool placed = s.jumpers[spot].placed == 1;
    // In scheme 4 the spot connects РПС cell 1, which only the four-cell register of (7,3)
    // has; in the others it connects a part that only (7,4) uses.
    const bool seven_four = s.number() == 4 ? !placed : placed;
    return seven_four ? CodeSize{4, 3} : CodeSize{3, 4};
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
    if (s.number() == 1) {
        // РПС cells 2..4 are loaded in parallel with the last three information symbols.
        for (int i = 1; i <= 3; ++i)
            s.check_cells[i + 1] = s.info_cells[i];
    } else if (s.number() == 5) {
        for (int i = 0; i <= 3; ++i)
            s.check_cells[i + 1] = s.info_cells[i];
    }
}

}  // namespace encoder
