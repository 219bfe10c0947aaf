// SPDX-License-Identifier: MIT
// The windows' icon is the launcher's, from the icon theme the desktop uses, where the
// package has installed it there; the program's own drawing until then and otherwise.

#include "common/platform/program_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "tests/support/ui_helpers.h"

namespace {

// An icon theme with one program's icon in it, as a desktop has the installed package's,
// made the theme of this test for its length.
class InstalledIcon {
  public:
    InstalledIcon(const QString& name, const QImage& image)
        : search_paths_(QIcon::themeSearchPaths()),
          theme_(QIcon::themeName()),
          application_icon_(QApplication::windowIcon()) {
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
        QApplication::setWindowIcon(application_icon_);
    }
    InstalledIcon(const InstalledIcon&) = delete;
    InstalledIcon& operator=(const InstalledIcon&) = delete;
    bool ok() const { return ok_ && folder_.isValid(); }

  private:
    QTemporaryDir folder_;
    QStringList search_paths_;
    QString theme_;
    QIcon application_icon_;
    bool ok_ = false;
};

QIcon filled(int size, QRgb colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return QIcon(QPixmap::fromImage(image));
}

QRgb middle_of(const QIcon& icon) {
    return icon.pixmap(16).toImage().pixel(8, 8);
}

TEST(ProgramIcon, TheThemesIconOnceShownTheProgramsOwnUntilThenAndOtherwise) {
    QImage navy(16, 16, QImage::Format_ARGB32);
    navy.fill(qRgb(0, 0, 128));
    const InstalledIcon installed(QStringLiteral("pck-test-trainer"), navy);
    ASSERT_TRUE(installed.ok());
    const QRgb red = qRgb(255, 0, 0);

    // An icon of the program's name in the theme, and none.
    for (const bool in_theme : {true, false}) {
        SCOPED_TRACE(in_theme ? "in the theme" : "not in the theme");
        const QIcon drawn = filled(16, red);
        platform::set_program_icon(
            QString::fromLatin1(in_theme ? "pck-test-trainer" : "pck-test-other"), drawn);
        const auto main_window = std::make_unique<QMainWindow>();
        main_window->setWindowIcon(drawn);
        const auto other_window = std::make_unique<QWidget>();
        // At once: the program's own, for the main window and every other window.
        EXPECT_EQ(middle_of(QApplication::windowIcon()), red);
        EXPECT_EQ(middle_of(other_window->windowIcon()), red);
        main_window->show();
        other_window->show();
        pck_test::wait_until([&] { return main_window->windowIcon().name() != QString(); }, 1000);
        const QRgb shown = in_theme ? qRgb(0, 0, 128) : red;
        EXPECT_EQ(main_window->windowIcon().name(),
                  in_theme ? QStringLiteral("pck-test-trainer") : QString());
        EXPECT_EQ(middle_of(main_window->windowIcon()), shown);
        EXPECT_EQ(middle_of(other_window->windowIcon()), shown);
        EXPECT_EQ(middle_of(QApplication::windowIcon()), shown);
        main_window->hide();
        other_window->hide();
    }
}

}  // namespace
