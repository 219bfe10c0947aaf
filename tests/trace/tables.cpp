// SPDX-License-Identifier: MIT
#include "tests/trace/tables.h"

#include <gtest/gtest.h>

#include <sstream>

namespace trace_test {

// Walks the text once, collecting characters in field, fields in record and records in the result.
// error is written only on a fault and never cleared, so callers pass an empty string. On a fault
// the records completed before it are returned, and the number in the message counts from 0, the
// header.
Records read_csv(const std::string& text, std::string& error) {
    Records records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    // The field in progress is pushed even when empty, so "a,\n" gives two fields and a blank line
    // gives a record of one empty field.
    const auto end_record = [&] {
        record.push_back(field);
        records.push_back(record);
        record.clear();
        field.clear();
    };
    while (i < text.size()) {
        if (text[i] == '"' && field.empty()) {
            // A quoted field: up to the quote that is not doubled.
            ++i;
            bool closed = false;
            while (i < text.size()) {
                // The doubled quote has to be tested before the closing one, otherwise "a""b"
                // would end after a instead of giving a"b.
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    field += text[i++];
                }
            }
            if (!closed) {
                error = "unterminated quoted field in record " + std::to_string(records.size());
                return records;
            }
            // The separator is only looked at, not consumed; the next pass of the outer loop
            // handles it and so ends the field or the record.
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                error = "text after a closing quote in record " + std::to_string(records.size());
                return records;
            }
            continue;
        }
        const char c = text[i++];
        if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\n') {
            // Reached only outside quotes; a line feed inside a quoted field was already taken as
            // data above.
            end_record();
        } else if (c == '\r' && i < text.size() && text[i] == '\n') {
            // CR and LF count together as one line end. A CR with no LF after it falls through and
            // is kept as an ordinary character.
            ++i;
            end_record();
        } else if (c == '"') {
            error = "quote inside an unquoted field in record " + std::to_string(records.size());
            return records;
        } else {
            field += c;
        }
    }
    // Both are tested because "a," leaves an empty field but a started record. The unfinished
    // record is not added to the result.
    if (!field.empty() || !record.empty())
        error = "the last record has no line end";
    return records;
}

std::string CsvTable::at(std::size_t row, const std::string& name) const {
    const int index = column(name);
    if (index < 0) {
        // The failure is recorded without stopping the test, and the early return keeps the bad
        // index away from the rows.
        ADD_FAILURE() << "no column " << name;
        return {};
    }
    if (row >= rows.size()) {
        ADD_FAILURE() << "no row " << row;
        return {};
    }
    return rows[row][static_cast<std::size_t>(index)];
}

int CsvTable::column(const std::string& name) const {
    // With duplicate names the first column wins.
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

CsvTable read_csv_table(const std::string& text) {
    std::string error;
    Records records = read_csv(text, error);
    EXPECT_EQ(error, "");
    CsvTable table;
    // Empty text is no fault to read_csv, so the missing header is reported here, before front()
    // would be called on an empty vector.
    if (records.empty()) {
        ADD_FAILURE() << "no header";
        return table;
    }
    table.header = records.front();
    table.rows.assign(records.begin() + 1, records.end());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        EXPECT_EQ(table.rows[r].size(), table.header.size()) << "record " << r + 1;
        // After a ragged record has been reported, it is padded or cut to the header's length, so
        // at() can index every header column in every row.
        table.rows[r].resize(table.header.size());
    }
    return table;
}

Records markdown_cells(const std::string& text) {
    Records rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '|')
            continue;
        std::vector<std::string> cells;
        // Starts past the leading bar. Each further bar closes a cell, so "| a | b |" gives "a"
        // and "b", and text after the last bar is dropped.
        std::size_t start = 1;
        for (std::size_t bar = line.find('|', start); bar != std::string::npos;
             bar = line.find('|', start)) {
            std::string cell = line.substr(start, bar - start);
            const std::size_t first = cell.find_first_not_of(' ');
            cell = first == std::string::npos
                       ? std::string()
                       : cell.substr(first, cell.find_last_not_of(' ') - first + 1);
            cells.push_back(cell);
            start = bar + 1;
        }
        // The first cell alone decides: three or more characters, all dashes. A data row starting
        // with a single "-" is therefore kept.
        const bool delimiter = !cells.empty() && cells.front().size() >= 3 &&
                               cells.front().find_first_not_of('-') == std::string::npos;
        if (!delimiter)
            rows.push_back(cells);
    }
    return rows;
}

std::vector<std::size_t> pipe_columns(const std::string& line) {
    // In "| ж |" the second bar is at byte 5 but at column 4, as ж takes two bytes and one column.
    std::vector<std::size_t> columns;
    std::size_t column = 0;
    for (char c : line) {
        // Continuation bytes of UTF-8 add no column.
        if ((static_cast<unsigned char>(c) & 0xc0) == 0x80)
            continue;
        if (c == '|')
            columns.push_back(column);
        ++column;
    }
    return columns;
}

}  // namespace trace_test
