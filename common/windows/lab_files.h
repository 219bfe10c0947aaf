// SPDX-License-Identifier: MIT
#pragma once
// The files of lab work as a trainer reads and writes them: a task file read as untrusted
// input (a regular file of at most 1 MiB, readable, then the model's strict reader), and
// the protocol's two files, its machine-readable text and its printable page.

#include <QString>

#include <vector>

#include "common/model/lab/page.h"
#include "common/model/lab/task.h"
#include "common/platform/save_files.h"

namespace lab_files {

// The largest task file read; a task is a few hundred bytes.
constexpr qint64 max_task_size = 1024 * 1024;

// The task in the file at `path`, or what is wrong with the file, in the program's
// language, naming the file as given.
lab::TaskReading read_task_file(const QString& path);

// The protocol's files, STEM.protocol.json and STEM.protocol.html, the page in the
// program's language.
std::vector<platform::FileToSave> protocol_files(const lab::Protocol& protocol,
                                                 const lab::PageInputs& pictures,
                                                 const QString& stem);

// The stem of a file name the student chose for a protocol: "a.protocol.json",
// "a.protocol.html", "a.json" and "a" all give "a".
QString stem_of(const QString& file_name);

}  // namespace lab_files
