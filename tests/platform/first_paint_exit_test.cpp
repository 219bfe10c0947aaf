// SPDX-License-Identifier: MIT
#include "common/platform/first_paint_exit.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <utility>

#include "common/platform/shell.h"
#include "tests/support/child_probe.h"

namespace {

// The probes run as whole programs in a child process; what they see goes to stdout.
void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

// Calls `action` when the first paint of the widget arrives (before it is painted).
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            std::exchange(action_, nullptr)();
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

// A splash-like window is painted first; the main window appears a while later, long
// after an exit asked for at the first paint of any window would have ended the program.
// Nothing ever closes them: only the exit after the first paint of the main window ends
// the program.
PCK_CHILD_PROBE(main_window_after_another_window) {
    const int result = platform::run_application(argc, argv, [] {
        auto* main_window = new QMainWindow;
        main_window->setCentralWidget(new QWidget);
        new FirstPaint(main_window, [] { say("main window painted"); });
        auto* other = new QWidget;
        other->resize(200, 100);
        new FirstPaint(other, [main_window] {
            say("other window painted");
            QTimer::singleShot(300, main_window, [main_window] { main_window->show(); });
        });
        other->show();
    });
    std::printf("result %d\n", result);
    return 3;
}

// The main window closes itself a while after its first paint, long after an exit asked
// for at that paint would have ended the program.
PCK_CHILD_PROBE(main_window_closing_itself) {
    const int result = platform::run_application(argc, argv, [] {
        auto* main_window = new QMainWindow;
        main_window->setCentralWidget(new QWidget);
        new FirstPaint(main_window, [main_window] {
            say("main window painted");
            QTimer::singleShot(300, main_window, [main_window] {
                say("closed by the program");
                main_window->close();
            });
        });
        main_window->show();
    });
    std::printf("result %d\n", result);
    return 3;
}

// A message box opens at start, over the shown main window, and nobody answers it: one that
// waits for its answer in a loop of its own before the program's loop runs, or one that is
// only shown, its answer to come through a callback.
QMessageBox* box_nobody_answers() {
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Ошибка"),
                        QStringLiteral("Аргумент командной строки не принят"), QMessageBox::Ok);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    return box;
}

QMainWindow* shown_main_window() {
    auto* main_window = new QMainWindow;
    main_window->setCentralWidget(new QWidget);
    new FirstPaint(main_window, [] { say("main window painted"); });
    main_window->show();
    return main_window;
}

PCK_CHILD_PROBE(box_waiting_at_start) {
    const int result = platform::run_application(argc, argv, [] {
        shown_main_window();
        QMessageBox* box = box_nobody_answers();
        QEventLoop loop;
        QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
        box->show();
        loop.exec();
        say("the box's loop ended");
    });
    std::printf("result %d\n", result);
    return 3;
}

PCK_CHILD_PROBE(box_shown_at_start) {
    const int result = platform::run_application(argc, argv, [] {
        shown_main_window();
        QMessageBox* box = box_nobody_answers();
        QObject::connect(box, &QDialog::finished, [] { say("answered"); });
        box->show();
    });
    std::printf("result %d\n", result);
    return 3;
}

// Sets the variable (or removes it, for nullptr) for the children started meanwhile.
class ScopedVariable {
  public:
    explicit ScopedVariable(const char* value)
        : had_(qEnvironmentVariableIsSet(platform::first_paint_exit_variable)),
          old_(qgetenv(platform::first_paint_exit_variable)) {
        set(value != nullptr, value);
    }
    ~ScopedVariable() { set(had_, old_.constData()); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    static void set(bool present, const char* value) {
        if (present) {
            qputenv(platform::first_paint_exit_variable, QByteArray(value));
        } else {
            qunsetenv(platform::first_paint_exit_variable);
        }
    }
    bool had_;
    QByteArray old_;
};

TEST(FirstPaintExit, TheMainWindowsFirstPaintEndsTheProgramNotAnotherWindows) {
    const ScopedVariable asked("1");
    // A program that the exit does not end runs until the harness kills it.
    const auto child = pck_test::run_child_probe("main_window_after_another_window", 30000);
    const std::string output = child.output.toStdString();
    ASSERT_TRUE(child.finished) << output;
    EXPECT_EQ(child.exit_code, 3) << output;
    EXPECT_TRUE(child.output.contains("result 0")) << output;
    const auto other = child.output.indexOf("other window painted");
    const auto main = child.output.indexOf("main window painted");
    ASSERT_GE(other, 0) << output;
    EXPECT_GT(main, other) << output;
}

TEST(FirstPaintExit, ABoxOpenAtStartDoesNotKeepTheProgramRunning) {
    const ScopedVariable asked("1");
    for (const char* probe : {"box_waiting_at_start", "box_shown_at_start"}) {
        SCOPED_TRACE(probe);
        // A program that the exit does not end runs until the harness kills it.
        const auto child = pck_test::run_child_probe(probe, 20000);
        const std::string output = child.output.toStdString();
        ASSERT_TRUE(child.finished) << output;
        EXPECT_EQ(child.exit_code, 3) << output;
        EXPECT_TRUE(child.output.contains("main window painted")) << output;
        EXPECT_TRUE(child.output.contains("result 0")) << output;
        EXPECT_FALSE(child.output.contains("answered")) << output;
    }
}

TEST(FirstPaintExit, WithoutTheVariableOrWithZeroTheProgramRunsOn) {
    for (const char* value : {static_cast<const char*>(nullptr), "", "0"}) {
        SCOPED_TRACE(value == nullptr ? "unset" : value);
        const ScopedVariable asked(value);
        EXPECT_EQ(platform::first_paint_exit_asked(), false);
        const auto child = pck_test::run_child_probe("main_window_closing_itself");
        const std::string output = child.output.toStdString();
        ASSERT_TRUE(child.finished) << output;
        EXPECT_TRUE(child.output.contains("main window painted")) << output;
        EXPECT_TRUE(child.output.contains("closed by the program")) << output;
        EXPECT_TRUE(child.output.contains("result 0")) << output;
    }
}

}  // namespace
