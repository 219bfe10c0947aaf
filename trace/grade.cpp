// SPDX-License-Identifier: MIT
// pcktrace grade: reads the protocols of a class, checks each against its task and does
// every recorded run again with the model, and prints one row per student; a protocol that
// is damaged, of another version or does not agree is listed with the reason, never scored.

#include "trace/grade.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/model/lab/page.h"
#include "common/model/lab/replay.h"
#include "trace/step_table.h"
#include "trace/table_format.h"
#include "trace/trace.h"

namespace trace {

namespace {

// Grades lab protocols and prints them as one table. The entry point parses the arguments, indexes
// the given tasks if there are any, expands each path into files and turns each file into a row.
// Grading a text means parsing it, comparing its task with the index and collecting every
// disagreement into the row's status. That status steers the rest: the exact string "ok" makes the
// three writers print the scores, and anything else leaves the score columns empty. The exit
// status can only rise on the way, so a good file does not hide an earlier failure.
const char* const grade_usage =
    "Usage: pcktrace grade [--tasks DIR] PROTOCOL...|DIR... [--format md|csv|html]\n"
    "\n"
    "Reads the protocols the trainers wrote under a task (NAME.protocol.json; a folder\n"
    "stands for every such file in it), checks each: its checksum and version, every\n"
    "assembly check, clock, result and decoder answer done again with the model, the\n"
    "circuit, polynomial and word against its task; and prints one row per protocol:\n"
    "student, group, variant, assembly tries, hints, solution shown, clocks right at the\n"
    "first try of all clocks, the decoder's verdict, the time spent and the status: \"ok\",\n"
    "or what does not agree. Protocols that are damaged, of another version or do not\n"
    "agree are listed with the reason and not scored.\n"
    "  --tasks DIR   the task files given out (NAME.task.json in DIR): each protocol must\n"
    "                hold one of them exactly (by program, variant and exercise)\n"
    "  --format F    md (default), csv or html (a page to print)\n"
    "A protocol proves what was recorded on the student's machine, not that nobody edited\n"
    "it there: its checksum catches damage, not a deliberate change.\n"
    "Exit status: 0 every protocol ok, 1 a protocol does not agree (or is damaged, of\n"
    "another version, without its task), 2 bad arguments, 3 a file or folder could not be\n"
    "read or the output not written.\n";

// The size test has to come first: for a text shorter than `end` the subtraction would wrap around
// and compare would throw.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Most a protocol or task file may be: far more than a day's work.
constexpr off_t max_file_size = off_t{8} * 1024 * 1024;

// Reads a regular file of a sane size; false with the reason. A FIFO, a device or a huge
// file is refused before it is read.
bool read_regular(const std::string& path, std::string& content, std::string& reason) {
    // O_NONBLOCK lets the open of a FIFO return at once; without it the call would wait for a
    // writer before the file type could be looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Asked of the open descriptor, not of the path, so the file examined is the one read below
    // even if the name is changed in between. A file of exactly 8388608 bytes still passes.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > max_file_size) {
        reason = S_ISDIR(st.st_mode)    ? "it is a folder"
                 : !S_ISREG(st.st_mode) ? "not a regular file"
                                        : "larger than 8 MiB";
        ::close(fd);
        return false;
    }
    // The caller's string is replaced, not extended. After a failure further down it may hold part
    // of the file, so it is to be used only when the result is true.
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no error; the same read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The reason is taken before close, which may set errno itself.
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
        // The size from fstat is only a snapshot: a file that grows while it is read would pass
        // that test, so the limit is applied again to what has arrived.
        if (content.size() > static_cast<std::size_t>(max_file_size)) {
            reason = "larger than 8 MiB";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

// stat follows symbolic links, so a link to a folder counts as one. A path that does not exist
// gives false and is then treated as a file, where the failed open supplies the reason.
bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The files of a folder whose names end in `suffix`, sorted; false with the reason.
bool files_in(const std::string& folder, const std::string& suffix, std::vector<std::string>& out,
              std::string& reason) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    // Bare names are gathered first and the folder is put in front after sorting. `out` is
    // appended to and not cleared, so a caller wanting one folder's files passes an empty vector.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The name needs something before the suffix, and hidden files are left out. With
        // ".task.json", "a.task.json" is taken and ".a.task.json" is not.
        if (ends_with(name, suffix) && name.size() > suffix.size() && name[0] != '.')
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir gives no useful order; sorting makes the rows come out the same on every run. The
    // order is by bytes, so "10.task.json" comes before "2.task.json".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        out.push_back(folder + (ends_with(folder, "/") ? "" : "/") + name);
    return true;
}

// A file problem in the words of the status column.
std::string problem_text(const lab::FileError& e) {
    // There is no default case, so a compiler that checks enum switches can point out a problem
    // added later without its text. The last two cases leave the switch for the general wording at
    // the end.
    switch (e.problem) {
        case lab::FileProblem::damaged:
            return "damaged: the checksum does not match the content";
        case lab::FileProblem::malformed:
            return "not JSON (line " + std::to_string(e.line) + ", column " +
                   std::to_string(e.column) + ")";
        case lab::FileProblem::not_this_kind:
            return "not a protocol";
        case lab::FileProblem::newer_version:
            return "of a newer format version than this pcktrace reads";
        case lab::FileProblem::missing_field:
            return "the field " + e.field + " is missing";
        case lab::FileProblem::bad_value:
            return "the field " + e.field + " has the value " + e.value +
                   ", which is not allowed there";
        case lab::FileProblem::unknown_field:
            return "the unknown field " + e.field;
        case lab::FileProblem::missing:
            return "no such file";
        case lab::FileProblem::unreadable:
        case lab::FileProblem::none:
            break;
    }
    return "cannot be read";
}

// The summary holds a count of solutions shown and a flag for one shown before the assembly was
// done; the flag is looked at only when the count is not 0.
std::string solution_text(const GradeRow& r) {
    if (r.summary.solutions == 0)
        return "no";
    return r.summary.solution_before_assembly ? "before assembly" : "yes";
}

// With a limit of 3, two tries give "2 of 3" and four give "4 of 3 (over)". A limit of 0 means
// none is set and leaves the bare number. An assembly that was not finished says so in place of
// the limit.
std::string tries_text(const GradeRow& r) {
    std::string text = std::to_string(r.summary.assembly_tries);
    if (!r.summary.assembled)
        text += " (not assembled)";
    else if (r.tries_counted != 0)
        text +=
            " of " + std::to_string(r.tries_counted) + (r.summary.within_tries ? "" : " (over)");
    return text;
}

// Fractions of a second are dropped, not rounded: 125999 ms is 125 s and prints as "2:05". From
// one hour on the hours come in front, so 3725000 ms is 3725 s and prints as "1:02:05".
std::string time_text(lab::Millis ms) {
    const long long s = ms / 1000;
    char text[32];
    if (s >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    }
    return text;
}

// The dash means that the question does not arise for this program, while "no answer" means that
// it does and the student left it open.
std::string verdict_text(const GradeRow& r) {
    if (r.program != "morvelin")
        return "-";
    switch (r.summary.answer) {
        case lab::AnswerScore::right:
            return "right";
        case lab::AnswerScore::wrong:
            return "wrong";
        case lab::AnswerScore::none:
            break;
    }
    return "no answer";
}

// Variant 7 with exercise 2 reads "7/2". Exercise 0 stands for no exercise number and leaves just
// "7".
std::string variant_text(const GradeRow& r) {
    return std::to_string(r.variant) + (r.exercise != 0 ? "/" + std::to_string(r.exercise) : "");
}

// Outside text fit for a terminal table: control and bidirectional characters and bytes
// that are no UTF-8 escaped (a name may hold anything), '|' kept from splitting the row.
std::string cell_text(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        // Gives the code point at i and its length in bytes, or a negative value when the bytes
        // are not UTF-8. The loop moves on by that length, so it must be at least 1 for a bad byte
        // as well.
        const long code = next_code_point(text, i, length);
        // An empty escape means that the character may stand as it is. The longest form, a
        // backslash, "u" and the hex digits of a code point, fits well within the 24 bytes.
        char escape[24] = "";
        if (code < 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
        } else if (code < 0x20 || code == 0x7f || (code >= 0x80 && code <= 0x9f) ||
                   (code >= 0x200e && code <= 0x200f) || (code >= 0x202a && code <= 0x202e) ||
                   (code >= 0x2066 && code <= 0x2069)) {
            std::snprintf(escape, sizeof escape, "\\u%04lx", static_cast<unsigned long>(code));
        }
        if (escape[0] != '\0') {
            out += escape;
        } else {
            if (code == '|' || code == '\\')
                out += '\\';
            out.append(text, i, length);
        }
        i += length;
    }
    return out;
}

// A path named in a message: whole, and safe on a terminal.
std::string named(const std::string& path) {
    return "'" + cell_text(path) + "'";
}

}  // namespace

