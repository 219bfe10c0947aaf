// SPDX-License-Identifier: MIT
// pcktrace encoder as a teacher runs it: the step tables of the worked examples, CSV read
// back value by value, rejected assemblies, and the answers to bad arguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trace/run_pcktrace.h"
#include "tests/trace/tables.h"

namespace {

using trace_test::markdown_cells;
using trace_test::Outcome;

// Runs "pcktrace encoder ARGS".
Outcome run_encoder(const std::string& args) {
    // The arguments travel as one string after the subcommand, so a case is written just as it
    // would be typed. Tests read the exit status, standard output and standard error from the
    // returned Outcome.
    return trace_test::run_pcktrace("encoder " + args);
}

// The other table tests compare parsed cells and ignore padding, so this exact comparison is what
// pins column widths, the separator row and the verdict line above the table. A deliberate layout
// change has to be copied here by hand.
TEST(EncoderTrace, Scheme1SevenFourWorkedTableByteForByte) {
    const Outcome o = run_encoder("--scheme 1 --row 1 --input 1001");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // Symbols enter code cell 0 and move right, so the first one out ends in cell 6. The final
    // 0111001 was therefore sent as 1, 0, 0, 1, 1, 1, 0: the four information symbols, then three
    // check symbols once the keys turn from CCO to OOC after clock 3.
    EXPECT_EQ(o.out,
              "Схема для кода (7,4) с g(x) = x^3 + x + 1 собрана верно!\n"
              "| step   | keys | check_cells 1..4 | info_cells 0..3 | code_cells 0..6 |\n"
              "| ------ | ---- | ---------------- | --------------- | --------------- |\n"
              "| loaded | CCO  | ·001             | 1001            | ·······         |\n"
              "| 1      | CCO  | ·010             | ·100            | 1······         |\n"
              "| 2      | CCO  | ·001             | ··10            | 01·····         |\n"
              "| 3      | CCO  | ·110             | ···1            | 001····         |\n"
              "| 4      | OOC  | ·011             | ····            | 1001···         |\n"
              "| 5      | OOC  | ·001             | ····            | 11001··         |\n"
              "| 6      | OOC  | ·000             | ····            | 111001·         |\n"
              "| 7      | OOC  | ·000             | ····            | 0111001         |\n");
}

// The worked table of scheme 2 with the code (7,3): keys and every register after each
// clock, as "| step | keys | check 1..4 | info 0..3 | delay 0..3 | code 0..6 |".
const char* const scheme2_worked =
    "| step | keys | check_cells 1..4 | info_cells 0..3 | delay_cells 0..3 | code_cells 0..6 |\n"
    "| loaded | OOC | ···· | 0100 | ···· | ······· |\n"
    "| 1 | OOC | 0000 | ·010 | 0··· | ······· |\n"
    "| 2 | OOC | 0000 | ··01 | 00·· | ······· |\n"
    "| 3 | OOC | 1000 | ···0 | 100· | ······· |\n"
    "| 4 | CCO | 0100 | ···· | 0100 | ······· |\n"
    "| 5 | CCO | 0010 | ···· | ·010 | 0······ |\n"
    "| 6 | CCO | 0001 | ···· | ··01 | 00····· |\n"
    "| 7 | OOC | 1110 | ···· | ···0 | 100···· |\n"
    "| 8 | OOC | 0111 | ···· | ···· | 0100··· |\n"
    "| 9 | OOC | 0011 | ···· | ···· | 10100·· |\n"
    "| 10 | OOC | 0001 | ···· | ···· | 110100· |\n"
    "| 11 | OOC | 0000 | ···· | ···· | 1110100 |\n";

// The three cases cover circuits with three, two and one key, assembled by jumpers or by row, and
// with the format both given and left to its default. Scheme 2 needs 11 clocks rather than 7
// because its first code symbol appears only at clock 5.
TEST(EncoderTrace, WorkedTablesCellByCell) {
    struct Case {
        const char* args;
        const char* verdict;
        const char* table;  // unpadded; compared cell by cell
    };
    // The jumpers of the worked examples of schemes 2 and 6 with (7,3) are those of
    // admissible row 3.
    const Case cases[] = {
        {"--scheme 2 --jumpers 1110110110 --input 100",
         "Схема для кода (7,3) с g(x) = x^4 + x^2 + x + 1 собрана верно!", scheme2_worked},
        {"--scheme 6 --jumpers 0011001 --input 100 --format md",
         "Схема для кода (7,3) с h(x) = x^3 + x + 1 собрана верно!",
         "| step | keys | check_cells 1..4 | info_cells 0..3 | code_cells 0..6 |\n"
         "| loaded | CO | ···· | 0100 | ······· |\n"
         "| 1 | CO | ·000 | 0·10 | ······· |\n"
         "| 2 | CO | ·000 | 0··1 | ······· |\n"
         "| 3 | OC | ·100 | 0··· | ······· |\n"
         "| 4 | OC | ·010 | 0··· | 0······ |\n"
         "| 5 | OC | ·101 | 0··· | 00····· |\n"
         "| 6 | OC | ·110 | 0··· | 100···· |\n"
         "| 7 | CO | ·111 | 0··· | 0100··· |\n"
         "| 8 | CO | ·011 | 0··· | 10100·· |\n"
         "| 9 | CO | ·001 | 0··· | 110100· |\n"
         "| 10 | CO | ·000 | 0··· | 1110100 |\n"},
        {"--scheme 5 --row 2 --input 1001",
         "Схема для кода (7,4) с h(x) = x^4 + x^2 + x + 1 собрана верно!",
         "| step | keys | check_cells 1..4 | info_cells 0..3 | code_cells 0..6 |\n"
         "| loaded | C | 1001 | 1001 | ······· |\n"
         "| 1 | C | 1100 | 1001 | 1······ |\n"
         "| 2 | C | 1110 | 1001 | 01····· |\n"
         "| 3 | O | 0111 | 1001 | 001···· |\n"
         "| 4 | O | 0011 | 1001 | 1001··· |\n"
         "| 5 | O | 0001 | 1001 | 11001·· |\n"
         "| 6 | O | 0000 | 1001 | 111001· |\n"
         "| 7 | O | 0000 | 1001 | 0111001 |\n"},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop, so the trace message is what tells which case a
        // failure belongs to.
        SCOPED_TRACE(c.args);
        const Outcome o = run_encoder(c.args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        // The verdict is checked on its own as everything before the first line break, because the
        // cell comparison below does not see it.
        EXPECT_EQ(o.out.substr(0, o.out.find('\n')), c.verdict);
        // The real output has a verdict line, a separator row and padding that the expected text
        // lacks. The two sides can be equal only because markdown_cells drops all three.
        EXPECT_EQ(markdown_cells(o.out), markdown_cells(c.table));
    }
}

// The CSV of a run holds the same values as its worked table, one column per key and cell,
// and names scheme, verdict, code, polynomial and input on every row.
TEST(EncoderTrace, CsvReadBackValueByValue) {
    // This run picks the assembly with --row 3, while the worked table test spells out the
    // jumpers. Both are held to scheme2_worked, so the two ways of naming one assembly must give
    // the same run.
    const Outcome o = run_encoder("--scheme 2 --row 3 --input 100 --format csv");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    const std::vector<std::string> header = {"scheme",
                                             "accepted",
                                             "n",
                                             "k",
                                             "polynomial",
                                             "u0",
                                             "u1",
                                             "u2",
                                             "u3",
                                             "step",
                                             "key1",
                                             "key2",
                                             "key3",
                                             "check_cells[1]",
                                             "check_cells[2]",
                                             "check_cells[3]",
                                             "check_cells[4]",
                                             "info_cells[0]",
                                             "info_cells[1]",
                                             "info_cells[2]",
                                             "info_cells[3]",
                                             "delay_cells[0]",
                                             "delay_cells[1]",
                                             "delay_cells[2]",
                                             "delay_cells[3]",
                                             "code_cells[0]",
                                             "code_cells[1]",
                                             "code_cells[2]",
                                             "code_cells[3]",
                                             "code_cells[4]",
                                             "code_cells[5]",
                                             "code_cells[6]"};
    // Names and order are both fixed, since the code below reads by position: nine columns that
    // describe the run, then the step, three keys and 19 cells. A new column in front of the step
    // would shift the offset 9 used further down.
    EXPECT_EQ(csv.header, header);
    const trace_test::Records worked = markdown_cells(scheme2_worked);
    // Row 0 of the worked table is its header, hence the minus one: 12 rows remain, the loaded
    // state and 11 clocks. This must stop the test on a mismatch, because the loop indexes
    // worked[r + 1].
    ASSERT_EQ(csv.rows.size(), worked.size() - 1);
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // Every row names the run.
        const std::vector<std::string> context = {"2", "yes", "7", "3", "g(x) = x^4 + x^2 + x + 1",
                                                  "1", "0",   "0", ""};
        for (std::size_t i = 0; i < context.size(); ++i)
            EXPECT_EQ(csv.rows[r][i], context[i]) << csv.header[i];
        // Then the worked row: the step (0 for the loaded state), a column per key, and a
        // column per cell, empty for an empty cell.
        const std::vector<std::string>& table = worked[r + 1];
        // The CSV keeps the step numeric, so the word "loaded" becomes 0 and the clocks follow as
        // 1, 2 and so on.
        std::vector<std::string> expected = {table[0] == "loaded" ? "0" : table[0]};
        // A closed key is 1 and an open one 0, so OOC becomes the three values 0, 0, 1.
        for (char key : table[1])
            expected.emplace_back(key == 'C' ? "1" : "0");
        // Groups 0 and 1 are the step and the keys, already handled, so the register columns start
        // at 2.
        for (std::size_t group = 2; group < table.size(); ++group) {
            // The loop header has no increment because cells differ in byte length: the dot of an
            // empty cell takes two bytes in UTF-8, a digit one. For example, "0···" is seven bytes
            // and yields "0" and three empty values.
            for (std::size_t at = 0; at < table[group].size();) {
                const bool empty = table[group].compare(at, 2, "·") == 0;
                expected.emplace_back(empty ? "" : table[group].substr(at, 1));
                at += empty ? 2 : 1;
            }
        }
        const std::vector<std::string> values(csv.rows[r].begin() + 9, csv.rows[r].end());
        // Comparing whole vectors also catches a missing or surplus column, which a loop over the
        // expected values alone could miss.
        EXPECT_EQ(values, expected);
    }
}

TEST(EncoderTrace, CsvOfARejectedAssemblyNamesNoPolynomial) {
    // Spot 5 of scheme 3 is open, so k = 3.
    const Outcome o = run_encoder("--scheme 3 --jumpers 011000 --input 101 --any --format csv");
    EXPECT_EQ(o.status, 0);
    // The warning goes to standard error, so even for a rejected assembly standard output holds
    // nothing but CSV.
    EXPECT_EQ(o.err, "Схема собрана неверно! Исправьте схему.\n");
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    // The loaded state plus seven clocks.
    ASSERT_EQ(csv.rows.size(), 8u);
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        EXPECT_EQ(csv.at(r, "accepted"), "no");
        EXPECT_EQ(csv.at(r, "k"), "3");
        EXPECT_EQ(csv.at(r, "polynomial"), "");
        // Joining the four columns checks u3 as well: the result has three characters only if u3
        // is empty.
        EXPECT_EQ(csv.at(r, "u0") + csv.at(r, "u1") + csv.at(r, "u2") + csv.at(r, "u3"), "101");
        EXPECT_EQ(csv.at(r, "step"), std::to_string(r));
    }
}

