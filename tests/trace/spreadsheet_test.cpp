// SPDX-License-Identifier: MIT
// The CSV of pcktrace as a spreadsheet meets it: ASCII with CR LF line ends; and through a
// real spreadsheet: LibreOffice opens each file as a user's spreadsheet would (type
// detection on, special numbers too, Russian number format, where the comma is the decimal
// separator) and saves it again as CSV; every value must come back as it was. A bit string
// in one cell would lose its leading zeros here. The round trip is skipped with a message
// where LibreOffice is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/trace/run_pcktrace.h"
#include "tests/trace/tables.h"

namespace {

using trace_test::Outcome;

// What a spreadsheet's default import meets: plain ASCII, so that no column name or value
// is read in the wrong code page (Кл1 became ÐšÐ»1), and every line ending in CR LF, as RFC
// 4180 has it.
TEST(Spreadsheet, CsvIsAsciiWithCrLfLineEnds) {
    for (const char* command :
         {"encoder --scheme 2 --row 3 --input 100 --format csv",
          "encoder --scheme 6 --jumpers 0011001 --input 100 --format csv",
          "encoder --scheme 3 --jumpers 011000 --input 101 --any --format csv",
          "decoder --decoder 1 --polynomial 1 --received 1001001 --format csv",
          "decoder --decoder 1 --polynomial 3 --sweep --format csv",
          "decoder --decoder 2 --polynomial 1 --sweep --summary --format csv",
          "encoder --scheme 2 --row 3 --input 100 --nets --format csv",
          "decoder --decoder 1 --polynomial 4 --received 1100111 --nets --format csv"}) {
        SCOPED_TRACE(command);
        const Outcome o = trace_test::run_pcktrace(command);
        ASSERT_FALSE(o.out.empty());
        for (char c : o.out)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80U) << "a byte that is not ASCII";
        ASSERT_EQ(o.out.substr(o.out.size() - 2), "\r\n");
        std::size_t lines = 0;
        for (std::size_t at = o.out.find('\n'); at != std::string::npos;
             at = o.out.find('\n', at + 1), ++lines)
            ASSERT_EQ(o.out[at - 1], '\r') << "line " << lines + 1 << " ends in LF alone";
        EXPECT_EQ(o.out.find('\r'), o.out.find("\r\n"));
        const trace_test::CsvTable csv = trace_test::read_csv_table(o.out);
        EXPECT_EQ(lines, csv.rows.size() + 1);
        // The keys, where a table has them, are key1, key2, ...
        if (csv.column("step") >= 0) {
            EXPECT_GE(csv.column("key1"), 0);
        }
    }
}

TEST(Spreadsheet, CsvSurvivesARoundTripThroughLibreOffice) {
    const Outcome which = trace_test::run_program("sh", "-c 'command -v soffice'");
    if (which.status != 0 || which.out.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: no spreadsheet round trip";

    char scratch[] = "/tmp/pcktrace_sheet_XXXXXX";
    ASSERT_NE(mkdtemp(scratch), nullptr);
    const std::string dir = scratch;
    const std::vector<std::pair<std::string, std::string>> files = {
        {"encoder", "encoder --scheme 2 --row 3 --input 100 --format csv"},
        {"decoder", "decoder --decoder 1 --polynomial 1 --received 1001001 --format csv"},
        {"sweep", "decoder --decoder 1 --polynomial 3 --sweep --format csv"},
        {"summary", "decoder --decoder 2 --polynomial 1 --sweep --summary --format csv"},
    };
    std::string names;
    for (const auto& file : files) {
        const Outcome o =
            trace_test::run_pcktrace(file.second + " > '" + dir + "/" + file.first + ".csv'");
        ASSERT_EQ(o.status, 0) << file.second;
        names += " '" + dir + "/" + file.first + ".csv'";
    }
    // Import: comma, double quote, UTF-8, from line 1, standard columns, Russian, quoted
    // fields not forced to text, special numbers detected. Export: the same CSV form.
    const Outcome converted = trace_test::run_program(
        "soffice", "-env:UserInstallation=file://" + dir +
                       "/profile --headless --infilter=CSV:44,34,76,1,,1049,false,true "
                       "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir '" +
                       dir + "/out'" + names);
    ASSERT_EQ(converted.status, 0) << converted.err;

    for (const auto& file : files) {
        SCOPED_TRACE(file.second);
        std::string error;
        const trace_test::Records written =
            trace_test::read_csv(trace_test::file_bytes(dir + "/" + file.first + ".csv"), error);
        EXPECT_EQ(error, "");
        const trace_test::Records back = trace_test::read_csv(
            trace_test::file_bytes(dir + "/out/" + file.first + ".csv"), error);
        EXPECT_EQ(error, "");
        EXPECT_GT(written.size(), 1u);
        EXPECT_EQ(back, written);
    }
    trace_test::run_program("rm", "-rf '" + dir + "'");
}

}  // namespace
