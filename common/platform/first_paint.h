// SPDX-License-Identifier: MIT
#pragma once
// What waits for the main window's first paint: the splash window, the theme's icon, the
// exit of a start-up measurement. None of them delays the first look at the main window.

#include <functional>

class QObject;

namespace platform {

// Calls `then` once, from the next round of events after a widget of a top-level
// QMainWindow is painted for the first time from now on (so after that paint has reached
// the screen). Nothing is called when `context` is gone by then.
void after_first_paint(QObject* context, std::function<void()> then);

// Calls `then` once, a round of events later still: after what the first paint's own
// round set going (the window's flush, an exit asked for at the first paint) is through.
void after_first_paint_settled(QObject* context, std::function<void()> then);

}  // namespace platform
