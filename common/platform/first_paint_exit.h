// SPDX-License-Identifier: MIT
#pragma once
// Start-up measurement: with the environment variable PCK_EXIT_AFTER_FIRST_PAINT set (to
// anything but empty or "0"), a program ends as soon as its main window has been painted
// and shown for the first time, so that its whole start can be timed from outside:
//
//     PCK_EXIT_AFTER_FIRST_PAINT=1 /usr/bin/time -v tessaril
//
// The main window is the top-level QMainWindow; other windows (the splash, a dialog)
// painting earlier do not end the program. A message box open at start, waiting for an
// answer or not, does not keep it running either.

class QApplication;

namespace platform {

extern const char* const first_paint_exit_variable;  // "PCK_EXIT_AFTER_FIRST_PAINT"

// Whether the environment asks for the exit after the first paint.
bool first_paint_exit_asked();

// From now on, the first paint of the main window ends the application's event loop
// (exit code 0) once that paint has reached the screen.
void exit_after_first_paint(QApplication& app);

// exit_after_first_paint() when the environment asks for it; returns whether it did.
bool exit_after_first_paint_if_asked(QApplication& app);

}  // namespace platform
