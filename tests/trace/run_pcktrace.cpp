#include "tests/trace/run_pcktrace.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace trace_test {

Outcome run_pcktrace(const std::string& args) {
    char err_path[] = "/tmp/pcktrace_err_XXXXXX";
    const int fd = mkstemp(err_path);
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        close(fd);
    const std::string command =
        std::string("'") + PCKTRACE_PATH + "' " + args + " 2>'" + err_path + "'";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (pipe == nullptr)
        return outcome;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.out.append(buffer, n);
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err_file(err_path, std::ios::binary);
    std::stringstream err_text;
    err_text << err_file.rdbuf();
    outcome.err = err_text.str();
    std::remove(err_path);
    return outcome;
}

}  // namespace trace_test
