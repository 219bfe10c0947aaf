// SPDX-License-Identifier: MIT
// pcktrace encoder: one clocked run of an encoder circuit, row by row, as a teacher shows it.

#include <string>
#include <vector>

#include "encoder/model/setup.h"
#include "trace/encoder_run.h"
#include "trace/table_format.h"
#include "trace/trace.h"

namespace {

// Turns one command line into one encoder trace. The jumper flags come either from a numbered
// admissible row or from a typed bit string, and they in turn fix how many input symbols must be
// given, so the arguments are checked in that order. The run is computed once, and the same
// EncoderRun then feeds the verdict line and the CSV or Markdown table. With --explain no run is
// made and only the hint is printed. Bad arguments and rejections are reported on err, which keeps
// out free for the result.
const char* const encoder_usage =
    "Usage: pcktrace encoder --scheme N (--row R | --jumpers BITS) --input SYMBOLS\n"
    "                        [--format md|csv] [--any] [--nets]\n"
    "       pcktrace encoder --scheme N (--row R | --jumpers BITS) --explain\n"
    "\n"
    "Traces one run of encoder scheme N clock by clock.\n"
    "  --scheme N       encoder scheme 1..6\n"
    "  --row R          use admissible configuration R (1..4) of the scheme\n"
    "  --jumpers BITS   the placed flag of every jumper spot, spot 0 first, one 0/1 per spot\n"
    "                   (7, 10, 6, 5, 7, 7 spots for schemes 1..6)\n"
    "  --input SYMBOLS  the visible input fields left to right: k characters 0/1, k = 4 for\n"
    "                   the (7,4) code and 3 for (7,3), as the jumpers decide\n"
    "  --format F       md (default): the verdict, then a table lined up in columns;\n"
    "                   csv: ASCII, lines ending in CR LF, a header and one line per clock\n"
    "                   (0 is the loaded state), with the columns scheme, accepted, n, k,\n"
    "                   polynomial, u0..u3 (the input) on every line, then step, key1..\n"
    "                   (Кл1.., 1 closed, 0 open) and one per register cell (empty for an\n"
    "                   empty cell)\n"
    "  --any            trace a rejected assembly too (the rejection still goes to stderr)\n"
    "  --nets           instead of the registers: the value on every wire of the circuit's\n"
    "                   picture in each state, which is what the next clock takes in from\n"
    "                   it: 1, 0, or · for none (a wire cut off by an open key or an open\n"
    "                   jumper gap, from an empty cell, or an input with nothing to enter);\n"
    "                   md: a row per wire, named in the circuit's words, and a column per\n"
    "                   state (loaded, 1, 2, ...); csv: the columns scheme .. u3 and step as\n"
    "                   above, then one per wire named by its ASCII id (empty for none)\n"
    "  --explain        instead of a run: the trainer's hint on the jumpers (the polynomial\n"
    "                   they realise, whether it is admissible and why not), on standard\n"
    "                   output whatever it says; the exit status as for a run\n"
    "Exit status: 0 traced (or the hint printed on an accepted assembly), 1 assembly\n"
    "rejected (with --explain: the hint printed all the same), 2 bad arguments, 3 output\n"
    "not written.\n";

// The flag says whether a value follows the option, and the text describes that value, so it stays
// empty for the three switches. The exact length of --input cannot be stated here, because k is
// known only once the jumpers are.
const std::vector<trace::OptionRule> encoder_options = {
    {"--scheme", true, "a number from 1 to 6"},
    {"--row", true, "a number from 1 to 4"},
    {"--jumpers", true, "one 0/1 character per jumper spot of the scheme"},
    {"--input", true, "k characters of 0/1"},
    {"--format", true, "md or csv"},
    {"--any", false, ""},
    {"--explain", false, ""},
    {"--nets", false, ""},
};

// Fixes the subcommand name, so callers pass only the message and return the result as their exit
// status.
int bad_argument(std::ostream& err, const std::string& line) {
    return trace::bad_argument(err, "encoder", line);
}

using trace::quoted;

}  // namespace

int encoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const trace::ParsedOptions options = trace::parse_options(args, encoder_options);
    // Usage wins over a parse error: when both are set, the text is printed and the status is 0.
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
    // Fills scheme_no. The range must hold before anything below runs, since the row lookup, the
    // hint and the run are all defined for schemes 1..6.
    if (!trace::parse_int_in(options.value("--scheme"), 1, 6, scheme_no)) {
        return bad_argument(
            err, "--scheme must be a number from 1 to 6, got " + quoted(options.value("--scheme")));
    }
    // Comparing the two answers catches both mistakes at once: neither option given (false ==
    // false) and both given (true == true).
    if (options.has("--row") == options.has("--jumpers")) {
        return bad_argument(
            err, "give exactly one of --row R (a number from 1 to 4) and --jumpers BITS");
    }
    std::string error;
    // The value of csv means nothing until error has been tested just below.
    const bool csv = trace::parse_choice(options, "--format", {"md", "csv"}, error) == "csv";
    if (!error.empty())
        return bad_argument(err, error);

    std::vector<int> flags;
    if (options.has("--row")) {
        int row = 0;
        // The check follows admissible_row_count, but the message, the usage and the option rules
        // spell out 4, so they must change with the constant.
        if (!trace::parse_int_in(options.value("--row"), 1, encoder::admissible_row_count, row)) {
            return bad_argument(
                err, "--row must be a number from 1 to 4, got " + quoted(options.value("--row")));
        }
        flags = encoder::admissible_row(scheme_no, row);
    } else {
        const std::string& bits = options.value("--jumpers");
        // Any row of a scheme has one flag per spot, so the length of row 1 is the number of
        // characters to demand, for example 7 for scheme 1 and 10 for scheme 2.
        const std::size_t count = encoder::admissible_row(scheme_no, 1).size();
        if (!trace::is_bits(bits, count)) {
            return bad_argument(
                err, "--jumpers must be exactly " + std::to_string(count) +
                         " characters of 0 and 1 for scheme " + std::to_string(scheme_no) +
                         " (one per jumper spot, spot 0 first), got " + quoted(bits));
        }
        flags = trace::digits_of(bits);
    }

    if (options.has("--explain")) {
        // Options that concern a run are refused rather than ignored. A bad --format value has
        // already been reported by then.
        if (options.has("--input") || options.has("--format") || options.has("--any") ||
            options.has("--nets")) {
            return bad_argument(err,
                                "--explain explains the jumpers only: it takes no --input, "
                                "--format, --any or --nets");
        }
        // Printed whatever it says; the status is a run's: 1 when the check rejects the
        // assembly, so that a script can tell a right one without reading the text.
        out << trace::encoder_explanation(scheme_no, flags) << '\n';
        return trace::encoder_verdict(scheme_no, flags).accepted() ? 0 : 1;
    }

    // k is decided from the jumpers as the input stage decides it, accepted or not.
    const encoder::CodeSize code = trace::encoder_code(scheme_no, flags);
    // Asked for only now, so that the message can name the k of these very jumpers.
    if (!options.has("--input")) {
        return bad_argument(err, "--input is required: " + std::to_string(code.k) +
                                     " characters of 0 and 1 (k = " + std::to_string(code.k) +
                                     " for these jumpers)");
    }
    const std::string& input = options.value("--input");
    // With k = 4 the input 1011 passes; with k = 3 it is refused as one symbol too long.
    if (!trace::is_bits(input, static_cast<std::size_t>(code.k))) {
        return bad_argument(err, "--input must be exactly " + std::to_string(code.k) +
                                     " characters of 0 and 1 (k = " + std::to_string(code.k) +
                                     " for these jumpers), got " + quoted(input));
    }

    // A rejected assembly is clocked through as well, because the verdict is part of the run;
    // --any relies on that.
    const trace::EncoderRun run = trace::run_encoder(scheme_no, flags, trace::digits_of(input));
    if (!run.verdict.accepted()) {
        err << trace::verdict_line(run) << '\n';
        // Without --any nothing reaches out. With it the trace goes on and ends with status 0
        // despite the rejection.
        if (!options.has("--any"))
            return 1;
    }
    const bool nets = options.has("--nets");
    // No verdict line is printed in this branch: a CSV must start with its header, and the rows
    // carry the verdict themselves.
    if (csv) {
        if (nets) {
            trace::write_csv(out, trace::nets_csv_header(run), trace::nets_csv_rows(run));
        } else {
            trace::write_csv(out, trace::csv_header(run), trace::csv_rows(run));
        }
        return 0;
    }
    // A rejected verdict has already gone to err, so it is not repeated above the table.
    if (run.verdict.accepted())
        out << trace::verdict_line(run) << '\n';
    if (nets) {
        trace::write_markdown(out, trace::nets_markdown_header(run),
                              trace::nets_markdown_rows(run));
    } else {
        trace::write_markdown(out, trace::markdown_header(run), trace::markdown_rows(run));
    }
    return 0;
}
