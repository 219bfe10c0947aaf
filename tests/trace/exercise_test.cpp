// SPDX-License-Identifier: MIT
// pcktrace exercise as a teacher uses it: a sheet for the class and its answer key from one
// seed, the same on every run; the keys' tables are what pcktrace encoder and decoder print
// for the same task; HTML with the circuit pictures inside, for printing on A4.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "encoder/model/setup.h"
#include "tests/trace/run_pcktrace.h"
#include "tests/trace/tables.h"

namespace {

using trace_test::file_bytes;
using trace_test::lines_of;
using trace_test::markdown_cells;
using trace_test::Outcome;
using trace_test::run_pcktrace;

// One exercise of a Markdown sheet: its heading, the paragraphs, the table lines.
struct Section {
    std::string heading;
    // Non-empty lines that are neither heading nor table, one entry per line. Entry 0 is the
    // statement of the task, which the tests rely on.
    std::vector<std::string> paragraphs;
    // Raw lines with their padding and the separator row, so they can be compared with a trace
    // byte for byte.
    std::vector<std::string> table;
};

// Splits a sheet, or its answer key, at the "## " headings. A line belongs to the last heading
// seen, and its first character decides whether it is table or text. A sheet without headings
// gives an empty list.
std::vector<Section> sections_of(const std::string& sheet) {
    std::vector<Section> sections;
    for (const std::string& line : lines_of(sheet)) {
        if (line.rfind("## ", 0) == 0) {
            // Drops the three characters of the "## " marker.
            sections.push_back({line.substr(3), {}, {}});
        } else if (sections.empty() || line.empty()) {
            // Everything above the first exercise, such as the title of the sheet, is passed over.
            // This test must come before the two below, which use sections.back() and line[0].
            continue;
        } else if (line[0] == '|') {
            sections.back().table.push_back(line);
        } else {
            sections.back().paragraphs.push_back(line);
        }
    }
    return sections;
}

// The paragraph of a section that starts with `start`; a failure when there is none.
std::string paragraph(const Section& s, const std::string& start) {
    for (const std::string& p : s.paragraphs) {
        if (p.rfind(start, 0) == 0)
            return p;
    }
    // The failure does not stop the test: the caller goes on with an empty string, and its own
    // checks then fail too.
    ADD_FAILURE() << "no paragraph \"" << start << "\" in " << s.heading;
    return {};
}

// Turns split lines back into text, since markdown_cells takes a whole output and not a list of
// lines.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The value of "--name VALUE" in a command line.
std::string option(const std::string& command, const std::string& name) {
    // Finds the first "NAME digits" in the command: "--input 1001" gives 1001. The value is
    // returned as text, so leading zeros of a bit string survive.
    const std::smatch m = [&] {
        std::smatch found;
        std::regex_search(command, found, std::regex(name + " ([0-9]+)"));
        return found;
    }();
    // Empty when the option is not there. Callers that pass the result to std::stoi need it to be
    // present, because std::stoi throws on an empty string.
    return m.empty() ? std::string() : m[1].str();
}

// "1 0 0 1" after the colon at the end of the task's first paragraph, as "1001".
std::string symbols_given(const std::string& paragraph) {
    // Takes the last colon because the text before it has digits of its own, such as the 1 that
    // ends a polynomial.
    const std::size_t colon = paragraph.rfind(": ");
    std::string symbols;
    for (std::size_t i = colon + 2; i < paragraph.size(); ++i) {
        // Keeps 0 and 1 only, which drops the spaces between the symbols and the closing full
        // stop.
        if (paragraph[i] == '0' || paragraph[i] == '1')
            symbols += paragraph[i];
    }
    return symbols;
}

// Covers the sheet, its key and its HTML form. A teacher can print the sheet one day and the key
// another only if the seed alone fixes the exercises.
TEST(Exercise, TheSameSeedGivesTheSameSheetAndOthersDiffer) {
    const std::string args = "exercise --count 6 --seed 2024";
    const Outcome first = run_pcktrace(args);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(run_pcktrace(args).out, first.out);
    EXPECT_EQ(run_pcktrace(args + " --answers").out, run_pcktrace(args + " --answers").out);
    EXPECT_EQ(run_pcktrace(args + " --format html").out, run_pcktrace(args + " --format html").out);
    EXPECT_NE(run_pcktrace("exercise --count 6 --seed 2025").out, first.out);
    // The seed is printed as the variant number, which is what lets a sheet on paper be matched
    // with its key.
    EXPECT_NE(first.out.find("Вариант 2024."), std::string::npos);

    // Without --seed the sheet names the seed it drew; that seed gives it again.
    const Outcome drawn = run_pcktrace("exercise --count 3");
    EXPECT_EQ(drawn.status, 0);
    std::smatch variant;
    // The match holds iterators into drawn.out, so it must be searched in that named string and
    // not in a temporary; variant[1] is read on the next line.
    ASSERT_TRUE(std::regex_search(drawn.out, variant, std::regex("Вариант ([0-9]+)\\.")));
    EXPECT_EQ(run_pcktrace("exercise --count 3 --seed " + variant[1].str()).out, drawn.out);
}

TEST(Exercise, CountKindsAndNoTwoAlike) {
    struct Case {
        const char* args;
        const char* kinds;  // E encoder, D decoder, in order
    };
    // The kinds alternate from the encoder on when none is asked for. The cases also use both ends
    // of the seed range, 0 and 4294967295.
    const Case cases[] = {
        {"--count 1 --seed 0", "E"},
        {"--count 5 --seed 9", "EDEDE"},
        {"--count 7 --seed 9 --kind encoder", "EEEEEEE"},
        {"--count 4 --seed 4294967295 --kind decoder", "DDDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_pcktrace(std::string("exercise ") + c.args);
        EXPECT_EQ(o.status, 0);
        const std::vector<Section> sections = sections_of(o.out);
        std::string kinds;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const std::string number = "Задание " + std::to_string(i + 1) + ". ";
            EXPECT_EQ(sections[i].heading.rfind(number, 0), 0u) << sections[i].heading;
            // The search is for a capital К, so the word "Декодер", where those letters are lower
            // case, does not count as an encoder. Any heading without "Кодер" counts as D.
            kinds += sections[i].heading.find("Кодер") != std::string::npos ? 'E' : 'D';
        }
        EXPECT_EQ(kinds, c.kinds);
    }
    // A class set: a hundred exercises, every task different, every circuit used.
    const std::vector<Section> sections =
        sections_of(run_pcktrace("exercise --count 100 --seed 77").out);
    // Needed as a hard stop, as the set sizes below mean something only for a full hundred.
    ASSERT_EQ(sections.size(), 100u);
    std::set<std::string> tasks;
    std::set<std::string> circuits;
    for (const Section& s : sections) {
        // Cuts off "Задание N. ", which differs in every heading and would make all circuits look
        // distinct.
        const std::string circuit = s.heading.substr(s.heading.find(". ") + 2);
        circuits.insert(circuit);
        // Two exercises are alike when both circuit and task statement agree; the same symbols on
        // another circuit are a different task. The set drops duplicates, so a size of 100 proves
        // that there are none.
        tasks.insert(circuit + " " + s.paragraphs.at(0));
    }
    EXPECT_EQ(tasks.size(), 100u);
    EXPECT_EQ(circuits.size(), 8u);
}

// Every exercise of the key, checked against pcktrace run on the command the key gives:
// the same table line for line, the task the student sheet states, and results that agree
// with the table.
TEST(Exercise, AnswerKeysAgreeWithTheTraces) {
    for (const char* kind : {"both", "encoder", "decoder"}) {
        const std::string args = std::string("exercise --count 8 --seed 31 --kind ") + kind;
        SCOPED_TRACE(args);
        // The same arguments with and without --answers must describe the same exercises, so
        // sheet[i] and key[i] are compared pairwise.
        const std::vector<Section> sheet = sections_of(run_pcktrace(args).out);
        const std::vector<Section> key = sections_of(run_pcktrace(args + " --answers").out);
        // The loop indexes both lists with the same i, so both sizes are settled first.
        ASSERT_EQ(sheet.size(), 8u);
        ASSERT_EQ(key.size(), 8u);
        for (std::size_t i = 0; i < key.size(); ++i) {
            const Section& k = key[i];
            const Section& s = sheet[i];
            SCOPED_TRACE(k.heading);
            EXPECT_EQ(s.heading, k.heading);
            EXPECT_EQ(s.paragraphs.at(0), k.paragraphs.at(0));

            const std::string check = paragraph(k, "Проверка: `");
            // The command stands between two backticks, the second being the last character.
            // Subtracting tick + 2 from the size leaves the length without the text before the
            // command and without both backticks.
            const std::size_t tick = check.find('`');
            const std::string command = check.substr(tick + 1, check.size() - tick - 2);
            ASSERT_EQ(command.rfind("pcktrace ", 0), 0u) << check;
            // Skips the nine characters of "pcktrace ", because run_pcktrace supplies the program
            // itself.
            const Outcome trace = run_pcktrace(command.substr(9));
            ASSERT_EQ(trace.status, 0) << command;
            // Keeps the table lines and leaves out the others, such as the verdict and the lamp
            // line. The comparison is then of raw lines, so padding must agree as well as values.
            std::vector<std::string> trace_table;
            for (const std::string& line : lines_of(trace.out)) {
                if (line.rfind("|", 0) == 0)
                    trace_table.push_back(line);
            }
            EXPECT_EQ(k.table, trace_table) << command;

            // The student's table: the same columns and steps, every other cell empty.
            const trace_test::Records blank = markdown_cells(joined(s.table));
            const trace_test::Records filled = markdown_cells(joined(k.table));
            // Equal row counts tell the student how many clocks there are and keep the indexing
            // below in range.
            ASSERT_EQ(blank.size(), filled.size());
            EXPECT_EQ(blank.front(), filled.front());
            for (std::size_t r = 1; r < blank.size(); ++r) {
                EXPECT_EQ(blank[r].front(), filled[r].front());
                // One cell in each row, the step, is filled, so the number of empty cells is the
                // row length less one. The cast matches the signed result of std::count.
                EXPECT_EQ(std::count(blank[r].begin(), blank[r].end(), ""),
                          static_cast<long>(blank[r].size()) - 1);
            }

            const std::string task = k.paragraphs.at(0);
            // The last but one column of the final row. Only the decoder branch uses it: there it
            // holds the delivered symbols.
            const std::string last = filled.back().at(filled.back().size() - 2);
            if (command.find("encoder") != std::string::npos) {
                // The task names the code and polynomial the configuration realises, and the
                // symbols the command enters.
                const std::string verdict = lines_of(trace.out).front();
                // Rewrites the verdict into the wording of the task: "Схема для кода (7,4) с g(x)
                // = x^3 + x + 1 собрана верно!" becomes "Код (7,4), g(x) = x^3 + x + 1". A verdict
                // of another form comes back unchanged and fails the comparison.
                const std::string named = std::regex_replace(
                    verdict, std::regex("^Схема для кода (\\(7,[34]\\)) с (.*) собрана верно!$"),
                    "Код $1, $2");
                EXPECT_EQ(task.substr(0, task.find(". Информ")), named);
                EXPECT_EQ(symbols_given(task), option(command, "--input"));
                // The jumpers come from the encoder's own model by scheme and row, not from the
                // trace, so the key is checked against a second source.
                const std::vector<int> jumpers = encoder::admissible_row(
                    std::stoi(option(command, "--scheme")), std::stoi(option(command, "--row")));
                std::string bits;
                for (int j : jumpers)
                    bits += std::to_string(j);
                EXPECT_NE(paragraph(k, "Перемычки").find(": " + bits + "."), std::string::npos);
                // The finished code word is the last column after the last clock.
                EXPECT_EQ(paragraph(k, "Кодовое слово c0…c6: "),
                          "Кодовое слово c0…c6: " + filled.back().back() + ".");
            } else {
                const std::string received = option(command, "--received");
                EXPECT_EQ(symbols_given(task), received);
                // The command names the polynomial by a number, the task by its text; the
                // decoder's model translates, and its list of code words is used below.
                const int polynomial = std::stoi(option(command, "--polynomial"));
                EXPECT_NE(task.find(decoder::polynomial_text(polynomial)), std::string::npos);
                // The word sent is a code word, the received one it with the errors named.
                std::smatch sent;
                // Kept in a variable because the match sent points into it and is read further
                // down.
                const std::string origin = paragraph(k, "Передано кодовое слово ");
                ASSERT_TRUE(
                    std::regex_search(origin, sent, std::regex("слово ([01]{7}); (.*)\\.$")));
                std::vector<std::string> words;
                for (const decoder::Combination& w : decoder::code_words(polynomial))
                    words.push_back(decoder::combination_text(w));
                // Guards against a key that calls something a code word which the polynomial does
                // not generate.
                EXPECT_NE(std::find(words.begin(), words.end(), sent[1].str()), words.end());
                // Rebuilds the list of errors by comparing the words position by position, counted
                // from 1. Sent 0111001 and received 0101011 differ in positions 3 and 6, which
                // gives "r3 и r6".
                std::string errors;
                for (std::size_t n = 1; n <= 7; ++n) {
                    if (sent[1].str()[n - 1] != received[n - 1])
                        errors += (errors.empty() ? "r" : " и r") + std::to_string(n);
                }
                const std::string named = sent[2].str();
                // Three wordings: no error, one error in the singular, and several in the plural.
                // The joining " и " is present only when there are at least two, so it serves as
                // the test for the plural.
                EXPECT_EQ(named, errors.empty()                            ? "без ошибок"
                                 : errors.find(" и ") == std::string::npos ? "ошибка в " + errors
                                                                           : "ошибки в " + errors);
                // The delivered symbols and the lamp are those the trace ends with.
                const std::string delivered = last.substr(0, last.find("·"));
                // The information symbols are the tail of the code word, and the number delivered
                // tells how many there are. With four delivered, the word 0111001 is cut at 7 - 4
                // = 3 and gives 1001. The key must call the result right or wrong by this
                // comparison.
                const std::string info = sent[1].str().substr(7 - delivered.size());
                EXPECT_EQ(
                    paragraph(k, "Информационные символы: "),
                    "Информационные символы: " + delivered +
                        (delivered == info ? " (верно)."
                                           : " (неверно: у переданного слова " + info + ")."));
                // The lamp is the last line of the decoder trace; any other text there is taken as
                // not lit.
                const bool blinking = lines_of(trace.out).back() == "lamp: blinking";
                EXPECT_EQ(paragraph(k, "Индикатор ошибки: "),
                          std::string("Индикатор ошибки: ") + (blinking ? "мигает." : "не горит."));
            }
        }
    }
}

// Collects six bits per character and takes a byte off the top whenever eight are waiting. For
// SGk= the first two characters give 12 bits, so H leaves and 4 remain; the third makes 10, so i
// leaves and 2 remain.
std::string from_base64(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        // Padding ends the data; the bits still waiting are filler and are dropped.
        if (c == '=')
            break;
        // Bits already used are never cleared: they move up and out of the unsigned value, and the
        // mask below keeps them out of the byte.
        bits = (bits << 6U) | static_cast<unsigned>(alphabet.find(c));
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> static_cast<unsigned>(count)) & 0xffU);
        }
    }
    return bytes;
}

