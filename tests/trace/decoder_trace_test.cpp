// SPDX-License-Identifier: MIT
// pcktrace decoder as a teacher runs it: the worked runs, the sweep and its summary, CSV
// read back value by value, rejected setups and the answers to bad arguments.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "decoder/model/codes.h"
#include "tests/trace/run_pcktrace.h"
#include "tests/trace/tables.h"

namespace {

using trace_test::lines_of;
using trace_test::markdown_cells;
using trace_test::Outcome;

// Runs "pcktrace decoder ARGS".
Outcome run_decoder(const std::string& args) {
    // The text of args follows the subcommand name in one string, so each test writes its options
    // as on a command line. The Outcome carries the exit status and the two output streams apart,
    // which lets the tests check what goes to standard error separately from the tables.
    return trace_test::run_pcktrace("decoder " + args);
}

// Worked example 1: decoder 1, X^3 + X + 1, the code word 1001011 received with r6 wrong.
const char* const decoder1_worked =
    "| step | e | input | РС | РПК | output | Кл1 Кл2 Кл3 |\n"
    "| 1 | 0 | ·100100 | ·100 | 1······ | ···· | 1 0 0 |\n"
    "| 2 | 0 | ··10010 | ·010 | 01····· | ···· | 1 0 0 |\n"
    "| 3 | 0 | ···1001 | ·001 | 001···· | ···· | 1 0 0 |\n"
    "| 4 | 0 | ····100 | ·010 | 1001··· | ···· | 1 0 0 |\n"
    "| 5 | 0 | ·····10 | ·001 | 01001·· | ···· | 1 0 0 |\n"
    "| 6 | 0 | ······1 | ·110 | 001001· | ···· | 1 0 0 |\n"
    "| 7 | 0 | ······· | ·111 | 1001001 | ···· | 0 1 1 |\n"
    "| 8 | 0 | ······· | ·101 | ·100100 | 1··· | 0 1 1 |\n"
    "| 9 | 1 | ······· | ·100 | ··10010 | 11·· | 0 1 1 |\n"
    "| 10 | 0 | ······· | ·010 | ···1001 | 011· | 0 1 1 |\n"
    "| 11 | 0 | ······· | ·001 | ····100 | 1011 | 0 1 0 |\n"
    "| 12 | 0 | ······· | ·110 | ·····10 | 1011 | 0 1 0 |\n"
    "| 13 | 0 | ······· | ·011 | ······1 | 1011 | 0 1 0 |\n"
    "| 14 | 0 | ······· | ·111 | ······· | 1011 | 0 1 0 |\n";

// The cells of a register written as digits and '·' (empty), one value each: "" for empty.
std::vector<std::string> cell_values(const std::string& text) {
    std::vector<std::string> values;
    for (std::size_t at = 0; at < text.size();) {
        // The dot is two bytes in UTF-8 and a digit is one, so the step depends on what was found:
        // "·100" is five bytes and gives "", "1", "0", "0". Stepping by one over a dot would cut
        // it in half and add a stray value. At the last byte compare takes the single byte left,
        // so a final digit is still read as a digit.
        const bool empty = text.compare(at, 2, "·") == 0;
        values.emplace_back(empty ? "" : text.substr(at, 1));
        at += empty ? 2 : 1;
    }
    return values;
}

const char* const verdicts_right =
    "Перемычки многочлена g(x) - верно\n"
    "Переключатели синдрома    - верно\n";

// The information symbols of this (7,3) code are r5 to r7, and r7 enters first. Here r5 arrives
// wrong: r7 = 1 leaves the buffer at step 8, r6 = 0 at step 9, and at step 10 e = 1 turns r5 from
// 0 to 1. The output becomes 101 and its fourth cell stays empty.
TEST(DecoderTrace, Decoder2Code73WorkedRunByteForByte) {
    const Outcome o = run_decoder("--decoder 2 --polynomial 3 --received 0011001");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // This comparison covers the padding of the columns, the rule under the header and the final
    // newline as well. The tests that go through markdown_cells compare cell contents only, so a
    // change of layout shows up here.
    EXPECT_EQ(o.out, std::string(verdicts_right) +
                         "| step | e   | input   | РС   | РПК     | output | Кл1 Кл2 Кл3 |\n"
                         "| ---- | --- | ------- | ---- | ------- | ------ | ----------- |\n"
                         "| 1    | 0   | ·001100 | 1110 | 1······ | ····   | 1 0 0       |\n"
                         "| 2    | 0   | ··00110 | 0111 | 01····· | ····   | 1 0 0       |\n"
                         "| 3    | 0   | ···0011 | 1101 | 001···· | ····   | 1 0 0       |\n"
                         "| 4    | 0   | ····001 | 0110 | 1001··· | ····   | 1 0 0       |\n"
                         "| 5    | 0   | ·····00 | 1101 | 11001·· | ····   | 1 0 0       |\n"
                         "| 6    | 0   | ······0 | 1000 | 011001· | ····   | 1 0 0       |\n"
                         "| 7    | 0   | ······· | 0100 | 0011001 | ····   | 0 1 1       |\n"
                         "| 8    | 0   | ······· | 0010 | ·001100 | 1···   | 0 1 1       |\n"
                         "| 9    | 0   | ······· | 0001 | ··00110 | 01··   | 0 1 1       |\n"
                         "| 10   | 1   | ······· | 0000 | ···0011 | 101·   | 0 1 0       |\n"
                         "| 11   | 0   | ······· | 0000 | ····001 | 101·   | 0 1 0       |\n"
                         "| 12   | 0   | ······· | 0000 | ·····00 | 101·   | 0 1 0       |\n"
                         "| 13   | 0   | ······· | 0000 | ······0 | 101·   | 0 1 0       |\n"
                         "| 14   | 0   | ······· | 0000 | ······· | 101·   | 0 1 0       |\n"
                         "lamp: off\n");
}

TEST(DecoderTrace, Decoder1Code74WorkedRunCellByCell) {
    const Outcome o = run_decoder("--decoder 1 --polynomial 1 --received 1001001");
    EXPECT_EQ(o.status, 0);
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with the verdicts.
    EXPECT_EQ(o.out.rfind(verdicts_right, 0), 0u);
    // decoder1_worked has neither padding nor a rule under its header, and the program's output
    // has both, besides the verdicts and the lamp. The two sides are equal because markdown_cells
    // keeps just the cells of the header and the 14 steps.
    EXPECT_EQ(markdown_cells(o.out), markdown_cells(decoder1_worked));
    EXPECT_EQ(lines_of(o.out).back(), "lamp: off");
}

// The received word differs from the code word 0011101 in r3 and r5. No correction is made: the
// output 001 is r5 to r7 as they arrived, and the syndrome register still holds 1001 after the
// last clock, where the corrected run above ends with 0000.
TEST(DecoderTrace, TwoErrorsWithCode73BlinkTheLamp) {
    const Outcome o = run_decoder("--decoder 2 --polynomial 3 --received 0001001");
    EXPECT_EQ(o.status, 0);
    const auto lines = lines_of(o.out);
    ASSERT_EQ(lines.size(), 2u + 2u + 14u + 1u);
    EXPECT_EQ(markdown_cells(lines[17]).at(0),
              (std::vector<std::string>{"14", "0", "·······", "1001", "·······", "001·", "0 1 0"}));
    EXPECT_EQ(lines.back(), "lamp: blinking");
}

// Worked example 4: decoder 1 with the code (7,3) uses cell 1, and the fed-back e clears the
// register once r6 is corrected at clock 9 (the same pattern at clock 5 has no effect).
TEST(DecoderTrace, Decoder1Code73ClearsTheSyndromeThroughTheFeedback) {
    const Outcome o = run_decoder("--decoder 1 --polynomial 4 --received 1100111");
    EXPECT_EQ(o.status, 0);
    const trace_test::Records rows = markdown_cells(o.out);
    // Row 0 is the header, so rows[step] is the row of that step while syndromes, which has no
    // header, is read at step - 1.
    ASSERT_EQ(rows.size(), 15u);
    // Both times 0111 is followed by a clock with e = 1, but the results differ. Shifting 0111
    // with the taps of X^4 + X^3 + X^2 + 1 gives 1000, which is what step 5 shows. At step 9 the
    // fed-back e is added to cell 1 as well, so 1000 becomes 0000 and the register stays empty to
    // the end.
    const char* const syndromes[] = {"1000", "1100", "1110", "0111", "1000", "1100", "1110",
                                     "0111", "0000", "0000", "0000", "0000", "0000", "0000"};
    for (std::size_t step = 1; step <= 14; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(rows[step][0], std::to_string(step));
        EXPECT_EQ(rows[step][1], step == 5 || step == 9 ? "1" : "0");
        EXPECT_EQ(rows[step][3], syndromes[step - 1]);
    }
    // The symbols r5 to r7 arrived as 111; with r6 corrected they are delivered as 101.
    EXPECT_EQ(rows[14][5], "101·");
    EXPECT_EQ(lines_of(o.out).back(), "lamp: off");
}

// The CSV of worked example 1 holds the values of its table, one column per cell and key,
// and names decoder, verdict, code, polynomial and the received symbols on every row.
TEST(DecoderTrace, CsvReadBackValueByValue) {
    const Outcome o = run_decoder("--decoder 1 --polynomial 1 --received 1001001 --format csv");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    // The first 14 names are the setup, the received symbols, the step and e. The registers add 7
    // + 4 + 7 + 4 = 22 columns, and the keys and the lamp four more, so a row has 40 fields. The
    // expected rows below are built in this same order and must change together with it.
    std::vector<std::string> header = {"decoder", "accepted", "n",    "k",  "polynomial",
                                       "r1",      "r2",       "r3",   "r4", "r5",
                                       "r6",      "r7",       "step", "e"};
    // Each pair is the first and last index of a register, both included. The syndrome cells are
    // numbered from 1 and the others from 0. The order is that of the table's columns 2 to 5,
    // which the loop over group depends on.
    const std::pair<const char*, std::pair<int, int>> registers[] = {{"input_cells", {0, 6}},
                                                                     {"syndrome_cells", {1, 4}},
                                                                     {"buffer_cells", {0, 6}},
                                                                     {"output_cells", {0, 3}}};
    for (const auto& r : registers) {
        for (int i = r.second.first; i <= r.second.second; ++i)
            header.push_back(std::string(r.first) + "[" + std::to_string(i) + "]");
    }
    header.insert(header.end(), {"key1", "key2", "key3", "lamp"});
    EXPECT_EQ(csv.header, header);

    const trace_test::Records worked = markdown_cells(decoder1_worked);
    ASSERT_EQ(csv.rows.size(), 14u);
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        SCOPED_TRACE("step " + std::to_string(r + 1));
        const std::vector<std::string>& table = worked[r + 1];
        std::vector<std::string> expected = {"1", "yes", "7",      "4",     "g(X) = X^3 + X + 1",
                                             "1", "0",   "0",      "1",     "0",
                                             "0", "1",   table[0], table[1]};
        // Columns 2 to 5 are the four registers, opened into one field per cell. An empty cell
        // must be an empty field and not "0": the syndrome "·100" of step 1 has to read back as an
        // empty field, then 1, 0, 0.
        for (std::size_t group = 2; group <= 5; ++group) {
            for (const std::string& value : cell_values(table[group]))
                expected.push_back(value);
        }
        // The table keeps the three keys in one cell, such as "1 0 0"; dropping the spaces leaves
        // one character for each of key1 to key3.
        for (char key : table[6]) {
            if (key != ' ')
                expected.emplace_back(1, key);
        }
        // The lamp is decided after the last clock.
        expected.emplace_back(r == 13 ? "off" : "");
        EXPECT_EQ(csv.rows[r], expected);
    }
}

