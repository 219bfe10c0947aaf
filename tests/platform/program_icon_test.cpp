// SPDX-License-Identifier: MIT
// The windows' icon is the launcher's, from the icon theme the desktop uses, where the
// package has installed it there; the program's own drawing otherwise.

#include "common/platform/program_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// An icon theme with one program's icon in it, as a desktop has the installed package's,
// made the theme of this test for its length.
class InstalledIcon {
  public:
    InstalledIcon(const QString& name, const QImage& image)
        : search_paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()) {
        const QDir root(folder_.path());
        root.mkpath(QStringLiteral("hicolor/16x16/apps"));
        QFile index(root.filePath(QStringLiteral("hicolor/index.theme")));
        ok_ = index.open(QIODevice::WriteOnly) &&
              index.write(
                  "[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps\n\n"
                  "[16x16/apps]\nSize=16\nType=Fixed\n") > 0;
        index.close();
        ok_ =
            ok_ && image.save(root.filePath(QStringLiteral("hicolor/16x16/apps/%1.png").arg(name)));
        QIcon::setThemeSearchPaths({folder_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~InstalledIcon() {
        QIcon::setThemeSearchPaths(search_paths_);
        QIcon::setThemeName(theme_);
    }
    InstalledIcon(const InstalledIcon&) = delete;
    InstalledIcon& operator=(const InstalledIcon&) = delete;
    bool ok() const { return ok_ && folder_.isValid(); }

  private:
    QTemporaryDir folder_;
    QStringList search_paths_;
    QString theme_;
    bool ok_ = false;
};

QImage filled(int size, QRgb colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(ProgramIcon, TheThemesIconWhereInstalledTheProgramsOwnOtherwise) {
    const InstalledIcon installed(QStringLiteral("pck-test-trainer"), filled(16, qRgb(0, 0, 128)));
    ASSERT_TRUE(installed.ok());
    int drawn = 0;
    const auto draw = [&drawn](int size) {
        ++drawn;
        return filled(size, qRgb(255, 0, 0));
    };

    const QIcon themed = platform::program_icon(QStringLiteral("pck-test-trainer"), draw, {16});
    EXPECT_EQ(themed.name(), QStringLiteral("pck-test-trainer"));
    EXPECT_EQ(themed.pixmap(16).toImage().pixel(8, 8), qRgb(0, 0, 128));
    EXPECT_EQ(drawn, 0);  // nothing drawn that would not be shown

    const QIcon own = platform::program_icon(QStringLiteral("pck-test-other"), draw, {16, 32});
    EXPECT_TRUE(own.name().isEmpty());
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(own.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(own.pixmap(16).toImage().pixel(8, 8), qRgb(255, 0, 0));
}

}  // namespace
