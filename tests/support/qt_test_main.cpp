// SPDX-License-Identifier: MIT
// main() of every test binary that drives Qt widgets: one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

#include "tests/support/child_probe.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // What the programs remember (the zoom) goes to a folder of this run, shared with the
    // child processes it starts, never to the user's settings.
    std::optional<QTemporaryDir> settings;
    if (qEnvironmentVariableIsEmpty("PCK_TEST_SETTINGS")) {
        settings.emplace();
        qputenv("PCK_TEST_SETTINGS", settings->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", settings->path().toLocal8Bit());
    }
    // Started again by a test to run one probe as a whole program: no tests, no
    // application object of ours.
    if (int exit_code = 0; pck_test::run_child_probe_if_asked(argc, argv, exit_code)) {
        return exit_code;
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
