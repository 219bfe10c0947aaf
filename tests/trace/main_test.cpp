// pcktrace without a sub-command: the overall usage on request, one line for a bad call.

#include <gtest/gtest.h>

#include <string>

#include "tests/trace/run_pcktrace.h"

namespace {

using trace_test::Outcome;
using trace_test::run_pcktrace;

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
