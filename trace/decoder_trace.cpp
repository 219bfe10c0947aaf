// pcktrace decoder: one clocked run of a syndrome decoder, row by row, or the sweep over
// every code word with no, one or two errors.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "decoder/model/explain.h"
#include "decoder/model/input.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"
#include "trace/table_format.h"
#include "trace/trace.h"

namespace {

const char* const decoder_usage =
    "Usage: pcktrace decoder --decoder D --polynomial P (--received SEVEN | --sweep)\n"
    "                        [--jumpers BITS] [--switches POS] [--format md|csv] [--any]\n"
    "       pcktrace decoder --decoder D --polynomial P [--jumpers BITS] [--switches POS]\n"
    "                        --explain\n"
    "\n"
    "Traces syndrome decoder D clock by clock for generator polynomial P.\n"
    "  --decoder D       decoder 1 or 2\n"
    "  --polynomial P    1: X^3+X+1, 2: X^3+X^2+1 (code (7,4));\n"
    "                    3: X^4+X^2+X+1, 4: X^4+X^3+X^2+1 (code (7,3))\n"
    "  --received SEVEN  the received symbols r1..r7 as typed into the input fields, left\n"
    "                    to right: 7 characters 0/1 (rn is the coefficient of X^(n-1);\n"
    "                    r7 enters the decoder first, r1 last)\n"
    "  --sweep           instead of one run: every code word with no, one and two errors,\n"
    "                    one row each: the code word, its symbols made wrong (r1..r7),\n"
    "                    received, delivered symbols, whether they are the code word's\n"
    "                    information symbols, and the lamp\n"
    "  --jumpers BITS    the placed flag of every jumper, jumper 0 first: 7 characters 0/1\n"
    "                    for decoder 1, 5 for decoder 2 (default: the admissible setup)\n"
    "  --switches POS    positions of switch rows 1..4: 0/1 each, row 4 also 2\n"
    "                    (default: the admissible setup)\n"
    "  --format F        md (default) or csv\n"
    "  --any             trace a rejected setup too (the verdicts still go to stderr)\n"
    "  --explain         instead of a run: the trainer's hint on the setup (the polynomial\n"
    "                    the jumpers realise against P, the syndrome the switches\n"
    "                    recognise and whether it is the right one); exit status 0\n"
    "Markdown output opens with the two verdicts of the setup check and ends with the lamp\n"
    "(lamp: blinking or lamp: off); CSV has one column per cell and key and a last column\n"
    "lamp, filled in the row of step 14.\n"
    "Exit status: 0 traced, 1 setup rejected, 2 bad arguments.\n";

const std::vector<trace::OptionRule> decoder_options = {
    {"--decoder", true, "1 or 2"},
    {"--polynomial", true, "a number from 1 to 4"},
    {"--received", true, "7 characters of 0/1"},
    {"--sweep", false, ""},
    {"--jumpers", true, "one 0/1 character per jumper (7 for decoder 1, 5 for decoder 2)"},
    {"--switches", true, "4 digits: 0 or 1 for rows 1..3, 0, 1 or 2 for row 4"},
    {"--format", true, "md or csv"},
    {"--any", false, ""},
    {"--explain", false, ""},
};

int bad_argument(std::ostream& err, const std::string& line) {
    return trace::bad_argument(err, "decoder", line);
}

using trace::quoted;

std::string cells_text(const cell* cells, int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i)
        text += cells[i] == empty_cell ? "·" : std::to_string(cells[i]);
    return text;
}

std::string key_states(const decoder::schems& s) {
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            text += ' ';
        text += s.keys[k]->closed == 1 ? '1' : '0';
    }
    return text;
}

const trace::TableRow markdown_header = {"step", "e",      "input",      "РС",
                                         "РПК",  "output", "Кл1 Кл2 Кл3"};

trace::TableRow markdown_row(int step, int e, const decoder::schems& s) {
    return {std::to_string(step),
            std::to_string(e),
            cells_text(s.input_cells, 0, 6),
            cells_text(s.syndrome_cells, 1, 4),
            cells_text(s.buffer_cells, 0, 6),
            cells_text(s.output_cells, 0, 3),
            key_states(s)};
}

// CSV: one column per cell and per key, an empty field for an empty cell, 1 for a closed
// key; the lamp column is filled in the last row.
trace::TableRow csv_header() {
    trace::TableRow header = {"step", "e"};
    auto add = [&header](const char* name, int first, int last) {
        for (int i = first; i <= last; ++i) {
            header.push_back(std::string(name) + "[" + std::to_string(i) + "]");
        }
    };
    add("input_cells", 0, 6);
    add("syndrome_cells", 1, 4);
    add("buffer_cells", 0, 6);
    add("output_cells", 0, 3);
    for (const char* key : {"Кл1", "Кл2", "Кл3"})
        header.push_back(key);
    header.push_back("lamp");
    return header;
}

