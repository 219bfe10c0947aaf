// SPDX-License-Identifier: MIT
#pragma once
// The start of Qt's window system, guarded: a program that finds no display (or is told to
// use a platform that cannot start) says so in one line on standard error and ends with
// status 1, in place of Qt's several lines and an abort.
//
//     WindowSystemStart guard("tessaril", argc, argv);  // before the application object
//     QApplication app(argc, argv);
//     ... the first windows ...
//     guard.started();                                   // from here on Qt speaks for itself

#include <QtGlobal>

namespace platform {

class WindowSystemStart {
  public:
    // `program` names the program in the line; argc and argv are those the application
    // object is made from (a -platform among them makes the platform a forced one).
    WindowSystemStart(const char* program, int argc, const char* const* argv);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    // The window system runs: Qt's messages held back meanwhile go out as they came, and
    // later ones go out at once.
    void started();
};

// The line said when the window system cannot start, without the program's name: from
// whether a platform was asked for (QT_QPA_PLATFORM or -platform), whether a display is set
// (DISPLAY or WAYLAND_DISPLAY), Qt's first message about its platform (may be empty) and
// the message that ended the start.
QByteArray window_system_failure(bool platform_forced, bool display_set,
                                 const QByteArray& platform_message,
                                 const QByteArray& fatal_message);

}  // namespace platform
