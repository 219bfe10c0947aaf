// SPDX-License-Identifier: MIT
// pcktrace decoder: one clocked run of a syndrome decoder, row by row, or the sweep over
// every code word with no, one or two errors.

#include <algorithm>
#include <string>
#include <vector>

#include "decoder/model/setup.h"
#include "trace/decoder_run.h"
#include "trace/table_format.h"
#include "trace/trace.h"

namespace {

// Turns a command line into one job on a decoder bench and prints the result as Markdown or CSV.
// Every argument is checked before the bench is built, so a bad one ends the call with a message
// on err and nothing on out. The setup starts as the admissible one for the chosen decoder and
// polynomial, and the jumper and switch options each replace their own part of it. The bench's
// verdict then decides whether a hint, a sweep or a single run goes ahead and which status comes
// back.
const char* const decoder_usage =
    "Usage: pcktrace decoder --decoder D --polynomial P (--received SEVEN | --sweep [--summary])\n"
    "                        [--jumpers BITS] [--switches POS] [--format md|csv] [--any]\n"
    "                        [--nets]\n"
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
    "                    information symbols, and the lamp; then a summary for no, one and\n"
    "                    two errors\n"
    "  --summary         with --sweep: the summary alone\n"
    "  --jumpers BITS    the placed flag of every jumper, jumper 0 first: 7 characters 0/1\n"
    "                    for decoder 1, 5 for decoder 2 (default: the admissible setup)\n"
    "  --switches POS    positions of switch rows 1..4: 0/1 each, row 4 also 2\n"
    "                    (default: the admissible setup)\n"
    "  --format F        md (default) or csv\n"
    "  --any             trace a rejected setup too (the verdicts still go to stderr)\n"
    "  --nets            with --received, instead of the registers: the value on every wire\n"
    "                    of the decoder's picture before clock 1 and after each clock, which\n"
    "                    is what the next clock takes in from it: 1, 0, or · for none (a wire\n"
    "                    cut off by an open key or jumper gap, or from an empty cell); md: a\n"
    "                    row per wire, named in the circuit's words, and a column per state\n"
    "                    (loaded, 1 .. 14); csv: the columns decoder .. r7 as for a run, then\n"
    "                    step (0 before clock 1) and one column per wire named by its ASCII\n"
    "                    id (empty for none)\n"
    "  --explain         instead of a run: the trainer's hint on the setup (the polynomial\n"
    "                    the jumpers realise against P, the syndrome the switches\n"
    "                    recognise and whether it is the right one), on standard output\n"
    "                    whatever it says; the exit status as for a run\n"
    "Markdown output opens with the two verdicts of the setup check, lines its tables up in\n"
    "columns and ends a run with the lamp (lamp: blinking or lamp: off). CSV is ASCII with\n"
    "lines ending in CR LF, a header and the columns decoder, accepted, n, k and polynomial\n"
    "on every line; a run adds r1..r7, then step, e, one column per register cell, key1,\n"
    "key2, key3 (Кл1..Кл3, 1 closed) and the lamp in the line of step 14; the sweep adds\n"
    "c0..c6 (the code word), errors (0..2), error_1 and error_2 (the n of each symbol rn\n"
    "made wrong), r1..r7, u0.. (the delivered symbols), correct and lamp; the summary adds\n"
    "errors, runs, delivered_correctly, lamp_blinking.\n"
    "Exit status: 0 traced (or the hint printed on an accepted setup), 1 setup rejected\n"
    "(with --explain: the hint printed all the same), 2 bad arguments, 3 output not\n"
    "written.\n";

// The flag is true for exactly the options whose value decoder_trace reads; the text describes
// that value and is empty for bare switches. Ranges and forbidden combinations are checked later
// in decoder_trace, so a new option needs an entry here and its checks there.
const std::vector<trace::OptionRule> decoder_options = {
    {"--decoder", true, "1 or 2"},
    {"--polynomial", true, "a number from 1 to 4"},
    {"--received", true, "7 characters of 0/1"},
    {"--sweep", false, ""},
    {"--summary", false, ""},
    {"--jumpers", true, "one 0/1 character per jumper (7 for decoder 1, 5 for decoder 2)"},
    {"--switches", true, "4 digits: 0 or 1 for rows 1..3, 0, 1 or 2 for row 4"},
    {"--format", true, "md or csv"},
    {"--any", false, ""},
    {"--explain", false, ""},
    {"--nets", false, ""},
};

// Fixes the subcommand name, so callers give only the message and can return the result directly
// as the exit status.
int bad_argument(std::ostream& err, const std::string& line) {
    return trace::bad_argument(err, "decoder", line);
}

using trace::digits_of;
using trace::quoted;

void write_lines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out << line << '\n';
}

