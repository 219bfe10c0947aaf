// SPDX-License-Identifier: MIT
// The zoom the programs remember is read back from a settings file anyone can edit: every
// value there, however large, small or odd, lands on one of the zoom's steps, and the
// program starts.

#include "common/platform/zoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "tests/support/child_probe.h"

namespace {

// A program's start as far as the zoom: the application object, then the remembered zoom.
PCK_CHILD_PROBE(stored_zoom) {
    QApplication app(argc, argv);
    std::printf("zoom %d\n", platform::zoom_percent());
    return 0;
}

// The settings folder of one start, holding the trainers' file with `zoom` as written.
class StoredZoom {
  public:
    explicit StoredZoom(const QByteArray& zoom) {
        QDir(folder_.path()).mkpath(QStringLiteral("pck-trainers"));
        QFile file(folder_.filePath(QStringLiteral("pck-trainers/trainers.conf")));
        written_ = file.open(QIODevice::WriteOnly) && file.write("[view]\nzoom=" + zoom + "\n") > 0;
    }
    bool written() const { return written_ && folder_.isValid(); }
    QString path() const { return folder_.path(); }

  private:
    QTemporaryDir folder_;
    bool written_ = false;
};

TEST(StoredZoom, EveryValueInTheSettingsFileIsReadAsAStep) {
    // stored                     read as (0: any step; a value past 300 % may be held to
    //                            what the screen has room for)
    const struct {
        const char* stored;
        int percent;
    } cases[] = {
        {"-2147483648", 100},
        {"-2147483647", 100},
        {"-5", 100},
        {"0", 100},
        {"abc", 100},
        {"", 100},
        {"99999999999999999999", 100},
        {"2147483647", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const StoredZoom settings(c.stored);
        ASSERT_TRUE(settings.written());
        pck_test::ChildSetup setup;
        setup.environment = {{QStringLiteral("XDG_CONFIG_HOME"), settings.path()}};
        const auto child = pck_test::run_child_probe(QStringLiteral("stored_zoom"), setup);
        const std::string output = child.output.toStdString();
        ASSERT_TRUE(child.finished) << output;
        // The sanitizer build ends a program whose arithmetic overflows.
        EXPECT_EQ(child.exit_code, 0) << output;
        EXPECT_FALSE(child.output.contains(QStringLiteral("runtime error"))) << output;
        int percent = -1;
        ASSERT_EQ(std::sscanf(output.substr(output.find("zoom ")).c_str(), "zoom %d", &percent), 1)
            << output;
        if (c.percent != 0) {
            EXPECT_EQ(percent, c.percent);
        } else {
            EXPECT_NE(std::find(platform::zoom_steps.begin(), platform::zoom_steps.end(), percent),
                      platform::zoom_steps.end())
                << percent;
        }
    }
}

}  // namespace
