// SPDX-License-Identifier: MIT
#pragma once
// The keyboard road through a main window: Enter presses the button of the stage, Tab
// walks the fields in the order a reader meets them, a typed symbol moves on to the next
// field, and a stage opened from the keyboard puts the focus where its work begins.

#include <vector>

class QPushButton;
class QWidget;

namespace platform {

// Whether the student's last press (from the window system, not an event the program sent
// itself) was a key rather than a mouse button: a stage opened from the keyboard moves the
// focus to where its work begins (and so shows the picture's focus mark), one opened with
// the mouse leaves the picture as the mouse left it. Watches the application from the
// first call of watch_keyboard_use() on.
void watch_keyboard_use();
bool keyboard_in_use();

// The student's Enter (or the keypad's Enter, from the keyboard) in an input field of
// `window` or on the window itself presses the first of `buttons` that is visible and
// enabled: the button of the stage, as a dialog's default button; on a button with the
// focus it presses that button. Controls that take Enter themselves (the picture, the menu
// bar) keep it. A held Enter presses once. Key events the program sends to a control
// itself are that control's alone.
void press_stage_button_on_enter(QWidget* window, const std::vector<QPushButton*>& buttons);

// The Tab order of a window: `first`, then `fields` row by row from the top, each row from
// the left, by where they stand now, then `last` in the given order.
void set_tab_order(QWidget* first, const std::vector<QWidget*>& fields,
                   const std::vector<QWidget*>& last);

// Moves the focus from `field` to the next control of the Tab order that takes it, if that
// is an edit field as well; returns whether it moved.
bool focus_next_field(QWidget* field);

}  // namespace platform
