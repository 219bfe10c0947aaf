// SPDX-License-Identifier: MIT
#pragma once
// Reading back what pcktrace writes: CSV as RFC 4180 defines it, and the cells of its
// Markdown tables, so that tests compare values rather than layout.

#include <string>
#include <vector>

namespace trace_test {

using Records = std::vector<std::vector<std::string>>;

// Reads CSV: records ending in LF or CRLF, fields separated by commas, a field in double
// quotes holding commas, line breaks and doubled quotes. `error` names the first fault (a
// quote inside an unquoted field, text after a closing quote, an unterminated quote, a last
// record without its line end); empty when the text is well-formed.
Records read_csv(const std::string& text, std::string& error);

// A CSV table: the header and the records after it, every record as long as the header.
struct CsvTable {
    std::vector<std::string> header;
    Records rows;

    // The value in `column` of row `row`; a failure (and "") for a column not in the header.
    std::string at(std::size_t row, const std::string& column) const;
    // Index of the column in the header; -1 when absent.
    int column(const std::string& name) const;
};

// Reads a CSV table and records a failure for malformed CSV or a ragged record.
CsvTable read_csv_table(const std::string& text);

// The rows of the Markdown table lines of `text` (lines starting with '|'), every cell with
// its padding blanks removed; the delimiter row of dashes is left out.
Records markdown_cells(const std::string& text);

// The display columns (characters, not bytes) at which the '|' of a line stand.
std::vector<std::size_t> pipe_columns(const std::string& line);

}  // namespace trace_test
