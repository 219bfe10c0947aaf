// SPDX-License-Identifier: MIT
#pragma once
// Reading the lab files' JSON strictly, field by field: the first fault found is kept with
// the field's path, the value found and what would have been allowed, and the message that
// names them is composed for the kind of file (task or protocol).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/model/lab/task.h"

namespace lab::json_io {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// What a value may be: a marked template and what fills its %1, %2.
struct Allowed {
    const char* text = "";
    std::vector<std::string> args;
};

struct Fault {
    FileProblem problem = FileProblem::none;
    std::string field;
    std::string value;
    Allowed allowed;
    std::vector<std::string> known;  // unknown_field: the fields that may stand there
    int line = 0, column = 0;
    std::string detail;  // malformed: the parser's words; not_this_kind: the format found
    int version = 0;     // newer_version
};

// The fields of one JSON object, read in place. Every reader returns false once a fault is
// recorded (this one or an earlier one), so a caller may read on and look at ok() once.
class Fields {
  public:
    Fields(const json* object, std::string path, Fault& fault);

    bool ok() const { return fault_.problem == FileProblem::none; }
    const json* object() const { return object_; }
    // The path of a field of this object: "rules.hint".
    std::string path(const std::string& name) const;

    // An unknown_field fault for a field not among `names`.
    bool only(std::initializer_list<const char*> names);
    // The field's value; nullptr when it is absent (a missing_field fault when required).
    const json* find(const char* name, bool required);
    // The field of the given type and range; `out` keeps its value when the field is absent
    // and not required.
    bool text(const char* name, std::string& out, bool required, std::size_t max_characters);
    bool integer(const char* name, std::int64_t low, std::int64_t high, std::int64_t& out,
                 bool required);
    bool integer(const char* name, int low, int high, int& out, bool required);
    bool boolean(const char* name, bool& out, bool required);
    // One of `choices` (strings).
    bool choice(const char* name, std::initializer_list<const char*> choices, std::string& out,
                bool required);
    // A string of exactly `count` characters 0/1.
    bool bits(const char* name, std::size_t count, std::string& out, bool required,
              const Allowed& allowed);
    // A sub-object (a Fields on nothing when absent and not required).
    Fields sub(const char* name, bool required);
    // An array: nullptr when absent.
    const json* array(const char* name, bool required);

    // Records a bad_value fault for the field with its value and what is allowed.
    bool bad(const std::string& name, const json& value, const Allowed& allowed);

  private:
    const json* object_;
    std::string path_;
    Fault& fault_;
};

// The value as a one-line message shows it: JSON, control characters escaped, cut when long.
std::string shown_value(const json& value);

// Parses `text`; a malformed fault (with line, column and the parser's words) when it is no
// JSON, a not_this_kind fault when it is no object.
bool parse(const std::string& text, json& out, Fault& fault);

// The message templates of one kind of file.
struct Wording {
    const char* missing;        // %1 file
    const char* unreadable;     // %1 file, %2 reason
    const char* malformed;      // %1 file, %2 line, %3 column, %4 the parser's words
    const char* not_this_kind;  // %1 file
    const char* newer_version;  // %1 file, %2 version found, %3 version read
    const char* missing_field;  // %1 file, %2 field
    const char* bad_value;      // %1 file, %2 field, %3 value, %4 allowed
    const char* unknown_field;  // %1 file, %2 field, %3 the fields allowed
    const char* damaged;        // %1 file
};

// The FileError of a fault, its message composed with the wording.
FileError file_error(const Fault& fault, const std::string& file_name, const Wording& wording,
                     const Translator& lookup);

// The version check every lab file starts with: "format" must be `format` and "version" a
// whole number not above `readable`.
bool check_format(Fields& fields, const char* format, int readable, Fault& fault);

// The task as a JSON object, and the task read from one (the fields below `path`).
ordered_json task_json(const Task& task);
std::optional<Task> task_from_json(const json& object, const std::string& path, Fault& fault);

}  // namespace lab::json_io
