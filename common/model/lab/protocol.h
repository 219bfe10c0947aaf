// SPDX-License-Identifier: MIT
#pragma once
// The protocol of a work (the lab report), machine-readable: the student, the program and
// its version, the task, every step of the record and its summary, and a checksum. JSON,
// described in docs/lab-files.md; written and read back here, the caller writes the file
// (common/platform/save_files.h writes it atomically) and reads it.
//
// The checksum is zlib's CRC-32 of the protocol's content (the JSON object without its
// "checksum" field, written compactly with its keys sorted), as "crc32:1a2b3c4d". A CRC is
// made for this job: it catches every damage of a few bytes and all but one in four
// thousand million of any other, as the ZIP and PNG formats use it, and it claims no more:
// anyone can compute it anew, so it proves nothing against a deliberate edit (no checksum
// without a secret could, and the student's machine holds every secret the program has).

#include <optional>
#include <string>

#include "common/model/lab/record.h"

namespace lab {

constexpr int protocol_format_version = 1;

struct Student {
    std::string name;  // surname and name, as typed
    std::string group;

    bool operator==(const Student& o) const { return name == o.name && group == o.group; }
};

// Whether a name or group typed into the student dialog is accepted: something besides
// blanks, at most 100 characters, no control characters.
bool student_field_accepted(const std::string& text);

struct Protocol {
    Student student;
    std::string program_version;  // "2.0.0"
    std::string language;         // the program's language: "ru" or "en"
    Record record;
    // The summary as written; a protocol just made has the record's own.
    Summary summary;
};

// The protocol of a record as it stands now.
Protocol make_protocol(const Record& record, const Student& student,
                       const std::string& program_version, const std::string& language);

// The protocol's text, with its checksum, ending in a line break.
std::string protocol_text(const Protocol& protocol);

// The checksum of a protocol's text as it should be, "crc32:…" (empty for a text that is no
// JSON object).
std::string protocol_checksum(const std::string& text);

struct ProtocolReading {
    std::optional<Protocol> protocol;
    FileError error;
};

// Reads a protocol's text; `file_name` names it in the messages. A protocol whose checksum
// does not match its content is damaged and not read.
ProtocolReading read_protocol(const std::string& text, const std::string& file_name,
                              const Translator& lookup = keep_russian);
FileError missing_protocol_file(const std::string& file_name,
                                const Translator& lookup = keep_russian);
FileError unreadable_protocol_file(const std::string& file_name, const std::string& reason,
                                   const Translator& lookup = keep_russian);

// The name the protocol's two files share, without extension: the student's name and group
// and the variant, safe as a file name whatever was typed (letters and digits of any script,
// '-' and '_'; every other character, a '/' or '.' among them, becomes '_'; at most 100
// bytes): "Иванов_Пётр-ИВТ-21-variant-7". The files are STEM.protocol.json and
// STEM.protocol.html.
std::string protocol_file_stem(const Protocol& protocol);
extern const char* const protocol_json_suffix;  // ".protocol.json"
extern const char* const protocol_html_suffix;  // ".protocol.html"

// Local date and time of a moment, "2024-05-14 10:32" (the offset in minutes from UTC).
std::string local_time_text(Millis time, int utc_offset_minutes);
// A length of time, "1 ч 05 мин 12 с" / "12 мин 03 с".
std::string duration_text(Millis length, const Translator& lookup = keep_russian);

}  // namespace lab