// The folder of the circuit pictures that the build puts beside pcktrace.
std::string pictures_folder() {
    // PCKTRACE_PATH is the path of the program under test; cutting at the last slash gives its
    // folder.
    const std::string program = PCKTRACE_PATH;
    return program.substr(0, program.rfind('/')) + "/pictures";
}

TEST(Exercise, HtmlCarriesEachCircuitPictureAndTheSameTables) {
    const std::string args = "exercise --count 5 --seed 8 --answers";
    const Outcome html = run_pcktrace(args + " --format html");
    EXPECT_EQ(html.status, 0);
    EXPECT_EQ(html.err, "");
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>\n<html lang=\"ru\">", 0), 0u);
    EXPECT_NE(html.out.find("@page { size: A4;"), std::string::npos);
    EXPECT_NE(html.out.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The Markdown key of the same arguments is the reference for headings, pictures and tables of
    // the HTML.
    const std::vector<Section> key = sections_of(run_pcktrace(args).out);
    ASSERT_EQ(key.size(), 5u);

    // libstdc++'s regex recurses per character: long spans are cut out with find.
    const std::string open = "<section class=\"exercise\">";
    const std::string data = "src=\"data:image/png;base64,";
    // Matches header and data cells alike, but only those without attributes or inner tags.
    const std::regex cell_pattern("<t[hd]>([^<]*)</t[hd]>");
    std::size_t n = 0;
    for (std::size_t at = html.out.find(open); at != std::string::npos;
         at = html.out.find(open, at + 1), ++n) {
        // Stops before key[n] is read if the HTML has more sections than the key; the check after
        // the loop catches fewer.
        ASSERT_LT(n, key.size());
        SCOPED_TRACE(key[n].heading);
        const std::string section = html.out.substr(at, html.out.find("</section>", at) - at);
        EXPECT_NE(section.find("<h2>" + key[n].heading + "</h2>"), std::string::npos);
        // The picture of the exercise's circuit, byte for byte.
        const std::size_t picture = section.find(data);
        ASSERT_NE(picture, std::string::npos);
        // The encoded picture runs from the end of the data prefix to the closing quote of the src
        // attribute.
        const std::size_t start = picture + data.size();
        const std::string encoded = section.substr(start, section.find('"', start) - start);
        const std::string check = paragraph(key[n], "Проверка: `");
        // The check command in the key tells which circuit the exercise uses, and so which file
        // the picture must equal.
        const bool is_encoder = check.find("encoder") != std::string::npos;
        const std::string file = pictures_folder() +
                                 (is_encoder ? "/encoder_" + option(check, "--scheme")
                                             : "/decoder_" + option(check, "--decoder")) +
                                 ".png";
        EXPECT_EQ(from_base64(encoded), file_bytes(file)) << file;
        // The table cells are those of the Markdown key.
        const std::string tables = section.substr(section.find("<table"));
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(tables.begin(), tables.end(), cell_pattern);
             c != std::sregex_iterator(); ++c)
            cells.push_back((*c)[1].str());
        // Flattens the rows of the key, header first, since the pattern finds the HTML cells as
        // one run in document order.
        std::vector<std::string> expected;
        for (const std::vector<std::string>& row : markdown_cells(joined(key[n].table)))
            expected.insert(expected.end(), row.begin(), row.end());
        EXPECT_EQ(cells, expected);
    }
    EXPECT_EQ(n, key.size());
}

