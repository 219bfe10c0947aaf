// SPDX-License-Identifier: MIT
#pragma once
// Runs the built pcktrace (and the trainers' command lines) as a teacher would from a shell
// and collects what they answer.

#include <string>
#include <vector>

namespace trace_test {

struct Outcome {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    int signal = 0;   // the signal that ended it, if one did
    std::string out;
    std::string err;
};

// Runs "PROGRAM ARGS" through the shell (ARGS as typed on a command line, redirections
// included) and returns its exit status and both output streams.
Outcome run_program(const std::string& program, const std::string& args);

// run_program with the built pcktrace.
Outcome run_pcktrace(const std::string& args);

// What standard output of a program started by run_with_stdout is.
enum class Stdout {
    closed_pipe,  // a pipe whose reading end is closed before the program starts
    closed,       // no descriptor 1 at all
};

// Runs the program with `args` (no shell) with standard output as given; standard error is
// collected.
Outcome run_with_stdout(const std::string& program, const std::vector<std::string>& args,
                        Stdout kind);

// The bytes of a file ("" when it cannot be read).
std::string file_bytes(const std::string& path);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace trace_test
