// SPDX-License-Identifier: MIT
// pcktrace exercise as a teacher uses it: a sheet for the class and its answer key from one
// seed, the same on every run; the keys' tables hold what pcktrace encoder and decoder print
// for the same task, in the words of the circuit; HTML with the circuit pictures inside, each
// once, drawn for printing on A4.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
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

// The characters of a string of cells ("·01" -> "·", "0", "1").
std::vector<std::string> cells_of(const std::string& text) {
    std::vector<std::string> cells;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = (static_cast<unsigned char>(text[at]) & 0x80U) != 0 ? 2 : 1;
        cells.push_back(text.substr(at, length));
        at += length;
    }
    return cells;
}

// `count` of the cells, from the first or from the last.
std::string some_cells(const std::string& text, std::size_t count, bool from_the_end) {
    const std::vector<std::string> cells = cells_of(text);
    std::string kept;
    const std::size_t start = from_the_end ? cells.size() - count : 0;
    for (std::size_t i = start; i < start + count; ++i)
        kept += cells[i];
    return kept;
}

// The table pcktrace encoder or decoder prints, as a sheet writes it: the circuit's words
// for its columns, one column of 1 (closed) or 0 (open) per key, "ввод" for the loaded
// state, and of each register the cells the trainer shows: with k information symbols,
// r = 7 - k cells of РПС, the delay register and РС; k of the register of encoder 3, of
// an input row and of the delivered symbols; no information cells of encoder scheme 5,
// which its picture has no fields for. `scheme` is the encoder scheme, 0 for a decoder.
trace_test::Records in_sheet_words(const trace_test::Records& traced, int scheme, std::size_t k) {
    trace_test::Records sheet(traced.size());
    const std::vector<std::string>& head = traced.front();
    const std::size_t r = 7 - k;
    constexpr std::size_t all = 99;
    for (std::size_t c = 0; c < head.size(); ++c) {
        const std::string& name = head[c];
        if (name == "keys" || name == "Кл1 Кл2 Кл3") {
            // "CCO" (encoder) or "1 0 0" (decoder): one column per key.
            int key_number = 0;
            for (char key : traced[1][c]) {
                if (key != ' ')
                    sheet[0].push_back("Кл" + std::to_string(++key_number));
            }
            for (std::size_t row = 1; row < traced.size(); ++row) {
                for (char key : traced[row][c]) {
                    if (key != ' ')
                        sheet[row].push_back(key == 'C' || key == '1' ? "1" : "0");
                }
            }
            continue;
        }
        // The word, and how many cells the trainer shows, from the start or from the end.
        std::string word = name;
        std::size_t shown = all;
        bool from_the_end = true;
        if (name == "step") {
            word = "Такт";
        } else if (name == "input") {
            word = "Вход";
        } else if (name == "РС") {
            shown = r;
        } else if (name == "output") {
            word = "Информационные символы";
            shown = k;
            from_the_end = false;
        } else if (name.rfind("check_cells", 0) == 0) {
            word = scheme <= 4 ? "РПС" : "Регистр";
            shown = scheme <= 4 ? r : k;
        } else if (name.rfind("info_cells", 0) == 0) {
            word = scheme == 1 || scheme == 3 ? "РИС" : "Вход";
            shown = scheme == 5 ? 0 : k;
        } else if (name.rfind("delay_cells", 0) == 0) {
            word = "Регистр задержки";
            shown = r;
        } else if (name.rfind("code_cells", 0) == 0) {
            word = "Кодовая комбинация";
        }
        if (shown == 0)
            continue;
        sheet[0].push_back(word);
        for (std::size_t row = 1; row < traced.size(); ++row) {
            const std::string& value = traced[row][c];
            if (name == "step")
                sheet[row].push_back(value == "loaded" ? "ввод" : value);
            else
                sheet[row].push_back(shown == all ? value : some_cells(value, shown, from_the_end));
        }
    }
    return sheet;
}

// The column of a sheet's table headed `head`; a failure when there is none.
std::size_t column(const trace_test::Records& table, const std::string& head) {
    const std::vector<std::string>& header = table.front();
    const auto at = std::find(header.begin(), header.end(), head);
    EXPECT_NE(at, header.end()) << head;
    return at == header.end() ? 0 : static_cast<std::size_t>(at - header.begin());
}

