// pcktrace decoder as a teacher runs it: a worked run byte for byte, the sweep, CSV for a
// spreadsheet, rejected setups and the answers to bad arguments.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/trace/run_pcktrace.h"

namespace {

using trace_test::Outcome;

// Runs "pcktrace decoder ARGS".
Outcome run_decoder(const std::string& args) {
    return trace_test::run_pcktrace("decoder " + args);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const char* const verdicts_right =
    "Перемычки многочлена g(x) - верно\n"
    "Переключатели синдрома    - верно\n";

TEST(DecoderTrace, Decoder2Code73WorkedRunByteForByte) {
    const Outcome o = run_decoder("--decoder 2 --polynomial 3 --received 0011001");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, std::string(verdicts_right) +
                         "| step | e | input | РС | РПК | output | Кл1 Кл2 Кл3 |\n"
                         "|---|---|---|---|---|---|---|\n"
                         "| 1 | 0 | ·001100 | 1110 | 1······ | ···· | 1 0 0 |\n"
                         "| 2 | 0 | ··00110 | 0111 | 01····· | ···· | 1 0 0 |\n"
                         "| 3 | 0 | ···0011 | 1101 | 001···· | ···· | 1 0 0 |\n"
                         "| 4 | 0 | ····001 | 0110 | 1001··· | ···· | 1 0 0 |\n"
                         "| 5 | 0 | ·····00 | 1101 | 11001·· | ···· | 1 0 0 |\n"
                         "| 6 | 0 | ······0 | 1000 | 011001· | ···· | 1 0 0 |\n"
                         "| 7 | 0 | ······· | 0100 | 0011001 | ···· | 0 1 1 |\n"
                         "| 8 | 0 | ······· | 0010 | ·001100 | 1··· | 0 1 1 |\n"
                         "| 9 | 0 | ······· | 0001 | ··00110 | 01·· | 0 1 1 |\n"
                         "| 10 | 1 | ······· | 0000 | ···0011 | 101· | 0 1 0 |\n"
                         "| 11 | 0 | ······· | 0000 | ····001 | 101· | 0 1 0 |\n"
                         "| 12 | 0 | ······· | 0000 | ·····00 | 101· | 0 1 0 |\n"
                         "| 13 | 0 | ······· | 0000 | ······0 | 101· | 0 1 0 |\n"
                         "| 14 | 0 | ······· | 0000 | ······· | 101· | 0 1 0 |\n"
                         "lamp: off\n");
}

TEST(DecoderTrace, Decoder1Code74WorkedRunByteForByte) {
    const Outcome o = run_decoder("--decoder 1 --polynomial 1 --received 1001001");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, std::string(verdicts_right) +
                         "| step | e | input | РС | РПК | output | Кл1 Кл2 Кл3 |\n"
                         "|---|---|---|---|---|---|---|\n"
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
                         "| 14 | 0 | ······· | ·111 | ······· | 1011 | 0 1 0 |\n"
                         "lamp: off\n");
}

TEST(DecoderTrace, TwoErrorsWithCode73BlinkTheLamp) {
    const Outcome o = run_decoder("--decoder 2 --polynomial 3 --received 0001001");
    EXPECT_EQ(o.status, 0);
    const auto lines = lines_of(o.out);
    ASSERT_EQ(lines.size(), 2u + 2u + 14u + 1u);
    EXPECT_EQ(lines[17], "| 14 | 0 | ······· | 1001 | ······· | 001· | 0 1 0 |");
    EXPECT_EQ(lines.back(), "lamp: blinking");
}

