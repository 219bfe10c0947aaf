// SPDX-License-Identifier: MIT
#pragma once
// Child probes: a test that must run something as a whole program (its own application
// object, its own event loop, its exit code) starts this test binary again as a child
// process that runs one registered probe function in place of the tests.
//
//     PCK_CHILD_PROBE(start_up_throws) {        // int(int argc, char** argv), no QApplication
//         return platform::run_application(argc, argv, [] { throw std::runtime_error("x"); });
//     }
//     TEST(RunApplication, ...) {
//         const auto child = pck_test::run_child_probe("start_up_throws");
//         EXPECT_TRUE(child.finished);
//         EXPECT_EQ(child.exit_code, 0);
//         EXPECT_TRUE(child.output.contains(...));   // stdout and stderr together
//     }
//
// The child runs on the offscreen platform. main() of the Qt test binaries hands over to
// the probe named in the environment variable PCK_CHILD_PROBE before anything else.

#include <QMap>
#include <QString>
#include <QStringList>

namespace pck_test {

using ChildProbe = int (*)(int argc, char** argv);

// Registers a probe under a name; PCK_CHILD_PROBE does this at static initialisation.
bool register_child_probe(const char* name, ChildProbe probe);

// Called first thing in main(): when this process was started for a probe, runs it and
// stores its result in exit_code, returning true.
bool run_child_probe_if_asked(int argc, char** argv, int& exit_code);

struct ChildResult {
    bool finished = false;  // false: it did not end within the time allowed (it was killed)
    int exit_code = -1;
    QString output;
};

// Runs the probe in a child process and waits for it (the time limit only catches a hang).
ChildResult run_child_probe(const QString& name, int timeout_ms = 60000);

// What the child gets besides: its command line (after the program's name), variables
// taken out of the environment it inherits, and variables set.
struct ChildSetup {
    QStringList arguments;
    QStringList unset;
    QMap<QString, QString> environment;
};
ChildResult run_child_probe(const QString& name, const ChildSetup& setup, int timeout_ms = 60000);

}  // namespace pck_test

#define PCK_CHILD_PROBE(name)                                             \
    static int pck_child_probe_##name(int argc, char** argv);             \
    static const bool pck_child_probe_registered_##name =                 \
        ::pck_test::register_child_probe(#name, &pck_child_probe_##name); \
    static int pck_child_probe_##name([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
