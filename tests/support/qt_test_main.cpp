// main() of every test binary that drives Qt widgets: one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/child_probe.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