TEST(DecoderTrace, RejectedSetupGoesToStandardErrorUnlessAny) {
    // Decoder 1, X^3 + X + 1 with row 4 at the syndrome bit instead of the constant 1.
    const Outcome rejected =
        run_decoder("--decoder 1 --polynomial 1 --received 1001001 --switches 0100");
    // Status 1 stands for a setup that was understood but is wrong; arguments that cannot be
    // understood give 2. Standard output stays empty, so a rejected run leaves no partial table
    // behind. The jumpers were not given and still count as right.
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(rejected.out, "");
    EXPECT_EQ(rejected.err,
              "Перемычки многочлена g(x) - верно\n"
              "Переключатели синдрома    - неверно!\n");

    // Now the jumpers are wrong, and the switches, left out, count as right, so each verdict is
    // seen failing on its own. Read from X^4 down, 11101 would be the coefficients of X^4 + X^3 +
    // X^2 + 1 itself, so the rejection also rules out that order of the digits.
    const Outcome jumpers_wrong =
        run_decoder("--decoder 2 --polynomial 4 --received 1111111 --jumpers 11101");
    EXPECT_EQ(jumpers_wrong.status, 1);
    EXPECT_EQ(jumpers_wrong.err,
              "Перемычки многочлена g(x) - неверно!\n"
              "Переключатели синдрома    - верно\n");

    // With --any the run is traced all the same: the switches are not simulated, so the
    // table is the worked one; the verdicts stay on standard error only.
    const Outcome traced =
        run_decoder("--decoder 1 --polynomial 1 --received 1001001 --switches 0100 --any");
    EXPECT_EQ(traced.status, 0);
    EXPECT_EQ(traced.err, rejected.err);
    const auto lines = lines_of(traced.out);
    ASSERT_EQ(lines.size(), 2u + 14u + 1u);
    EXPECT_EQ(markdown_cells(traced.out), markdown_cells(decoder1_worked));
    EXPECT_EQ(lines[16], "lamp: off");
}