trace::TableRow csv_row(int step, int e, const decoder::schems& s) {
    trace::TableRow row = {std::to_string(step), std::to_string(e)};
    auto add = [&row](const cell* cells, int first, int last) {
        for (int i = first; i <= last; ++i) {
            row.push_back(cells[i] == empty_cell ? "" : std::to_string(cells[i]));
        }
    };
    add(s.input_cells, 0, 6);
    add(s.syndrome_cells, 1, 4);
    add(s.buffer_cells, 0, 6);
    add(s.output_cells, 0, 3);
    for (int k = 0; k < 3; ++k)
        row.push_back(std::to_string(s.keys[k]->closed));
    row.push_back("");
    return row;
}

const char* lamp_text(bool blinking) {
    return blinking ? "blinking" : "off";
}

// One run of the selected decoder on `received` (r1..r7). Returns the lamp decision.
template <typename OnStep>
bool run_once(decoder::ProgramState& state, const std::string& received, OnStep on_step) {
    decoder::begin_input(state);
    decoder::ReceivedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = received.substr(i, 1);
    decoder::schems& s = *state.selected();
    decoder::load_received(s, texts);
    decoder::start_run(s);
    while (!decoder::run_finished(s)) {
        const int step = s.step;
        const int e = decoder::decode_step(state);
        on_step(step, e, s);
    }
    return decoder::lamp_should_blink(s, state.selected_code);
}

char flipped(char c) {
    return c == '0' ? '1' : '0';
}

int sweep(decoder::ProgramState& state, bool csv, bool print_verdicts,
          const std::vector<std::string>& verdicts, std::ostream& out) {
    const int k = decoder::information_count(state.selected_code);
    const int r = 7 - k;
    struct Tally {
        int runs = 0, correct = 0, lamps = 0;
    };
    std::array<Tally, 3> tally{};
    std::vector<trace::TableRow> rows;
    for (const decoder::Combination& code_word : decoder::code_words(state.selected_polynomial)) {
        const std::string word = decoder::combination_text(code_word);
        const std::string information = word.substr(static_cast<std::size_t>(r));
        std::vector<std::vector<int>> patterns = {{}};
        for (int i = 0; i < 7; ++i)
            patterns.push_back({i});
        for (int i = 0; i < 7; ++i) {
            for (int j = i + 1; j < 7; ++j)
                patterns.push_back({i, j});
        }
        for (const std::vector<int>& errors : patterns) {
            std::string received = word;
            std::string where;
            for (int i : errors) {
                received[static_cast<std::size_t>(i)] =
                    flipped(received[static_cast<std::size_t>(i)]);
                where += (where.empty() ? "r" : " r") + std::to_string(i + 1);
            }
            const bool lamp = run_once(state, received, [](int, int, const decoder::schems&) {});
            const std::string delivered = cells_text(state.selected()->output_cells, 0, k - 1);
            const bool correct = delivered == information;
            Tally& t = tally[errors.size()];
            ++t.runs;
            t.correct += correct ? 1 : 0;
            t.lamps += lamp ? 1 : 0;
            rows.push_back({word, where.empty() ? "none" : where, received, delivered,
                            correct ? "yes" : "no", lamp_text(lamp)});
        }
    }
    const trace::TableRow header = {"code word", "errors",  "received",
                                    "delivered", "correct", "lamp"};
    if (csv) {
        trace::write_csv(out, header, rows);
        return 0;
    }
    if (print_verdicts) {
        for (const std::string& line : verdicts)
            out << line << '\n';
    }
    trace::write_markdown(out, header, rows);
    const char* const names[3] = {"no error", "one error", "two errors"};
    for (std::size_t n = 0; n < 3; ++n) {
        out << names[n] << ": " << tally[n].correct << " of " << tally[n].runs
            << " delivered correctly, lamp blinking in " << tally[n].lamps << " of "
            << tally[n].runs << '\n';
    }
    return 0;
}

}  // namespace

int decoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const trace::ParsedOptions options = trace::parse_options(args, decoder_options);
    if (options.help) {
        out << decoder_usage;
        return 0;
    }
    if (!options.error.empty())
        return bad_argument(err, options.error);

    int decoder_no = 0;
    if (!options.has("--decoder"))
        return bad_argument(err, "--decoder is required: 1 or 2");
    if (!trace::parse_int_in(options.value("--decoder"), 1, 2, decoder_no)) {
        return bad_argument(err,
                            "--decoder must be 1 or 2, got " + quoted(options.value("--decoder")));
    }
    int polynomial = 0;
    if (!options.has("--polynomial")) {
        return bad_argument(err, "--polynomial is required: a number from 1 to 4");
    }
    if (!trace::parse_int_in(options.value("--polynomial"), 1, 4, polynomial)) {
        return bad_argument(err, "--polynomial must be a number from 1 to 4, got " +
                                     quoted(options.value("--polynomial")));
    }
    const bool sweeping = options.has("--sweep");
    const bool explaining = options.has("--explain");
    if (explaining && (sweeping || options.has("--received") || options.has("--format") ||
                       options.has("--any"))) {
        return bad_argument(err,
                            "--explain explains the setup only: it takes no --received, "
                            "--sweep, --format or --any");
    }
    if (!explaining && sweeping == options.has("--received")) {
        return bad_argument(err,
                            "give exactly one of --received SEVEN (7 characters of 0/1) "
                            "and --sweep");
    }
    if (!explaining && !sweeping && !trace::is_bits(options.value("--received"), 7)) {
        return bad_argument(err,
                            "--received must be exactly 7 characters of 0 and 1 "
                            "(received symbols r1..r7), got " +
                                quoted(options.value("--received")));
    }
    bool csv = false;
    if (options.has("--format")) {
        const std::string& format = options.value("--format");
        if (format != "md" && format != "csv") {
            return bad_argument(err, "--format must be md or csv, got " + quoted(format));
        }
        csv = format == "csv";
    }

    const decoder::AdmissibleSetup& admissible = *decoder::admissible_setup(decoder_no, polynomial);
    std::string jumpers;
    for (int i = 0; i < admissible.jumper_count; ++i) {
        jumpers += static_cast<char>('0' + admissible.jumpers[static_cast<std::size_t>(i)]);
    }
    if (options.has("--jumpers")) {
        jumpers = options.value("--jumpers");
        const auto count = static_cast<std::size_t>(decoder::jumper_count(decoder_no));
        if (!trace::is_bits(jumpers, count)) {
            return bad_argument(
                err, "--jumpers must be exactly " + std::to_string(count) +
                         " characters of 0 and 1 for decoder " + std::to_string(decoder_no) +
                         " (one per jumper, jumper 0 first), got " + quoted(jumpers));
        }
    }
    std::string switches;
    for (int p : admissible.switches)
        switches += static_cast<char>('0' + p);
    if (options.has("--switches")) {
        switches = options.value("--switches");
        const bool valid = switches.size() == 4 &&
                           std::all_of(switches.begin(), switches.begin() + 3,
                                       [](char c) { return c == '0' || c == '1'; }) &&
                           switches[3] >= '0' && switches[3] <= '2';
        if (!valid) {
            return bad_argument(err,
                                "--switches must be 4 digits, 0 or 1 for rows 1 to 3 and "
                                "0, 1 or 2 for row 4, got " +
                                    quoted(switches));
        }
    }

    decoder::ProgramState state;
    state.selected_decoder = decoder_no;
    state.selected_polynomial = polynomial;
    state.selected_code = decoder::code_of_polynomial(polynomial);
    decoder::schems& s = *state.selected();
    for (std::size_t i = 0; i < jumpers.size(); ++i)
        s.jumpers[i].placed = jumpers[i] - '0';
    for (std::size_t i = 0; i < 4; ++i)
        s.switches[i].position = switches[i] - '0';

    if (explaining) {
        out << decoder::explanation_text(decoder::explain_setup(state)) << '\n';
        return 0;
    }

    const decoder::SetupVerdict verdict = decoder::check_setup(state);
    const std::vector<std::string> verdicts = {
        std::string(decoder::jumper_verdict_label) + decoder::verdict_text(verdict.jumpers),
        std::string(decoder::switch_verdict_label) + decoder::verdict_text(verdict.switches)};
    if (!verdict.accepted()) {
        for (const std::string& line : verdicts)
            err << line << '\n';
        if (!options.has("--any"))
            return 1;
    }

    if (sweeping)
        return sweep(state, csv, verdict.accepted(), verdicts, out);

    std::vector<trace::TableRow> rows;
    const bool lamp = run_once(
        state, options.value("--received"), [&](int step, int e, const decoder::schems& at) {
            rows.push_back(csv ? csv_row(step, e, at) : markdown_row(step, e, at));
        });
    if (csv) {
        rows.back().back() = lamp_text(lamp);
        trace::write_csv(out, csv_header(), rows);
        return 0;
    }
    if (verdict.accepted()) {
        for (const std::string& line : verdicts)
            out << line << '\n';
    }
    trace::write_markdown(out, markdown_header, rows);
    out << "lamp: " << lamp_text(lamp) << '\n';
    return 0;
}
