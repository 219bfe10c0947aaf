// SPDX-License-Identifier: MIT
#include "trace/encoder_run.h"

#include "encoder/model/explain.h"
#include "encoder/model/net_values.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace trace {

namespace {

// Clocks an encoder through one input and turns the recorded states into Markdown and CSV tables.
// Each query or run builds its own ProgramState, sets scheme_no before calling selected(), and
// places the jumpers before asking for the code or verdict. run_encoder records registers, keys
// and net values together after loading and after each step, so states and nets match index by
// index. The table functions read that record, and the headers need at least its loaded state. The
// jumper list must not be longer than the scheme's own set, as each entry is written by index.
void place_jumpers(encoder::schems& s, const std::vector<int>& jumpers) {
    for (std::size_t i = 0; i < jumpers.size(); ++i)
        s.jumpers[i].placed = jumpers[i];
}

// The step number comes from the caller because it differs from the model's counter. The order of
// the pushes below is the column order of the register tables.
StepState state_of(const encoder::schems& s, int step) {
    StepState state;
    state.step = step;
    for (int i = 0; i < s.key_count(); ++i)
        state.keys.push_back(s.keys[i]->closed);
    state.registers.push_back(register_of("check_cells", s.check_cells, 1, 4));
    state.registers.push_back(register_of("info_cells", s.info_cells, 0, 3));
    // Only some circuits have delay cells, so the number of registers varies between schemes but
    // stays the same within a run.
    if (s.circuit().has(encoder::CellGroup::delay))
        state.registers.push_back(register_of("delay_cells", s.delay_cells, 0, 3));
    // Must stay the last register: code_word_text takes the code word from registers.back().
    state.registers.push_back(register_of("code_cells", s.code_cells, 0, 6));
    return state;
}

}  // namespace

// Needs only the placed jumpers: no symbols are loaded and no clock runs. scheme_no must be one
// for which selected() gives a scheme, as the result is dereferenced at once.
encoder::CodeSize encoder_code(int scheme_no, const std::vector<int>& jumpers) {
    encoder::ProgramState state;
    state.scheme_no = scheme_no;
    place_jumpers(*state.selected(), jumpers);
    return encoder::decide_code(*state.selected());
}

std::string encoder_explanation(int scheme_no, const std::vector<int>& jumpers) {
    encoder::ProgramState state;
    state.scheme_no = scheme_no;
    place_jumpers(*state.selected(), jumpers);
    return encoder::explanation_text(encoder::explain_assembly(*state.selected()));
}

encoder::AssemblyVerdict encoder_verdict(int scheme_no, const std::vector<int>& jumpers) {
    encoder::ProgramState state;
    state.scheme_no = scheme_no;
    place_jumpers(*state.selected(), jumpers);
    return encoder::check_assembly(*state.selected());
}

// Runs a rejected assembly as well; the verdict is only recorded, and refusing is left to the
// caller.
EncoderRun run_encoder(int scheme_no, const std::vector<int>& jumpers,
                       const std::vector<int>& input) {
    encoder::ProgramState state;
    state.scheme_no = scheme_no;
    encoder::schems& s = *state.selected();
    place_jumpers(s, jumpers);

    EncoderRun run;
    run.scheme_no = scheme_no;
    run.jumpers = jumpers;
    // Decided before loading, because the code is needed to assign the input symbols to their
    // fields.
    run.code = encoder::decide_code(s);
    run.input = input;
    run.verdict = encoder::check_assembly(s);

    encoder::begin_input(state);
    encoder::load_symbols(s, encoder::fields_with_symbols(scheme_no, run.code, input));
    run.states.push_back(state_of(s, 0));
    run.nets.push_back(encoder::net_values(s));
    encoder::start_run(state);
    while (!encoder::run_finished(s)) {
        encoder::run_step(state);
        // The recorded number is one less than the model's counter, so a counter of 2 gives step
        // 1. Step 0 is kept for the loaded state.
        run.states.push_back(state_of(s, s.step - 1));
        run.nets.push_back(encoder::net_values(s));
    }
    return run;
}

std::string verdict_line(const EncoderRun& run) {
    return fold_blanks(run.verdict.text);
}

