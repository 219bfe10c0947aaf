// SPDX-License-Identifier: MIT
#include "common/platform/shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "common/platform/help_viewer.h"
#include "tests/support/scripted_boxes.h"
#include "tests/support/ui_helpers.h"

namespace {

// A file written for the test and removed afterwards.
class ScratchFile {
  public:
    // The constructor does not throw. Whether the file was opened, written in full and given its
    // permissions is kept in ok(), which the test must check before relying on the file. Empty
    // permissions leave the system's defaults in place.
    ScratchFile(const QString& path, const QByteArray& contents,
                QFileDevice::Permissions permissions = {})
        : path_(path) {
        QFile file(path_);
        // write() returns the number of bytes taken, or -1 on failure, so comparing it with the
        // size catches a short write as well.
        ok_ = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(contents) == contents.size();
        // Closed before anyone uses it: the bytes must be on their way out of the buffer, and
        // Linux refuses to run a file that is still open for writing.
        file.close();
        if (ok_ && permissions != QFileDevice::Permissions()) {
            ok_ = file.setPermissions(permissions);
        }
    }
    ~ScratchFile() { QFile::remove(path_); }
    // A copy would remove the same path a second time, possibly while the first object still needs
    // it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

  private:
    QString path_;
    bool ok_ = false;
};

// The process number keeps test programs that run at the same time apart, for example
// pck-sibling-4321. This matters because some files are put beside the executable, a folder they
// share. Within one process the same stem gives the same name again.
QString unique_name(const char* stem) {
    return QStringLiteral("%1-%2")
        .arg(QString::fromLatin1(stem))
        .arg(QCoreApplication::applicationPid());
}

// ---------------------------------------------------------------------------------------
// Help

class HelpTest : public testing::Test {
  protected:
    // The viewer outlives the single test, so it is hidden here to keep it out of later checks on
    // visible windows. It may not have been made at all, hence the null check.
    ~HelpTest() override {
        if (platform::HelpViewer* viewer = platform::help_viewer()) {
            viewer->hide();
        }
    }
};

TEST_F(HelpTest, MissingFileIsReportedByTheViewerItself) {
    const QString name = unique_name("pck-no-such-help") + QStringLiteral(".HLP");
    platform::show_help(name, QStringLiteral("beg"));

    platform::HelpViewer* viewer = platform::help_viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->file_missing());
    const QString text = viewer->browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("не найден"))) << text.toStdString();
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    // The message names the folder that was searched, so the user can see where the file belongs.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())))
        << text.toStdString();
}

TEST_F(HelpTest, OpensTheFileNextToTheExecutableAtTheTopicWithLinksAndHistory) {
    const QString name = unique_name("pck-help-test") + QStringLiteral(".HLP");
    const ScratchFile help(
        QDir(QCoreApplication::applicationDirPath()).filePath(name),
        QStringLiteral("<html><body>"
                       "<h1>Содержание</h1><p><a href=\"#other\">Кодер</a></p>"
                       "<p style=\"margin-top:2000px\"><a name=\"beg\"></a>Начало работы</p>"
                       "<p style=\"margin-top:2000px\"><a name=\"other\"></a>Кодер 1</p>"
                       "</body></html>")
            .toUtf8());
    ASSERT_TRUE(help.ok());

    platform::show_help(name, QStringLiteral("beg"));
    platform::HelpViewer* viewer = platform::help_viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->file_missing());
    // The viewer gives the absolute path of the file it really opened, here the one beside the
    // executable.
    EXPECT_EQ(viewer->current_path(), QFileInfo(help.path()).absoluteFilePath());
    QTextBrowser* browser = viewer->browser();
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("beg"));
    // Read as rich text in UTF-8, whatever the file's suffix says.
    const QString text = browser->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Начало работы")));
    // No tag may be visible in the plain text. If one were, the page would have been read as plain
    // text and not as HTML.
    EXPECT_FALSE(text.contains(QStringLiteral("<h1>")));

    auto* back = viewer->findChild<QPushButton*>(QStringLiteral("back"));
    auto* forward = viewer->findChild<QPushButton*>(QStringLiteral("forward"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
    // Opening at a topic is a single step in the history, so there is nothing to go back to yet.
    EXPECT_FALSE(back->isEnabled());

    // Following a link inside the file, then back and forward again.
    browser->setSource(QUrl(QStringLiteral("#other")));
    // A bare "#other" is resolved against the page now open, so it moves within the same file as a
    // clicked link would.
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("other"));
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("beg"));
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("other"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Кодер 1")));

    // Help asked for again: the same window, at the topic asked for.
    platform::show_help(name, QStringLiteral("beg"));
    EXPECT_EQ(platform::help_viewer(), viewer);
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("beg"));
    // The link followed above had left a page to go back to. Asking for help again starts with an
    // empty history in both directions.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden viewers are counted too, so a second one that was made and then put away would
        // also be found.
        viewers += qobject_cast<platform::HelpViewer*>(w) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(viewers, 1);
}

