// SPDX-License-Identifier: MIT
#pragma once
// The step tables of an exercise sheet: the values pcktrace encoder and pcktrace decoder
// print, under the circuit's own words (Такт, Кл1, РПС, РИС, РС, РПК…) as the picture and
// the trainer name them, one column per key with 1 for closed and 0 for open, and of every
// register only the cells the trainer shows during a run (a register cell the circuit of
// the code leaves out, the padding 0 of an input row for k = 3, the information cells of
// scheme 5, which have no fields on its picture).

#include <string>
#include <vector>

#include "trace/decoder_run.h"
#include "trace/encoder_run.h"
#include "trace/table_format.h"

namespace trace {

// What the first row of an encoder table, the state after "Закончить ввод", is called.
extern const char* const loaded_row_name;

TableRow sheet_header(const EncoderRun& run);
std::vector<TableRow> sheet_rows(const EncoderRun& run);

// `code` is 74 or 73.
TableRow sheet_header(const DecoderRun& run, int code);
std::vector<TableRow> sheet_rows(const DecoderRun& run, int code);

// The polynomial as a sheet writes it, with the variable x whichever trainer names it
// ("g(X) = X^3 + X + 1" -> "g(x) = x^3 + x + 1").
std::string sheet_polynomial(const std::string& text);

}  // namespace trace