// Computes the sweep once and feeds the same rows to the table and the summary, so the two cannot
// disagree. Each code word gives 1 + 7 + 21 = 29 rows (no error, one, a pair), so a (7,4) code
// with 16 words gives 464 rows and a (7,3) code with 8 words gives 232.
int sweep(trace::DecoderBench& bench, bool csv, bool summary_only, std::ostream& out) {
    const std::vector<trace::SweepRow> rows = bench.sweep();
    // CSV output holds one table under one header, so it is either the summary or the rows.
    // Markdown can carry both, one after the other.
    if (csv && summary_only) {
        trace::write_csv(out, bench.summary_csv_header(), bench.summary_csv_rows(rows));
    } else if (csv) {
        trace::write_csv(out, bench.sweep_csv_header(), bench.sweep_csv_rows(rows));
    } else {
        // A rejected verdict has already gone to err in decoder_trace, so only an accepted one is
        // printed here.
        if (bench.verdict().accepted())
            write_lines(out, bench.verdict_lines());
        if (!summary_only) {
            trace::write_markdown(out, trace::DecoderBench::sweep_markdown_header(),
                                  trace::DecoderBench::sweep_markdown_rows(rows));
        }
        write_lines(out, trace::DecoderBench::summary_lines(rows));
    }
    // The result is 0 even for a rejected setup, which reaches this point only with --any.
    return 0;
}

}  // namespace