TEST(DecoderTrace, WrongTapsTracedWithAnyFollowTheJumpers) {
    // Decoder 1, X^3 + X + 1 without tap g2: the register divides by X^3 + 1 instead.
    const Outcome o =
        run_decoder("--decoder 1 --polynomial 1 --received 0000001 --jumpers 0100100 --any");
    EXPECT_EQ(o.status, 0);
    const auto lines = lines_of(o.out);
    ASSERT_GE(lines.size(), 9u);
    // X^6 (r7) divided by X^3 + 1 leaves 1: only cell 2 holds 1 after step 7, where the
    // right taps would leave 1 + X^2.
    EXPECT_EQ(markdown_cells(lines[8]).at(0),
              (std::vector<std::string>{"7", "0", "·······", "·100", "0000001", "····", "0 1 1"}));
}

TEST(DecoderTrace, SweepShowsCorrectionAndDetection) {
    // Seven symbols give 1 pattern without error, 7 with one and 21 with two, 29 for each code
    // word. The 16 words of a (7,4) code make 464 rows with 112 single and 336 double errors; the
    // 8 words of a (7,3) code make 232 rows with 56 and 168.
    struct Case {
        const char* args;
        const char* no_error;
        const char* one_error;
        const char* two_errors;
        std::size_t rows;
    };
    // (7,4): every single error corrected, double errors all miscorrected, never a lamp;
    // (7,3): single errors corrected, every double error blinks the lamp.
    const Case cases[] = {
        {"--decoder 1 --polynomial 1 --sweep",
         "no error: 16 of 16 delivered correctly, lamp blinking in 0 of 16",
         "one error: 112 of 112 delivered correctly, lamp blinking in 0 of 112",
         "two errors: 0 of 336 delivered correctly, lamp blinking in 0 of 336", 464},
        {"--decoder 2 --polynomial 2 --sweep",
         "no error: 16 of 16 delivered correctly, lamp blinking in 0 of 16",
         "one error: 112 of 112 delivered correctly, lamp blinking in 0 of 112",
         "two errors: 0 of 336 delivered correctly, lamp blinking in 0 of 336", 464},
        {"--decoder 1 --polynomial 4 --sweep",
         "no error: 8 of 8 delivered correctly, lamp blinking in 0 of 8",
         "one error: 56 of 56 delivered correctly, lamp blinking in 0 of 56",
         "two errors: 48 of 168 delivered correctly, lamp blinking in 168 of 168", 232},
        {"--decoder 2 --polynomial 3 --sweep",
         "no error: 8 of 8 delivered correctly, lamp blinking in 0 of 8",
         "one error: 56 of 56 delivered correctly, lamp blinking in 0 of 56",
         "two errors: 48 of 168 delivered correctly, lamp blinking in 168 of 168", 232},
    };
    // In the (7,3) cases the 48 correct deliveries under two errors are the 8 words times the 6
    // pairs that lie within r1 to r4. Those pairs leave the information symbols r5 to r7
    // untouched, so the lamp blinks although what is delivered is right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_decoder(c.args);
        EXPECT_EQ(o.status, 0);
        const auto lines = lines_of(o.out);
        // Two verdicts, the header with its rule, the rows and three summary lines. The summary is
        // then read from the end, so its indices hold for both row counts.
        ASSERT_EQ(lines.size(), 2 + 2 + c.rows + 3);
        EXPECT_EQ(markdown_cells(lines[2]).at(0),
                  (std::vector<std::string>{"code word", "errors", "received", "delivered",
                                            "correct", "lamp"}));
        EXPECT_EQ(lines[lines.size() - 3], c.no_error);
        EXPECT_EQ(lines[lines.size() - 2], c.one_error);
        EXPECT_EQ(lines[lines.size() - 1], c.two_errors);
    }
    // The worked example's word and error are among the rows.
    const trace_test::Records rows =
        markdown_cells(run_decoder("--decoder 1 --polynomial 1 --sweep").out);
    const std::vector<std::string> worked = {"1001011", "r6", "1001001", "1011", "yes", "off"};
    EXPECT_NE(std::find(rows.begin(), rows.end(), worked), rows.end());
}

