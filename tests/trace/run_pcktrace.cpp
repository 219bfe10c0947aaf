// SPDX-License-Identifier: MIT
#include "tests/trace/run_pcktrace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace trace_test {

namespace {

std::string read_and_remove(const char* path) {
    std::string text = file_bytes(path);
    std::remove(path);
    return text;
}

// Decodes a wait status as pclose and waitpid return it. Exit code and signal exclude each other:
// a program ended by a signal gets status -1, and one that exits gets signal 0.
void set_status(Outcome& outcome, int raw) {
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
}

}  // namespace

Outcome run_program(const std::string& program, const std::string& args) {
    // mkstemp writes the chosen name over the X's, so this has to be a writable array. Only the
    // name is needed afterwards, since the shell opens the file itself.
    char err_path[] = "/tmp/pcktrace_err_XXXXXX";
    const int fd = mkstemp(err_path);
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        close(fd);
    // The program path is quoted to survive blanks, while args stay bare so that the shell splits
    // them and obeys their quotes and redirections.
    const std::string command = "'" + program + "' " + args + " 2>'" + err_path + "'";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (pipe == nullptr)
        return outcome;
    char buffer[4096];
    std::size_t n = 0;
    // Output is drained to its end before pclose. Standard error goes to a file, so a program
    // writing much to both streams cannot block on a second, unread pipe.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.out.append(buffer, n);
    set_status(outcome, pclose(pipe));
    // Read only after pclose has waited for the command, when its error text is complete.
    outcome.err = read_and_remove(err_path);
    return outcome;
}

Outcome run_pcktrace(const std::string& args) {
    return run_program(PCKTRACE_PATH, args);
}

// Standard output is not collected here, so out stays empty in the result.
Outcome run_with_stdout(const std::string& program, const std::vector<std::string>& args,
                        Stdout kind) {
    char err_path[] = "/tmp/pcktrace_err_XXXXXX";
    const int err_fd = mkstemp(err_path);
    Outcome outcome;
    EXPECT_GE(err_fd, 0);
    if (err_fd < 0)
        return outcome;
    int pipe_fds[2] = {-1, -1};
    if (kind == Stdout::closed_pipe) {
        EXPECT_EQ(pipe(pipe_fds), 0);
        close(pipe_fds[0]);  // nobody will ever read
    }
    // execv wants a null-terminated array of non-const pointers. They point into program and args,
    // which outlive the call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(err_fd, 2);
        if (kind == Stdout::closed_pipe)
            dup2(pipe_fds[1], 1);
        else
            close(1);
        execv(program.c_str(), argv.data());
        // _exit skips the exit handlers and buffered output copied from the test process; 127 is
        // also what a shell reports for a command it cannot find.
        _exit(127);
    }
    if (kind == Stdout::closed_pipe)
        close(pipe_fds[1]);
    close(err_fd);
    int raw = 0;
    EXPECT_EQ(waitpid(child, &raw, 0), child);
    set_status(outcome, raw);
    outcome.err = read_and_remove(err_path);
    return outcome;
}

std::string file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A final line end adds no empty line, but blank lines inside count: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace trace_test
