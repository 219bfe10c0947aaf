// SPDX-License-Identifier: MIT
#pragma once
// Printing of the step tables of pcktrace and the parsing of its options, shared by the
// encoder and decoder sub-commands.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/model/quoting.h"

namespace trace {

using TableRow = std::vector<std::string>;

// A Markdown table that lines up in a terminal: the header row, the delimiter row of dashes,
// then one line per row, every cell padded with blanks to the display width of the widest
// cell of its column ("| a   | b |"). Widths count characters, not bytes, so Russian text
// and the middle dot take one column each.
void write_markdown(std::ostream& out, const TableRow& header, const std::vector<TableRow>& rows);

// CSV as a spreadsheet and a script read it: comma-separated, one line per row ending in
// CR LF, fields quoted as RFC 4180 says (a field holding a comma, quote or line break is
// enclosed in quotes, its quotes doubled). An empty string is an empty field.
void write_csv(std::ostream& out, const TableRow& header, const std::vector<TableRow>& rows);

// The number of terminal columns UTF-8 text takes: one per character, none for a combining
// mark or a zero-width character, two for a wide (East Asian) one; a byte that is no UTF-8
// counts as one.
std::size_t display_width(const std::string& text);

// One CSV field, quoted when it has to be.
std::string csv_field(const std::string& text);

// A message-box text on one line: every run of blanks and line breaks becomes one blank,
// leading and trailing ones are dropped.
std::string fold_blanks(const std::string& text);

// Options of the form "--name value", "--name=value" or a bare flag "--name".
struct OptionRule {
    std::string name;  // with the leading "--"
    bool takes_value;
    std::string allowed;  // what a value may be, for error messages ("a number from 1 to 6")
};

struct ParsedOptions {
    std::map<std::string, std::string> values;  // option name -> value ("" for a flag)
    bool help = false;
    std::string error;  // one line naming the argument and what is allowed; empty when fine

    bool has(const std::string& name) const { return values.count(name) != 0; }
    const std::string& value(const std::string& name) const { return values.at(name); }
};

// Parses `args` against `options`. "--help"/"-h" anywhere sets `help`. An unknown option, a
// missing value, a repeated option or a stray argument sets `error`.
ParsedOptions parse_options(const std::vector<std::string>& args,
                            const std::vector<OptionRule>& options);

// The value of option `name`, one of `allowed`; the first of `allowed` when the option is not
// given. Sets `error` ("--format must be md or csv, got 'xml'") for any other value.
std::string parse_choice(const ParsedOptions& options, const std::string& name,
                         const std::vector<std::string>& allowed, std::string& error);

// A whole decimal number in [low, high]; false for anything else.
bool parse_int_in(const std::string& text, int low, int high, int& value);

// A bad argument named in a one-line message: see common/model/quoting.h.
using ::quoted;
using ::quoted_path_limit;

// Writes the one line "pcktrace SUB_COMMAND: LINE" on `err` and returns the exit status of
// a bad argument, 2.
int bad_argument(std::ostream& err, const std::string& sub_command, const std::string& line);

// The digits of a text of digits ("0102" -> 0, 1, 0, 2).
std::vector<int> digits_of(const std::string& text);

using ::is_bits;

}  // namespace trace
