// SPDX-License-Identifier: MIT
#include "trace/output.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <sstream>

namespace trace {

// Wraps the system calls for writing a descriptor, reading a whole file and finding the program's
// own folder. The three functions share no state; the first returns an error number, the second a
// bool, the third an empty string on failure.
int write_all(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

bool read_file(const std::string& path, std::string& content) {
    // Clears any older error, so that errno after a failure does not come from an earlier call.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Checks the file, not `bytes`: inserting an empty file sets failbit on `bytes`, yet reading
    // it succeeds with empty content.
    if (file.bad())
        return false;
    content = bytes.str();
    return true;
}

std::string program_folder() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the length n.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

}  // namespace trace
