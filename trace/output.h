// SPDX-License-Identifier: MIT
#pragma once
// Handing pcktrace's output to the system: the whole text in one go, with every failure
// (a full disk, a closed pipe, a closed descriptor) reported rather than lost.

#include <cstddef>
#include <string>

namespace trace {

// Writes all of `text` to the file descriptor, going on after a partial write or an
// interrupted one. Returns 0 when everything was written, otherwise the errno of the write
// that failed.
int write_all(int fd, const std::string& text);

// What became of reading a file that outside hands put in place (a picture folder named
// on the command line, an installed data folder).
enum class FileProblem {
    none,
    missing,     // no such entry (or a folder on its way is none)
    folder,      // a folder stands there
    not_a_file,  // a device, a pipe or a socket: never opened, so never waited on
    too_large,   // larger than the limit given
    unreadable,  // the system refused to open or read it: `error` says why
};

struct FileContent {
    FileProblem problem = FileProblem::missing;
    int error = 0;       // the errno of an unreadable file
    long long size = 0;  // the size found (too_large: at least the limit plus one)
    std::string bytes;   // the whole file when there is no problem
};

// Reads the regular file at `path` (a link is followed) if it has at most `limit` bytes.
// Anything else is looked at, not read: a pipe is never opened, a device never read, and
// a file that grows past the limit while it is read is refused.
FileContent read_regular_file(const std::string& path, std::size_t limit);

// The folder of the running program ("" when it cannot be found).
std::string program_folder();

}  // namespace trace
