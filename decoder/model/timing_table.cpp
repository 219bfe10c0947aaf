// SPDX-License-Identifier: MIT
#include "decoder/model/timing_table.h"

#include <cstddef>

#include "decoder/model/accessible_texts.h"
#include "decoder/model/codes.h"
#include "decoder/model/shown_cells.h"

namespace decoder {

namespace {

// Where the received symbol that enters next waits.
constexpr std::size_t entering = 6;

// Looks up one cell of a recorded state. The index goes through at(), so one outside the register
// throws instead of reading past it; for the correction signal the index is ignored.
cell value_of(const RunState& s, const CellRef& ref) {
    const auto i = static_cast<std::size_t>(ref.index);
    switch (ref.group) {
        case CellGroup::input:
            return s.input.at(i);
        case CellGroup::syndrome:
            return s.syndrome.at(i);
        case CellGroup::buffer:
            return s.buffer.at(i);
        case CellGroup::output:
            return s.output.at(i);
        case CellGroup::correction:
            return s.correction;
    }
    return empty_cell;
}

// The registers the diagram shows cell by cell, with the cells the run shows of them.
bool register_row(const CellSet& shown, const CellRef& ref) {
    const auto i = static_cast<std::size_t>(ref.index);
    switch (ref.group) {
        case CellGroup::syndrome:
            // For (7,4) the flag of syndrome cell 1 is false, so the diagram gets no row for it,
            // while (7,3) gets all four.
            return shown.syndrome.at(i);
        case CellGroup::buffer:
            return shown.buffer.at(i);
        // These groups get rows of their own in timing_table, so listing their cells too would
        // show them twice.
        case CellGroup::input:
        case CellGroup::output:
        case CellGroup::correction:
            return false;
    }
    return false;
}

// "РС 2" (cells 1..4), "РПК 1" (cells 0..6 numbered from 1), as the picture names them.
std::string short_name(const CellRef& ref, const Translator& lookup) {
    if (ref.group == CellGroup::syndrome)
        return fill_text(lookup(PCK_TRANSLATABLE("model", "РС %1")), {std::to_string(ref.index)});
    // Syndrome indices already start at 1, but buffer indices start at 0, so buffer cell 0 is
    // named with 1 and cell 6 with 7.
    return fill_text(lookup(PCK_TRANSLATABLE("model", "РПК %1")), {std::to_string(ref.index + 1)});
}

}  // namespace

timing::Table timing_table(const Circuit& c, int code, const std::vector<RunState>& states,
                           const Translator& lookup) {
    timing::Table table;
    table.title =
        fill_text(lookup(PCK_TRANSLATABLE("model", "Декодер %1")), {std::to_string(c.number)}) +
        ", " + lookup(code_text(code));
    // The states enclose the clocks, so 15 states give 14 columns and a single loaded state gives
    // none. The test for empty keeps the count from becoming -1.
    const int clocks = states.empty() ? 0 : static_cast<int>(states.size()) - 1;
    // Both helpers return references into `states` and are valid only for s from 1 to clocks.
    table.clocks = clocks;
    // State before clock s is states[s - 1], after it states[s].
    auto before = [&](int s) -> const RunState& { return states[static_cast<std::size_t>(s - 1)]; };
    auto after = [&](int s) -> const RunState& { return states[static_cast<std::size_t>(s)]; };
    int group = 0;

    timing::Row input{lookup(PCK_TRANSLATABLE("model", "Вход")),
                      lookup(PCK_TRANSLATABLE("model", "Входной символ")),
                      timing::RowKind::input,
                      group++,
                      {}};
    // Read before the clock, because the clock itself shifts this symbol out of the last input
    // cell.
    for (int s = 1; s <= clocks; ++s)
        input.values.push_back(before(s).input[entering]);
    table.rows.push_back(std::move(input));

    const CellSet run_cells = shown_cells(Stage::run, code);
    bool first = true;
    CellGroup last = CellGroup::input;
    for (const CircuitCell& place : c.cells) {
        const CellRef& ref = place.cell;
        if (!register_row(run_cells, ref))
            continue;
        // The group number rises whenever the register changes in the order of c.cells, so the
        // cells of one register must stand together there. The first row needs no rise, as the
        // input row has already moved the number on: input has 0, the first register 1, the next
        // 2.
        if (!first && ref.group != last)
            ++group;
        first = false;
        last = ref.group;
        timing::Row row{short_name(ref, lookup),
                        field_name(ref.group, ref.index, lookup),
                        timing::RowKind::cell,
                        group,
                        {}};
        for (int s = 1; s <= clocks; ++s)
            row.values.push_back(value_of(after(s), ref));
        table.rows.push_back(std::move(row));
    }
    // Moves past the last register's group; if no cell row was added, the current number is still
    // unused.
    if (!first)
        ++group;

    for (std::size_t k = 0; k < c.keys.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        timing::Row row{fill_text(lookup(PCK_TRANSLATABLE("model", "Кл%1")), {number}),
                        fill_text(lookup(PCK_TRANSLATABLE("model", "Ключ Кл%1")), {number}),
                        timing::RowKind::key,
                        group,
                        {}};
        // decode_step leaves the keys set for the coming clock, so the state before clock s holds
        // the keys of clock s. Taking the state after it would shift these rows one column to the
        // left.
        for (int s = 1; s <= clocks; ++s)
            row.values.push_back(before(s).keys[k]);
        table.rows.push_back(std::move(row));
    }
    ++group;

    timing::Row e{
        "e", field_name(CellGroup::correction, 0, lookup), timing::RowKind::signal, group++, {}};
    // The signal is stored during the clock, so it is found in the state after it.
    for (int s = 1; s <= clocks; ++s)
        e.values.push_back(after(s).correction);
    table.rows.push_back(std::move(e));

    // The output register takes the corrected symbol while Кл3 is closed.
    timing::Row output{lookup(PCK_TRANSLATABLE("model", "Выход")),
                       lookup(PCK_TRANSLATABLE("model", "Выходной символ")),
                       timing::RowKind::output,
                       group,
                       {}};
    // The key is taken from before the clock and the symbol from after it, when the newest one
    // stands in output cell 0. For (7,4) this fills clocks 8 to 11; elsewhere cell 0 may still
    // hold an old symbol, so the column is left empty.
    for (int s = 1; s <= clocks; ++s)
        output.values.push_back(before(s).keys[kl3] == 1 ? after(s).output[0] : empty_cell);
    table.rows.push_back(std::move(output));
    return table;
}

timing::Table timing_table(const ProgramState& state, const Translator& lookup) {
    const schems* s = state.selected();
    if (s == nullptr)
        return {};
    // The record keeps the states before the clocks, so the captured present state supplies the
    // one after the latest clock.
    return timing_table(s->circuit(), state.selected_code,
                        timing::run_states(state.run_record, capture(state)), lookup);
}

}  // namespace decoder
