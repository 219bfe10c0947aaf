// SPDX-License-Identifier: MIT
#pragma once
// A task (задание) of a lab class: which program, which circuit (or code, decoder and
// polynomial), which word, which variant, and the rules the trainer keeps to while the
// student works on it. A task is a small JSON text (docs/lab-files.md describes it, with a
// complete example per program); a teacher writes one by hand or has pcktrace write one
// per exercise of a sheet. The model reads and writes the text only: the caller reads the
// file and names it, so that every message says which file is wrong and why.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/model/translatable.h"
#include "decoder/model/codes.h"

namespace lab {

// The version of the task format this program reads and writes.
constexpr int task_format_version = 1;

enum class Program {
    encoder,  // tessaril
    decoder,  // morvelin
};

// "tessaril" / "morvelin".
const char* program_name(Program program);

struct TaskRules {
    // The mode is fixed to "Самопроверка" ("mode": "self-check"); otherwise it is free.
    bool self_check_only = false;
    // Whether "Подсказка", "Показать решение", "Шаг назад" and the signals on the wires may
    // be used.
    bool hint = true;
    bool solution = true;
    bool step_back = true;
    bool signal_view = true;  // "signals" in the file (Qt keeps the word for itself)
    // How many assembly checks count: the assembly counts as the student's own when it is
    // accepted within this many checks; 0 when every check counts.
    int assembly_tries = 0;
    // Where the protocols go, as written in the file (relative to the task file's folder
    // unless absolute); empty when the task names none.
    std::string protocol_folder;

    bool operator==(const TaskRules& o) const;
    bool operator!=(const TaskRules& o) const { return !(*this == o); }
};

struct Task {
    Program program = Program::encoder;
    // The variant, as the sheet names it ("Вариант 2024"), and the exercise of the sheet
    // ("Задание 3"); exercise 0 when the task is no exercise of a sheet.
    std::int64_t variant = 0;
    int exercise = 0;
    std::string title;
    // Encoder: scheme 1..6 and the information symbols u0..u(k-1) as typed into the input
    // fields. Decoder: decoder 1..2 and the received symbols r1..r7.
    int circuit = 0;
    // The generator polynomial 1..4 of the code (numbered as the decoder's menu numbers
    // them); an encoder of h(x) (schemes 5 and 6) must realise h(x) = (x^7 + 1) / g(x).
    int polynomial = 0;
    std::vector<int> information;
    decoder::Combination received{};
    TaskRules rules;

    // 74 or 73.
    int code() const { return decoder::code_of_polynomial(polynomial); }
    bool operator==(const Task& o) const;
    bool operator!=(const Task& o) const { return !(*this == o); }
};

// Limits of the fields.
constexpr std::int64_t max_variant = 4294967295;
constexpr int max_exercise = 100;
constexpr int max_assembly_tries = 99;
constexpr std::size_t max_title_length = 200;  // characters

// --- Polynomials as a task writes them.

// The polynomial of a task as its circuit realises it: "g(x) = x^3 + x + 1" for encoder
// schemes 1..4, "h(x) = x^4 + x^2 + x + 1" for schemes 5 and 6, "g(X) = X^3 + X + 1" for the
// decoder.
std::string task_polynomial_text(const Task& task);

// Reads "g(x) = x^3 + x + 1" or "h(x) = x^4 + x^2 + x + 1" (x or X, blanks anywhere, terms in
// any order) into the generator polynomial 1..4 of the code; 0 when it is no polynomial of
// the codes (7,4) and (7,3).
int read_polynomial(const std::string& text);

// The admissible assembly row 1..4 of encoder scheme 1..6 that realises generator
// polynomial 1..4 (its h(x) in schemes 5 and 6); 0 out of range.
int encoder_row(int scheme_no, int polynomial);
// The generator polynomial 1..4 of row 1..4 of scheme 1..6; 0 out of range.
int encoder_row_polynomial(int scheme_no, int row);

// The task's word as the record and the protocol write it: "1001" (u0 first) or "1001001"
// (r1 first).
std::string task_word(const Task& task);

// "Вариант 2024, задание 3" or "Вариант 7": for the title bar and the status bar.
std::string task_caption(const Task& task, const Translator& lookup = keep_russian);

// --- Reading and writing.

// What is wrong with a task or protocol file.
enum class FileProblem {
    none,
    missing,        // no such file (the caller finds out)
    unreadable,     // it cannot be read: the system's reason (the caller finds out)
    malformed,      // not JSON: line and column of the fault
    not_this_kind,  // JSON, but no task (no "format": "pck-task"), or a protocol for a task
    newer_version,  // a version this program does not read yet
    missing_field,  // a field that must be there is not
    bad_value,      // a field whose value is of the wrong type or out of range
    unknown_field,  // a field this version does not know (a misspelt rule must not pass)
    damaged,        // protocols: the checksum does not match the content
};

struct FileError {
    FileProblem problem = FileProblem::none;
    std::string field;  // "encoder.scheme", "rules.hint"
    std::string value;  // the value found, as JSON, made safe for a one-line message
    int line = 0;       // malformed: where the fault is (1-based)
    int column = 0;
    std::string message;  // the whole message, naming the file, the field and what is allowed

    bool ok() const { return problem == FileProblem::none; }
};

struct TaskReading {
    std::optional<Task> task;
    FileError error;
};

// Reads the text of a task file; `file_name` names it in the messages ("variant-7.task.json").
TaskReading read_task(const std::string& text, const std::string& file_name,
                      const Translator& lookup = keep_russian);

// The messages for a file the caller could not read: not found, or unreadable for the
// system's `reason` ("Permission denied").
FileError missing_task_file(const std::string& file_name, const Translator& lookup = keep_russian);
FileError unreadable_task_file(const std::string& file_name, const std::string& reason,
                               const Translator& lookup = keep_russian);

// The task as the text of a task file (JSON, two-blank indents, a line break at the end):
// read_task gives the same task back.
std::string task_text(const Task& task);

// The usual name of the task's file: "variant-7.task.json", or "variant-2024-03.task.json"
// for exercise 3 of the sheet of variant 2024.
std::string task_file_name(const Task& task);

// The folder for the protocols: the task's protocol_folder, relative to `task_folder` (the
// folder of the task file) unless it is absolute; empty when the task names none.
std::string protocol_folder(const Task& task, const std::string& task_folder);

}  // namespace lab