TEST(EncoderTrace, EveryAdmissibleRowNamesItsPolynomial) {
    // Indexed by row - 1 and used for schemes 1 to 4, which are named by g(x).
    const char* const g[] = {"(7,4) с g(x) = x^3 + x + 1", "(7,4) с g(x) = x^3 + x^2 + 1",
                             "(7,3) с g(x) = x^4 + x^2 + x + 1",
                             "(7,3) с g(x) = x^4 + x^3 + x^2 + 1"};
    // Schemes 5 and 6 are named by h(x), where g(x)h(x) = x^7 + 1 for the same code. Rows 1 and 2
    // are crossed against the list above: x^3 + x + 1 in row 1 there pairs with x^4 + x^2 + x + 1
    // in row 2 here. Rows 3 and 4 line up, so do not reorder either list to match the other.
    const char* const h[] = {"(7,4) с h(x) = x^4 + x^3 + x^2 + 1",
                             "(7,4) с h(x) = x^4 + x^2 + x + 1", "(7,3) с h(x) = x^3 + x + 1",
                             "(7,3) с h(x) = x^3 + x^2 + 1"};
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE("scheme " + std::to_string(scheme) + ", row " + std::to_string(row));
            // In all six schemes rows 1 and 2 have k = 4 and rows 3 and 4 have k = 3, so the row
            // alone decides how many input symbols are passed.
            const Outcome o =
                run_encoder("--scheme " + std::to_string(scheme) + " --row " + std::to_string(row) +
                            (row <= 2 ? " --input 0000" : " --input 000"));
            EXPECT_EQ(o.status, 0);
            const std::string want = std::string("Схема для кода ") +
                                     (scheme <= 4 ? g[row - 1] : h[row - 1]) + " собрана верно!\n";
            // The expected text ends in a line break, so this prefix check also proves that
            // nothing follows the verdict on its line.
            EXPECT_EQ(o.out.substr(0, want.size()), want);
            // With all-zero input the code word is all zero.
            const trace_test::Records cells = markdown_cells(o.out);
            // Guards the two back() calls below, which are undefined on an empty table.
            ASSERT_FALSE(cells.empty());
            EXPECT_EQ(cells.back().back(), "0000000");
            // The CSV names the same code and polynomial on every row.
            const trace_test::CsvTable csv = trace_test::read_csv_table(
                run_encoder("--scheme " + std::to_string(scheme) + " --row " + std::to_string(row) +
                            (row <= 2 ? " --input 0000" : " --input 000") + " --format csv")
                    .out);
            const std::string named = scheme <= 4 ? g[row - 1] : h[row - 1];
            for (std::size_t r = 0; r < csv.rows.size(); ++r) {
                // The CSV splits the name over two columns, so it is put together again as the
                // verdict writes it: k = 4 and "g(x) = x^3 + x + 1" give "(7,4) с g(x) = x^3 + x +
                // 1".
                EXPECT_EQ("(7," + csv.at(r, "k") + ") с " + csv.at(r, "polynomial"), named);
                EXPECT_EQ(csv.at(r, "accepted"), "yes");
            }
        }
    }
}

