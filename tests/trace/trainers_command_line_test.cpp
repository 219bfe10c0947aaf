// SPDX-License-Identifier: MIT
// tessaril --version and --help, morvelin too: answered on standard output before any
// window is made, so they work without a display (none is reachable here: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken away, and a Qt start would fail).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/trace/run_pcktrace.h"

namespace {

using trace_test::Outcome;

Outcome run_without_display(const char* program, const std::string& args) {
    return trace_test::run_program("env", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                              std::string(program) + "' " + args);
}

// A trainer started as from a terminal on the offscreen platform and timed from outside:
// PCK_EXIT_AFTER_FIRST_PAINT ends it once its main window is painted, and `timeout` one that
// would never end (status 124). Its settings are those of a fresh account.
Outcome start_until_first_paint(const char* program, const std::string& args) {
    return trace_test::run_program("timeout",
                                   "60 env QT_QPA_PLATFORM=offscreen PCK_EXIT_AFTER_FIRST_PAINT=1 "
                                   "XDG_CONFIG_HOME=/nonexistent/pck-settings '" +
                                       std::string(program) + "' " + args);
}

TEST(TrainersCommandLine, TheFirstPaintEndsAStartWhateverItsArguments) {
    const std::pair<const char*, const char*> starts[] = {
        {TESSARIL_PATH, ""},          {TESSARIL_PATH, "--lang en"},
        {TESSARIL_PATH, "--lnag en"},  // a box at start names the unknown option
        {MORVELIN_PATH, "--lang=en"}, {MORVELIN_PATH, "--received 1011000 --lang en"},
        {MORVELIN_PATH, "--bogus"},   {MORVELIN_PATH, "--received 10110"},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(std::string(start.first) + " " + start.second);
        const Outcome outcome = start_until_first_paint(start.first, start.second);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err.find("runtime error"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("AddressSanitizer"), std::string::npos) << outcome.err;
    }
}

TEST(TrainersCommandLine, WithoutAWindowSystemATrainerSaysSoInOneLine) {
    // environment of the start                               the line says
    const std::pair<const char*, const char*> starts[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
         ": no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
        {"-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987",
         ": cannot open the window: could not connect to display :987\n"},
        {"QT_QPA_PLATFORM=nonesuch",
         ": cannot open the window: Could not find the Qt "
         "platform plugin \"nonesuch\" in \"\"\n"},
    };
    for (const char* program : {TESSARIL_PATH, MORVELIN_PATH}) {
        const std::string name = std::string(program).substr(std::string(program).rfind('/') + 1);
        for (const auto& start : starts) {
            SCOPED_TRACE(name + " with " + start.first);
            const Outcome outcome = trace_test::run_program(
                "timeout", "60 env " + std::string(start.first) +
                               " XDG_RUNTIME_DIR=/nonexistent/pck-runtime '" + program +
                               "' --lang en");
            EXPECT_EQ(outcome.status, 1) << outcome.err;
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, name + start.second);
        }
    }
}

TEST(TrainersCommandLine, VersionAndHelpWithoutADisplay) {
    const std::pair<const char*, const char*> programs[] = {{TESSARIL_PATH, "tessaril"},
                                                            {MORVELIN_PATH, "morvelin"}};
    for (const auto& program : programs) {
        SCOPED_TRACE(program.second);
        const std::string name = program.second;
        const Outcome version = run_without_display(program.first, "--version");
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.err, "");
        EXPECT_EQ(version.out, name + " (pck-trainers) " + PCK_VERSION +
                                   "\n"
                                   "Copyright (c) " +
                                   PCK_COPYRIGHT +
                                   "\n"
                                   "Licence: MIT <https://opensource.org/licenses/MIT>\n"
                                   "This is free software: you are free to change and "
                                   "redistribute it.\n"
                                   "There is NO WARRANTY, to the extent permitted by law.\n");
        // The first of the two options counts, wherever it stands.
        EXPECT_EQ(run_without_display(program.first, "-style fusion --version --help").out,
                  version.out);

        for (const char* option : {"--help", "-h", "--help --version", "--lang en --help"}) {
            SCOPED_TRACE(option);
            const Outcome help = run_without_display(program.first, option);
            EXPECT_EQ(help.status, 0);
            EXPECT_EQ(help.err, "");
            EXPECT_EQ(help.out.rfind("Usage: " + name + " [options]\n", 0), 0u) << help.out;
            EXPECT_NE(help.out.find("(7,4) and (7,3)"), std::string::npos);
            // Every option of the table, each with what it does.
            for (const char* line : {"\n  --lang <en|ru>  ", "\n  -h, --help  ", "\n  --version  "})
                EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;
            // It ends with where to report problems.
            const std::string report = std::string("Report problems at ") + PCK_BUG_REPORTS + "\n";
            ASSERT_GE(help.out.size(), report.size());
            EXPECT_EQ(help.out.substr(help.out.size() - report.size()), report) << help.out;
        }
    }
    // The other program's help describes the other trainer.
    EXPECT_NE(run_without_display(TESSARIL_PATH, "--help").out.find("encoders"), std::string::npos);
    EXPECT_NE(run_without_display(MORVELIN_PATH, "--help").out.find("decoders"), std::string::npos);
    // The decoder trainer also takes a received combination to start with, and says so in
    // the same table.
    const std::string morvelin_help = run_without_display(MORVELIN_PATH, "--help").out;
    for (const char* line : {"\n  --received <SEVEN>  ", "\n  --code <7,4|7,3>  ",
                             "\n  --polynomial <P>  ", "\n  --from-encoder  "})
        EXPECT_NE(morvelin_help.find(line), std::string::npos) << line << " in\n" << morvelin_help;
    // Past "--" nothing is an option.
    const Outcome after_dashes = run_without_display(TESSARIL_PATH, "-- --version");
    EXPECT_NE(after_dashes.status, 0);
    EXPECT_EQ(after_dashes.out, "");
}

}  // namespace