TEST(DecoderTrace, CsvHasOneColumnPerCellAndKeyAndTheLampInTheLastRow) {
    const Outcome o = run_decoder("--decoder 1 --polynomial 4 --received 1100111 --format csv");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const auto lines = lines_of(o.out);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0],
              "step,e,input_cells[0],input_cells[1],input_cells[2],input_cells[3],input_cells[4],"
              "input_cells[5],input_cells[6],syndrome_cells[1],syndrome_cells[2],"
              "syndrome_cells[3],syndrome_cells[4],buffer_cells[0],buffer_cells[1],"
              "buffer_cells[2],buffer_cells[3],buffer_cells[4],buffer_cells[5],buffer_cells[6],"
              "output_cells[0],output_cells[1],output_cells[2],output_cells[3],Кл1,Кл2,Кл3,lamp");
    // Step 1: r7's 1 has entered; step 9 corrects r6; step 14 ends with 101.
    EXPECT_EQ(lines[1], "1,0,,1,1,0,0,1,1,1,0,0,0,1,,,,,,,,,,,1,0,0,");
    EXPECT_EQ(lines[9], "9,1,,,,,,,,0,0,0,0,,,1,1,0,0,1,0,1,,,0,1,1,");
    EXPECT_EQ(lines[14], "14,0,,,,,,,,0,0,0,0,,,,,,,,1,0,1,,0,1,0,off");
}

TEST(DecoderTrace, RejectedSetupGoesToStandardErrorUnlessAny) {
    // Decoder 1, X^3 + X + 1 with row 4 at the syndrome bit instead of the constant 1.
    const Outcome rejected =
        run_decoder("--decoder 1 --polynomial 1 --received 1001001 --switches 0100");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(rejected.out, "");
    EXPECT_EQ(rejected.err,
              "Перемычки многочлена g(x) - верно\n"
              "Переключатели синдрома    - неверно!\n");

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
    EXPECT_EQ(lines[0], "| step | e | input | РС | РПК | output | Кл1 Кл2 Кл3 |");
    EXPECT_EQ(lines[15], "| 14 | 0 | ······· | ·111 | ······· | 1011 | 0 1 0 |");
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
    EXPECT_EQ(lines[8], "| 7 | 0 | ······· | ·100 | 0000001 | ···· | 0 1 1 |");
}

TEST(DecoderTrace, SweepShowsCorrectionAndDetection) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_decoder(c.args);
        EXPECT_EQ(o.status, 0);
        const auto lines = lines_of(o.out);
        ASSERT_EQ(lines.size(), 2 + 2 + c.rows + 3);
        EXPECT_EQ(lines[2], "| code word | errors | received | delivered | correct | lamp |");
        EXPECT_EQ(lines[lines.size() - 3], c.no_error);
        EXPECT_EQ(lines[lines.size() - 2], c.one_error);
        EXPECT_EQ(lines[lines.size() - 1], c.two_errors);
    }
    const auto lines = lines_of(run_decoder("--decoder 1 --polynomial 1 --sweep").out);
    // The worked example's word and error are among the rows.
    bool found = false;
    for (const std::string& line : lines) {
        found = found || line == "| 1001011 | r6 | 1001001 | 1011 | yes | off |";
    }
    EXPECT_TRUE(found);
}

TEST(DecoderTrace, SweepAsCsv) {
    const Outcome o = run_decoder("--decoder 2 --polynomial 4 --sweep --format csv");
    EXPECT_EQ(o.status, 0);
    const auto lines = lines_of(o.out);
    ASSERT_EQ(lines.size(), 1u + 232u);
    EXPECT_EQ(lines[0], "code word,errors,received,delivered,correct,lamp");
    EXPECT_EQ(lines[1], "0000000,none,0000000,000,yes,off");
    EXPECT_EQ(lines[9], "0000000,r1 r2,1100000,000,yes,blinking");
}

TEST(DecoderTrace, BadArgumentsNameTheArgumentAndExit2) {
    struct Case {
        const char* args;
        const char* names;
    };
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
        {"--decoder 1 --polynomial 1 --sweep --colour", "--colour"},
        {"--decoder 1 --polynomial 1 --sweep --decoder 2", "--decoder"},
        {"--decoder 1 --polynomial 1 --sweep stray", "stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_decoder(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        const auto lines = lines_of(o.err);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("pcktrace decoder: ", 0), 0u);
        EXPECT_NE(lines[0].find(c.names), std::string::npos);
    }
}

TEST(DecoderTrace, HelpPrintsTheUsage) {
    const Outcome o = run_decoder("--help");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("Usage: pcktrace decoder", 0), 0u);
    EXPECT_NE(o.out.find("--sweep"), std::string::npos);
    EXPECT_EQ(o.err, "");
}

}  // namespace