TEST(EncoderTrace, RejectedAssemblyFailsUnlessAnyIsGiven) {
    const Outcome rejected = run_encoder("--scheme 3 --jumpers 011000 --input 100");
    // Status 1 means a well-formed command whose circuit is wrong. Bad arguments give 2, so a
    // script can tell the two apart.
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(rejected.out, "");
    EXPECT_EQ(rejected.err, "Схема собрана неверно! Исправьте схему.\n");

    // Spot 5 of scheme 3 is open, so k = 3: the run is traced as the student wired it.
    const Outcome traced = run_encoder("--scheme 3 --jumpers 011000 --input 100 --any");
    EXPECT_EQ(traced.status, 0);
    EXPECT_EQ(traced.err, "Схема собрана неверно! Исправьте схему.\n");
    const trace_test::Records cells = markdown_cells(traced.out);
    ASSERT_EQ(cells.size(), 1u + 8u) << traced.out;
    // No verdict line is printed for a rejected assembly, so the table header must be the very
    // first text of the output.
    EXPECT_EQ(traced.out.rfind("| step ", 0), 0u) << traced.out;
    // Three symbols occupy cells 1 to 3 and cell 0 holds 0, so input 100 is shown as 0100.
    EXPECT_EQ(cells[1], (std::vector<std::string>{"loaded", "CCO", "····", "0100", "·······"}));
    EXPECT_EQ(cells[8][0], "7");
    EXPECT_EQ(cells[8][1], "OOC");
    // --any changes nothing for an accepted assembly.
    EXPECT_EQ(run_encoder("--scheme 1 --row 1 --input 1001 --any").out,
              run_encoder("--scheme 1 --row 1 --input 1001").out);
}

