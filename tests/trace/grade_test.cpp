// SPDX-License-Identifier: MIT
// pcktrace grade as a teacher runs it over a class's protocols, made here with the record's
// API from the worked runs: a consistent protocol scores as recorded; an edited verdict, a
// wrong polynomial, a damaged file, another version and a file that is no protocol are each
// listed with the reason; and exercise --tasks writes the tasks the sheet names.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/model/lab/protocol.h"
#include "common/model/lab/task.h"
#include "tests/model/lab/student.h"
#include "tests/trace/run_pcktrace.h"

namespace {

using lab_test::Script;
using trace_test::lines_of;
using trace_test::Outcome;
using trace_test::run_pcktrace;

// A temporary directory that lives as long as the object. Each test makes its own, so file names
// can't clash between tests, and the destructor removes whatever the test or pcktrace put in it,
// subfolders included.
class Folder {
  public:
    Folder() {
        // mkdtemp overwrites the six X's in place with a unique suffix, so the template has to be
        // a writable array and not a string literal.
        char name[] = "/tmp/pcktrace_grade_XXXXXX";
        path_ = mkdtemp(name);
    }
    // EXPECT_EQ and not ASSERT_EQ: the fatal form returns from the function, which doesn't compile
    // in a destructor. A failed removal is still reported against the running test.
    ~Folder() { EXPECT_EQ(std::system(("rm -rf '" + path_ + "'").c_str()), 0); }
    // A copy would hold the same path, and whichever object died first would delete the directory
    // under the other.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& path() const { return path_; }
    // Returns the full path, which is also how the file is named in pcktrace's table, so callers
    // keep it to look up the row. A file of the same name is overwritten.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string file = path_ + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a later pcktrace process reads it. Binary mode keeps the bytes exactly
        // as given.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::string path_;
};

lab::Record encoder_record(const Script& script = Script{}) {
    return lab_test::encoder_work(lab_test::worked_encoder_task(), script);
}

lab::Record decoder_record(const Script& script = Script{}) {
    return lab_test::decoder_work(lab_test::worked_decoder_task(), script);
}

// The protocol text is built from the record as it stands, checksum included. A record altered
// before this call therefore yields an intact file with false content; altering the returned
// string instead leaves the checksum stale. The tests below use both ways.
std::string text_of(const lab::Record& record, const std::string& name = "Иванов Пётр") {
    return lab::protocol_text(lab_test::protocol_of(record, name));
}

// The Markdown row of a file (its cells, trimmed), or nothing.
std::vector<std::string> row_of(const std::string& table, const std::string& file) {
    for (const std::string& line : lines_of(table)) {
        // The space after the path stops a match on a longer name that merely begins with it. The
        // first matching line wins.
        if (line.find(file + " ") == std::string::npos)
            continue;
        std::vector<std::string> cells;
        // Starts past the opening bar. For "| a | b |" the first search finds the bar at 3 and
        // cuts " a", the next starts at 5 and cuts " b", then at becomes 9, the length of the
        // line, and the loop ends. This relies on the row closing with " |".
        std::size_t at = 1;
        while (at < line.size()) {
            const std::size_t bar = line.find(" |", at);
            std::string cell = line.substr(at, bar - at);
            // In a blank cell nothing but spaces is found, so npos erases the whole cell; the next
            // line then computes npos + 1 = 0 and erases from the start of an empty string, which
            // is harmless. Empty columns are thus kept as "" and later cells keep their index.
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
            at = bar + 2;
        }
        return cells;
    }
    return {};
}

TEST(Grade, ConsistentProtocolsScoreAsRecorded) {
    Folder dir;
    Script encoder_script;
    // One rejected assembly before the accepted one gives "2 of 3" tries, the hint gives the 1,
    // and the wrong first answer at one clock leaves 6 of 7 right.
    encoder_script.wrong_assemblies = {"0000000"};
    encoder_script.hint = true;
    encoder_script.wrong_first = {3};
    dir.write("ivanov.protocol.json", text_of(encoder_record(encoder_script)));
    Script decoder_script;
    // Stepping back in the middle of the work must not alter the score: the row below still
    // expects 14 of 14.
    decoder_script.step_back_after = 12;
    dir.write("petrova.protocol.json", text_of(decoder_record(decoder_script), "Петрова Анна"));
    dir.write("notes.txt", "not a protocol, not read");

    const Outcome o = run_pcktrace("grade " + dir.path());
    ASSERT_EQ(o.status, 0) << o.err << o.out;
    EXPECT_EQ(o.err, "");
    // Two heading lines and two protocols; a fifth line would mean notes.txt was taken from the
    // folder as well.
    ASSERT_EQ(lines_of(o.out).size(), 4u) << o.out;
    const std::string prefix = dir.path() + "/";
    EXPECT_EQ(row_of(o.out, prefix + "ivanov.protocol.json"),
              (std::vector<std::string>{prefix + "ivanov.protocol.json", "Иванов Пётр", "ИВТ-21",
                                        "7", "2 of 3", "1", "no", "6 of 7", "-", "1:15", "ok"}));
    EXPECT_EQ(row_of(o.out, prefix + "petrova.protocol.json"),
              (std::vector<std::string>{prefix + "petrova.protocol.json", "Петрова Анна", "ИВТ-21",
                                        "8", "1", "0", "no", "14 of 14", "right", "1:50", "ok"}));

    const Outcome csv = run_pcktrace("grade --format csv " + prefix + "ivanov.protocol.json");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = lines_of(csv.out);
    ASSERT_EQ(lines.size(), 2u);
    // Records end in CR LF, as RFC 4180 has them.
    EXPECT_EQ(lines[0],
              "file,name,group,program,variant,exercise,assembly_tries,tries_counted,assembled,"
              "within_tries,hints,solution,clocks_right,clocks,decoder_verdict,time_s,ended,"
              "status\r");
    // Compares from the name on, since the path before it changes with each run. The field between
    // 7 and 2 is the exercise, empty for this task, and the table's 1:15 appears here as 75
    // seconds.
    EXPECT_EQ(lines[1].substr(lines[1].find(",Иванов")),
              ",Иванов Пётр,ИВТ-21,tessaril,7,,2,3,yes,yes,1,no,6,7,-,75,yes,ok\r");

    const Outcome html = run_pcktrace("grade --format=html " + dir.path());
    ASSERT_EQ(html.status, 0);
    EXPECT_NE(html.out.find("<td>Петрова Анна</td>"), std::string::npos);
    EXPECT_EQ(html.out.find("flagged\">"), std::string::npos);
}

TEST(Grade, WhatDoesNotAgreeIsListedWithItsReason) {
    Folder dir;
    // A verdict edited by someone who knew how to write the checksum anew.
    lab::Record answer = decoder_record();
    std::vector<lab::Event> events = answer.events();
    for (lab::Event& e : events) {
        if (e.kind == lab::EventKind::answer) {
            // The stored answer and its mark are changed together, so the file agrees with itself;
            // only working the answer out again from the task shows that it is wrong.
            e.answer = decoder::no_error_outcome();
            e.right = true;
        }
    }
    answer.restore_events(events);
    const std::string edited = dir.write("edited.protocol.json", text_of(answer));
    // The task turned into another polynomial, the work left as it was.
    const lab::Record honest = encoder_record();
    lab::Task other = honest.task();
    other.polynomial = 2;
    // A new record is needed to pair the altered task with the old events. The assembly accepted
    // for the old polynomial then fails at the first event.
    lab::Record moved(other, honest.started(), honest.utc_offset_minutes());
    moved.restore_events(honest.events());
    const std::string polynomial = dir.write("polynomial.protocol.json", text_of(moved));
    // A byte changed on the way.
    std::string text = text_of(honest);
    const std::string group = "\"ИВТ-21\"";
    // The replacement has the same length and leaves valid JSON, so the checksum alone can reveal
    // it. If the group were not in the text, replace would throw and the test would fail instead
    // of passing unaltered text.
    text.replace(text.find(group), group.size(), "\"ИВТ-22\"");
    const std::string damaged = dir.write("damaged.protocol.json", text);
    std::string newer = text_of(honest);
    // The searched text is 12 characters long, quotes included. The checksum is not renewed, yet
    // the reason expected below is the version.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 9");
    const std::string version = dir.write("newer.protocol.json", newer);
    // A valid task under a protocol's file name, so it is picked up from the folder and has to be
    // told apart by its content.
    const std::string task = dir.write("task.protocol.json", lab::task_text(honest.task()));
    const std::string fine = dir.write("fine.protocol.json", text_of(honest));

    const Outcome o = run_pcktrace("grade " + dir.path());
    // One flagged file is enough for status 1, even though fine.protocol.json is ok.
    EXPECT_EQ(o.status, 1) << o.err;
    const struct {
        std::string file;
        std::string status;
    } expected[] = {
        {edited, "event 19 (answer): recorded as right, the model says wrong"},
        {polynomial, "event 1 (assembly): recorded as accepted, the model says other_polynomial"},
        {damaged, "damaged: the checksum does not match the content"},
        {version, "of a newer format version than this pcktrace reads"},
        {task, "not a protocol"},
        {fine, "ok"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.file);
        const std::vector<std::string> row = row_of(o.out, e.file);
        // Must stop the test here if the row was not found: back() on an empty vector is
        // undefined.
        ASSERT_EQ(row.size(), 11u) << o.out;
        // Only the beginning is compared, so a status may carry further detail after the expected
        // words.
        EXPECT_EQ(row.back().substr(0, e.status.size()), e.status);
    }
    // A flagged protocol is not scored: its score columns stay empty.
    EXPECT_EQ(row_of(o.out, damaged)[7], "");
}

TEST(Grade, ProtocolsAreHeldToTheTasksGivenOut) {
    Folder tasks;
    Folder protocols;
    tasks.write(lab::task_file_name(lab_test::worked_encoder_task()),
                lab::task_text(lab_test::worked_encoder_task()));
    // An unusable task file brings a message on standard error but doesn't stop the grading; the
    // lone brace ends at column 1, hence column 2 in the message.
    tasks.write("broken.task.json", "{");
    const std::string given = protocols.write("a.protocol.json", text_of(encoder_record()));
    // The same work under a task with other rules than those given out.
    lab::Task lenient = lab_test::worked_encoder_task();
    // The worked task counts three tries. The events stay the same, so this rule is the only thing
    // that sets the protocol apart from the one given out.
    lenient.rules.assembly_tries = 0;
    lab::Record record(lenient, lab_test::start_time, 0);
    record.restore_events(encoder_record().events());
    const std::string changed = protocols.write("b.protocol.json", text_of(record));
    const std::string decoder = protocols.write("c.protocol.json", text_of(decoder_record()));

    const Outcome o = run_pcktrace("grade --tasks " + tasks.path() + " " + protocols.path());
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("broken.task.json' is not used: not JSON (line 1, column 2)"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(row_of(o.out, given).back(), "ok");
    EXPECT_EQ(row_of(o.out, changed).back(),
              "its task is not the one in " + tasks.path() + "/variant-7.task.json");
    EXPECT_EQ(row_of(o.out, decoder).back(), "no task file for morvelin variant 8");
}

TEST(Grade, FilesThatCannotBeReadAndBadArguments) {
    Folder dir;
    const std::string fifo = dir.path() + "/pipe.protocol.json";
    // Opening a pipe for reading blocks until something writes to it, so pcktrace has to look at
    // the file type first or this run would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Outcome o =
        run_pcktrace("grade " + dir.path() + " " + dir.path() + "/gone.protocol.json");
    // Unreadable files give 3, distinct from the 1 of a protocol that was read and flagged, and
    // each still gets its row.
    EXPECT_EQ(o.status, 3);
    EXPECT_EQ(row_of(o.out, fifo).back(), "cannot be read: not a regular file");
    EXPECT_EQ(row_of(o.out, dir.path() + "/gone.protocol.json").back(),
              "cannot be read: No such file or directory");

    // arguments  ->  the message
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"grade", "pcktrace grade: give the protocols to grade: files or folders\n"},
        {"grade --format xml x", "pcktrace grade: --format must be md, csv or html, got 'xml'\n"},
        {"grade --tasks", "pcktrace grade: --tasks needs a value: a folder\n"},
        {"grade --score x",
         "pcktrace grade: unknown option '--score'; allowed: --tasks, --format, "
         "--help\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome bad = run_pcktrace(c.args);
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.err, c.message);
        EXPECT_EQ(bad.out, "");
    }
    const Outcome help = run_pcktrace("grade --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Exit status: 0 every protocol ok"), std::string::npos);
}

