// SPDX-License-Identifier: MIT
// Saving a protocol's files atomically: both written, an old one replaced whole, nothing
// left behind, and a folder that cannot be written named with the system's reason.
#include "common/platform/save_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Saves small files through platform::save_files into real temporary folders and reads them back
// from disk, so the checks rest on what was stored and not only on the returned SaveResult. One
// test follows successful saves, the other goes through targets that must be refused and compares
// the error text shown to the user. A file that cannot be opened reads as "<unreadable>", which
// keeps it apart from an empty one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(SaveFiles, WritesEveryFileAndReplacesOldOnesWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Neither level of this folder exists yet, so the save has to create both, with a space and
    // Cyrillic letters in the name.
    const QString folder = dir.filePath(QStringLiteral("protocols/группа 1"));
    platform::SaveResult r = platform::save_files(
        folder,
        {{QStringLiteral("a.protocol.json"), "{}\n"}, {QStringLiteral("a.protocol.html"), "<p>"}});
    ASSERT_TRUE(r.saved) << r.error.toStdString();
    ASSERT_EQ(r.paths.size(), 2);
    // The paths come back in the order the files were given.
    EXPECT_EQ(contents(r.paths[0]), QByteArray("{}\n"));
    EXPECT_EQ(contents(r.paths[1]), QByteArray("<p>"));
    // Only the JSON file is saved again. The HTML file of the first save must stay, which is why
    // two files are counted below.
    r = platform::save_files(folder, {{QStringLiteral("a.protocol.json"), "{\"v\": 2}\n"}});
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(contents(r.paths[0]), QByteArray("{\"v\": 2}\n"));
    // No temporary file is left beside them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(SaveFiles, AFolderThatCannotBeWrittenIsNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("file"));
    {
        // The block closes the file before it is used as a folder name.
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::SaveResult r = platform::save_files(plain, {{QStringLiteral("a"), "x"}});
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.error, QStringLiteral("«%1» — не папка, а файл.").arg(plain));
    r = platform::save_files(plain + QStringLiteral("/sub"), {{QStringLiteral("a"), "x"}});
    EXPECT_EQ(r.error, QStringLiteral("Не удаётся создать папку «%1/sub».").arg(plain));
    // A file name that climbs out of the folder is refused, although the folder itself can be
    // written.
    r = platform::save_files(dir.path(), {{QStringLiteral("../escape"), "x"}});
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../escape"))));

    // A folder without write permission; root passes by permissions, so a read-only file
    // system stands in for it there.
    QString read_only = dir.filePath(QStringLiteral("locked"));
    if (geteuid() == 0) {
        read_only = QStringLiteral("/sys");
    } else {
        ASSERT_TRUE(QDir().mkdir(read_only));
        // The owner may list and enter the folder but not create anything in it. It stays empty,
        // so the temporary folder can still be removed with it.
        ASSERT_TRUE(
            QFile::setPermissions(read_only, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    r = platform::save_files(read_only, {{QStringLiteral("p.protocol.json"), "{}"},
                                         {QStringLiteral("p.protocol.html"), "<p>"}});
    EXPECT_FALSE(r.saved);
    // Only the beginning is compared, because the reason after it is worded by the system. The
    // size check below makes sure that a reason does follow.
    EXPECT_TRUE(
        r.error.startsWith(QStringLiteral("Не удаётся записать в папку «%1»: ").arg(read_only)))
        << r.error.toStdString();
    EXPECT_GT(r.error.size(),
              QStringLiteral("Не удаётся записать в папку «%1»: ").arg(read_only).size());
    EXPECT_FALSE(QFile::exists(read_only + QStringLiteral("/p.protocol.json")));
}

}  // namespace