TEST(EncoderTrace, BadArgumentsAreNamedWithWhatIsAllowed) {
    struct Case {
        std::string args;
        std::string names;  // the message must mention this
    };
    // Expected lengths depend on the other options: 7 jumpers for scheme 1 but 10 for scheme 2,
    // and 4 input symbols for row 1 but 3 for row 3. The 11-character jumper string also contains
    // a 2, and the message must speak of its length.
    const std::vector<Case> cases = {
        {"--scheme 7 --row 1 --input 1001", "--scheme must be a number from 1 to 6, got '7'"},
        {"--scheme 0 --row 1 --input 1001", "--scheme"},
        {"--scheme x --row 1 --input 1001", "--scheme"},
        {"--row 1 --input 1001", "--scheme is required"},
        {"--scheme 1 --input 1001", "exactly one of --row"},
        {"--scheme 1 --row 1 --jumpers 0110011 --input 1001", "exactly one of --row"},
        {"--scheme 1 --row 5 --input 1001", "--row must be a number from 1 to 4"},
        {"--scheme 1 --jumpers 011001 --input 1001", "--jumpers must be exactly 7 characters"},
        {"--scheme 2 --jumpers 01100010012 --input 1001", "exactly 10 characters"},
        {"--scheme 4 --jumpers 01a00 --input 1001", "--jumpers"},
        {"--scheme 1 --row 1 --input 100", "--input must be exactly 4 characters"},
        {"--scheme 1 --row 3 --input 1001", "--input must be exactly 3 characters"},
        {"--scheme 1 --row 1 --input 1021", "--input"},
        {"--scheme 1 --row 1", "--input is required"},
        {"--scheme 1 --row 1 --input 1001 --format xml", "--format must be md or csv"},
        {"--scheme 1 --row 1 --input 1001 --colour", "unknown option '--colour'"},
        {"--scheme 1 --row 1 --input 1001 extra", "unexpected argument 'extra'"},
        {"--scheme 1 --row 1 --input", "--input needs a value"},
        {"--scheme 1 --scheme 2 --row 1 --input 1001", "--scheme is given more than once"},
        {"--scheme 1 --row 1 --input 1001 --any=yes", "--any takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_encoder(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        // One line.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

TEST(EncoderTrace, HelpPrintsTheUsage) {
    // Help takes precedence over other errors: --scheme 9 is outside 1 to 6 and would otherwise
    // end with status 2.
    for (const char* args : {"--help", "--scheme 9 --help", "-h"}) {
        SCOPED_TRACE(args);
        const Outcome o = run_encoder(args);
        EXPECT_EQ(o.status, 0);
        // Only the start of the usage is compared, so the text after it can change without
        // touching this test.
        EXPECT_EQ(o.out.rfind("Usage: pcktrace encoder --scheme N (--row R | --jumpers BITS)", 0),
                  0u);
        EXPECT_EQ(o.err, "");
    }
}

}  // namespace
