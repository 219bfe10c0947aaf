#pragma once
// Runs the built pcktrace as a teacher would from a shell and collects what it answers.

#include <string>

namespace trace_test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs "pcktrace ARGS" (ARGS as typed on a command line) and returns its exit status and
// both output streams.
Outcome run_pcktrace(const std::string& args);

}  // namespace trace_test
