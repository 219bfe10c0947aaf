// SPDX-License-Identifier: MIT
#pragma once
// One clocked run of an encoder circuit, kept as the rows of its step table: what
// `pcktrace encoder` prints and what the answer key of an encoder exercise shows.

#include <string>
#include <vector>

#include "common/model/nets.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "trace/step_table.h"
#include "trace/table_format.h"

namespace trace {

struct EncoderRun {
    int scheme_no = 0;
    std::vector<int> jumpers;  // placed flags, spot 0 first
    encoder::CodeSize code;    // as the jumpers decide it, accepted or not
    std::vector<int> input;    // the information symbols as typed: u0 first, k of them
    encoder::AssemblyVerdict verdict;
    std::vector<StepState> states;  // clock 0 (the loaded state), then after each clock
    // The value on every net of the circuit in each of those states: what the next clock
    // takes in from that wire.
    std::vector<std::vector<Signal>> nets;
};

// The code that the jumpers of scheme 1..6 decide (flags: one per spot, spot 0 first).
encoder::CodeSize encoder_code(int scheme_no, const std::vector<int>& jumpers);

// The trainer's hint ("Подсказка") on these jumpers of scheme 1..6.
std::string encoder_explanation(int scheme_no, const std::vector<int>& jumpers);

// The assembly check's verdict on these jumpers of scheme 1..6.
encoder::AssemblyVerdict encoder_verdict(int scheme_no, const std::vector<int>& jumpers);

// Runs scheme 1..6 with the jumpers placed as given on `input` (k symbols of the code the
// jumpers decide), from the loading to the last clock.
EncoderRun run_encoder(int scheme_no, const std::vector<int>& jumpers,
                       const std::vector<int>& input);

// The assembly check's verdict on one line.
std::string verdict_line(const EncoderRun& run);

// The polynomial the accepted assembly realises, as the verdict names it ("g(x) = x^3 +
// x + 1", "h(x) = x^3 + x + 1"); empty for a rejected assembly.
std::string polynomial_text(const EncoderRun& run);

// The code word after the last clock, c0 first ("0111001").
std::string code_word_text(const EncoderRun& run);

// The Markdown table: step (loaded, 1, 2, ...), keys (C closed, O open), then one column
// per register.
TableRow markdown_header(const EncoderRun& run);
std::vector<TableRow> markdown_rows(const EncoderRun& run);

// The CSV table: the run's circuit, verdict, code, polynomial and input on every row, then
// the clock (0 for the loaded state), one column per key and one per register cell.
TableRow csv_header(const EncoderRun& run);
std::vector<TableRow> csv_rows(const EncoderRun& run);

// The nets' table in Markdown: one column per state (loaded, 1, 2, ...); a row per key (C
// closed, O open, as set for the coming clock), then one per net of the circuit (its name),
// each value 1, 0 or · for none.
TableRow nets_markdown_header(const EncoderRun& run);
std::vector<TableRow> nets_markdown_rows(const EncoderRun& run);
// The nets' table as CSV: the run's context as csv_rows has it, the clock, the keys, then
// one column per net named by its id, "1", "0" or empty for none.
TableRow nets_csv_header(const EncoderRun& run);
std::vector<TableRow> nets_csv_rows(const EncoderRun& run);

}  // namespace trace
