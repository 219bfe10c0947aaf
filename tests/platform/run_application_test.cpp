// SPDX-License-Identifier: MIT
#include "common/platform/shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

#include "common/platform/command_line.h"
#include "common/platform/help_viewer.h"
#include "common/platform/message_box.h"
#include "tests/support/child_probe.h"

namespace {

// The probes run as whole programs in a child process; what they see goes to stdout.
void say(const QString& line) {
    // The UTF-8 bytes are a temporary that lives until the end of the statement, so fputs may read
    // them through the bare pointer.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // Output that does not go to a terminal is normally held in a buffer. Flushing after each line
    // keeps what was said even if the child ends abruptly.
    std::fflush(stdout);
}

// Each box becomes one output line, "box: text | caption", and is answered with OK at once, so no
// probe waits for a click. It has to be installed before run_application, because a box can come
// up as early as start-up.
void answer_boxes_by_printing() {
    platform::set_message_box_answerer([](const platform::MessageBoxRequest& box) {
        say(QStringLiteral("box: %1 | %2").arg(box.text, box.caption));
        return platform::IDOK;
    });
}

// The probe does not delete this window itself. The line about its end therefore shows both that
// something else deleted it and whether the application object still existed at that moment.
QWidget* main_window_reporting_its_end() {
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("main"));
    // destroyed is emitted from the QObject destructor, when the widget part is already gone, so
    // the handler captures nothing and does not touch the window.
    QObject::connect(window, &QObject::destroyed, [] {
        say(QStringLiteral("main window deleted, application %1")
                .arg(QCoreApplication::instance() != nullptr ? "alive" : "gone"));
    });
    window->show();
    return window;
}

PCK_CHILD_PROBE(closing_the_main_window_ends_the_program) {
    answer_boxes_by_printing();
    const int result = platform::run_application(argc, argv, [] {
        QWidget* window = main_window_reporting_its_end();
        // Help left open does not keep the program running once the main window is closed.
        platform::show_help(QStringLiteral("pck-no-such-help.HLP"), QStringLiteral("beg"));
        // A zero timer fires only when the event loop runs, so the window is closed inside the
        // running program and not during start-up. With the window as context, the call is dropped
        // if the window is deleted first.
        QTimer::singleShot(0, window, [window] { window->close(); });
    });
    say(QStringLiteral("result %1").arg(result));
    return 3;  // the probe's own code, to tell it from an exit inside run_application
}

PCK_CHILD_PROBE(exception_at_start_up) {
    answer_boxes_by_printing();
    const int result = platform::run_application(argc, argv, [] {
        // The window is made before the throw, so the probe also shows whether windows left from a
        // failed start-up are deleted.
        main_window_reporting_its_end();
        throw std::runtime_error("Сбой при запуске");
    });
    say(QStringLiteral("result %1").arg(result));
    return 3;
}

PCK_CHILD_PROBE(exception_in_an_event_handler) {
    answer_boxes_by_printing();
    const int result = platform::run_application(argc, argv, [] {
        QWidget* window = main_window_reporting_its_end();
        // This throws while an event is being delivered, after the start-up function has returned.
        // Catching around that function alone would not be enough.
        QTimer::singleShot(0, window, [] { throw std::runtime_error("Сбой в обработчике"); });
    });
    say(QStringLiteral("result %1").arg(result));
    return 3;
}

// A trainer with only the options every trainer has, as tessaril is: what it is started
// with, and what its windows are handed of it.
PCK_CHILD_PROBE(trainer_with_the_shared_options) {
    answer_boxes_by_printing();
    const platform::ProgramCommandLine command_line{"trainer", "", {}};
    const int result =
        platform::run_application(argc, argv, command_line, [](const QStringList& own_options) {
            // With no options of its own the line ends in a space directly before the newline, and
            // the parent matches exactly that.
            say(QStringLiteral("windows made, given: ") + own_options.join(QLatin1Char(' ')));
            QWidget* window = main_window_reporting_its_end();
            QTimer::singleShot(0, window, [window] { window->close(); });
        });
    say(QStringLiteral("result %1").arg(result));
    return 3;
}

