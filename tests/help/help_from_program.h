#pragma once
// What the menu item "Справка" of either trainer must lead to: the one help viewer window,
// open beside the main window (not modal), showing the help file found next to the
// program at the topic "beg".

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QString>
#include <QTextBrowser>

#include "common/platform/help_viewer.h"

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

}  // namespace help_test