std::string polynomial_text(const EncoderRun& run) {
    if (!run.verdict.accepted())
        return {};
    // The acceptance message names the polynomial on a line of its own, after "с ".
    const std::string& text = run.verdict.text;
    // g(x) is tried first and h(x) only if it is absent. With neither, or for a rejected assembly,
    // the text is empty and so is the CSV cell.
    std::size_t at = text.find("g(x)");
    if (at == std::string::npos)
        at = text.find("h(x)");
    if (at == std::string::npos)
        return {};
    // Cuts at the end of the line. If no newline follows, find gives npos, and the huge length
    // that results makes substr take the rest of the text.
    return text.substr(at, text.find('\n', at) - at);
}

std::string code_word_text(const EncoderRun& run) {
    return cells_text(run.states.back().registers.back());
}

TableRow markdown_header(const EncoderRun& run) {
    TableRow header = {"step", "keys"};
    // The first state can speak for all of them because state_of builds the same registers each
    // time. A register starting at 1 with four cells is headed 1..4, since 1 + 4 - 1 = 4.
    for (const Register& r : run.states.front().registers) {
        header.push_back(r.name + " " + std::to_string(r.first) + ".." +
                         std::to_string(r.first + static_cast<int>(r.cells.size()) - 1));
    }
    return header;
}

std::vector<TableRow> markdown_rows(const EncoderRun& run) {
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        std::string keys;
        // One letter per key in key order, so closed, open gives "CO".
        for (int closed : state.keys)
            keys += closed == 1 ? 'C' : 'O';
        TableRow row = {state.step == 0 ? "loaded" : std::to_string(state.step), keys};
        for (const Register& r : state.registers)
            row.push_back(cells_text(r));
        rows.push_back(row);
    }
    return rows;
}

namespace {

TableRow csv_context_header() {
    TableRow header = {"scheme", "accepted", "n", "k", "polynomial"};
    // The count of 4 is the same for both code sizes and must match the one in csv_context, or the
    // cells after it would shift under the wrong headings.
    add_symbol_names(header, "u", 0, 4);
    return header;
}

TableRow csv_context(const EncoderRun& run) {
    TableRow context = {std::to_string(run.scheme_no), yes_no(run.verdict.accepted()), "7",
                        std::to_string(run.code.k), polynomial_text(run)};
    add_symbols(context, run.input, 4);
    return context;
}

}  // namespace

TableRow csv_header(const EncoderRun& run) {
    TableRow header = csv_context_header();
    header.push_back("step");
    add_key_names(header, run.states.front().keys.size());
    for (const Register& r : run.states.front().registers)
        add_column_names(header, r);
    return header;
}

std::vector<TableRow> csv_rows(const EncoderRun& run) {
    // Built once and copied to the front of each row, so every CSV line can be read without its
    // neighbours.
    const TableRow context = csv_context(run);
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        TableRow row = context;
        row.push_back(std::to_string(state.step));
        add_keys(row, state.keys);
        for (const Register& r : state.registers)
            add_cells(row, r);
        rows.push_back(row);
    }
    return rows;
}

TableRow nets_markdown_header(const EncoderRun& run) {
    TableRow header = {"net"};
    for (const StepState& state : run.states)
        header.push_back(state.step == 0 ? "loaded" : std::to_string(state.step));
    return header;
}

// The record is kept by state, while the table has one row per key or net, so the keys are
// gathered first and key_rows turns them into rows. Key rows come before net rows.
std::vector<TableRow> nets_markdown_rows(const EncoderRun& run) {
    std::vector<std::vector<int>> keys;
    for (const StepState& state : run.states)
        keys.push_back(state.keys);
    std::vector<TableRow> rows = key_rows(keys);
    for (const TableRow& row : net_rows(encoder::circuit(run.scheme_no)->nets, run.nets))
        rows.push_back(row);
    return rows;
}

// Context, step, keys, nets: nets_csv_rows must add its cells in this same order.
TableRow nets_csv_header(const EncoderRun& run) {
    TableRow header = csv_context_header();
    header.push_back("step");
    add_key_names(header, run.states.front().keys.size());
    add_net_ids(header, encoder::circuit(run.scheme_no)->nets);
    return header;
}

std::vector<TableRow> nets_csv_rows(const EncoderRun& run) {
    const TableRow context = csv_context(run);
    std::vector<TableRow> rows;
    // run_encoder fills both lists in pairs; the double bound keeps the indexing valid for a run
    // whose lists differ in length.
    for (std::size_t i = 0; i < run.states.size() && i < run.nets.size(); ++i) {
        TableRow row = context;
        row.push_back(std::to_string(run.states[i].step));
        add_keys(row, run.states[i].keys);
        add_net_values(row, run.nets[i]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace trace
