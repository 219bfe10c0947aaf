// SPDX-License-Identifier: MIT
#pragma once
// The zoom of a program's windows, for projectors and large screens: Ctrl++ and Ctrl+-
// step the whole window (pictures, fields, buttons, texts) through 100 % to 300 %, Ctrl+0
// goes back to 100 %. One zoom holds for all windows of the program, and it is remembered
// between runs (QSettings, shared by both trainers).
//
// The zoom never takes a main window off its screen: it goes no further than the largest
// step at which the whole window, the frame of the window system included, fits the
// screen's available area (follow_zoom_on_screen). A remembered zoom larger than that
// starts at that step; the step remembered stays what the student asked for, so the same
// account on a larger screen shows it again.
//
// A window follows the zoom from follow_zoom() on: each of its controls that stands at
// fixed coordinates moves to those coordinates times the zoom and takes the size times
// the zoom, every font set on a control grows as much, fixed sizes and the pixel widths
// of style sheets too, and pictures are shown larger and drawn anew for the new size. A
// control keeps its coordinates at 100 %: code that moves one later moves it with
// move_control() or sets its font with set_control_font(), in the terms of 100 %. At
// 100 % a window is exactly as built.

#include <QRect>
#include <QSize>

#include <array>

class QAction;
class QFont;
class QWidget;

namespace platform {

// The steps of the zoom, in percent.
constexpr std::array<int, 7> zoom_steps = {100, 125, 150, 175, 200, 250, 300};

// The program's zoom in percent, as the windows show it: the one asked for (the
// remembered one at start), held to what the main windows' screens have room for.
int zoom_percent();
// The program's zoom as a factor (1.0 .. 3.0).
double zoom_factor();
// The zoom asked for last, or remembered: what zoom_percent() is where the screen has room.
int wanted_zoom_percent();
// Asks for the step nearest `percent` and applies the zoom to every window that follows
// it; remembered for the next run unless `remember` is false.
void set_zoom_percent(int percent, bool remember = true);
// One step up or down (nothing beyond 100 % and the largest step the screen has room for),
// and back to 100 %.
void zoom_in();
void zoom_out();
void reset_zoom();

// Makes the window follow the program's zoom and applies the zoom it has now. With
// `shortcuts` the window also takes Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0, on the main
// keyboard and the keypad (its zoom_action()s).
void follow_zoom(QWidget* window, bool shortcuts);
// follow_zoom(window, true) for a main window, built at 100 %, that the zoom keeps on its
// screen: the zoom stays at steps at which the whole window fits the screen's available
// area (measured again when the window is shown, when the window system tells its frame,
// and on another screen), and a window that a zoom would push past the area's edges moves
// back into it.
void follow_zoom_on_screen(QWidget* window);

// The window's actions of the zoom keys, as a menu shows them (follow_zoom() with
// shortcuts puts them on the window; asking for one earlier makes it): each enabled while
// it can change the zoom, with the keys above and Ctrl++, Ctrl+-, Ctrl+0 to show.
enum class ZoomAction { in, out, reset };
QAction* zoom_action(QWidget* window, ZoomAction which);

// The largest step at which a window fits into `room`, the available size of a screen:
// `size` is the window at 100 % without the frame of the window system, which adds `frame`
// (and does not grow with the zoom). 100 where not even that fits: the window is never
// smaller than built.
int largest_fitting_step(const QSize& size, const QSize& frame, const QSize& room);

// The screen area that follow_zoom_on_screen() keeps the windows within: each window's
// screen's available area, unless a test has put a fake area here; an empty rectangle
// restores the real ones. Returns the area it replaces. The zoom is measured anew.
QRect set_zoom_screen(const QRect& area);

// Moves a control of a window that follows the zoom to (x, y) in the coordinates at 100 %.
void move_control(QWidget* control, int x, int y);
// Gives a control of a window that follows the zoom the font meant for 100 %.
void set_control_font(QWidget* control, const QFont& font);

// The font enlarged by the zoom factor (pixel or point size, whichever the font has).
QFont zoomed_font(const QFont& font, double zoom);

}  // namespace platform