TEST(Exercise, PicturesThatCannotBeReadStopTheSheet) {
    // mkdtemp writes the folder's real name over the six X, so this must be a writable array, and
    // dir may be copied from it only after the call.
    char folder[] = "/tmp/pcktrace_pictures_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const Outcome missing =
        run_pcktrace("exercise --count 2 --seed 1 --format html --pictures '" + dir + "'");
    // Status 3 stands for pictures that cannot be used, apart from 2 for bad arguments. Stdout
    // stays empty, so no half-finished sheet is left, and the message points to the option that
    // helps.
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("cannot read the circuit picture encoder_"), std::string::npos)
        << missing.err;
    EXPECT_NE(missing.err.find("--pictures DIR"), std::string::npos);

    // A file of the right name that is no PNG.
    for (int i = 1; i <= 6; ++i)
        std::ofstream(dir + "/encoder_" + std::to_string(i) + ".png") << "<script>";
    // Limited to encoders because only encoder files were written. All six are there, so whichever
    // scheme the seed draws, its file is found and the failure is about its content.
    const Outcome wrong = run_pcktrace(
        "exercise --count 2 --seed 1 --kind encoder --format html --pictures '" + dir + "'");
    EXPECT_EQ(wrong.status, 3);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("is not a PNG picture"), std::string::npos) << wrong.err;
    // The files go first, as rmdir removes only an empty folder.
    for (int i = 1; i <= 6; ++i)
        std::remove((dir + "/encoder_" + std::to_string(i) + ".png").c_str());
    rmdir(folder);

    // The pictures of the build are found beside pcktrace without --pictures.
    EXPECT_EQ(run_pcktrace("exercise --count 2 --seed 1 --format html --pictures '" +
                           pictures_folder() + "'")
                  .out,
              run_pcktrace("exercise --count 2 --seed 1 --format html").out);
}

