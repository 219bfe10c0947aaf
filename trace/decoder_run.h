// SPDX-License-Identifier: MIT
#pragma once
// Runs of a syndrome decoder kept as the rows of their step tables: one received
// combination clock by clock, or the sweep over every code word with no, one and two
// errors. What `pcktrace decoder` prints and what the answer key of a decoder exercise
// shows.

#include <array>
#include <string>
#include <vector>

#include "common/model/nets.h"
#include "decoder/model/codes.h"
#include "decoder/model/setup.h"
#include "decoder/model/state.h"
#include "trace/step_table.h"
#include "trace/table_format.h"

namespace trace {

// A decoder as set up: jumper flags (jumper 0 first) and the positions of switch rows 1..4.
struct DecoderSetup {
    int decoder_no = 0;
    int polynomial = 0;
    std::vector<int> jumpers;
    std::array<int, 4> switches{};
};

// The admissible setup of decoder 1..2 for polynomial 1..4.
DecoderSetup admissible_decoder_setup(int decoder_no, int polynomial);

struct DecoderRun {
    decoder::Combination received{};  // r1..r7
    std::vector<StepState> states;    // after clocks 1..14
    std::vector<int> delivered;       // output cells 0..k-1 after the last clock
    bool lamp = false;                // blinking after the run
    // The value on every net of the decoder before clock 1 and after each clock: what the
    // next clock takes in from that wire; and the keys in those states.
    std::vector<std::vector<Signal>> nets;
    std::vector<std::vector<int>> net_keys;
};

// One row of the sweep: a code word, the symbols made wrong and what the decoder made of it.
struct SweepRow {
    decoder::Combination code_word{};
    std::vector<int> errors;  // positions n of the symbols rn made wrong, ascending
    DecoderRun run;
    bool correct = false;  // the delivered symbols are the code word's information symbols
};

// A decoder set up once and run on any number of received combinations.
class DecoderBench {
  public:
    explicit DecoderBench(const DecoderSetup& setup);

    const DecoderSetup& setup() const { return setup_; }
    decoder::SetupVerdict verdict() const { return verdict_; }
    // The two lines of the setup-result dialog.
    std::vector<std::string> verdict_lines() const;
    // The trainer's hint ("Подсказка") on this setup.
    std::string explanation() const;
    int code() const { return state_.selected_code; }
    int information_count() const { return decoder::information_count(code()); }

    DecoderRun run(const decoder::Combination& received);
    // Every code word with no error, then each single error, then each pair of errors.
    std::vector<SweepRow> sweep();

    // The Markdown step table: step, e, input, РС, РПК, output, Кл1 Кл2 Кл3.
    static TableRow markdown_header();
    static std::vector<TableRow> markdown_rows(const DecoderRun& run);

    // CSV of one run: decoder, verdict, code, polynomial and r1..r7 on every row, then the
    // clock, e, one column per register cell and key, and the lamp in the row of clock 14.
    TableRow csv_header() const;
    std::vector<TableRow> csv_rows(const DecoderRun& run) const;

    // The nets' table in Markdown: one column per state (loaded, 1 .. 14); a row per key (C
    // closed, O open), then one per net (its name), each value 1, 0 or · for none. As CSV:
    // the run's context as csv_rows has it, the clock (0 before the first), the keys, then
    // one column per net named by its id.
    TableRow nets_markdown_header(const DecoderRun& run) const;
    std::vector<TableRow> nets_markdown_rows(const DecoderRun& run) const;
    TableRow nets_csv_header() const;
    std::vector<TableRow> nets_csv_rows(const DecoderRun& run) const;

    // The sweep in Markdown (code word, errors, received, delivered, correct, lamp as
    // strings) and as CSV (one column per symbol, the error positions as numbers 1..7).
    static TableRow sweep_markdown_header();
    static std::vector<TableRow> sweep_markdown_rows(const std::vector<SweepRow>& rows);
    TableRow sweep_csv_header() const;
    std::vector<TableRow> sweep_csv_rows(const std::vector<SweepRow>& rows) const;

    // How the sweep came out for no, one and two errors: three lines of text, or CSV.
    static std::vector<std::string> summary_lines(const std::vector<SweepRow>& rows);
    TableRow summary_csv_header() const;
    std::vector<TableRow> summary_csv_rows(const std::vector<SweepRow>& rows) const;

  private:
    TableRow context_header() const;
    TableRow context() const;

    DecoderSetup setup_;
    decoder::ProgramState state_;
    decoder::SetupVerdict verdict_;
};

// "blinking" or "off".
const char* lamp_text(bool blinking);

// The positions as the Markdown names them: "none", "r6", "r1 r2".
std::string error_names(const std::vector<int>& errors);

}  // namespace trace
