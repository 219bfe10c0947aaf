// SPDX-License-Identifier: MIT
#include "trace/decoder_run.h"

#include "decoder/model/explain.h"
#include "decoder/model/input.h"
#include "decoder/model/net_values.h"
#include "decoder/model/simulation.h"

namespace trace {

namespace {

// Copies the scheme into plain values, so a stored StepState stays as it was when later clocks
// change the cells and keys. The step and e are passed in because the caller has to take them at
// the right moment.
StepState state_of(const decoder::schems& s, int step, int e) {
    StepState state;
    state.step = step;
    state.e = e;
    for (const kluch* key : s.keys)
        state.keys.push_back(key->closed);
    // The order of these four registers is the column order of the tables: markdown_header names
    // them by hand as input, РС, РПК, output, so a change here needs the same change there.
    state.registers = {register_of("input_cells", s.input_cells, 0, 6),
                       register_of("syndrome_cells", s.syndrome_cells, 1, 4),
                       register_of("buffer_cells", s.buffer_cells, 0, 6),
                       register_of("output_cells", s.output_cells, 0, 3)};
    return state;
}

std::vector<int> symbols_of(const decoder::Combination& word) {
    return {word.begin(), word.end()};
}

// The information symbols are the last k of the 7. For 1001011 and k = 4 the copy starts at index
// 3 and gives 1 0 1 1; k must lie between 0 and 7.
std::vector<int> information_of(const decoder::Combination& word, int k) {
    return {word.begin() + (7 - k), word.end()};
}

struct Tally {
    int runs = 0, correct = 0, lamps = 0;
};

// Groups the sweep by the number of errors, which is used directly as the index. Rows may
// therefore hold at most two errors, which is what sweep() produces; a longer pattern there needs
// a larger array here and more names in summary_lines.
std::array<Tally, 3> tally_of(const std::vector<SweepRow>& rows) {
    std::array<Tally, 3> tally{};
    for (const SweepRow& row : rows) {
        Tally& t = tally[row.errors.size()];
        ++t.runs;
        t.correct += row.correct ? 1 : 0;
        t.lamps += row.run.lamp ? 1 : 0;
    }
    return tally;
}

}  // namespace

// The lookup result is dereferenced at once, so the two numbers must be a pair that has an
// admissible setup. Only the first jumper_count entries of the jumper array belong to it, and the
// rest are not copied.
DecoderSetup admissible_decoder_setup(int decoder_no, int polynomial) {
    const decoder::AdmissibleSetup& admissible = *decoder::admissible_setup(decoder_no, polynomial);
    DecoderSetup setup;
    setup.decoder_no = decoder_no;
    setup.polynomial = polynomial;
    setup.jumpers.assign(admissible.jumpers.begin(),
                         admissible.jumpers.begin() + admissible.jumper_count);
    setup.switches = admissible.switches;
    return setup;
}

// The selection is filled in first, because selected() is then asked for the scheme to put the
// jumpers and switches on. The loops run over the sizes in the setup, so it must not list more of
// either than the scheme has. The verdict is taken once and kept; run() does not consult it, so a
// rejected setup can be traced too.
DecoderBench::DecoderBench(const DecoderSetup& setup) : setup_(setup) {
    state_.selected_decoder = setup.decoder_no;
    state_.selected_polynomial = setup.polynomial;
    state_.selected_code = decoder::code_of_polynomial(setup.polynomial);
    decoder::schems& s = *state_.selected();
    for (std::size_t i = 0; i < setup.jumpers.size(); ++i)
        s.jumpers[i].placed = setup.jumpers[i];
    for (std::size_t i = 0; i < setup.switches.size(); ++i)
        s.switches[i].position = setup.switches[i];
    verdict_ = decoder::check_setup(state_);
}

std::vector<std::string> DecoderBench::verdict_lines() const {
    return {std::string(decoder::jumper_verdict_label) + decoder::verdict_text(verdict_.jumpers),
            std::string(decoder::switch_verdict_label) + decoder::verdict_text(verdict_.switches)};
}

std::string DecoderBench::explanation() const {
    return decoder::explanation_text(decoder::explain_setup(state_));
}

// Plays one received word to the end and records it. nets and net_keys get one entry for the
// loaded state and one after each clock, while states has entries for the clocks only, so nets[i +
// 1] belongs to states[i]. The run works on the bench's own state_, which afterwards holds the end
// of this run.
DecoderRun DecoderBench::run(const decoder::Combination& received) {
    DecoderRun run;
    run.received = received;
    decoder::begin_input(state_);
    decoder::ReceivedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::to_string(received[i]);
    decoder::schems& s = *state_.selected();
    decoder::load_received(s, texts);
    decoder::start_run(s);
    run.nets.push_back(decoder::net_values(state_));
    run.net_keys.push_back(state_of(s, 0, 0).keys);
    while (!decoder::run_finished(s)) {
        // Read before the clock is made, so the row carries the step number the scheme had going
        // in, together with the registers and keys as the clock left them.
        const int step = s.step;
        const int e = decoder::decode_step(state_);
        run.states.push_back(state_of(s, step, e));
        run.nets.push_back(decoder::net_values(state_));
        run.net_keys.push_back(run.states.back().keys);
    }
    // A cell counts as 1 only if it holds exactly 1; whatever else is in it is delivered as 0,
    // which keeps the result comparable with information_of.
    for (int i = 0; i < information_count(); ++i)
        run.delivered.push_back(s.output_cells[i] == 1 ? 1 : 0);
    run.lamp = decoder::lamp_should_blink(s, state_.selected_code);
    return run;
}

// Runs each code word with no error, each single error and each pair: 1 + 7 + 21 = 29 patterns, so
// 16 code words would give 464 rows. The runs share state_ and follow one another, each beginning
// anew with begin_input.
std::vector<SweepRow> DecoderBench::sweep() {
    std::vector<std::vector<int>> patterns = {{}};
    for (int i = 1; i <= 7; ++i)
        patterns.push_back({i});
    for (int i = 1; i <= 7; ++i) {
        // Starting at i + 1 takes each pair once, in ascending order, and never the same symbol
        // twice, which would flip it back.
        for (int j = i + 1; j <= 7; ++j)
            patterns.push_back({i, j});
    }
    std::vector<SweepRow> rows;
    for (const decoder::Combination& code_word : decoder::code_words(setup_.polynomial)) {
        for (const std::vector<int>& errors : patterns) {
            decoder::Combination received = code_word;
            // Errors are numbered from 1 and the word is indexed from 0. The pattern {1, 3} flips
            // indices 0 and 2, turning 1001011 into 0011011.
            for (int n : errors)
                received[static_cast<std::size_t>(n - 1)] ^= 1;
            // The last field is only a placeholder: the comparison needs the finished run, so it
            // is filled in on the next line.
            SweepRow row{code_word, errors, run(received), false};
            // Compared with the word that was sent, not the received one, and only in its
            // information symbols.
            row.correct = row.run.delivered == information_of(code_word, information_count());
            rows.push_back(row);
        }
    }
    return rows;
}

TableRow DecoderBench::markdown_header() {
    return {"step", "e", "input", "РС", "РПК", "output", "Кл1 Кл2 Кл3"};
}

std::vector<TableRow> DecoderBench::markdown_rows(const DecoderRun& run) {
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        // The keys share one column, as in the header, so closed, open, closed becomes "1 0 1".
        std::string keys;
        for (int closed : state.keys)
            keys += std::string(keys.empty() ? "" : " ") + (closed == 1 ? "1" : "0");
        TableRow row = {std::to_string(state.step), std::to_string(state.e)};
        for (const Register& r : state.registers)
            row.push_back(cells_text(r));
        row.push_back(keys);
        rows.push_back(row);
    }
    return rows;
}

