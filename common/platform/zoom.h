// SPDX-License-Identifier: MIT
#pragma once
// The zoom of a program's windows, for projectors and large screens: Ctrl++ and Ctrl+-
// step the whole window (pictures, fields, buttons, texts) through 100 % to 300 %, Ctrl+0
// goes back to 100 %. One zoom holds for all windows of the program, and it is remembered
// between runs (QSettings, shared by both trainers).
//
// A window follows the zoom from follow_zoom() on: each of its controls that stands at
// fixed coordinates moves to those coordinates times the zoom and takes the size times
// the zoom, every font set on a control grows as much, fixed sizes and the pixel widths
// of style sheets too, and pictures are shown larger and drawn anew for the new size. A
// control keeps its coordinates at 100 %: code that moves one later moves it with
// move_control() or sets its font with set_control_font(), in the terms of 100 %. At
// 100 % a window is exactly as built.

#include <array>

class QFont;
class QWidget;

namespace platform {

// The steps of the zoom, in percent.
constexpr std::array<int, 7> zoom_steps = {100, 125, 150, 175, 200, 250, 300};

// The program's zoom in percent: the remembered one once a window follows the zoom.
int zoom_percent();
// The program's zoom as a factor (1.0 .. 3.0).
double zoom_factor();
// Sets the zoom to the step nearest `percent` and applies it to every window that follows
// it; remembered for the next run unless `remember` is false.
void set_zoom_percent(int percent, bool remember = true);
// One step up or down (nothing beyond 100 % and 300 %), and back to 100 %.
void zoom_in();
void zoom_out();
void reset_zoom();

// Makes the window follow the program's zoom and applies the zoom it has now. With
// `shortcuts` the window also takes Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0, on the main
// keyboard and the keypad.
void follow_zoom(QWidget* window, bool shortcuts);

// Moves a control of a window that follows the zoom to (x, y) in the coordinates at 100 %.
void move_control(QWidget* control, int x, int y);
// Gives a control of a window that follows the zoom the font meant for 100 %.
void set_control_font(QWidget* control, const QFont& font);

// The font enlarged by the zoom factor (pixel or point size, whichever the font has).
QFont zoomed_font(const QFont& font, double zoom);

}  // namespace platform