TEST(Grade, ExerciseTasksNameTheSheetsVariantsAndGradeClean) {
    Folder tasks;
    // The folder "given" doesn't exist yet; the command has to create it.
    const Outcome sheet =
        run_pcktrace("exercise --count 4 --seed 2024 --tasks " + tasks.path() + "/given");
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_NE(sheet.out.find("Вариант 2024."), std::string::npos);
    const std::string folder = tasks.path() + "/given";
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string name = "variant-2024-0" + std::to_string(n) + ".task.json";
        const lab::TaskReading r =
            lab::read_task(trace_test::file_bytes(folder + "/" + name), name);
        // Has to be fatal, since the lines below dereference r.task.
        ASSERT_TRUE(r.error.ok()) << r.error.message;
        EXPECT_EQ(r.task->variant, 2024);
        EXPECT_EQ(r.task->exercise, n);
        EXPECT_TRUE(r.task->rules.self_check_only);
        // The sheet's exercise n names the same circuit and word.
        const std::size_t at = sheet.out.find("## Задание " + std::to_string(n) + ". ");
        ASSERT_NE(at, std::string::npos);
        // The second search starts 5 bytes on, past this heading's own start, to find the next
        // one. After the last exercise it returns npos, and substr cuts the huge length off at the
        // end of the sheet.
        const std::string section = sheet.out.substr(at, sheet.out.find("## Задание", at + 5) - at);
        // The sheet writes every polynomial in x; the decoder's own texts write X.
        std::string polynomial = lab::task_polynomial_text(*r.task);
        std::replace(polynomial.begin(), polynomial.end(), 'X', 'x');
        EXPECT_NE(section.find(polynomial), std::string::npos) << section;
        std::string spaced;
        for (char c : lab::task_word(*r.task))
            spaced += std::string(spaced.empty() ? "" : " ") + c;
        // The word 1001 is looked for as ": 1 0 0 1."; the colon and full stop keep it from
        // matching inside a longer word.
        EXPECT_NE(section.find(": " + spaced + "."), std::string::npos) << section;
        EXPECT_NE(section.find(r.task->title), std::string::npos);
        // A student's work on it grades clean against the folder of tasks.
        const lab::Record work = r.task->program == lab::Program::encoder
                                     ? lab_test::encoder_work(*r.task, Script{})
                                     : lab_test::decoder_work(*r.task, Script{});
        // Written beside the "given" folder and not into it, so that the folder passed to --tasks
        // holds nothing but tasks.
        const std::string protocol =
            tasks.write("p" + std::to_string(n) + ".protocol.json", text_of(work));
        const Outcome graded = run_pcktrace("grade --tasks " + folder + " " + protocol);
        EXPECT_EQ(graded.status, 0) << graded.out;
        EXPECT_EQ(row_of(graded.out, protocol).back(), "ok");
    }
    // The same seed gives the same files.
    const Outcome again =
        run_pcktrace("exercise --count 4 --seed 2024 --tasks " + tasks.path() + "/again");
    ASSERT_EQ(again.status, 0);
    EXPECT_EQ(trace_test::file_bytes(folder + "/variant-2024-03.task.json"),
              trace_test::file_bytes(tasks.path() + "/again/variant-2024-03.task.json"));
    // The path runs through a regular file, so no directory can be made there, whatever the user's
    // permissions.
    const Outcome cannot = run_pcktrace("exercise --count 2 --seed 1 --tasks " + folder +
                                        "/variant-2024-01.task.json/x");
    EXPECT_EQ(cannot.status, 3);
    EXPECT_NE(cannot.err.find("cannot make the task folder"), std::string::npos);
}

}  // namespace