// These columns open each CSV table of the bench; context() must give its values in the same
// order.
TableRow DecoderBench::context_header() const {
    return {"decoder", "accepted", "n", "k", "polynomial"};
}

TableRow DecoderBench::context() const {
    return {std::to_string(setup_.decoder_no), yes_no(verdict_.accepted()), "7",
            std::to_string(information_count()), decoder::polynomial_text(setup_.polynomial)};
}

// Built without a run: the register names and the number of keys are read from the scheme as it
// stands. The columns have to follow the order in which csv_rows appends its cells.
TableRow DecoderBench::csv_header() const {
    TableRow header = context_header();
    add_symbol_names(header, "r", 1, 7);
    header.insert(header.end(), {"step", "e"});
    // Every clock shows the same registers and keys.
    const StepState first = state_of(*state_.selected(), 0, 0);
    for (const Register& r : first.registers)
        add_column_names(header, r);
    add_key_names(header, first.keys.size());
    header.push_back("lamp");
    return header;
}

// The context and the received word are repeated on each row, so a row can be read by itself.
std::vector<TableRow> DecoderBench::csv_rows(const DecoderRun& run) const {
    TableRow context_row = context();
    add_symbols(context_row, symbols_of(run.received), 7);
    std::vector<TableRow> rows;
    for (const StepState& state : run.states) {
        TableRow row = context_row;
        row.push_back(std::to_string(state.step));
        row.push_back(std::to_string(state.e));
        for (const Register& r : state.registers)
            add_cells(row, r);
        add_keys(row, state.keys);
        // The lamp is judged once, after the final clock, so only the last row shows it and the
        // earlier ones stay blank. The row is recognised by its address, which works because the
        // loop variable is a reference and not a copy.
        row.push_back(&state == &run.states.back() ? lamp_text(run.lamp) : "");
        rows.push_back(row);
    }
    return rows;
}

// This table is turned on its side: moments run across and nets down. Three recorded moments give
// the columns net, loaded, 1, 2.
TableRow DecoderBench::nets_markdown_header(const DecoderRun& run) const {
    TableRow header = {"net"};
    for (std::size_t i = 0; i < run.nets.size(); ++i)
        header.push_back(i == 0 ? "loaded" : std::to_string(i));
    return header;
}

