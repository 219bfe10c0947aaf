// SPDX-License-Identifier: MIT
// A full disk, a reader that has gone away, no standard output at all: pcktrace and the
// trainers' --version and --help say so on standard error and exit with a failure status,
// never silently and never killed by SIGPIPE.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trace/run_pcktrace.h"

namespace {

using trace_test::Outcome;
using trace_test::run_program;
using trace_test::run_with_stdout;
using trace_test::Stdout;

// Runs the built programs with a standard output that cannot take the text, then compares the exit
// status and the whole of standard error. A full disk is set up by a redirection inside the
// argument string of run_program; a pipe without a reader and a closed descriptor are chosen by
// the Stdout value given to run_with_stdout. The message tail below starts at the colon because
// each test puts the program's own name in front.
const char* const full_disk = ": cannot write the output: No space left on device\n";

TEST(WriteErrors, FullDiskIsReportedWithStatus3) {
    const char* const commands[] = {
        "encoder --scheme 1 --row 1 --input 1001",
        "encoder --scheme 2 --row 1 --input 1001 --format csv",
        "decoder --decoder 1 --polynomial 1 --received 1001001",
        "decoder --decoder 2 --polynomial 3 --sweep",
        "decoder --decoder 2 --polynomial 3 --sweep --format csv",
        "decoder --decoder 2 --polynomial 3 --sweep --summary --format csv",
        "exercise --count 3 --seed 1",
        "exercise --count 3 --seed 1 --format html --answers",
        "--help",
        "--version",
        "decoder --help",
    };
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        // /dev/full accepts the open and fails each write with ENOSPC, so the command starts
        // normally and only its output is lost.
        const Outcome o = run_program(PCKTRACE_PATH, std::string(command) + " >/dev/full");
        EXPECT_EQ(o.status, 3);
        // Compared for equality: a second report of the same failure, or any other line on
        // standard error, fails the test.
        EXPECT_EQ(o.err, std::string("pcktrace") + full_disk);
    }
    // A rejected assembly writes nothing on standard output: its own status stays.
    const Outcome rejected =
        run_program(PCKTRACE_PATH, "encoder --scheme 3 --jumpers 011000 --input 100 >/dev/full");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(rejected.err, "Схема собрана неверно! Исправьте схему.\n");
}

TEST(WriteErrors, ClosedPipeIsReportedNotASignal) {
    const std::vector<std::vector<std::string>> commands = {
        {"encoder", "--scheme", "1", "--row", "1", "--input", "1001"},
        {"decoder", "--decoder", "1", "--polynomial", "1", "--sweep"},
        {"exercise", "--count", "2", "--seed", "3", "--answers"},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args[0]);
        const Outcome o = run_with_stdout(PCKTRACE_PATH, args, Stdout::closed_pipe);
        // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process
        // before it can print anything. Signal 0 together with the message shows that the program
        // got EPIPE from the write instead.
        EXPECT_EQ(o.signal, 0);
        EXPECT_EQ(o.status, 3);
        EXPECT_EQ(o.err, "pcktrace: cannot write the output: Broken pipe\n");
    }
    // With no descriptor behind standard output the write fails with EBADF and raises no signal,
    // so status and text are enough here.
    const Outcome closed = run_with_stdout(
        PCKTRACE_PATH, {"encoder", "--scheme", "1", "--row", "1", "--input", "1001"},
        Stdout::closed);
    EXPECT_EQ(closed.status, 3);
    EXPECT_EQ(closed.err, "pcktrace: cannot write the output: Bad file descriptor\n");
}

TEST(WriteErrors, TrainersReportAFailedVersionOrHelp) {
    // Each pair holds the path to start and the name expected before the colon.
    const std::pair<const char*, const char*> programs[] = {{TESSARIL_PATH, "tessaril"},
                                                            {MORVELIN_PATH, "morvelin"}};
    for (const auto& program : programs) {
        for (const char* option : {"--version", "--help"}) {
            SCOPED_TRACE(std::string(program.second) + " " + option);
            const Outcome full = run_program(program.first, std::string(option) + " >/dev/full");
            // The trainers report the failed write with 1, where pcktrace uses 3.
            EXPECT_EQ(full.status, 1);
            EXPECT_EQ(full.err, std::string(program.second) + full_disk);
            const Outcome pipe = run_with_stdout(program.first, {option}, Stdout::closed_pipe);
            EXPECT_EQ(pipe.signal, 0);
            EXPECT_EQ(pipe.status, 1);
            EXPECT_EQ(pipe.err,
                      std::string(program.second) + ": cannot write the output: Broken pipe\n");
        }
    }
}

}  // namespace
