// SPDX-License-Identifier: MIT
// Qt's print support comes with the help viewer's print dialog, the first time the student
// prints: no start of a program, no help opened, loads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "common/platform/help_printer.h"
#include "common/platform/help_viewer.h"
#include "tests/support/ui_helpers.h"

namespace {

bool print_support_loaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

TEST(PrintSupport, LoadedOnlyWhenTheHelpIsPrinted) {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
        GTEST_SKIP() << "no /proc/self/maps to see the loaded libraries in";
    }
    {
        platform::HelpViewer viewer;
        viewer.show();
        pck_test::run_events(0);
        viewer.close();
    }
    EXPECT_FALSE(print_support_loaded());

    QString problem;
    platform::HelpPrinter* printer = platform::help_printer(&problem);
    ASSERT_NE(printer, nullptr) << problem.toStdString();
    EXPECT_TRUE(print_support_loaded());
    // Loaded once: asked again, the same plugin.
    EXPECT_EQ(platform::help_printer(), printer);
}

}  // namespace