TEST(Exercise, BadArgumentsNameTheArgumentAndExit2) {
    struct Case {
        const char* args;
        const char* names;
    };
    // Limits are tried just outside the range: 0 and 101 for the count, -1 and 4294967296 for the
    // seed. The option --pictures is refused with the default Markdown format, where it would have
    // no effect.
    const Case cases[] = {
        {"", "--count is required"},
        {"--count 0", "--count must be a number from 1 to 100, got '0'"},
        {"--count 101", "--count must be a number from 1 to 100"},
        {"--count x", "--count"},
        {"--count 3 --seed -1", "--seed must be a number from 0 to 4294967295"},
        {"--count 3 --seed 4294967296", "--seed must be a number from 0 to 4294967295"},
        {"--count 3 --seed 12345678901", "--seed"},
        {"--count 3 --kind circuits", "--kind must be both, encoder or decoder, got 'circuits'"},
        {"--count 3 --format csv", "--format must be md or html"},
        {"--count 3 --pictures /tmp", "--pictures goes with --format html only"},
        {"--count 3 --answers=yes", "--answers takes no value"},
        {"--count 3 extra", "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_pcktrace(std::string("exercise ") + c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        // The message starts with the subcommand, so the reader sees which part of pcktrace
        // complains.
        EXPECT_EQ(o.err.rfind("pcktrace exercise: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        // The first newline must be the last character, so the message is exactly one line.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
    const Outcome help = run_pcktrace("exercise --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: pcktrace exercise --count N", 0), 0u);
}

}  // namespace
