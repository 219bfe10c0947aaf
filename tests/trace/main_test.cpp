// pcktrace without a sub-command: the overall usage on request, one line for a bad call.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome run_pcktrace(const std::string& args) {
    char err_path[] = "/tmp/pcktrace_main_XXXXXX";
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

TEST(PcktraceMain, BadSubCommandIsOneLineNamingWhatIsAllowed) {
    struct Case {
        const char* args;
        const char* names;
    };
    const Case cases[] = {
        {"", "missing sub-command: encoder or decoder"},
        {"coder --scheme 1", "unknown sub-command 'coder': expected encoder or decoder"},
        {"--scheme 1", "unknown sub-command '--scheme'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run_pcktrace(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("pcktrace: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

TEST(PcktraceMain, HelpShowsBothSubCommands) {
    for (const char* args : {"--help", "-h", "help"}) {
        SCOPED_TRACE(args);
        const Outcome o = run_pcktrace(args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_NE(o.out.find("pcktrace encoder --scheme N (--row R | --jumpers BITS) --input"),
                  std::string::npos);
        EXPECT_NE(o.out.find("pcktrace decoder --decoder D --polynomial P"), std::string::npos);
    }
}

}  // namespace
