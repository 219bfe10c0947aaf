// SPDX-License-Identifier: MIT
#pragma once
// The room the screens leave the zoom (zoom.h, follow_zoom_on_screen): which main windows
// the zoom keeps on their screens, and the largest step at which they all fit. Used by
// zoom.cpp only.

class QWidget;

namespace platform {

// Keeps `window` (a main window built at 100 %, not zoomed yet) within its screen's
// available area from now on.
void keep_in_room(QWidget* window);
// The largest step at which every window kept so fits its screen, frame and all; the
// largest step of all while none is kept.
int zoom_room_step();
// Moves each kept window on view that `zoom` would push past an edge of its screen's area
// back into the area.
void keep_windows_in_room(double zoom);

// Told by the windows kept when their room may have changed: shown, framed by the window
// system, on another screen (zoom.cpp).
void zoom_room_changed();

}  // namespace platform
