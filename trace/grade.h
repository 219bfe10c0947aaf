// SPDX-License-Identifier: MIT
#pragma once
// pcktrace grade: the protocols of a class, each read, checked against its task and done
// again with the model, one row per student. Split into what is read (grade_protocol, on a
// protocol's text) and what is printed, so that the tests can feed it protocols made with
// the record's API.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/model/lab/protocol.h"

namespace trace {

// The tasks a teacher gave out, by program, variant and exercise.
using TaskKey = std::tuple<lab::Program, std::int64_t, int>;
struct TaskFile {
    std::string path;
    lab::Task task;
};
using TaskIndex = std::map<TaskKey, std::vector<TaskFile>>;

// One row of the table.
struct GradeRow {
    std::string file;
    bool read = false;  // the protocol could be read (the columns below are filled)
    std::string name, group, program;
    std::int64_t variant = 0;
    int exercise = 0;
    lab::Summary summary;
    int tries_counted = 0;  // the task's assembly_tries, 0: every try counts
    std::string status;     // "ok", or what does not agree
    bool ok() const { return status == "ok"; }
};

// Grades one protocol's text. With `tasks`, the protocol's task must be one of them.
GradeRow grade_protocol(const std::string& file, const std::string& text, const TaskIndex* tasks);
// A row for a protocol that could not be read at all.
GradeRow unreadable_row(const std::string& file, const std::string& reason);

// The table in Markdown, CSV or as an HTML page.
void write_grades_markdown(std::ostream& out, const std::vector<GradeRow>& rows);
void write_grades_csv(std::ostream& out, const std::vector<GradeRow>& rows);
void write_grades_html(std::ostream& out, const std::vector<GradeRow>& rows);

}  // namespace trace
