// SPDX-License-Identifier: MIT
#include "encoder/model/timing_table.h"

#include <algorithm>
#include <cstddef>

#include "encoder/model/accessible_texts.h"
#include "encoder/model/input.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/simulation.h"

namespace encoder {

namespace {

// Every code word takes its seven symbols in the last seven clocks of the run.
constexpr int code_length = 7;

cell value_of(const RunState& s, const CellRef& ref) {
    const auto i = static_cast<std::size_t>(ref.index);
    switch (ref.group) {
        case CellGroup::check:
            return s.check.at(i);
        case CellGroup::info:
            return s.info.at(i);
        case CellGroup::delay:
            return s.delay.at(i);
        case CellGroup::code:
            return s.code.at(i);
    }
    return empty_cell;
}

bool shown(const CellSet& cells, const CellRef& ref) {
    const auto i = static_cast<std::size_t>(ref.index);
    switch (ref.group) {
        case CellGroup::check:
            return cells.check.at(i);
        case CellGroup::info:
            return cells.info.at(i);
        case CellGroup::delay:
            return cells.delay.at(i);
        case CellGroup::code:
            return cells.code.at(i);
    }
    return false;
}

// Whether the cells of `group` are a register the diagram shows cell by cell: the symbols
// fed in serially are the input row's, the code word is the output row's.
bool register_row(const Circuit& c, CellGroup group) {
    switch (group) {
        case CellGroup::check:
        case CellGroup::delay:
            return true;
        case CellGroup::info:
            return !c.fed_serially;
        case CellGroup::code:
            return false;
    }
    return false;
}

// The name of a cell as the picture writes its register: "РПС 2", "РИС 1".
std::string short_name(const Circuit& c, const CellRef& ref, const Translator& lookup) {
    const char* pattern = "";
    int number = ref.index + 1;
    switch (ref.group) {
        case CellGroup::check:
            // The cells of the РПС and of encoder 3's register are numbered from 1.
            number = ref.index;
            pattern = c.polynomial == PolynomialKind::g ? PCK_TRANSLATABLE("model", "РПС %1")
                                                        : PCK_TRANSLATABLE("model", "Ячейка %1");
            break;
        case CellGroup::info:
            pattern = PCK_TRANSLATABLE("model", "РИС %1");
            break;
        case CellGroup::delay:
            pattern = PCK_TRANSLATABLE("model", "Задержка %1");
            break;
        case CellGroup::code:
            break;  // never a row of its own
    }
    return fill_text(lookup(pattern), {std::to_string(number)});
}

}  // namespace

timing::Table timing_table(const Circuit& c, const CodeSize& code,
                           const std::vector<RunState>& states, const Translator& lookup) {
    timing::Table table;
    table.title = lookup(c.caption);
    const int clocks = states.empty() ? 0 : static_cast<int>(states.size()) - 1;
    table.clocks = clocks;
    // State before clock s is states[s - 1], after it states[s].
    auto before = [&](int s) -> const RunState& { return states[static_cast<std::size_t>(s - 1)]; };
    auto after = [&](int s) -> const RunState& { return states[static_cast<std::size_t>(s)]; };
    int group = 0;

    // The last cell of the input row feeds the circuit: through the serial input line, or
    // as the РИС's output.
    if (c.box_of({CellGroup::info, 3})) {
        timing::Row row{lookup(PCK_TRANSLATABLE("model", "Вход")),
                        lookup(PCK_TRANSLATABLE("model", "Входной символ")),
                        timing::RowKind::input,
                        group++,
                        {}};
        for (int s = 1; s <= clocks; ++s)
            row.values.push_back(before(s).info[3]);
        table.rows.push_back(std::move(row));
    }

    const CellSet run_cells = shown_cells(Stage::run, c.number, code);
    bool first = true;
    CellGroup last = CellGroup::code;
    for (const CircuitCell& place : c.cells) {
        const CellRef& ref = place.cell;
        if (!register_row(c, ref.group) || !shown(run_cells, ref))
            continue;
        if (!first && ref.group != last)
            ++group;
        first = false;
        last = ref.group;
        timing::Row row{short_name(c, ref, lookup),
                        field_name(c.number, Stage::run, ref.group, ref.index, code, lookup),
                        timing::RowKind::cell,
                        group,
                        {}};
        for (int s = 1; s <= clocks; ++s)
            row.values.push_back(value_of(after(s), ref));
        table.rows.push_back(std::move(row));
    }
    if (!first)
        ++group;

    for (std::size_t k = 0; k < c.keys.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        timing::Row row{fill_text(lookup(PCK_TRANSLATABLE("model", "Кл%1")), {number}),
                        fill_text(lookup(PCK_TRANSLATABLE("model", "Ключ Кл%1")), {number}),
                        timing::RowKind::key,
                        group,
                        {}};
        for (int s = 1; s <= clocks; ++s)
            row.values.push_back(before(s).keys[k]);
        table.rows.push_back(std::move(row));
    }
    if (!c.keys.empty())
        ++group;

    // The code word takes a symbol at every one of the last seven clocks of the run.
    const int first_output = run_length(c.number, code) - code_length + 1;
    timing::Row output{lookup(PCK_TRANSLATABLE("model", "Выход")),
                       lookup(PCK_TRANSLATABLE("model", "Выходной символ")),
                       timing::RowKind::output,
                       group,
                       {}};
    for (int s = 1; s <= clocks; ++s)
        output.values.push_back(s >= first_output ? after(s).code[0] : empty_cell);
    table.rows.push_back(std::move(output));
    return table;
}

timing::Table timing_table(const ProgramState& state, const Translator& lookup) {
    const schems* s = state.scheme(state.scheme_no);
    if (s == nullptr)
        return {};
    return timing_table(s->circuit(), assembled_code(state),
                        timing::run_states(state.run_record, capture(*s)), lookup);
}

}  // namespace encoder