// ---------------------------------------------------------------------------------------
// Hand-over

TEST(HandOverStarter, AReplacedStarterIsAskedAndOnlyAStartedSiblingClosesTheCaller) {
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "started" : "not started");
        // Takes the message boxes raised in this turn. A new one is made for each answer, so the
        // texts of the turns do not mix.
        pck_test::ScriptedBoxes boxes;
        QWidget main_window;
        main_window.show();
        std::vector<QString> asked;
        // The call returns the starter in force before, which is kept so that it can be put back.
        // The recorder refers to variables of this loop turn and must not stay installed after it
        // ends.
        const platform::SiblingStarter before =
            platform::set_sibling_starter([&](const QString& name) {
                asked.push_back(name);
                return answer;
            });
        // The starter's answer is passed on unchanged as the result of the hand-over.
        EXPECT_EQ(platform::hand_over(QStringLiteral("sibling"), &main_window), answer);
        EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("sibling")});
        // A sibling that did not start is named in a box, and the caller stays open.
        EXPECT_EQ(main_window.isVisible(), !answer);
        EXPECT_EQ(boxes.texts(), answer
                                     ? QStringList()
                                     : QStringList{QStringLiteral("Программа sibling не найдена")});

        // Putting the earlier starter back returns the recorder, which is asked no more.
        const platform::SiblingStarter recorder = platform::set_sibling_starter(before);
        ASSERT_TRUE(static_cast<bool>(recorder));
        // The earlier starter is in force again and refuses an empty name. The recorder's list
        // stays at one entry, which shows that it was not asked.
        EXPECT_FALSE(platform::hand_over(QString(), nullptr));
        EXPECT_EQ(asked.size(), 1u);
        // After the answer false the window is still open and would otherwise be left visible.
        main_window.hide();
    }
}

#ifdef Q_OS_UNIX

// PATH for the length of a test.
class PathOverride {
  public:
    // The old value is saved in the initialiser, before the body overwrites it. PATH is replaced
    // and not extended, so a program installed on the machine cannot be found by accident.
    explicit PathOverride(const QString& path) : saved_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(path));
    }
    // Runs also when an ASSERT leaves the test early, so later tests do not inherit the changed
    // PATH.
    ~PathOverride() { qputenv("PATH", saved_); }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

  private:
    QByteArray saved_;
};

