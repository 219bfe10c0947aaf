// SPDX-License-Identifier: MIT
#pragma once
// Message boxes in the role of the system's modal box without an owner window: the main
// window stays usable and timers keep ticking while a box is open (it runs a local event
// loop). Windows show boxes only through here, so a test can install an answerer that
// records every box and answers it without any real dialog. A box opens clear of the main
// window where the screen has room for it, so that it hides nothing the student reads.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class Buttons { ok, yes_no };

// Answers, numbered as the system's box answers them. 0: no box could be shown.
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    QString text;
    QString caption;
    Buttons buttons = Buttons::ok;
};

int message_box(const QString& text, const QString& caption, Buttons buttons);

// With an answerer installed, message_box() calls it instead of showing a box and returns
// its answer. An empty function restores the real boxes.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void set_message_box_answerer(MessageBoxAnswerer answerer);
// The answerer installed now (empty: real boxes), so that a test can restore it.
MessageBoxAnswerer message_box_answerer();

// Where a box (or a dialog) goes: clear of the circuit picture the student reads, that is
// of `keep_clear` (the main window's frame), and always on `screen` (the screen's available
// area). Below the main window, centred under it; else on its right, then on its left,
// then above it; where none of these leaves the main window uncovered, the one of them
// that covers the least of it. `box` is the size of the box's frame.
QPoint clear_place(const QRect& keep_clear, const QSize& box, const QRect& screen);

// Moves the top-level `window` (a box or dialog about to be shown, its size settled) to
// the clear_place of the program's main window (its top-level QMainWindow) on that
// window's screen. Nothing while no main window is shown.
void place_clear_of_main_window(QWidget* window);

// The screen area place_clear_of_main_window places on: the main window's screen, unless a
// test has put a fake area here; an empty rectangle restores the real one. Returns the
// area it replaces.
QRect set_placement_screen(const QRect& area);

}  // namespace platform