// `read` keeps its default of false, and a status that starts with "cannot be read" is not "ok",
// so the writers leave the score columns empty.
GradeRow unreadable_row(const std::string& file, const std::string& reason) {
    GradeRow row;
    row.file = file;
    row.status = "cannot be read: " + reason;
    return row;
}

// A null `tasks` skips the comparison with the tasks given out. An empty index does not: every
// protocol that parses then gets "no task file". The returned row carries the result in its status
// in every case.
GradeRow grade_protocol(const std::string& file, const std::string& text, const TaskIndex* tasks) {
    GradeRow row;
    row.file = file;
    const lab::ProtocolReading reading = lab::read_protocol(text, file);
    // Without a parsed protocol there is no student or task to show, so the row goes back with
    // just the file and the reason.
    if (!reading.protocol) {
        row.status = problem_text(reading.error);
        return row;
    }
    const lab::Protocol& p = *reading.protocol;
    const lab::Task& task = p.record.task();
    // Set before any check: a protocol that parses but disagrees still shows its student and
    // variant beside the reason.
    row.read = true;
    row.name = p.student.name;
    row.group = p.student.group;
    row.program = lab::program_name(task.program);
    row.variant = task.variant;
    row.exercise = task.exercise;
    row.summary = p.record.summary();
    row.tries_counted = task.rules.assembly_tries;
    std::vector<std::string> problems;
    if (tasks != nullptr) {
        // The key holds program, variant and exercise, the same three values the index was built
        // from.
        const auto found = tasks->find({task.program, task.variant, task.exercise});
        if (found == tasks->end()) {
            problems.push_back("no task file for " + row.program + " variant " + variant_text(row));
        } else if (found->second.size() > 1) {
            // With two files under one key there is no telling which one was given out, so neither
            // is compared. The first two paths are named even if there are more.
            problems.push_back("two task files for variant " + variant_text(row) + ": " +
                               found->second[0].path + ", " + found->second[1].path);
        } else if (found->second.front().task != task) {
            // An equal key is not enough, since the circuit, polynomial or word may still differ;
            // the whole task is compared.
            problems.push_back("its task is not the one in " + found->second.front().path);
        }
    }
    // The recorded runs are checked even when the task did not match, so the row reports both
    // kinds of problem. Task problems come first and so are among those shown.
    for (const std::string& d : lab::check_protocol(p).disagreements)
        problems.push_back(d);
    if (problems.empty()) {
        row.status = "ok";
    } else {
        // The first few say enough; the rest are counted.
        const std::size_t shown = std::min<std::size_t>(problems.size(), 3);
        for (std::size_t i = 0; i < shown; ++i)
            row.status += (i == 0 ? "" : "; ") + problems[i];
        // Five problems give three joined by "; " and then "; and 2 more".
        if (problems.size() > shown)
            row.status += "; and " + std::to_string(problems.size() - shown) + " more";
    }
    return row;
}