// The key rows come first, then one block for the nets; both are built from the lists run() fills
// in step, so their columns line up with the header.
std::vector<TableRow> DecoderBench::nets_markdown_rows(const DecoderRun& run) const {
    std::vector<TableRow> rows = key_rows(run.net_keys);
    for (const TableRow& row : net_rows(state_.selected()->circuit().nets, run.nets))
        rows.push_back(row);
    return rows;
}

TableRow DecoderBench::nets_csv_header() const {
    TableRow header = context_header();
    add_symbol_names(header, "r", 1, 7);
    header.push_back("step");
    add_key_names(header, 3);
    add_net_ids(header, state_.selected()->circuit().nets);
    return header;
}

// Here step is the index into nets, so row 0 is the loaded state, which csv_rows does not have.
std::vector<TableRow> DecoderBench::nets_csv_rows(const DecoderRun& run) const {
    TableRow context_row = context();
    add_symbols(context_row, symbols_of(run.received), 7);
    std::vector<TableRow> rows;
    for (std::size_t i = 0; i < run.nets.size(); ++i) {
        TableRow row = context_row;
        row.push_back(std::to_string(i));
        // run() records keys for each entry of nets. The three zeros keep the row as wide as the
        // header, which names three keys, if a run comes with fewer key entries.
        add_keys(row, i < run.net_keys.size() ? run.net_keys[i] : std::vector<int>(3, 0));
        add_net_values(row, run.nets[i]);
        rows.push_back(row);
    }
    return rows;
}

TableRow DecoderBench::sweep_markdown_header() {
    return {"code word", "errors", "received", "delivered", "correct", "lamp"};
}

std::vector<TableRow> DecoderBench::sweep_markdown_rows(const std::vector<SweepRow>& rows) {
    std::vector<TableRow> table;
    for (const SweepRow& row : rows) {
        table.push_back({decoder::combination_text(row.code_word), error_names(row.errors),
                         decoder::combination_text(row.run.received),
                         symbols_text(row.run.delivered), yes_no(row.correct),
                         lamp_text(row.run.lamp)});
    }
    return table;
}

TableRow DecoderBench::sweep_csv_header() const {
    TableRow header = context_header();
    add_symbol_names(header, "c", 0, 7);
    header.insert(header.end(), {"errors", "error_1", "error_2"});
    add_symbol_names(header, "r", 1, 7);
    add_symbol_names(header, "u", 0, information_count());
    header.insert(header.end(), {"correct", "lamp"});
    return header;
}

std::vector<TableRow> DecoderBench::sweep_csv_rows(const std::vector<SweepRow>& rows) const {
    std::vector<TableRow> table;
    for (const SweepRow& sweep_row : rows) {
        TableRow row = context();
        add_symbols(row, symbols_of(sweep_row.code_word), 7);
        row.push_back(std::to_string(sweep_row.errors.size()));
        // The 2 is the number of error columns in the header, while the pattern itself holds none,
        // one or two numbers.
        add_symbols(row, sweep_row.errors, 2);
        add_symbols(row, symbols_of(sweep_row.run.received), 7);
        add_symbols(row, sweep_row.run.delivered, information_count());
        row.push_back(yes_no(sweep_row.correct));
        row.push_back(lamp_text(sweep_row.run.lamp));
        table.push_back(row);
    }
    return table;
}

std::vector<std::string> DecoderBench::summary_lines(const std::vector<SweepRow>& rows) {
    const std::array<Tally, 3> tally = tally_of(rows);
    // The position is the number of errors, matching the index used in tally_of.
    const char* const names[3] = {"no error", "one error", "two errors"};
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < tally.size(); ++n) {
        const std::string runs = std::to_string(tally[n].runs);
        lines.push_back(std::string(names[n]) + ": " + std::to_string(tally[n].correct) + " of " +
                        runs + " delivered correctly, lamp blinking in " +
                        std::to_string(tally[n].lamps) + " of " + runs);
    }
    return lines;
}

TableRow DecoderBench::summary_csv_header() const {
    TableRow header = context_header();
    header.insert(header.end(), {"errors", "runs", "delivered_correctly", "lamp_blinking"});
    return header;
}

// Same counts as summary_lines, with the number of errors written as a figure, 0 to 2.
std::vector<TableRow> DecoderBench::summary_csv_rows(const std::vector<SweepRow>& rows) const {
    const std::array<Tally, 3> tally = tally_of(rows);
    std::vector<TableRow> table;
    for (std::size_t n = 0; n < tally.size(); ++n) {
        TableRow row = context();
        row.insert(row.end(), {std::to_string(n), std::to_string(tally[n].runs),
                               std::to_string(tally[n].correct), std::to_string(tally[n].lamps)});
        table.push_back(row);
    }
    return table;
}

const char* lamp_text(bool blinking) {
    return blinking ? "blinking" : "off";
}

// The numbers are used as they are, counted from 1 like the r columns: {2, 5} gives "r2 r5".
std::string error_names(const std::vector<int>& errors) {
    if (errors.empty())
        return "none";
    std::string names;
    for (int n : errors)
        names += (names.empty() ? "r" : " r") + std::to_string(n);
    return names;
}

}  // namespace trace