// Every exercise of the key, checked against pcktrace run on the command the key gives:
// the same values in the circuit's words, the task the student sheet states, and results
// that agree with the table.
TEST(Exercise, AnswerKeysAgreeWithTheTraces) {
    for (const char* kind : {"both", "encoder", "decoder"}) {
        const std::string args = std::string("exercise --count 8 --seed 31 --kind ") + kind;
        SCOPED_TRACE(args);
        const std::vector<Section> sheet = sections_of(run_pcktrace(args).out);
        const std::vector<Section> key = sections_of(run_pcktrace(args + " --answers").out);
        ASSERT_EQ(sheet.size(), 8u);
        ASSERT_EQ(key.size(), 8u);
        for (std::size_t i = 0; i < key.size(); ++i) {
            const Section& k = key[i];
            const Section& s = sheet[i];
            SCOPED_TRACE(k.heading);
            EXPECT_EQ(s.heading, k.heading);
            EXPECT_EQ(s.paragraphs.at(0), k.paragraphs.at(0));

            const std::string check = paragraph(k, "Проверка: `");
            const std::size_t tick = check.find('`');
            const std::string command = check.substr(tick + 1, check.size() - tick - 2);
            ASSERT_EQ(command.rfind("pcktrace ", 0), 0u) << check;
            const Outcome trace = run_pcktrace(command.substr(9));
            ASSERT_EQ(trace.status, 0) << command;
            const bool is_encoder = command.find("encoder") != std::string::npos;
            std::size_t information = option(command, "--input").size();
            if (!is_encoder)
                information = std::stoi(option(command, "--polynomial")) <= 2 ? 4 : 3;
            const trace_test::Records filled = markdown_cells(joined(k.table));
            EXPECT_EQ(filled,
                      in_sheet_words(markdown_cells(trace.out),
                                     is_encoder ? std::stoi(option(command, "--scheme")) : 0,
                                     information))
                << command;

            // The student's table: the same columns and steps, every other cell empty.
            const trace_test::Records blank = markdown_cells(joined(s.table));
            ASSERT_EQ(blank.size(), filled.size());
            EXPECT_EQ(blank.front(), filled.front());
            for (std::size_t r = 1; r < blank.size(); ++r) {
                EXPECT_EQ(blank[r].front(), filled[r].front());
                EXPECT_EQ(std::count(blank[r].begin(), blank[r].end(), ""),
                          static_cast<long>(blank[r].size()) - 1);
            }

            const std::string task = k.paragraphs.at(0);
            if (is_encoder) {
                // The task names the code and polynomial the configuration realises, and the
                // symbols the command enters.
                const std::string verdict = lines_of(trace.out).front();
                const std::string named = std::regex_replace(
                    verdict, std::regex("^Схема для кода (\\(7,[34]\\)) с (.*) собрана верно!$"),
                    "Код $1, $2");
                EXPECT_EQ(task.substr(0, task.find(". Информ")), named);
                EXPECT_EQ(symbols_given(task), option(command, "--input"));
                const std::vector<int> jumpers = encoder::admissible_row(
                    std::stoi(option(command, "--scheme")), std::stoi(option(command, "--row")));
                std::string bits;
                for (int j : jumpers)
                    bits += std::to_string(j);
                EXPECT_NE(paragraph(k, "Перемычки").find(": " + bits + "."), std::string::npos);
                EXPECT_EQ(paragraph(k, "Кодовое слово c0…c6: "),
                          "Кодовое слово c0…c6: " +
                              filled.back().at(column(filled, "Кодовая комбинация")) + ".");
            } else {
                const std::string received = option(command, "--received");
                EXPECT_EQ(symbols_given(task), received);
                // The decoder's polynomial with the variable the encoders' have.
                const int polynomial = std::stoi(option(command, "--polynomial"));
                const std::string x_polynomial =
                    std::regex_replace(decoder::polynomial_text(polynomial), std::regex("X"), "x");
                EXPECT_NE(task.find(x_polynomial), std::string::npos) << task;
                // The word sent is a code word, the received one it with the errors named.
                std::smatch sent;
                const std::string origin = paragraph(k, "Передано кодовое слово ");
                ASSERT_TRUE(
                    std::regex_search(origin, sent, std::regex("слово ([01]{7}); (.*)\\.$")));
                std::vector<std::string> words;
                for (const decoder::Combination& w : decoder::code_words(polynomial))
                    words.push_back(decoder::combination_text(w));
                EXPECT_NE(std::find(words.begin(), words.end(), sent[1].str()), words.end());
                std::string errors;
                for (std::size_t n = 1; n <= 7; ++n) {
                    if (sent[1].str()[n - 1] != received[n - 1])
                        errors += (errors.empty() ? "r" : " и r") + std::to_string(n);
                }
                const std::string named = sent[2].str();
                EXPECT_EQ(named, errors.empty()                            ? "без ошибок"
                                 : errors.find(" и ") == std::string::npos ? "ошибка в " + errors
                                                                           : "ошибки в " + errors);
                // The delivered symbols and the lamp are those the trace ends with.
                const std::string last = filled.back().at(column(filled, "Информационные символы"));
                const std::string delivered = last.substr(0, last.find("·"));
                const std::string info = sent[1].str().substr(7 - delivered.size());
                EXPECT_EQ(
                    paragraph(k, "Информационные символы: "),
                    "Информационные символы: " + delivered +
                        (delivered == info ? " (верно)."
                                           : " (неверно: у переданного слова " + info + ")."));
                const bool blinking = lines_of(trace.out).back() == "lamp: blinking";
                EXPECT_EQ(paragraph(k, "Индикатор ошибки: "),
                          std::string("Индикатор ошибки: ") + (blinking ? "мигает." : "не горит."));
            }
        }
    }
}