// A stand-in for the sibling program: a script that leaves a marker file when it runs.
std::unique_ptr<ScratchFile> write_stand_in(const QString& dir, const QString& name,
                                            const QString& marker) {
    // The marker's path is put in single quotes so that spaces in it do no harm. The script needs
    // nothing from PATH: the shell is named in full and echo is built into it.
    const QByteArray script = "#!/bin/sh\necho started > '" + QFile::encodeName(marker) + "'\n";
    // The script is removed when the returned pointer goes, so the caller has to hold it until the
    // start has been checked.
    return std::make_unique<ScratchFile>(
        QDir(dir).filePath(name), script,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What the system says for an error number, in the language of this run's locale.
QString system_reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool appears(const QString& path) {
    // The script runs in a process of its own and may write its marker some time after the start
    // call has returned, so the file is waited for. False means that it did not appear in time.
    return pck_test::wait_until([&path] { return QFile::exists(path); });
}

class HandOverTest : public testing::Test {
  protected:
    // The window stands for the calling program. Whether it is still visible afterwards tells if
    // the hand-over closed it.
    HandOverTest() {
        main_window.setWindowTitle(QStringLiteral("main window"));
        main_window.show();
    }
    ~HandOverTest() override { main_window.hide(); }

    QTemporaryDir temp;
    QWidget main_window;
    const QString name = unique_name("pck-sibling");
};

TEST_F(HandOverTest, SiblingOnPathIsStartedAndTheCallerCloses) {
    ASSERT_TRUE(temp.isValid());
    const QString marker = temp.filePath(QStringLiteral("started"));
    const auto stand_in = write_stand_in(temp.path(), name, marker);
    ASSERT_TRUE(stand_in->ok());
    const PathOverride path(temp.path());

    EXPECT_TRUE(platform::hand_over(name, &main_window));
    EXPECT_FALSE(main_window.isVisible());
    // The marker proves that the script really ran; the returned true alone would only say that
    // the start was accepted.
    EXPECT_TRUE(appears(marker));
}

TEST_F(HandOverTest, NoSiblingAnywhereIsReportedAndTheCallerStays) {
    ASSERT_TRUE(temp.isValid());
    // The temporary folder is empty, so there is nothing of that name to find on PATH.
    const PathOverride path(temp.path());
    pck_test::ScriptedBoxes boxes;

    EXPECT_FALSE(platform::hand_over(name, &main_window));
    // ASSERT, because last() makes sense only when there is a box.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Программа %1 не найдена").arg(name));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
    EXPECT_TRUE(main_window.isVisible());
}

TEST_F(HandOverTest, FolderIsSearchedBeforePath) {
    ASSERT_TRUE(temp.isValid());
    const QString first = temp.filePath(QStringLiteral("first"));
    const QString second = temp.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(first));
    ASSERT_TRUE(QDir().mkpath(second));
    const QString marker_first = temp.filePath(QStringLiteral("first-started"));
    const QString marker_second = temp.filePath(QStringLiteral("second-started"));
    // Both scripts have the same name but different markers, so the marker that appears tells
    // which of them was started.
    const auto in_folder = write_stand_in(first, name, marker_first);
    const auto on_path = write_stand_in(second, name, marker_second);
    ASSERT_TRUE(in_folder->ok() && on_path->ok());
    const PathOverride path(second);

    EXPECT_TRUE(platform::start_sibling(name, QStringList{first}));
    EXPECT_TRUE(appears(marker_first));
    // Looked at only after the first marker has appeared.
    EXPECT_FALSE(QFile::exists(marker_second));
}

TEST_F(HandOverTest, SiblingNextToTheExecutable) {
    ASSERT_TRUE(temp.isValid());
    const QString marker = temp.filePath(QStringLiteral("started"));
    // This one has to lie outside the temporary folder, beside the test program, so its removal
    // depends on the ScratchFile.
    const auto stand_in = write_stand_in(QCoreApplication::applicationDirPath(), name, marker);
    ASSERT_TRUE(stand_in->ok());
    // PATH leads to a folder without the program, so only the search beside the executable can
    // succeed.
    const PathOverride path(temp.path());

    EXPECT_TRUE(platform::start_sibling(name));
    EXPECT_TRUE(appears(marker));
}

TEST_F(HandOverTest, OnlyABareProgramNameIsStarted) {
    ASSERT_TRUE(temp.isValid());
    const QString marker = temp.filePath(QStringLiteral("started"));
    const auto stand_in = write_stand_in(temp.path(), name, marker);
    ASSERT_TRUE(stand_in->ok());
    const PathOverride path(QDir::rootPath());

    // A name is a name: neither a path nor anything a shell would read is honoured.
    EXPECT_FALSE(platform::start_sibling(stand_in->path()));
    // The script itself is in the searched folder, so a shell given this text would run it and
    // leave the marker.
    EXPECT_FALSE(platform::start_sibling(name + QStringLiteral("; true"), {temp.path()}));
    // An empty name joined to a folder would give the folder itself.
    EXPECT_FALSE(platform::start_sibling(QString()));
    // A file without the executable bit is not a program.
    const ScratchFile plain(temp.filePath(QStringLiteral("plain")), "#!/bin/sh\n");
    EXPECT_FALSE(platform::start_sibling(QStringLiteral("plain"), {temp.path()}));
    // None of the refused calls may have run the script on the way.
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(HandOverTest, ASiblingBesideThatCannotStartIsNamedAndPathIsNotTried) {
    ASSERT_TRUE(temp.isValid());
    const QString beside = temp.filePath(QStringLiteral("beside"));
    const QString elsewhere = temp.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(beside));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Another version of the program, installed on PATH: it must never start in the place
    // of the one beside.
    const QString marker = temp.filePath(QStringLiteral("other-version-started"));
    const auto other_version = write_stand_in(elsewhere, name, marker);
    ASSERT_TRUE(other_version->ok());
    const PathOverride path(elsewhere);
    const QString file = QDir(beside).filePath(name);
    const QFileDevice::Permissions executable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    using Outcome = platform::SiblingStart::Outcome;

    // what stands beside                         outcome          the system's reason
    struct Case {
        // Names the row in a failure message; it is not used for anything else.
        const char* what;
        QByteArray contents;
        QFileDevice::Permissions permissions;
        Outcome outcome;
        int reason;  // the system's error number, 0 for none
    };
    // A file without a #! line and without a binary format is refused by the system with ENOEXEC.
    // Some ways of starting a program then pass the file to sh, and that must not happen here. A
    // missing interpreter gives ENOENT although the script itself exists.
    const Case cases[] = {
        {"no executable bit", "#!/bin/sh\nexit 0\n",
         QFileDevice::ReadOwner | QFileDevice::WriteOwner, Outcome::not_executable, 0},
        {"no program inside", "echo started\n", executable, Outcome::failed, ENOEXEC},
        {"a missing interpreter", "#!/nonexistent/sh\n", executable, Outcome::failed, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row writes its own file under the same name, and it is removed at the end of the
        // turn before the next one is written.
        const ScratchFile sibling(file, c.contents, c.permissions);
        ASSERT_TRUE(sibling.ok());
        const platform::SiblingStart start =
            platform::start_sibling_program(name, {QStringLiteral("--lang"), "en"}, {beside});
        EXPECT_EQ(start.outcome, c.outcome);
        // The path is given for failed starts too, so the user can be told which file is at fault.
        EXPECT_EQ(start.path, QFileInfo(file).absoluteFilePath());
        // A file turned away for its missing bit carries no system reason, so the text must be
        // empty there.
        EXPECT_EQ(start.reason, c.reason == 0 ? QString() : system_reason(c.reason));
    }
    // A folder of that name is no program either.
    ASSERT_TRUE(QDir().mkpath(file));
    // A folder usually has the executable bit as well, where it means permission to enter, so the
    // bit alone cannot decide.
    EXPECT_EQ(platform::start_sibling_program(name, {}, {beside}).outcome, Outcome::not_executable);
    // The folder has to go, or the last check would still find something beside and not turn to
    // PATH.
    ASSERT_TRUE(QDir().rmdir(file));
    // A script started by mistake would need a moment to write its marker. Without the pause its
    // absence would prove nothing.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(marker));
    // With nothing beside, the version on PATH is the one.
    const platform::SiblingStart on_path = platform::start_sibling_program(name, {}, {beside});
    // The same call with the same folder now reaches PATH, which shows that the earlier refusals
    // were caused by what stood beside.
    EXPECT_EQ(on_path.outcome, Outcome::started);
    EXPECT_EQ(on_path.path, QFileInfo(other_version->path()).absoluteFilePath());
    EXPECT_TRUE(appears(marker));
}

TEST_F(HandOverTest, ASiblingThatCannotStartLeavesThisProgramRunningWithAMessage) {
    ASSERT_TRUE(temp.isValid());
    const QString marker = temp.filePath(QStringLiteral("other-version-started"));
    const auto other_version = write_stand_in(temp.path(), name, marker);
    ASSERT_TRUE(other_version->ok());
    const PathOverride path(temp.path());
    // hand_over takes no list of folders, so the file has to stand beside the test program itself.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // what stands beside the program                            the box
    struct Case {
        QByteArray contents;
        QFileDevice::Permissions permissions;
        QString text;
    };
    // The box shows the path with the platform's own separators, so the expected text is built the
    // same way.
    const QString shown = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // The texts differ in their ending: a file that is not executable is described in words, while
    // a failed start gives the system's reason in brackets. All values go into one arg() call, so
    // a percent sign in a path is not taken for another place to fill.
    const Case cases[] = {
        {"#!/bin/sh\nexit 0\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner,
         QStringLiteral("Программа %1 не запускается: %2 — не исполняемый файл").arg(name, shown)},
        {"echo started\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner,
         QStringLiteral("Программа %1 не запускается: %2 (%3)")
             .arg(name, shown, system_reason(ENOEXEC))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ScratchFile sibling(file, c.contents, c.permissions);
        ASSERT_TRUE(sibling.ok());
        // Made anew for each row, so the count starts from zero.
        pck_test::ScriptedBoxes boxes;
        EXPECT_FALSE(platform::hand_over(name, &main_window));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.text);
        EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
        // The caller closes only after a successful start; here the user must keep the program
        // that is running.
        EXPECT_TRUE(main_window.isVisible());
    }
    // Time for a wrongly started program from PATH to leave its marker before its absence is
    // checked.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(marker));
}

#endif  // Q_OS_UNIX

}  // namespace
