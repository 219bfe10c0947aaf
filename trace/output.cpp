// SPDX-License-Identifier: MIT
#include "trace/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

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

namespace {

// What the file type of `info` makes of reading it; none for a regular file.
FileProblem type_problem(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return FileProblem::folder;
    return S_ISREG(info.st_mode) ? FileProblem::none : FileProblem::not_a_file;
}

FileContent refused(FileProblem problem, int error = 0, long long size = 0) {
    FileContent content;
    content.problem = problem;
    content.error = error;
    content.size = size;
    return content;
}

FileContent missing_or_unreadable(int error) {
    return refused(
        error == ENOENT || error == ENOTDIR ? FileProblem::missing : FileProblem::unreadable,
        error);
}

}  // namespace

FileContent read_regular_file(const std::string& path, std::size_t limit) {
    // Looked at before it is opened: opening a pipe waits for a writer, and opening some
    // devices does something.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return missing_or_unreadable(errno);
    if (const FileProblem problem = type_problem(info); problem != FileProblem::none)
        return refused(problem);
    const auto limit_size = static_cast<long long>(limit);
    if (info.st_size > limit_size)
        return refused(FileProblem::too_large, 0, info.st_size);
    // Whatever took its place since is looked at again once it is open, without waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return missing_or_unreadable(errno);
    FileContent content;
    if (::fstat(fd, &info) != 0) {
        content = refused(FileProblem::unreadable, errno);
    } else if (const FileProblem problem = type_problem(info); problem != FileProblem::none) {
        content = refused(problem);
    } else {
        content.problem = FileProblem::none;
        // One byte past the limit tells a file that has grown since it was looked at.
        char buffer[65536];
        while (content.bytes.size() <= limit) {
            const std::size_t wanted = std::min(sizeof buffer, limit + 1 - content.bytes.size());
            const ssize_t n = ::read(fd, buffer, wanted);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                content = refused(FileProblem::unreadable, errno);
                break;
            }
            if (n == 0)
                break;
            content.bytes.append(buffer, static_cast<std::size_t>(n));
        }
        content.size = static_cast<long long>(content.bytes.size());
        if (content.problem == FileProblem::none && content.bytes.size() > limit)
            content = refused(FileProblem::too_large, 0, content.size);
    }
    ::close(fd);
    return content;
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