void write_grades_markdown(std::ostream& out, const std::vector<GradeRow>& rows) {
    const TableRow header = {"file",  "student",  "group",        "variant",         "tries",
                             "hints", "solution", "clocks right", "decoder verdict", "time",
                             "status"};
    std::vector<TableRow> table;
    for (const GradeRow& r : rows) {
        // Each row needs 11 cells in the order of the header. Here six empty ones stand for tries
        // to time, and the variant is filled only after a successful read, as its default 0 would
        // look like a real one.
        if (!r.read || !r.ok()) {
            // Listed with the reason, not scored.
            table.push_back({cell_text(r.file), cell_text(r.name), cell_text(r.group),
                             r.read ? variant_text(r) : "", "", "", "", "", "", "",
                             cell_text(r.status)});
            continue;
        }
        // Text that comes from outside passes through cell_text; the other cells are built here
        // from numbers and fixed words.
        table.push_back(
            {cell_text(r.file), cell_text(r.name), cell_text(r.group), variant_text(r),
             tries_text(r), std::to_string(r.summary.hints), solution_text(r),
             std::to_string(r.summary.clocks_right) + " of " + std::to_string(r.summary.clocks),
             verdict_text(r), time_text(r.summary.time_spent), cell_text(r.status)});
    }
    write_markdown(out, header, table);
}

