// SPDX-License-Identifier: MIT
#pragma once
// Handing pcktrace's output to the system: the whole text in one go, with every failure
// (a full disk, a closed pipe, a closed descriptor) reported rather than lost.

#include <string>

namespace trace {

// Writes all of `text` to the file descriptor, going on after a partial write or an
// interrupted one. Returns 0 when everything was written, otherwise the errno of the write
// that failed.
int write_all(int fd, const std::string& text);

// Reads the whole file at `path` into `content`; false (errno set) when it cannot be read.
bool read_file(const std::string& path, std::string& content);

// The folder of the running program ("" when it cannot be found).
std::string program_folder();

}  // namespace trace