// A sheet names what the student sees on the circuit and in the trainer, in one notation:
// the parts by their names on the picture, keys as 1 and 0, one letter for the variable
// of every polynomial; nothing of pcktrace's own column names.
TEST(Exercise, SheetsSpeakTheCircuitsWords) {
    // Six encoder exercises take every scheme once.
    const std::map<std::string, std::vector<std::string>> heads = {
        {"Кодер 1 с параллельным вводом",
         {"Такт", "Кл1", "Кл2", "Кл3", "РПС", "РИС", "Кодовая комбинация"}},
        {"Кодер 1 с последовательным вводом",
         {"Такт", "Кл1", "Кл2", "Кл3", "РПС", "Вход", "Регистр задержки", "Кодовая комбинация"}},
        {"Кодер 2 с параллельным вводом",
         {"Такт", "Кл1", "Кл2", "Кл3", "РПС", "РИС", "Кодовая комбинация"}},
        {"Кодер 2 с последовательным вводом",
         {"Такт", "Кл1", "Кл2", "Кл3", "РПС", "Вход", "Кодовая комбинация"}},
        {"Кодер 3 с параллельным вводом", {"Такт", "Кл1", "Регистр", "Кодовая комбинация"}},
        {"Кодер 3 с последовательным вводом",
         {"Такт", "Кл1", "Кл2", "Регистр", "Вход", "Кодовая комбинация"}},
        {"Декодер 1",
         {"Такт", "e", "Вход", "РС", "РПК", "Информационные символы", "Кл1", "Кл2", "Кл3"}},
        {"Декодер 2",
         {"Такт", "e", "Вход", "РС", "РПК", "Информационные символы", "Кл1", "Кл2", "Кл3"}},
    };
    const std::regex programmers_words(
        "\\b(step|keys|loaded|check_cells|info_cells|code_cells|delay_cells|input|output|"
        "lamp)\\b");
    const std::regex other_variable("[gh]\\(X\\)|X\\^");
    std::set<std::string> seen;
    for (const char* args : {"exercise --count 6 --seed 3 --kind encoder",
                             "exercise --count 4 --seed 3 --kind decoder"}) {
        for (const char* answers : {"", " --answers"}) {
            const std::string command = std::string(args) + answers;
            SCOPED_TRACE(command);
            const std::string text = run_pcktrace(command).out;
            EXPECT_FALSE(std::regex_search(text, other_variable)) << text;
            for (const Section& s : sections_of(text)) {
                SCOPED_TRACE(s.heading);
                const std::string circuit = s.heading.substr(s.heading.find(". ") + 2);
                seen.insert(circuit);
                const trace_test::Records table = markdown_cells(joined(s.table));
                EXPECT_EQ(table.front(), heads.at(circuit));
                if (*answers == '\0') {
                    EXPECT_FALSE(std::regex_search(joined(s.paragraphs), programmers_words));
                    continue;
                }
                // Every key is 1 or 0, in the encoders' tables as in the decoders'.
                for (const std::string& head : table.front()) {
                    if (head.rfind("Кл", 0) != 0)
                        continue;
                    const std::size_t c = column(table, head);
                    for (std::size_t r = 1; r < table.size(); ++r)
                        EXPECT_TRUE(table[r][c] == "1" || table[r][c] == "0") << table[r][c];
                }
                if (circuit.rfind("Кодер", 0) == 0) {
                    EXPECT_EQ(table.at(1).front(), "ввод");
                }
            }
            // The student sheet, introduction included, has none of pcktrace's column names.
            if (*answers == '\0') {
                EXPECT_FALSE(std::regex_search(text, programmers_words)) << text;
            }
        }
    }
    EXPECT_EQ(seen.size(), heads.size());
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

// The folder of the pictures drawn for print that the build puts beside pcktrace.
std::string print_folder() {
    const std::string program = PCKTRACE_PATH;
    return program.substr(0, program.rfind('/')) + "/pictures/print";
}

// The value of attribute `name` in the tag starting at `at` of `html`.
std::string attribute(const std::string& html, std::size_t at, const std::string& name) {
    const std::size_t end = html.find('>', at);
    const std::size_t start = html.find(" " + name + "=\"", at);
    if (start == std::string::npos || start > end)
        return {};
    const std::size_t value = start + name.size() + 3;
    return html.substr(value, html.find('"', value) - value);
}

// The width and height a PNG states in its header.
std::pair<unsigned long, unsigned long> png_size(const std::string& png) {
    const auto number = [&png](std::size_t at) {
        unsigned long value = 0;
        for (std::size_t i = at; i < at + 4 && i < png.size(); ++i)
            value = (value << 8U) | static_cast<unsigned char>(png[i]);
        return value;
    };
    return {number(16), number(20)};
}

// Every exercise of an HTML sheet and its key: the picture of its circuit (on the key
// assembled as its answer says), carried once however many exercises show it and printed
// at 300 dpi at least; the tables are those of the Markdown sheet.
TEST(Exercise, HtmlCarriesEachPictureOnceAtPrintResolution) {
    const std::string args = "exercise --count 12 --seed 8";
    const std::vector<Section> key = sections_of(run_pcktrace(args + " --answers").out);
    ASSERT_EQ(key.size(), 12u);
    for (const char* answers : {"", " --answers"}) {
        SCOPED_TRACE(answers);
        const Outcome html = run_pcktrace(args + answers + " --format html");
        EXPECT_EQ(html.status, 0);
        EXPECT_EQ(html.err, "");
        EXPECT_EQ(html.out.rfind("<!DOCTYPE html>\n<html lang=\"ru\">", 0), 0u);
        EXPECT_NE(html.out.find("@page { size: A4;"), std::string::npos);
        EXPECT_NE(html.out.find("<meta charset=\"utf-8\">"), std::string::npos);
        const std::vector<Section> markdown = sections_of(run_pcktrace(args + answers).out);

        // The pictures carried, by id.
        std::map<std::string, std::string> stored;
        const std::string data = "data:image/png;base64,";
        for (std::size_t at = html.out.find("<image "); at != std::string::npos;
             at = html.out.find("<image ", at + 1)) {
            const std::string id = attribute(html.out, at, "id");
            const std::string href = attribute(html.out, at, "href");
            ASSERT_EQ(href.rfind(data, 0), 0u) << id;
            EXPECT_EQ(stored.count(id), 0u) << id << " carried twice";
            stored[id] = from_base64(href.substr(data.size()));
        }
        std::size_t carried = 0;
        for (std::size_t at = html.out.find(data); at != std::string::npos;
             at = html.out.find(data, at + 1))
            ++carried;
        EXPECT_EQ(carried, stored.size());

        // libstdc++'s regex recurses per character: long spans are cut out with find.
        const std::string open = "<section class=\"exercise\">";
        EXPECT_LT(html.out.find("<image "), html.out.find(open));
        const std::regex cell_pattern("<t[hd]>([^<]*)</t[hd]>");
        std::set<std::string> shown;
        std::size_t n = 0;
        for (std::size_t at = html.out.find(open); at != std::string::npos;
             at = html.out.find(open, at + 1), ++n) {
            ASSERT_LT(n, key.size());
            SCOPED_TRACE(key[n].heading);
            const std::string section = html.out.substr(at, html.out.find("</section>", at) - at);
            EXPECT_NE(section.find("<h2>" + key[n].heading + "</h2>"), std::string::npos);
            // The picture of the exercise's circuit, byte for byte as drawn for print.
            const std::string check = paragraph(key[n], "Проверка: `");
            const bool is_encoder = check.find("encoder") != std::string::npos;
            std::string name = is_encoder ? "encoder_" + option(check, "--scheme")
                                          : "decoder_" + option(check, "--decoder");
            if (*answers != '\0') {
                name += is_encoder ? "_row_" + option(check, "--row")
                                   : "_polynomial_" + option(check, "--polynomial");
            }
            const std::size_t svg = section.find("<svg ");
            ASSERT_NE(svg, std::string::npos);
            const std::size_t use = section.find("<use ", svg);
            ASSERT_NE(use, std::string::npos);
            EXPECT_EQ(attribute(section, use, "href"), "#picture-" + name);
            shown.insert("picture-" + name);
            const std::string& png = stored["picture-" + name];
            EXPECT_EQ(png, file_bytes(print_folder() + "/" + name + ".png")) << name;
            // At least 300 dots per inch at the width it prints at, in its own proportions.
            const auto [width, height] = png_size(png);
            const std::string printed = attribute(section, svg, "width");
            ASSERT_EQ(printed.substr(printed.size() - 2), "mm") << printed;
            const double width_mm = std::stod(printed);
            EXPECT_GE(static_cast<double>(width) / (width_mm / 25.4), 300.0) << name;
            EXPECT_EQ(attribute(section, svg, "viewBox"),
                      "0 0 " + std::to_string(width) + " " + std::to_string(height));
            EXPECT_NEAR(std::stod(attribute(section, svg, "height")),
                        width_mm * static_cast<double>(height) / static_cast<double>(width), 0.1);
            EXPECT_EQ(attribute(section, svg, "role"), "img");
            EXPECT_FALSE(attribute(section, svg, "aria-label").empty());
            // The table cells are those of the Markdown sheet.
            const std::string tables = section.substr(section.find("<table"));
            std::vector<std::string> cells;
            for (auto c = std::sregex_iterator(tables.begin(), tables.end(), cell_pattern);
                 c != std::sregex_iterator(); ++c)
                cells.push_back((*c)[1].str());
            std::vector<std::string> expected;
            for (const std::vector<std::string>& row : markdown_cells(joined(markdown[n].table)))
                expected.insert(expected.end(), row.begin(), row.end());
            EXPECT_EQ(cells, expected);
        }
        EXPECT_EQ(n, key.size());
        std::set<std::string> ids;
        for (const auto& [id, png] : stored)
            ids.insert(id);
        EXPECT_EQ(ids, shown);
    }

    // A class set of a hundred exercises carries the eight circuits once each; powers are
    // raised and the polynomial variable is x throughout.
    const Outcome hundred = run_pcktrace("exercise --count 100 --seed 1 --format html");
    EXPECT_EQ(hundred.status, 0);
    std::size_t pictures = 0;
    for (std::size_t at = hundred.out.find("<image "); at != std::string::npos;
         at = hundred.out.find("<image ", at + 1))
        ++pictures;
    EXPECT_EQ(pictures, 8u);
    std::string text = hundred.out;
    for (std::size_t at = text.find("data:"); at != std::string::npos; at = text.find("data:", at))
        text.erase(at, text.find('"', at) - at);
    EXPECT_EQ(text.find('^'), std::string::npos);
    EXPECT_NE(text.find("g(x) = x<sup>3</sup> + x + 1"), std::string::npos);
    EXPECT_EQ(text.find("X<sup>"), std::string::npos);
}

// A scratch folder of pictures that a test fills and removes.
class PictureFolder {
  public:
    PictureFolder() {
        char folder[] = "/tmp/pcktrace_pictures_XXXXXX";
        EXPECT_NE(mkdtemp(folder), nullptr);
        path_ = folder;
        EXPECT_EQ(mkdir((path_ + "/print").c_str(), 0755), 0);
    }
    ~PictureFolder() { trace_test::run_program("rm", "-rf '" + path_ + "'"); }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string print(const std::string& name) const { return path_ + "/print/" + name; }

  private:
    std::string path_;
};

// "exercise ... --pictures FOLDER" bounded in time, so that a picture that would make it
// wait fails the test instead of hanging it.
Outcome sheet_with_pictures(const std::string& sheet, const std::string& folder) {
    return trace_test::run_program(
        "timeout", "10 '" PCKTRACE_PATH "' exercise " + sheet + " --pictures '" + folder + "'");
}

// A picture that cannot be used stops the sheet with status 3, nothing written, and one
// line naming the file and what is wrong with it; nothing waits, nothing is read whole.
TEST(Exercise, PicturesThatCannotBeUsedStopTheSheet) {
    // One encoder exercise of scheme 1: the sheet needs print/encoder_1.png alone.
    const std::string sheet = "--count 1 --seed 4 --kind encoder --format html";
    ASSERT_NE(run_pcktrace("exercise " + sheet).out.find("#picture-encoder_1\""),
              std::string::npos);
    const std::string real = file_bytes(print_folder() + "/encoder_1.png");
    ASSERT_FALSE(real.empty());

    struct Case {
        const char* what;
        std::function<void(const std::string& file)> make;
        std::string says;
    };
    const Case cases[] = {
        {"a file that is no PNG",
         [](const std::string& file) { std::ofstream(file) << "<script>"; },
         "is not a PNG picture"},
        {"a PNG signature and no header",
         [](const std::string& file) { std::ofstream(file) << "\x89PNG\r\n\x1a\n"; },
         "is not a PNG picture"},
        {"a pipe", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         "it is a device, a pipe or a socket, not a file"},
        {"a link to an endless device",
         [](const std::string& file) { ASSERT_EQ(symlink("/dev/zero", file.c_str()), 0); },
         "it is a device, a pipe or a socket, not a file"},
        {"a folder", [](const std::string& file) { ASSERT_EQ(mkdir(file.c_str(), 0755), 0); },
         "it is a folder, not a file"},
        {"a PNG of 5 MiB",
         [&real](const std::string& file) {
             std::ofstream(file, std::ios::binary) << real;
             ASSERT_EQ(truncate(file.c_str(), 5 * 1024 * 1024), 0);
         },
         "it is too large for a picture (5.0 MiB; a picture has at most 4.0 MiB)"},
        {"a link to itself",
         [](const std::string& file) { ASSERT_EQ(symlink(file.c_str(), file.c_str()), 0); },
         std::strerror(ELOOP)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureFolder folder;
        const std::string file = folder.print("encoder_1.png");
        c.make(file);
        const Outcome o = sheet_with_pictures(sheet, folder.path());
        EXPECT_EQ(o.status, 3);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("pcktrace exercise: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find("'" + file + "'"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }

    // A picture the system will not let be read, with the system's reason (the owner of
    // every file, root, reads it all the same).
    if (geteuid() != 0) {
        PictureFolder folder;
        std::ofstream(folder.print("encoder_1.png"), std::ios::binary) << real;
        ASSERT_EQ(chmod(folder.print("encoder_1.png").c_str(), 0), 0);
        const Outcome o = sheet_with_pictures(sheet, folder.path());
        EXPECT_EQ(o.status, 3);
        EXPECT_NE(o.err.find(std::strerror(EACCES)), std::string::npos) << o.err;
    }

    // No picture at all: where it was looked for.
    {
        PictureFolder folder;
        const Outcome o = sheet_with_pictures(sheet, folder.path());
        EXPECT_EQ(o.status, 3);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("cannot read the circuit picture print/encoder_1.png (looked in '" +
                             folder.path() + "')"),
                  std::string::npos)
            << o.err;
        EXPECT_NE(o.err.find("--pictures DIR"), std::string::npos);
    }

    // The picture itself, in a folder of its own, makes the sheet; so do the pictures of the
    // build, found beside pcktrace without --pictures.
    {
        PictureFolder folder;
        std::ofstream(folder.print("encoder_1.png"), std::ios::binary) << real;
        const Outcome o = sheet_with_pictures(sheet, folder.path());
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, run_pcktrace("exercise " + sheet).out);
    }
    const std::string pictures = print_folder().substr(0, print_folder().rfind('/'));
    EXPECT_EQ(
        run_pcktrace("exercise --count 2 --seed 1 --format html --pictures '" + pictures + "'").out,
        run_pcktrace("exercise --count 2 --seed 1 --format html").out);
}

TEST(Exercise, BadArgumentsNameTheArgumentAndExit2) {
    struct Case {
        const char* args;
        const char* names;
    };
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
        {"--count 3 --format html --pictures ''", "--pictures needs the name of a folder, got ''"},
        {"--count 3 --format html --pictures=", "--pictures needs the name of a folder"},
        {"--count 3 --answers=yes", "--answers takes no value"},
        {"--count 3 extra", "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_pcktrace(std::string("exercise ") + c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("pcktrace exercise: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
    const Outcome help = run_pcktrace("exercise --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: pcktrace exercise --count N", 0), 0u);
}

}  // namespace