// The sweep's CSV row by row: every code word with every pattern of no, one and two
// errors exactly once, the received symbols the code word's with those made wrong, and the
// decoder's answer as the Markdown sweep gives it.
TEST(DecoderTrace, SweepCsvReadBackValueByValue) {
    const int polynomial = 4;
    const Outcome o = run_decoder("--decoder 2 --polynomial 4 --sweep --format csv");
    EXPECT_EQ(o.status, 0);
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    EXPECT_EQ(csv.header, (std::vector<std::string>{
                              "decoder", "accepted", "n",  "k",  "polynomial", "c0",     "c1",
                              "c2",      "c3",       "c4", "c5", "c6",         "errors", "error_1",
                              "error_2", "r1",       "r2", "r3", "r4",         "r5",     "r6",
                              "r7",      "u0",       "u1", "u2", "correct",    "lamp"}));
    const trace_test::Records markdown =
        markdown_cells(run_decoder("--decoder 2 --polynomial 4 --sweep").out);
    // There are 8 code words with 29 error patterns each, 232 rows. The Markdown table has one
    // more for its header, hence the r + 1 wherever the two are compared.
    ASSERT_EQ(csv.rows.size(), 8u * (1 + 7 + 21));
    ASSERT_EQ(markdown.size(), csv.rows.size() + 1);

    std::vector<std::string> code_words;
    for (const decoder::Combination& word : decoder::code_words(polynomial))
        code_words.push_back(decoder::combination_text(word));
    // Holds each code word together with its error names. Every row must bring a new pair made of
    // a real code word and at most two ascending positions, and only 232 such pairs exist, so 232
    // different rows leave none out.
    std::set<std::pair<std::string, std::string>> seen;
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        EXPECT_EQ(csv.at(r, "decoder"), "2");
        EXPECT_EQ(csv.at(r, "accepted"), "yes");
        EXPECT_EQ(csv.at(r, "n"), "7");
        EXPECT_EQ(csv.at(r, "k"), "3");
        EXPECT_EQ(csv.at(r, "polynomial"), "g(X) = X^4 + X^3 + X^2 + 1");
        std::string word;
        std::string received;
        // Code symbols count from 0 and received symbols from 1, so c0 is received as r1 and c6 as
        // r7.
        for (int i = 0; i < 7; ++i) {
            word += csv.at(r, "c" + std::to_string(i));
            received += csv.at(r, "r" + std::to_string(i + 1));
        }
        EXPECT_NE(std::find(code_words.begin(), code_words.end(), word), code_words.end())
            << word << " is no code word";
        // The error positions are numbers 1..7, one column each, ascending.
        const std::string first = csv.at(r, "error_1");
        const std::string second = csv.at(r, "error_2");
        const int count = std::stoi(csv.at(r, "errors"));
        // The number in the errors column must agree with how many position columns are filled; an
        // unused position is an empty field, not 0.
        EXPECT_EQ(count, (first.empty() ? 0 : 1) + (second.empty() ? 0 : 1));
        std::string flipped = word;
        std::string names;
        for (const std::string& position : {first, second}) {
            if (position.empty())
                continue;
            const int n = std::stoi(position);
            // Checked before the position is used as an index, since n - 1 must fall within the
            // seven symbols of the word.
            ASSERT_TRUE(n >= 1 && n <= 7) << position;
            // Rebuilds the received word from the code word independently of the r columns: with
            // error_1 = 2 the symbol c1 is inverted. The names collected beside it, such as "r2
            // r5", have the form the Markdown table uses for its errors.
            auto& symbol = flipped[static_cast<std::size_t>(n - 1)];
            symbol = symbol == '0' ? '1' : '0';
            names += (names.empty() ? "r" : " r") + position;
        }
        if (!second.empty()) {
            // A single error has to stand in error_1: if only error_2 were filled, stoi would
            // throw on the empty first position and the test would fail.
            EXPECT_LT(std::stoi(first), std::stoi(second));
        }
        EXPECT_EQ(received, flipped);
        EXPECT_TRUE(seen.insert({word, names}).second) << "row repeated";
        const std::string delivered = csv.at(r, "u0") + csv.at(r, "u1") + csv.at(r, "u2");
        // The information symbols of this (7,3) code are c4 to c6, the end of the word, so they
        // are what u0 to u2 must equal.
        EXPECT_EQ(csv.at(r, "correct"), delivered == word.substr(4) ? "yes" : "no");
        // Rows are matched by position, so both formats have to list the sweep in the same order.
        EXPECT_EQ(markdown[r + 1],
                  (std::vector<std::string>{word, names.empty() ? "none" : names, received,
                                            delivered, csv.at(r, "correct"), csv.at(r, "lamp")}));
        // (7,3): the lamp blinks for exactly the double errors.
        EXPECT_EQ(csv.at(r, "lamp"), count == 2 ? "blinking" : "off");
    }
    EXPECT_EQ(seen.size(), csv.rows.size());
}

