// SPDX-License-Identifier: MIT
// pcktrace without a sub-command: the overall usage and the version on request, one line
// for a bad call; what every sub-command shows of a bad argument; Markdown that lines up;
// and no window-layer name in anything pcktrace says.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/trace/run_pcktrace.h"
#include "tests/trace/tables.h"

namespace {

using trace_test::Outcome;
using trace_test::run_pcktrace;

TEST(PcktraceMain, BadSubCommandIsOneLineNamingWhatIsAllowed) {
    struct Case {
        const char* args;
        const char* names;
    };
    const Case cases[] = {
        {"", "missing sub-command: encoder, decoder, exercise or grade"},
        {"coder --scheme 1",
         "unknown sub-command 'coder': expected encoder, decoder, exercise or grade"},
        {"--scheme 1", "unknown sub-command '--scheme'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_pcktrace(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("pcktrace: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

TEST(PcktraceMain, HelpShowsBothSubCommands) {
    for (const char* args : {"--help", "-h", "help"}) {
        SCOPED_TRACE(args);
        const Outcome o = run_pcktrace(args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_NE(o.out.find("pcktrace encoder --scheme N (--row R | --jumpers BITS) --input"),
                  std::string::npos);
        EXPECT_NE(o.out.find("pcktrace decoder --decoder D --polynomial P"), std::string::npos);
        EXPECT_NE(o.out.find("pcktrace exercise --count N"), std::string::npos);
        EXPECT_NE(o.out.find("pcktrace --version"), std::string::npos);
        const std::string report = std::string("\nReport problems at ") + PCK_BUG_REPORTS + "\n";
        ASSERT_GE(o.out.size(), report.size());
        EXPECT_EQ(o.out.substr(o.out.size() - report.size()), report) << o.out;
    }
}

TEST(PcktraceMain, VersionIsTheProjectVersion) {
    const Outcome o = run_pcktrace("--version");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, std::string("pcktrace (pck-trainers) ") + PCK_VERSION +
                         "\n"
                         "Copyright (c) " +
                         PCK_COPYRIGHT +
                         "\n"
                         "Licence: MIT <https://opensource.org/licenses/MIT>\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Every Markdown table pcktrace writes lines up in a terminal: each line of a table has
// its '|' at the same character columns as the header, Russian text and '·' counting one
// column each, and the delimiter row is dashes.
TEST(PcktraceMarkdown, TablesLineUpInATerminal) {
    const char* const commands[] = {
        "encoder --scheme 1 --row 1 --input 1001",
        "encoder --scheme 2 --row 4 --input 101",
        "encoder --scheme 6 --row 2 --input 1111",
        "decoder --decoder 1 --polynomial 1 --received 1001001",
        "decoder --decoder 2 --polynomial 3 --received 0001001",
        "decoder --decoder 1 --polynomial 4 --sweep",
        "exercise --count 4 --seed 11",
        "exercise --count 4 --seed 11 --answers",
    };
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        const Outcome o = run_pcktrace(command);
        EXPECT_EQ(o.status, 0);
        std::vector<std::size_t> header;
        int tables = 0;
        for (const std::string& line : trace_test::lines_of(o.out)) {
            if (line.empty() || line[0] != '|') {
                header.clear();
                continue;
            }
            const std::vector<std::size_t> columns = trace_test::pipe_columns(line);
            if (header.empty()) {
                header = columns;
                ++tables;
                EXPECT_GE(header.size(), 3u) << line;
            }
            EXPECT_EQ(columns, header) << line;
        }
        EXPECT_GT(tables, 0);
        for (const std::string& line : trace_test::lines_of(o.out)) {
            if (line.rfind("| -", 0) == 0) {
                EXPECT_EQ(line.find_first_not_of("|- "), std::string::npos) << line;
            }
        }
    }
}

// Control names belong to the windows; pcktrace speaks of symbols, cells, keys and spots
// in every help, message and table.
TEST(PcktraceWords, NoControlNamesInAnyHelpMessageOrOutput) {
    const char* const commands[] = {
        "--help",
        "encoder --help",
        "decoder --help",
        "exercise --help",
        "encoder --scheme 2 --row 1 --input 1001",
        "encoder --scheme 4 --row 3 --input 011 --format csv",
        "encoder --scheme 3 --jumpers 011000 --input 100 --any",
        "encoder --scheme 1 --row 1 --input 10",
        "decoder --decoder 1 --polynomial 1 --received 1001001 --format csv",
        "decoder --decoder 1 --polynomial 1 --received 1001001 --switches 0100 --any",
        "decoder --decoder 1 --polynomial 1 --received 10010",
        "decoder --decoder 2 --polynomial 3 --sweep",
        "decoder --decoder 2 --polynomial 3 --sweep --format csv",
        "encoder --scheme 5 --row 1 --input 1001 --nets",
        "decoder --decoder 2 --polynomial 3 --received 0011001 --nets",
        "exercise --count 6 --seed 5 --answers",
        "exercise --count 6 --seed 5 --answers --format html",
        "exercise --count 0",
    };
    const std::regex control_name(
        "(Edit|Button|Image|Label|Bevel|StatusBar|Timer|TForm|Form|"
        "MainMenu|ProgressBar)[0-9]|\\bN[0-9]+\\b");
    // The pictures embedded in HTML are Base64, whose letters mean nothing.
    const std::string data = "data:image/png;base64,";
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        const Outcome o = run_pcktrace(command);
        std::string text = o.out;
        for (std::size_t at = text.find(data); at != std::string::npos; at = text.find(data, at))
            text.erase(at, text.find('"', at) - at);
        EXPECT_FALSE(std::regex_search(text, control_name)) << text.substr(0, 2000);
        EXPECT_FALSE(std::regex_search(o.err, control_name)) << o.err;
    }
}

// Each argument in single quotes for the shell, as a teacher would type it; the bytes
// inside reach pcktrace unchanged.
std::string shell_words(const std::vector<std::string>& args) {
    std::string words;
    for (const std::string& arg : args) {
        words += " '";
        for (char c : arg) {
            if (c == '\'')
                words += "'\\''";
            else
                words += c;
        }
        words += '\'';
    }
    return words;
}

// The number of characters `text` shows as, or -1 when it is not well-formed UTF-8.
long utf8_length(const std::string& text) {
    long length = 0;
    for (std::size_t i = 0; i < text.size(); ++length) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t count = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xc2) || lead > 0xf4 || i + count > text.size())
            return -1;
        for (std::size_t k = 1; k < count; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return -1;
        }
        i += count;
    }
    return length;
}

TEST(PcktraceBadArgument, IsShownQuotedOnOneShortLine) {
    const std::string long_digits(100000, '7');
    std::string long_russian;
    for (int i = 0; i < 50000; ++i)
        long_russian += "ж";
    struct Case {
        std::vector<std::string> args;
        std::string shown;  // how the bad argument appears in the message
    };
    const Case cases[] = {
        // line breaks and terminal controls
        {{"encoder", "--x\ny"}, "unknown option '--x\\ny'"},
        {{"en\rcoder"}, "unknown sub-command 'en\\rcoder'"},
        {{"decoder", "--decoder", "1", "--polynomial", "1", "--received", "10\x1b[2J01"},
         "got '10\\x1b[2J01'"},
        {{"decoder",
          "\xc2\x9b"
          "31m"},
         "unexpected argument '\\u009b31m'"},
        // bytes that are no UTF-8: a lone byte, an overlong form, a cut sequence
        {{"encoder", "--scheme", "1", "--row", "1", "--input",
          "\xff"
          "1\xc0\x80\xd0"},
         "got '\\xff1\\xc0\\x80\\xd0'"},
        // the quote and the escape character themselves
        {{"encoder", "--a'b\\c"}, "unknown option '--a\\'b\\\\c'"},
        // Russian text stays readable
        {{"decoder", "--декодер"}, "unknown option '--декодер'"},
        // 100 kB values are cut, a multi-byte text between its characters
        {{"encoder", "--scheme", long_digits}, "got '" + long_digits.substr(0, 40) + "…'"},
        {{"encoder", long_russian}, "unexpected argument '" + long_russian.substr(0, 80) + "…'"},
    };
    for (const Case& c : cases) {
        const std::string words = shell_words(c.args);
        SCOPED_TRACE(words.substr(0, 120));
        const Outcome o = run_pcktrace(words);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        ASSERT_FALSE(o.err.empty());
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        const std::string line = o.err.substr(0, o.err.size() - 1);
        const long length = utf8_length(line);
        EXPECT_GT(length, 0) << "not UTF-8: " << line;
        EXPECT_LT(length, 200) << line;
        for (char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            EXPECT_FALSE(byte < 0x20 || byte == 0x7f) << "control byte " << int{byte};
        }
        EXPECT_NE(line.find(c.shown), std::string::npos) << line;
    }
}

}  // namespace
