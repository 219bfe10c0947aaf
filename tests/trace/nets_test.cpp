// SPDX-License-Identifier: MIT
// pcktrace --nets as a teacher reads it: every wire of the circuit with the value it
// carries in each state, which is what the next clock takes in; in Markdown a row per wire
// named in the circuit's words, as CSV a line per state with a column per wire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/model/circuit.h"
#include "encoder/model/circuit.h"
#include "tests/trace/run_pcktrace.h"
#include "tests/trace/tables.h"

namespace {

using trace_test::markdown_cells;
using trace_test::Outcome;
using trace_test::Records;

// The Markdown row whose first cell is `name`, without that cell; empty when none is.
std::vector<std::string> row_named(const Records& rows, const std::string& name) {
    for (const std::vector<std::string>& row : rows) {
        if (!row.empty() && row.front() == name)
            return {row.begin() + 1, row.end()};
    }
    ADD_FAILURE() << "no row " << name;
    return {};
}

std::vector<std::string> column_of(const trace_test::CsvTable& csv, const std::string& name) {
    std::vector<std::string> values;
    for (std::size_t r = 0; r < csv.rows.size(); ++r)
        values.push_back(csv.at(r, name));
    return values;
}

using Values = std::vector<std::string>;

TEST(PcktraceNets, EncoderWiresCarryWhatEachClockTakesIn) {
    // Scheme 1, (7,4), 1001: the output carries, before each clock, the symbol that clock
    // delivers (the code word 0111001, c6 first); the feedback has a value while Кл1 is
    // closed and none once it opens.
    const Outcome o = trace_test::run_pcktrace("encoder --scheme 1 --row 1 --input 1001 --nets");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("Схема для кода (7,4) с g(x) = x^3 + x + 1 собрана верно!\n", 0), 0U);
    const Records rows = markdown_cells(o.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (Values{"net", "loaded", "1", "2", "3", "4", "5", "6", "7"}));
    // The keys, then every net of the circuit.
    EXPECT_EQ(rows.size(), 1 + 3 + encoder::circuit(1)->nets.size());
    EXPECT_EQ(row_named(rows, "Кл1"), (Values{"C", "C", "C", "C", "O", "O", "O", "O"}));
    EXPECT_EQ(row_named(rows, "выход кодера"), (Values{"1", "0", "0", "1", "1", "1", "0", "0"}));
    EXPECT_EQ(row_named(rows, "обратная связь за Кл1"),
              (Values{"1", "0", "1", "0", "·", "·", "·", "·"}));
    // Spot 3 (the feedback into the adder of cell 4) is open in this row: nothing passes.
    EXPECT_EQ(row_named(rows, "обратная связь в сумматор ячейки 4"), Values(8, "·"));
}

TEST(PcktraceNets, EncoderCsvHasALinePerStateAndAColumnPerWire) {
    const Outcome o = trace_test::run_pcktrace(
        "encoder --scheme 6 --jumpers 0011001 --input 100 --nets --format csv");
    ASSERT_EQ(o.status, 0) << o.err;
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    const std::vector<encoder::Net>& nets = encoder::circuit(6)->nets;
    ASSERT_EQ(csv.header.size(), 9 + 1 + 2 + nets.size());
    EXPECT_EQ(csv.header[9], "step");
    EXPECT_EQ(csv.header[10], "key1");
    EXPECT_EQ(csv.header.back(), nets.back().id);
    ASSERT_EQ(csv.rows.size(), 11U);  // loaded, then the 10 clocks of (7,3)
    EXPECT_EQ(column_of(csv, "step").front(), "0");
    // The symbols enter through Кл1 and the input node in clocks 1..3 (u2 first), the sum
    // of the taps through Кл2 in clocks 4..7; then Кл1 is closed with nothing waiting and
    // Кл2 open, and the node carries nothing. Cell 4 gives the code word 1110100, c6 first,
    // in clocks 4..10.
    EXPECT_EQ(column_of(csv, "node"), (Values{"0", "0", "1", "0", "1", "1", "1", "", "", "", ""}));
    EXPECT_EQ(column_of(csv, "c4"), (Values{"", "0", "0", "0", "0", "1", "0", "1", "1", "1", "0"}));
}

TEST(PcktraceNets, DecoderWiresShowTheCorrectionBeforeItsClock) {
    // Decoder 1, X^3 + X + 1, the code word 1001011 with r6 wrong: e is 1 after clock 8,
    // for clock 9, which corrects the symbol leaving РПК; Кл3 passes the four corrected
    // symbols 1, 1, 0, 1 to the output register in clocks 8..11.
    const Outcome o =
        trace_test::run_pcktrace("decoder --decoder 1 --polynomial 1 --received 1001001 --nets");
    ASSERT_EQ(o.status, 0) << o.err;
    const Records rows = markdown_cells(o.out);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.front().size(), 16U);  // net, loaded, 1 .. 14
    EXPECT_EQ(rows.size(), 1 + 3 + decoder::circuit(1)->nets.size());
    Values e(15, "0");
    e[8] = "1";
    EXPECT_EQ(row_named(rows, "сигнал e"), e);
    Values out(15, "·");
    out[7] = "1";
    out[8] = "1";
    out[9] = "0";
    out[10] = "1";
    EXPECT_EQ(row_named(rows, "информационные символы за Кл3"), out);
    EXPECT_EQ(row_named(rows, "Кл2"),
              (Values{"O", "O", "O", "O", "O", "O", "O", "C", "C", "C", "C", "C", "C", "C", "C"}));
    EXPECT_NE(o.out.find("\nlamp: off\n"), std::string::npos);
}

TEST(PcktraceNets, DecoderLampLineLightsAfterTwoErrors) {
    // Decoder 2, (7,3), two errors: after the last clock the control unit asks, and the
    // line to the lamp carries 1; as CSV a line per state, 0 before clock 1.
    const Outcome o = trace_test::run_pcktrace(
        "decoder --decoder 2 --polynomial 3 --received 0001001 --nets --format csv");
    ASSERT_EQ(o.status, 0) << o.err;
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    ASSERT_EQ(csv.rows.size(), 15U);
    EXPECT_EQ(column_of(csv, "step").back(), "14");
    Values lamp(15, "0");
    lamp[14] = "1";
    EXPECT_EQ(column_of(csv, "lamp"), lamp);
    EXPECT_EQ(column_of(csv, "control"), lamp);
}

TEST(PcktraceNets, GoesWithOneTracedRunOnly) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"encoder --scheme 1 --row 1 --nets --explain", "--nets"},
        {"decoder --decoder 1 --polynomial 1 --sweep --nets", "--nets goes with --received"},
        {"decoder --decoder 1 --polynomial 1 --nets --explain", "--nets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = trace_test::run_pcktrace(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
    // Both sub-commands document it.
    for (const char* help : {"encoder --help", "decoder --help", "--help"}) {
        SCOPED_TRACE(help);
        EXPECT_NE(trace_test::run_pcktrace(help).out.find("--nets"), std::string::npos);
    }
}

}  // namespace