// Works in a fixed order: parse, check the arguments, assemble the setup, ask for the verdict,
// then run. Returns 0 when something was traced or help was shown, 1 for a rejected setup without
// --any, and whatever bad_argument gives for a wrong command line.
int decoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const trace::ParsedOptions options = trace::parse_options(args, decoder_options);
    // Help is looked at before the parse error, so it wins if both are set.
    if (options.help) {
        out << decoder_usage;
        return 0;
    }
    if (!options.error.empty())
        return bad_argument(err, options.error);

    int decoder_no = 0;
    if (!options.has("--decoder"))
        return bad_argument(err, "--decoder is required: 1 or 2");
    // The number has to be settled this early because the default setup, the expected jumper count
    // and some later messages depend on it.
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
    // --summary is not in this list because sweeping is false once this test is passed with
    // --explain, so the --summary check further down turns it away.
    if (explaining && (sweeping || options.has("--received") || options.has("--format") ||
                       options.has("--any") || options.has("--nets"))) {
        return bad_argument(err,
                            "--explain explains the setup only: it takes no --received, "
                            "--sweep, --format, --any or --nets");
    }
    // Equal flags mean both options were given or neither was: true == true and false == false are
    // both refused, and only a mixed pair goes on. --explain needs neither, so it skips the test.
    if (!explaining && sweeping == options.has("--received")) {
        return bad_argument(err,
                            "give exactly one of --received SEVEN (7 characters of 0/1) "
                            "and --sweep");
    }
    // The test above guarantees that --received is present here. The exact length matters later,
    // when the digits are copied into the fixed-size combination without another check.
    if (!explaining && !sweeping && !trace::is_bits(options.value("--received"), 7)) {
        return bad_argument(err,
                            "--received must be exactly 7 characters of 0 and 1 "
                            "(received symbols r1..r7), got " +
                                quoted(options.value("--received")));
    }
    if (options.has("--summary") && !sweeping)
        return bad_argument(err, "--summary goes with --sweep only");
    if (options.has("--nets") && sweeping)
        return bad_argument(err, "--nets goes with --received only: it traces one run");
    std::string error;
    // csv has no meaning until error has been found empty, so the test below must stay ahead of
    // any use of it.
    const bool csv = trace::parse_choice(options, "--format", {"md", "csv"}, error) == "csv";
    if (!error.empty())
        return bad_argument(err, error);

    // Starting from the admissible setup means an option left out keeps its working default, for
    // example --switches alone leaves the admissible jumpers in place.
    trace::DecoderSetup setup = trace::admissible_decoder_setup(decoder_no, polynomial);
    if (options.has("--jumpers")) {
        const std::string& jumpers = options.value("--jumpers");
        // The length depends on the decoder: 7 flags for decoder 1 and 5 for decoder 2.
        const auto count = static_cast<std::size_t>(decoder::jumper_count(decoder_no));
        if (!trace::is_bits(jumpers, count)) {
            return bad_argument(
                err, "--jumpers must be exactly " + std::to_string(count) +
                         " characters of 0 and 1 for decoder " + std::to_string(decoder_no) +
                         " (one per jumper, jumper 0 first), got " + quoted(jumpers));
        }
        // Replaces the whole list; the jumpers are not merged one by one with the defaults.
        setup.jumpers = digits_of(jumpers);
    }
    if (options.has("--switches")) {
        const std::string& switches = options.value("--switches");
        // The size test comes first so that begin() + 3 and switches[3] are reached only with four
        // characters present. Only the last row has a third position: "0112" passes, while "0211"
        // fails on its second character.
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
        const std::vector<int> positions = digits_of(switches);
        // Exactly four digits were let through above, which is what the four-element array has
        // room for.
        std::copy(positions.begin(), positions.end(), setup.switches.begin());
    }

    trace::DecoderBench bench(setup);
    if (explaining) {
        // Printed whatever it says; the status is a run's: 1 when the check rejects the setup.
        out << bench.explanation() << '\n';
        // Leaves before the verdict lines below are written, so with --explain a rejection shows
        // only in the hint and the status.
        return bench.verdict().accepted() ? 0 : 1;
    }
    // The reasons go to err in either case; --any only keeps the function from stopping here. This
    // keeps out free for the table, so CSV sent to a file is not mixed with verdict text.
    if (!bench.verdict().accepted()) {
        write_lines(err, bench.verdict_lines());
        if (!options.has("--any"))
            return 1;
    }
    if (sweeping)
        return sweep(bench, csv, options.has("--summary"), out);

    decoder::Combination received{};
    const std::vector<int> symbols = digits_of(options.value("--received"));
    // The leftmost character lands in element 0, which is r1, so "1000000" sets r1 alone. That
    // symbol enters the decoder last.
    std::copy(symbols.begin(), symbols.end(), received.begin());
    const trace::DecoderRun run = bench.run(received);
    const bool nets = options.has("--nets");
    if (csv) {
        // --nets swaps the register table for the wire table of the same run; the run itself is
        // not affected.
        if (nets) {
            trace::write_csv(out, bench.nets_csv_header(), bench.nets_csv_rows(run));
        } else {
            trace::write_csv(out, bench.csv_header(), bench.csv_rows(run));
        }
        return 0;
    }
    // As in sweep, a rejected verdict is already on err and is not repeated.
    if (bench.verdict().accepted())
        write_lines(out, bench.verdict_lines());
    if (nets) {
        trace::write_markdown(out, bench.nets_markdown_header(run), bench.nets_markdown_rows(run));
    } else {
        trace::write_markdown(out, trace::DecoderBench::markdown_header(),
                              trace::DecoderBench::markdown_rows(run));
    }
    // Closes both kinds of Markdown table, registers and wires. CSV has returned by now, since an
    // extra line of text would break its columns.
    out << "lamp: " << trace::lamp_text(run.lamp) << '\n';
    return 0;
}
