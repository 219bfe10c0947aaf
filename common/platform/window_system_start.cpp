// SPDX-License-Identifier: MIT
#include "common/platform/window_system_start.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// Collects Qt's messages while the application starts, then either replays them or condenses them
// into one line and exits. The constructor installs hold_or_end as Qt's message handler, which
// queues messages while the shared Guard is active. A fatal message in that time ends the process;
// started() clears the flag and replays the queue through the previous handler. After that
// hold_or_end stays installed but only forwards, until the destructor puts the previous handler
// back.
struct HeldMessage {
    QtMsgType type;
    // Copies, because QMessageLogContext carries bare pointers that need not outlive the handler
    // call.
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

struct Guard {
    std::mutex mutex;
    bool active = false;
    QByteArray program;
    bool platform_forced = false;
    bool display_set = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// Qt takes a plain function as message handler, with no room for an object, so the state has to be
// reachable from here.
Guard& guard() {
    static Guard instance;
    return instance;
}

// A variable set to an empty string counts as not set.
bool variable_set(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

QByteArray first_line(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed().toLocal8Bit();
}

void pass_on(QtMessageHandler previous, const HeldMessage& m) {
    // The context points into `m`, so `m` must outlive the call. Absent names were stored as empty
    // arrays and turn back into null here.
    const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                     m.function.isEmpty() ? nullptr : m.function.constData(),
                                     m.category.isEmpty() ? nullptr : m.category.constData());
    if (previous != nullptr) {
        previous(m.type, context, m.text);
    } else {
        // As Qt's own handler writes it.
        std::fprintf(stderr, "%s\n",
                     qFormatLogMessage(m.type, context, m.text).toLocal8Bit().constData());
    }
}

void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Guard& g = guard();
    std::unique_lock<std::mutex> lock(g.mutex);
    if (!g.active) {
        const QtMessageHandler previous = g.previous;
        lock.unlock();
        pass_on(previous,
                {type, context.category, context.file, context.function, context.line, text});
        return;
    }
    if (type != QtFatalMsg) {
        g.held.push_back(
            {type, context.category, context.file, context.function, context.line, text});
        return;
    }
    QByteArray platform_message;
    for (const HeldMessage& m : g.held) {
        // The first platform message wins over later ones and over the fatal text, which serves
        // only when none was held.
        if (m.category.startsWith("qt.qpa")) {
            platform_message = first_line(m.text);
            break;
        }
    }
    const QByteArray line = g.program + ": " +
                            window_system_failure(g.platform_forced, g.display_set,
                                                  platform_message, first_line(text)) +
                            "\n";
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Qt would abort now; nothing of the program has started that needs an orderly end.
    std::_Exit(1);
}

}  // namespace

QByteArray window_system_failure(bool platform_forced, bool display_set,
                                 const QByteArray& platform_message,
                                 const QByteArray& fatal_message) {
    // Without a display or a forced platform, this answer is given whatever Qt said.
    if (!platform_forced && !display_set) {
        return "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    QByteArray reason = platform_message.isEmpty() ? fatal_message : platform_message;
    if (reason.isEmpty()) {
        reason = "the window system did not start";
    }
    return "cannot open the window: " + reason;
}

WindowSystemStart::WindowSystemStart(const char* program, int argc, const char* const* argv) {
    Guard& g = guard();
    // Held until `previous` is stored, so a message from another thread waits in hold_or_end
    // instead of seeing a half-filled Guard.
    const std::lock_guard<std::mutex> lock(g.mutex);
    g.program = program;
    g.display_set = variable_set("DISPLAY") || variable_set("WAYLAND_DISPLAY");
    g.platform_forced = variable_set("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            g.platform_forced = true;
    }
    g.held.clear();
    g.active = true;
    g.previous = qInstallMessageHandler(hold_or_end);
}

WindowSystemStart::~WindowSystemStart() {
    // Must come before the lock below: started() takes the same mutex, which is not recursive. It
    // returns at once if it was called before.
    started();
    Guard& g = guard();
    const std::lock_guard<std::mutex> lock(g.mutex);
    qInstallMessageHandler(g.previous);
}

void WindowSystemStart::started() {
    Guard& g = guard();
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard<std::mutex> lock(g.mutex);
        if (!g.active) {
            return;
        }
        g.active = false;
        held.swap(g.held);
        previous = g.previous;
    }
    // Replayed without the lock: a previous handler that logs something itself would re-enter
    // hold_or_end and block on the mutex.
    for (const HeldMessage& m : held) {
        pass_on(previous, m);
    }
}

}  // namespace platform
