// SPDX-License-Identifier: MIT
#pragma once
// The keyboard as the student has it: every key goes where the window system sends it
// (the open menu, else the focused control of the active window), through Qt's shortcut
// handling, marked as coming from the keyboard. A keyboard road test touches nothing else.
//
//     pck_test::Keyboard keys(&dut);          // dut made the active window
//     keys.press(Qt::Key_F10);                // the menu bar opens
//     keys.press(Qt::Key_Down);
//     keys.press(Qt::Key_Return);
//     keys.press(QChar(u'Н'), Qt::AltModifier);   // an access key
//     keys.type("1001");                      // one key per character
//
// When no window is active any more (a dialog closed or hidden), the desktop gives the keyboard
// back to the main window; so does press().

#include <QChar>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMenuBar;

namespace pck_test {

class Keyboard {
  public:
    explicit Keyboard(QWidget* main_window);

    void press(int key, Qt::KeyboardModifiers modifiers = {});
    // A letter key (Cyrillic as well), as typed on a Russian layout.
    void press(QChar letter, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    // Where the next key goes.
    QWidget* receiver() const;

  private:
    void activate_main_window_if_needed() const;
    QWidget* main_window_;
};

// The access keys of a menu bar, as the keys that reach each entry: the bar's keys first,
// then one line per menu, "Выбор: 1 1 2 2 3 3" ('-' for an entry without a key; lines
// between items are left out), upper case, menus in the bar's order.
QStringList access_keys(const QMenuBar* bar);

}  // namespace pck_test
