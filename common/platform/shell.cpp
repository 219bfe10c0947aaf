// SPDX-License-Identifier: MIT
#include "common/platform/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/command_line.h"
#include "common/platform/first_paint_exit.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"
#include "common/platform/window_system_start.h"

namespace platform {

namespace {

QString executable_file_name(QString name) {
    const QString exe = QStringLiteral(".exe");
#ifdef Q_OS_WIN
    if (!name.endsWith(exe, Qt::CaseInsensitive)) {
        name += exe;
    }
#else
    if (name.endsWith(exe, Qt::CaseInsensitive)) {
        name.chop(exe.size());
    }
#endif
    return name;
}

SiblingStart start_detached(const QString& path, const QStringList& arguments) {
    // The program itself, no command interpreter: nothing in the name or the arguments is
    // interpreted, and this program does not wait for the sibling to end.
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    if (process.startDetached()) {
        return {SiblingStart::Outcome::started, path, QString()};
    }
    // "execv: Exec format error": the system's reason, without the call that gave it.
    QString reason = process.errorString();
    const qsizetype colon = reason.indexOf(QLatin1String(": "));
    if (colon >= 0) {
        reason = reason.mid(colon + 2);
    }
    return {SiblingStart::Outcome::failed, path, reason};
}

}  // namespace

SiblingStart start_sibling_program(const QString& program_name, const QStringList& arguments,
                                   const QStringList& search_dirs) {
    // A bare name only: a path would skip the search and start whatever it points at.
    if (program_name.isEmpty() || program_name.contains(QLatin1Char('/')) ||
        program_name.contains(QLatin1Char('\\'))) {
        return {SiblingStart::Outcome::not_found, QString(), QString()};
    }
    const QString file_name = executable_file_name(program_name);
    for (const QString& dir : search_dirs) {
        if (dir.isEmpty()) {
            continue;
        }
        const QFileInfo info(QDir(dir).filePath(file_name));
        if (!info.exists() && !info.isSymLink()) {
            continue;
        }
        // The sibling installed beside this program is the one meant: another version found
        // on PATH never stands in for it unannounced.
        if (!info.isFile() || !info.isExecutable()) {
            return {SiblingStart::Outcome::not_executable, info.absoluteFilePath(), QString()};
        }
        return start_detached(info.absoluteFilePath(), arguments);
    }
    const QString on_path = QStandardPaths::findExecutable(file_name);
    if (on_path.isEmpty()) {
        return {SiblingStart::Outcome::not_found, QString(), QString()};
    }
    return start_detached(on_path, arguments);
}

bool start_sibling(const QString& program_name, const QStringList& search_dirs) {
    return start_sibling(program_name, QStringList(), search_dirs);
}

bool start_sibling(const QString& program_name, const QStringList& arguments,
                   const QStringList& search_dirs) {
    return start_sibling_program(program_name, arguments, search_dirs).outcome ==
           SiblingStart::Outcome::started;
}

bool start_sibling(const QString& program_name) {
    return start_sibling(program_name, QStringList{QCoreApplication::applicationDirPath()});
}

void bring_to_front(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    window->show();
    // The headless platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window->raise();
        window->activateWindow();
    }
}

namespace {

SiblingStarter& replaced_starter() {
    static SiblingStarter starter;
    return starter;
}

SiblingStarterWithArguments& replaced_starter_with_arguments() {
    static SiblingStarterWithArguments starter;
    return starter;
}

// The sibling as the hand-over starts it, or as a test's recorder sees it.
SiblingStart start_for_hand_over(const QString& program_name, const QStringList& arguments) {
    const auto recorded = [](bool started) {
        return SiblingStart{
            started ? SiblingStart::Outcome::started : SiblingStart::Outcome::not_found, QString(),
            QString()};
    };
    if (const SiblingStarterWithArguments& recorder = replaced_starter_with_arguments()) {
        return recorded(recorder(program_name, arguments));
    }
    if (const SiblingStarter& replaced = replaced_starter()) {
        return recorded(replaced(program_name));
    }
    return start_sibling_program(program_name, arguments,
                                 QStringList{QCoreApplication::applicationDirPath()});
}

QString not_started_text(const QString& program_name, const SiblingStart& start) {
    switch (start.outcome) {
        case SiblingStart::Outcome::not_executable:
            return QCoreApplication::translate("platform::Shell",
                                               "Программа %1 не запускается: %2 — не "
                                               "исполняемый файл")
                .arg(program_name, QDir::toNativeSeparators(start.path));
        case SiblingStart::Outcome::failed:
            return QCoreApplication::translate("platform::Shell",
                                               "Программа %1 не запускается: %2 (%3)")
                .arg(program_name, QDir::toNativeSeparators(start.path), start.reason);
        default:
            return QCoreApplication::translate("platform::Shell", "Программа %1 не найдена")
                .arg(program_name);
    }
}

}  // namespace