// With --summary the rows of the sweep are gone but the verdicts remain in the Markdown output. In
// CSV the accepted column takes their place, and each number of errors becomes one row with its
// counts as plain numbers.
TEST(DecoderTrace, SummaryAloneAsMarkdownAndCsv) {
    const Outcome md = run_decoder("--decoder 1 --polynomial 2 --sweep --summary");
    EXPECT_EQ(md.status, 0);
    EXPECT_EQ(md.out, std::string(verdicts_right) +
                          "no error: 16 of 16 delivered correctly, lamp blinking in 0 of 16\n"
                          "one error: 112 of 112 delivered correctly, lamp blinking in 0 of 112\n"
                          "two errors: 0 of 336 delivered correctly, lamp blinking in 0 of 336\n");

    const Outcome o = run_decoder("--decoder 1 --polynomial 3 --sweep --summary --format csv");
    EXPECT_EQ(o.status, 0);
    const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
    EXPECT_EQ(csv.header,
              (std::vector<std::string>{"decoder", "accepted", "n", "k", "polynomial", "errors",
                                        "runs", "delivered_correctly", "lamp_blinking"}));
    const trace_test::Records expected = {
        {"1", "yes", "7", "3", "g(X) = X^4 + X^2 + X + 1", "0", "8", "8", "0"},
        {"1", "yes", "7", "3", "g(X) = X^4 + X^2 + X + 1", "1", "56", "56", "0"},
        {"1", "yes", "7", "3", "g(X) = X^4 + X^2 + X + 1", "2", "168", "48", "168"}};
    EXPECT_EQ(csv.rows, expected);
}

