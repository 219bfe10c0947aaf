// SPDX-License-Identifier: MIT
#pragma once
// Finding and reading the help file. Everything the viewer shows of a file comes through
// here: a copy that cannot be shown (not there, not readable, a folder, far too large, not
// text, empty) is recognised before any of it is parsed, so a broken or planted file never
// holds up the window, and the reader is told which problem it is.

#include <QString>
#include <QStringList>

namespace platform {

enum class HelpProblem {
    none,        // the text is there to show
    not_found,   // no entry of that name in any place looked in
    unreadable,  // there, but opening or reading it failed (the system says why)
    directory,   // a folder of that name
    not_a_file,  // a device, pipe or socket: never opened, it could block
    too_large,   // larger than help_file_size_limit: not read at all
    not_text,    // not UTF-8 text (random or binary bytes)
    empty,       // nothing but blanks
};

// Far more than the help will ever need (its text is about a tenth of it; the pictures are
// files of their own), and small enough to lay out in a moment.
constexpr qint64 help_file_size_limit = 1024 * 1024;

struct HelpFile {
    QString path;  // absolute; empty when not found
    HelpProblem problem = HelpProblem::not_found;
    QString text;           // the whole file, when problem is none
    QString system_error;   // why opening or reading failed, as the system puts it
    qint64 size = 0;        // in bytes, as the file system reports it
    qint64 bytes_read = 0;  // how much of the file was read to decide
};

// Reads and checks the file at path.
HelpFile read_help_file(const QString& path);

// The first copy of file_name in dirs (in order) that can be shown. When none can, the
// problem of the first copy found, so the reader learns what is wrong with it; not_found
// when no dir holds one.
HelpFile find_help_file(const QString& file_name, const QStringList& dirs);

// The page the viewer shows in place of a file it cannot show: what is wrong and, for a
// missing file, the places looked in.
QString help_problem_page(const HelpFile& file, const QString& file_name,
                          const QStringList& places_looked_in);

}  // namespace platform
