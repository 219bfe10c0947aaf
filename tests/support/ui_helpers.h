// SPDX-License-Identifier: MIT
#pragma once
// Small helpers for the window tests: events at the level a user produces them (keys with
// press and release, mouse at picture coordinates, menu items), running the event loop for
// a while, and the check that a test leaves no window behind.
//
//     pck_test::type_key(dut.Edit5, Qt::Key_1);             // '1' typed, key-up delivered
//     pck_test::type_key(dut.Edit5, Qt::Key_1, Qt::KeypadModifier);  // keypad 1 (VK 97)
//     pck_test::click_picture(dut.Image1, 120, 64);          // left press at picture (120,64)
//     pck_test::move_on_picture(dut.Image1, 121, 64);
//     EXPECT_TRUE(pck_test::trigger(dut.N11));               // false if the item is disabled
//     pck_test::run_events(600);                             // timers fire meanwhile
//     EXPECT_TRUE(pck_test::wait_until([&] { return !splash.isVisible(); }));
//     EXPECT_EQ(pck_test::visible_windows(), QStringList());  // nothing left open
//
// Every event goes through QApplication::sendEvent, so a disabled widget ignores it just
// as it ignores the user.

#include <QEvent>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace platform {
class Canvas;
class PictureWidget;
}  // namespace platform

namespace pck_test {

// One key event of the given type. text is what the key types (empty for keys that type
// nothing); auto_repeat marks the press/release pairs of a held key.
void send_key(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {},
              const QString& text = {}, bool auto_repeat = false);
// Press and release of one key. Digits, letters and the space type their character; with
// Qt::ShiftModifier letters are capitals.
void type_key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {});
// Types each character of text as a key press and release on the main keyboard.
void type_text(QWidget* widget, const QString& text);
// Makes a one-symbol field hold `text` ("", "0" or "1") as a student does: it takes the
// focus, then the digit key, or Backspace to empty it.
void type_cell_text(QWidget* field, const QString& text);

// Mouse press (and release) of the button at picture coordinates.
void click_picture(platform::PictureWidget* picture, int x, int y,
                   Qt::MouseButton button = Qt::LeftButton);
// Only the press, without release (the picture handlers react to the press).
void press_on_picture(platform::PictureWidget* picture, int x, int y,
                      Qt::MouseButton button = Qt::LeftButton);
// A move with no button held, at picture coordinates.
void move_on_picture(platform::PictureWidget* picture, int x, int y);

// Triggers a menu item as a click on it would: only when it is enabled (and, for an item
// of a menu, its menu's own item is enabled too when the menu is reached through one).
// Returns whether it was triggered.
bool trigger(QAction* action);
// Opens a menu as a click on its title would, for the handlers that run when it opens
// (aboutToShow), then closes it again (aboutToHide); nothing when it or its item is disabled.
// Returns whether it was opened.
bool open_menu(QMenu* menu);
// The action named object_name (e.g. "N11") among window's children; nullptr when absent.
QAction* find_action(QWidget* window, const QString& object_name);

// Lets the event loop run for ms milliseconds (timers fire, posted events arrive); also
// delivers deferred deletes.
void run_events(int ms);
// Runs events until condition() holds or timeout_ms has passed; returns condition().
// For waiting only: the timeout is generous and never a measurement.
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 10000);

// The top-level windows visible now, each as "Class 'objectName' «title»", for a test to
// compare against an empty list at its end.
QStringList visible_windows();
// Hides every visible top-level window (a test's cleanup after a failure).
void hide_all_windows();

// How many pixels of two canvases of the same size differ (every pixel when the sizes do).
int differing_pixels(const platform::Canvas& a, const platform::Canvas& b);

// The labels of `window` whose text is cut: wider or taller than the label, or the label
// reaching beyond the window. Each as "objectName «text»"; empty when all fit.
QStringList cut_labels(const QWidget* window);

}  // namespace pck_test
