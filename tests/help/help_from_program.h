// SPDX-License-Identifier: MIT
#pragma once
// What the menu item "Справка" of either trainer must lead to: the one help viewer window,
// open beside the main window (not modal), showing the help file found next to the
// program at the topic "beg".

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

#include "common/platform/help_viewer.h"
#include "tests/support/ui_helpers.h"

namespace help_test {

inline std::string canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath().toStdString();
}

inline void expect_help_open_at_beg(const QMainWindow& main_window) {
    platform::HelpViewer* viewer = platform::help_viewer();
    ASSERT_NE(viewer, nullptr) << "no help viewer was opened";
    EXPECT_TRUE(viewer->isVisible());
    ASSERT_FALSE(viewer->file_missing())
        << "looked in " << platform::help_search_dirs().join(", ").toStdString();
    EXPECT_EQ(canonical(viewer->current_path()),
              canonical(QDir(QCoreApplication::applicationDirPath()).filePath("1.HLP")));
    EXPECT_EQ(viewer->browser()->source().fragment().toStdString(), "beg");
    EXPECT_EQ(viewer->browser()->documentTitle().toStdString(),
              "Справка: моделирование кодеров и декодеров ПЦК");
    // The student reads the help while working on the circuit.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main_window.isVisible());
    EXPECT_TRUE(main_window.isEnabled());
}

// The whole road from a shown main window: "Справка" opens the help at "beg"; asked again
// after `other` was used meanwhile, the same window comes back at "beg"; at the end no
// window is left open.
inline void expect_help_from(QMainWindow& dut, QAction* help, QAction* other) {
    ASSERT_TRUE(pck_test::trigger(help));
    expect_help_open_at_beg(dut);

    ASSERT_TRUE(pck_test::trigger(other));
    ASSERT_TRUE(pck_test::trigger(help));
    expect_help_open_at_beg(dut);

    delete platform::help_viewer();
    dut.close();
    pck_test::run_events(0);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

}  // namespace help_test