// Each row runs in a child of its own. An argument nobody knows costs one message box and nothing
// more: the windows are still made and the result is still 0.
TEST(RunApplication, AnArgumentTheProgramDoesNotKnowIsNamedOnceItsWindowsStand) {
    // arguments                boxes  named
    const struct {
        QStringList arguments;
        int boxes;
        // Compared only in the rows that expect a box, so the empty string in the others is not
        // looked for.
        const char* named;
    } cases[] = {
        {{"--lang", "ru"}, 0, ""},
        {{"-style", "fusion"}, 0, ""},  // Qt's own
        {{"--lnag", "en"}, 1, "«--lnag»"},
        {{"--lang", "ru", "extra"}, 1, "«extra»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        pck_test::ChildSetup setup;
        setup.arguments = c.arguments;
        const auto child = pck_test::run_child_probe("trainer_with_the_shared_options", setup);
        const std::string output = child.output.toStdString();
        // A child that did not finish has no meaningful exit code or complete output, so the
        // remaining checks are not tried.
        ASSERT_TRUE(child.finished) << output;
        // 3 is returned by the probe after run_application comes back. Any other code means the
        // process ended somewhere else.
        EXPECT_EQ(child.exit_code, 3) << output;
        EXPECT_TRUE(child.output.contains("result 0")) << output;
        // The newline right after the space proves the list empty: neither the shared options, nor
        // Qt's own, nor the unknown argument reached the windows.
        EXPECT_TRUE(child.output.contains("windows made, given: \n")) << output;
        EXPECT_EQ(child.output.count("box:"), c.boxes) << output;
        if (c.boxes == 1) {
            // The smaller position was printed first, so the box came after the windows were made.
            EXPECT_LT(child.output.indexOf("windows made"), child.output.indexOf("box:")) << output;
            EXPECT_TRUE(child.output.contains(QString::fromUtf8(c.named))) << output;
            EXPECT_TRUE(child.output.contains("| Ошибка")) << output;
        }
    }
}

TEST(RunApplication, ClosingTheMainWindowEndsTheProgramAndItsWindowsGoFirst) {
    const auto child = pck_test::run_child_probe("closing_the_main_window_ends_the_program");
    ASSERT_TRUE(child.finished) << child.output.toStdString();
    EXPECT_EQ(child.exit_code, 3) << child.output.toStdString();
    // The window must go while the application object lives, since a QWidget needs it.
    EXPECT_TRUE(child.output.contains("main window deleted, application alive"))
        << child.output.toStdString();
    EXPECT_TRUE(child.output.contains("result 0")) << child.output.toStdString();
    // The help file asked for does not exist, yet no box is expected: the viewer tells of it in
    // its own window.
    EXPECT_FALSE(child.output.contains("box:")) << child.output.toStdString();
}

TEST(RunApplication, ExceptionIsShownInABoxAndTheResultIsZero) {
    struct Case {
        const char* probe;
        const char* message;
    };
    const Case cases[] = {
        {"exception_at_start_up", "box: Сбой при запуске"},
        {"exception_in_an_event_handler", "box: Сбой в обработчике"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const auto child = pck_test::run_child_probe(c.probe);
        ASSERT_TRUE(child.finished) << child.output.toStdString();
        EXPECT_EQ(child.exit_code, 3) << child.output.toStdString();
        EXPECT_TRUE(child.output.contains(QString::fromUtf8(c.message)))
            << child.output.toStdString();
        // Exactly one box, so the exception is neither swallowed nor reported a second time on its
        // way out.
        EXPECT_EQ(child.output.count("box:"), 1) << child.output.toStdString();
        EXPECT_TRUE(child.output.contains("result 0")) << child.output.toStdString();
        EXPECT_TRUE(child.output.contains("main window deleted, application alive"))
            << child.output.toStdString();
    }
}

}  // namespace
