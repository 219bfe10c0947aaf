// pcktrace encoder: one clocked run of an encoder circuit, row by row, as a teacher shows it.

#include <string>
#include <vector>

#include "encoder/model/explain.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "encoder/model/snapshot.h"
#include "encoder/model/state.h"
#include "trace/table_format.h"
#include "trace/trace.h"

namespace {

const char* const encoder_usage =
    "Usage: pcktrace encoder --scheme N (--row R | --jumpers BITS) --input SYMBOLS\n"
    "                        [--format md|csv] [--any]\n"
    "       pcktrace encoder --scheme N (--row R | --jumpers BITS) --explain\n"
    "\n"
    "Traces one run of encoder scheme N clock by clock.\n"
    "  --scheme N       encoder scheme 1..6\n"
    "  --row R          use admissible configuration R (1..4) of the scheme\n"
    "  --jumpers BITS   the placed flag of every jumper spot, spot 0 first, one 0/1 per spot\n"
    "                   (7, 10, 6, 5, 7, 7 spots for schemes 1..6)\n"
    "  --input SYMBOLS  the visible input fields left to right: k characters 0/1, k = 4 for\n"
    "                   the (7,4) code and 3 for (7,3), as the jumpers decide\n"
    "  --format F       md (default) or csv\n"
    "  --any            trace a rejected assembly too (the rejection still goes to stderr)\n"
    "  --explain        instead of a run: the trainer's hint on the jumpers (the polynomial\n"
    "                   they realise, whether it is admissible and why not); exit status 0\n"
    "Exit status: 0 traced, 1 assembly rejected, 2 bad arguments.\n";

const std::vector<trace::OptionRule> encoder_options = {
    {"--scheme", true, "a number from 1 to 6"},
    {"--row", true, "a number from 1 to 4"},
    {"--jumpers", true, "one 0/1 character per jumper spot of the scheme"},
    {"--input", true, "k characters of 0/1"},
    {"--format", true, "md or csv"},
    {"--any", false, ""},
    {"--explain", false, ""},
};

int bad_argument(std::ostream& err, const std::string& line) {
    return trace::bad_argument(err, "encoder", line);
}

using trace::quoted;

// The markdown column heads of the worked tables.
trace::TableRow markdown_header(const encoder::schems& s) {
    trace::TableRow header = {"step", "keys", "check_cells 1..4", "info_cells 0..3"};
    if (s.number() == 2)
        header.push_back("delay_cells 0..3");
    header.push_back("code_cells 0..6");
    return header;
}

trace::TableRow markdown_row(const std::string& step, const encoder::schems& s) {
    trace::TableRow row = {step, encoder::key_letters(s), encoder::cells_text(s.check_cells, 1, 4),
                           encoder::cells_text(s.info_cells, 0, 3)};
    if (s.number() == 2)
        row.push_back(encoder::cells_text(s.delay_cells, 0, 3));
    row.push_back(encoder::cells_text(s.code_cells, 0, 6));
    return row;
}

// CSV: one column per key and per cell, an empty field for an empty cell.
trace::TableRow csv_header(const encoder::schems& s) {
    trace::TableRow header = {"step"};
    for (int i = 1; i <= s.key_count(); ++i)
        header.push_back("Кл" + std::to_string(i));
    auto add = [&](const char* name, int first, int last) {
        for (int i = first; i <= last; ++i) {
            header.push_back(std::string(name) + "[" + std::to_string(i) + "]");
        }
    };
    add("check_cells", 1, 4);
    add("info_cells", 0, 3);
    if (s.number() == 2)
        add("delay_cells", 0, 3);
    add("code_cells", 0, 6);
    return header;
}

trace::TableRow csv_row(const std::string& step, const encoder::schems& s) {
    trace::TableRow row = {step};
    for (int i = 0; i < s.key_count(); ++i)
        row.push_back(s.keys[i]->closed == 1 ? "C" : "O");
    auto add = [&](const cell* cells, int first, int last) {
        for (int i = first; i <= last; ++i) {
            row.push_back(cells[i] == empty_cell ? "" : std::to_string(cells[i]));
        }
    };
    add(s.check_cells, 1, 4);
    add(s.info_cells, 0, 3);
    if (s.number() == 2)
        add(s.delay_cells, 0, 3);
    add(s.code_cells, 0, 6);
    return row;
}

}  // namespace

int encoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const trace::ParsedOptions options = trace::parse_options(args, encoder_options);
    if (options.help) {
        out << encoder_usage;
        return 0;
    }
    if (!options.error.empty())
        return bad_argument(err, options.error);

    int scheme_no = 0;
    if (!options.has("--scheme")) {
        return bad_argument(err, "--scheme is required: a number from 1 to 6");
    }
    if (!trace::parse_int_in(options.value("--scheme"), 1, 6, scheme_no)) {
        return bad_argument(
            err, "--scheme must be a number from 1 to 6, got " + quoted(options.value("--scheme")));
    }
    if (options.has("--row") == options.has("--jumpers")) {
        return bad_argument(
            err, "give exactly one of --row R (a number from 1 to 4) and --jumpers BITS");
    }
    bool csv = false;
    if (options.has("--format")) {
        const std::string& format = options.value("--format");
        if (format != "md" && format != "csv") {
            return bad_argument(err, "--format must be md or csv, got " + quoted(format));
        }
        csv = format == "csv";
    }

    encoder::ProgramState state;
    state.scheme_no = scheme_no;
    encoder::schems& s = *state.selected();
    std::vector<int> flags;
    if (options.has("--row")) {
        int row = 0;
        if (!trace::parse_int_in(options.value("--row"), 1, encoder::admissible_row_count, row)) {
            return bad_argument(
                err, "--row must be a number from 1 to 4, got " + quoted(options.value("--row")));
        }
        flags = encoder::admissible_row(scheme_no, row);
    } else {
        const std::string& bits = options.value("--jumpers");
        const auto count = static_cast<std::size_t>(s.jumper_count());
        if (!trace::is_bits(bits, count)) {
            return bad_argument(
                err, "--jumpers must be exactly " + std::to_string(count) +
                         " characters of 0 and 1 for scheme " + std::to_string(scheme_no) +
                         " (one per jumper spot, spot 0 first), got " + quoted(bits));
        }
        for (char c : bits)
            flags.push_back(c - '0');
    }
    for (std::size_t i = 0; i < flags.size(); ++i)
        s.jumpers[i].placed = flags[i];

    if (options.has("--explain")) {
        if (options.has("--input") || options.has("--format") || options.has("--any")) {
            return bad_argument(err,
                                "--explain explains the jumpers only: it takes no --input, "
                                "--format or --any");
        }
        out << encoder::explanation_text(encoder::explain_assembly(s)) << '\n';
        return 0;
    }

    // k is decided from the jumpers as the input stage decides it, accepted or not.
    const encoder::CodeSize code = encoder::decide_code(s);
    if (!options.has("--input")) {
        return bad_argument(err, "--input is required: " + std::to_string(code.k) +
                                     " characters of 0 and 1 (k = " + std::to_string(code.k) +
                                     " for these jumpers)");
    }
    const std::string& input = options.value("--input");
    if (!trace::is_bits(input, static_cast<std::size_t>(code.k))) {
        return bad_argument(err, "--input must be exactly " + std::to_string(code.k) +
                                     " characters of 0 and 1 (k = " + std::to_string(code.k) +
                                     " for these jumpers), got " + quoted(input));
    }

    const encoder::AssemblyVerdict verdict = encoder::check_assembly(s);
    if (!verdict.accepted()) {
        err << trace::fold_blanks(verdict.text) << '\n';
        if (!options.has("--any"))
            return 1;
    }

    std::vector<int> symbols;
    for (char c : input)
        symbols.push_back(c - '0');
    encoder::begin_input(state);
    encoder::load_symbols(s, encoder::fields_with_symbols(scheme_no, code, symbols));

    std::vector<trace::TableRow> rows;
    auto snapshot = [&](const std::string& step) {
        rows.push_back(csv ? csv_row(step, s) : markdown_row(step, s));
    };
    snapshot("loaded");
    encoder::start_run(state);
    while (!encoder::run_finished(s)) {
        encoder::run_step(state);
        snapshot(std::to_string(s.step - 1));
    }

    if (csv) {
        trace::write_csv(out, csv_header(s), rows);
    } else {
        if (verdict.accepted())
            out << trace::fold_blanks(verdict.text) << '\n';
        trace::write_markdown(out, markdown_header(s), rows);
    }
    return 0;
}