void write_grades_csv(std::ostream& out, const std::vector<GradeRow>& rows) {
    // Made for further processing: variant and exercise, tries and limit, and clocks right and
    // clocks have columns of their own, where the Markdown table joins them. A new column has to
    // be added here and in the scored row below, at the same place.
    const TableRow header = {
        "file",           "name",          "group",           "program",      "variant", "exercise",
        "assembly_tries", "tries_counted", "assembled",       "within_tries", "hints",   "solution",
        "clocks_right",   "clocks",        "decoder_verdict", "time_s",       "ended",   "status"};
    std::vector<TableRow> table;
    for (const GradeRow& r : rows) {
        if (!r.read || !r.ok()) {
            // Sized from the header, so the columns that are not set stay empty and back() is the
            // status column however many there are. Indexes 0 to 5 rely on the first six headings
            // keeping their places.
            TableRow row(header.size());
            row[0] = r.file;
            row[1] = r.name;
            row[2] = r.group;
            row[3] = r.program;
            if (r.read) {
                row[4] = std::to_string(r.variant);
                row[5] = r.exercise != 0 ? std::to_string(r.exercise) : "";
            }
            row.back() = r.status;
            table.push_back(row);
            continue;
        }
        // Time is given in whole seconds, cut off as in the other tables, so 125999 ms becomes
        // 125.
        table.push_back({r.file, r.name, r.group, r.program, std::to_string(r.variant),
                         r.exercise != 0 ? std::to_string(r.exercise) : "",
                         std::to_string(r.summary.assembly_tries), std::to_string(r.tries_counted),
                         yes_no(r.summary.assembled), yes_no(r.summary.within_tries),
                         std::to_string(r.summary.hints), solution_text(r),
                         std::to_string(r.summary.clocks_right), std::to_string(r.summary.clocks),
                         verdict_text(r), std::to_string(r.summary.time_spent / 1000),
                         yes_no(r.summary.ended), r.status});
    }
    write_csv(out, header, table);
}