SiblingStarter set_sibling_starter(SiblingStarter starter) {
    return std::exchange(replaced_starter(), std::move(starter));
}

SiblingStarterWithArguments set_sibling_starter_with_arguments(
    SiblingStarterWithArguments starter) {
    return std::exchange(replaced_starter_with_arguments(), std::move(starter));
}

bool hand_over(const QString& program_name, QWidget* main_window) {
    return hand_over(program_name, QStringList(), main_window);
}

bool hand_over(const QString& program_name, const QStringList& arguments, QWidget* main_window) {
    // The student goes on in the language chosen here, whatever the desktop's is.
    const QStringList given = QStringList{QStringLiteral("--lang"),
                                          QString::fromLatin1(language_code(current_language()))} +
                              arguments;
    const SiblingStart start = start_for_hand_over(program_name, given);
    if (start.outcome != SiblingStart::Outcome::started) {
        // Closing now would leave the student with neither program.
        open_message_box({not_started_text(program_name, start),
                          QCoreApplication::translate("platform::Shell", "Ошибка"), Buttons::ok},
                         {});
        return false;
    }
    if (main_window != nullptr) {
        main_window->close();
    }
    return true;
}

namespace {

// Shows what went wrong the way the program's other messages are shown, and ends the event
// loop once it is answered: the program does not run on in a state nobody planned for, and
// until then the box keeps the student from its other windows. Returns whether the box
// is still open.
bool report_exception(const QString& what) {
    static bool reporting = false;
    if (reporting) {
        return true;
    }
    reporting = true;
    const auto answered = std::make_shared<bool>(false);
    const QString caption = QCoreApplication::applicationName();
    open_message_box(
        {what.isEmpty() ? QCoreApplication::translate("platform::Shell", "Неизвестная ошибка")
                        : what,
         caption, Buttons::ok},
        [answered](int) {
            *answered = true;
            reporting = false;
            QCoreApplication::exit(0);
        },
        BoxModality::application);
    return !*answered;
}

bool report_current_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        return report_exception(QString::fromUtf8(e.what()));
    } catch (...) {
        return report_exception(QString());
    }
}

// The name the program goes by in its messages: its table's, else that it was started by.
std::string program_name(const ProgramCommandLine& program, int argc, char** argv) {
    if (*program.program != '\0' || argc < 1) {
        return program.program;
    }
    const std::string started_as = argv[0];
    return started_as.substr(started_as.rfind('/') + 1);
}

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            report_current_exception();
        }
        return false;
    }
};

void delete_windows_left() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() == nullptr && w->parent() == nullptr) {
            windows.emplace_back(w);
        }
    }
    for (const QPointer<QWidget>& w : windows) {
        delete w.data();
    }
}

}  // namespace

int run_application(int argc, char** argv, const ProgramCommandLine& program,
                    const std::function<void(const QStringList& own_options)>& create_windows) {
    // Without a display the program says so in one line and ends (status 1).
    WindowSystemStart window_system(program_name(program, argc, argv).c_str(), argc, argv);
    GuardedApplication app(argc, argv);
    // Qt has taken its own options out of the command line by now.
    const GivenArguments given = read_arguments(program, QCoreApplication::arguments().mid(1));
    apply_language_choice(given.languages, program.program);
    exit_after_first_paint_if_asked(app);
    bool failed = false;
    try {
        create_windows(given.own);
        window_system.started();
        if (!given.accepted()) {
            // Once the windows stand, so that the box stands clear of the main window; it
            // does not hold the start up.
            open_message_box(
                {refused_argument_text(program, given), refused_argument_caption(), Buttons::ok},
                {});
        }
        GuardedApplication::exec();
    } catch (...) {
        window_system.started();
        failed = report_current_exception();
    }
    // A failure at the start, or one the event loop let through: the loop runs on only for
    // the box that says why, until it is answered.
    if (failed) {
        GuardedApplication::exec();
    }
    delete_windows_left();
    return 0;
}

int run_application(int argc, char** argv, const std::function<void()>& create_windows) {
    static const ProgramCommandLine shared_options_only;
    return run_application(argc, argv, shared_options_only,
                           [&create_windows](const QStringList&) { create_windows(); });
}

}  // namespace platform