TEST(DecoderTrace, BadArgumentsNameTheArgumentAndExit2) {
    struct Case {
        const char* args;
        const char* names;
    };
    // The cases cover options that are missing, repeated, unknown or in conflict, and values of
    // the wrong length or with wrong symbols. The jumper strings depend on the decoder: decoder 1
    // takes seven digits and decoder 2 five, so each is given the other's length here.
    const Case cases[] = {
        {"--polynomial 1 --sweep", "--decoder"},
        {"--decoder 3 --polynomial 1 --sweep", "--decoder"},
        {"--decoder x --polynomial 1 --sweep", "--decoder"},
        {"--decoder 1 --sweep", "--polynomial"},
        {"--decoder 1 --polynomial 5 --sweep", "--polynomial"},
        {"--decoder 1 --polynomial 0 --sweep", "--polynomial"},
        {"--decoder 1 --polynomial 1", "--received"},
        {"--decoder 1 --polynomial 1 --sweep --received 1111111", "--sweep"},
        {"--decoder 1 --polynomial 1 --received 111111", "--received"},
        {"--decoder 1 --polynomial 1 --received 11111111", "--received"},
        {"--decoder 1 --polynomial 1 --received 111121l", "--received"},
        {"--decoder 1 --polynomial 1 --sweep --jumpers 01101", "--jumpers"},
        {"--decoder 2 --polynomial 1 --sweep --jumpers 0110100", "--jumpers"},
        {"--decoder 1 --polynomial 1 --sweep --switches 010", "--switches"},
        {"--decoder 1 --polynomial 1 --sweep --switches 2102", "--switches"},
        {"--decoder 1 --polynomial 1 --sweep --switches 0103", "--switches"},
        {"--decoder 1 --polynomial 1 --sweep --format xml", "--format"},
        {"--decoder 1 --polynomial 1 --sweep --format html", "--format"},
        {"--decoder 1 --polynomial 1 --received 1111111 --summary", "--summary"},
        {"--decoder 1 --polynomial 1 --sweep --colour", "--colour"},
        {"--decoder 1 --polynomial 1 --sweep --decoder 2", "--decoder"},
        {"--decoder 1 --polynomial 1 --sweep stray", "stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_decoder(c.args);
        // Status 2 keeps a bad command line apart from a rejected setup, which ends with 1. The
        // answer is a single line on standard error, with no usage text after it.
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        const auto lines = lines_of(o.err);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("pcktrace decoder: ", 0), 0u);
        EXPECT_NE(lines[0].find(c.names), std::string::npos);
    }
}

// Help is answered although --decoder and --polynomial are absent, which would otherwise end with
// status 2. It goes to standard output because it was asked for.
TEST(DecoderTrace, HelpPrintsTheUsage) {
    const Outcome o = run_decoder("--help");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("Usage: pcktrace decoder", 0), 0u);
    EXPECT_NE(o.out.find("--sweep"), std::string::npos);
    EXPECT_EQ(o.err, "");
}

}  // namespace