void write_grades_html(std::ostream& out, const std::vector<GradeRow>& rows) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Protocols</title>\n<style>\n"
           "@page { size: A4 landscape; margin: 12mm; }\n"
           "body { font-family: \"DejaVu Sans\", sans-serif; font-size: 10pt; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 0.3mm solid #000; padding: 0.5mm 2mm; text-align: left; }\n"
           "th { background: #eee; }\n"
           "td.flagged { color: #c00; font-weight: bold; }\n"
           "</style>\n</head>\n<body>\n<h1>Protocols</h1>\n<table>\n<thead><tr>";
    for (const char* h : {"File", "Student", "Group", "Variant", "Tries", "Hints", "Solution",
                          "Clocks right", "Decoder verdict", "Time", "Status"}) {
        out << "<th>" << h << "</th>";
    }
    out << "</tr></thead>\n<tbody>\n";
    for (const GradeRow& r : rows) {
        // Ten cells for the first ten headings; the status, the eleventh, is written on its own
        // below because it may carry a class. A row that is not ok keeps empty cells after the
        // group.
        std::vector<std::string> cells(10);
        cells[0] = r.file;
        cells[1] = r.name;
        cells[2] = r.group;
        if (r.read && r.ok()) {
            cells = {
                r.file,
                r.name,
                r.group,
                variant_text(r),
                tries_text(r),
                std::to_string(r.summary.hints),
                solution_text(r),
                std::to_string(r.summary.clocks_right) + " of " + std::to_string(r.summary.clocks),
                verdict_text(r),
                time_text(r.summary.time_spent)};
        }
        out << "<tr>";
        for (const std::string& c : cells)
            out << "<td>" << lab::html_escaped(c) << "</td>";
        // Every cell, the status included, is escaped as it is written, since file names, student
        // names and reasons may contain markup characters.
        out << "<td" << (r.ok() ? "" : " class=\"flagged\"") << ">" << lab::html_escaped(r.status)
            << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace trace

// The output stream gets just the help or the table, and messages go to `err`. Bad arguments
// return before any file is touched, and an unreadable task folder returns 3 before any protocol
// is graded.
int grade_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto bad_argument = [](std::ostream& e, const std::string& line) {
        return trace::bad_argument(e, "grade", line);
    };
    std::vector<std::string> paths;
    std::string tasks_folder, format = "md";
    bool tasks_given = false, format_given = false;
    // Help is looked for in a pass of its own, so it is printed even when another argument is
    // wrong.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << trace::grade_usage;
            return 0;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t eq = arg.find('=');
        // "--format=csv" is cut at the '=' to "--format"; without one, find gives npos and substr
        // keeps the whole argument. A path such as "a=b.json" does not start with "--" and is not
        // cut.
        const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(0, eq) : arg;
        if (name == "--tasks" || name == "--format") {
            // A reference to the matching flag, so one test and one assignment serve both options.
            bool& given = name == "--tasks" ? tasks_given : format_given;
            if (given)
                return bad_argument(err, name + " is given twice");
            given = true;
            std::string value;
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // The index moves past the value, which would otherwise be taken for a path on the
                // next turn.
                value = args[++i];
            } else {
                return bad_argument(err, name + " needs a value: " +
                                             (name == "--tasks" ? "a folder" : "md, csv or html"));
            }
            (name == "--tasks" ? tasks_folder : format) = value;
        } else if (arg == "--") {
            // Everything after "--" is a path, even if it starts with dashes; the + 1 leaves out
            // the "--" itself.
            paths.insert(paths.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         args.end());
            break;
        } else if (arg.rfind("--", 0) == 0) {
            return bad_argument(err, "unknown option " + trace::quoted(arg) +
                                         "; allowed: --tasks, --format, --help");
        } else {
            paths.push_back(arg);
        }
    }
    if (format != "md" && format != "csv" && format != "html")
        return bad_argument(err, "--format must be md, csv or html, got " + trace::quoted(format));
    // "--tasks=" counts as given but holds no folder name.
    if (tasks_given && tasks_folder.empty())
        return bad_argument(err, "--tasks needs a folder");
    if (paths.empty())
        return bad_argument(err, "give the protocols to grade: files or folders");

    int status = 0;
    trace::TaskIndex tasks;
    if (tasks_given) {
        std::vector<std::string> files;
        std::string reason;
        if (!trace::files_in(tasks_folder, ".task.json", files, reason)) {
            err << "pcktrace grade: cannot read the task folder " << trace::named(tasks_folder)
                << ": " << reason << '\n';
            return 3;
        }
        for (const std::string& file : files) {
            std::string text;
            if (!trace::read_regular(file, text, reason)) {
                err << "pcktrace grade: cannot read the task " << trace::named(file) << ": "
                    << reason << '\n';
                // A bad task file does not end the run. It stays out of the index, so protocols
                // that need it are listed as having no task file.
                status = 3;
                continue;
            }
            const lab::TaskReading reading = lab::read_task(text, file);
            if (!reading.task) {
                err << "pcktrace grade: the task " << trace::named(file)
                    << " is not used: " << trace::problem_text(reading.error) << '\n';
                // max keeps a 3 set by an earlier file, which a plain assignment of 1 would lower.
                status = std::max(status, 1);
                continue;
            }
            const lab::Task& t = *reading.task;
            // The first task of a key creates its list and later ones join it. Keeping duplicates
            // lets grade_protocol report them, and no list in the index is empty.
            tasks[{t.program, t.variant, t.exercise}].push_back({file, t});
        }
    }

    std::vector<trace::GradeRow> rows;
    for (const std::string& path : paths) {
        // Fresh for each path, because files_in adds to what the vector already holds.
        std::vector<std::string> files;
        std::string reason;
        if (trace::is_folder(path)) {
            if (!trace::files_in(path, lab::protocol_json_suffix, files, reason)) {
                // A folder that cannot be listed still gets a row, so it is visible in the table
                // as well as in the exit status.
                rows.push_back(trace::unreadable_row(path, reason));
                status = 3;
            } else if (files.empty()) {
                // An empty folder brings a message but no row, and does not change the exit
                // status.
                err << "pcktrace grade: no protocols (*.protocol.json) in " << trace::named(path)
                    << '\n';
            }
        } else {
            files.push_back(path);
        }
        for (const std::string& file : files) {
            std::string text;
            if (!trace::read_regular(file, text, reason)) {
                rows.push_back(trace::unreadable_row(file, reason));
                status = 3;
                continue;
            }
            // A pointer to an empty index is passed when --tasks was given but no task could be
            // used, so the check still takes place.
            rows.push_back(trace::grade_protocol(file, text, tasks_given ? &tasks : nullptr));
            if (!rows.back().ok())
                status = std::max(status, 1);
        }
    }
    // The table is written whatever the status is by now, with the failed files among its rows.
    if (format == "csv")
        trace::write_grades_csv(out, rows);
    else if (format == "html")
        trace::write_grades_html(out, rows);
    else
        trace::write_grades_markdown(out, rows);
    return status;
}
