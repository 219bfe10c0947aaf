// SPDX-License-Identifier: MIT
#include "tests/support/keyboard.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "common/platform/menus.h"

namespace pck_test {

Keyboard::Keyboard(QWidget* main_window) : main_window_(main_window) {
    QCoreApplication::processEvents();
    activate_main_window_if_needed();
}

void Keyboard::activate_main_window_if_needed() const {
    // A window hidden while active (a dialog closed by its button) leaves the offscreen
    // platform's activation with it; a desktop hands it back to the main window.
    const QWidget* active = QApplication::activeWindow();
    if (QApplication::activePopupWidget() != nullptr ||
        (active != nullptr && active->isVisible())) {
        return;
    }
    main_window_->activateWindow();
    QApplication::setActiveWindow(main_window_);
    (void)QTest::qWaitForWindowActive(main_window_);
}

QWidget* Keyboard::receiver() const {
    // The student takes a moment between two keys: what the last one started (a window
    // coming to the front) has happened.
    QCoreApplication::processEvents();
    activate_main_window_if_needed();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    return QApplication::activeWindow();
}

void Keyboard::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* to = receiver();
    if (to != nullptr) {
        QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
    }
}

void Keyboard::press(QChar letter, Qt::KeyboardModifiers modifiers) {
    QWidget* to = receiver();
    if (to == nullptr) {
        return;
    }
    // Qt names a letter key by its capital, whatever the layout; the text is what it types.
    const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
    const QString text = modifiers.testFlag(Qt::ShiftModifier) ? QString(letter.toUpper())
                                                               : QString(letter.toLower());
    QTest::sendKeyEvent(QTest::Click, to, key, text, modifiers);
}

void Keyboard::type(const QString& text) {
    for (const QChar c : text) {
        if (c.isDigit()) {
            press(Qt::Key_0 + (c.unicode() - u'0'));
        } else {
            press(c);
        }
    }
}

namespace {

QString keys_of(const QList<QAction*>& actions) {
    QStringList keys;
    for (const QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const int at = platform::access_key_position(a);
        keys << (at < 0 ? QStringLiteral("-") : a->text().mid(at, 1).toUpper());
    }
    return keys.join(QLatin1Char(' '));
}

}  // namespace

QStringList access_keys(const QMenuBar* bar) {
    QStringList lines{keys_of(bar->actions())};
    for (const QAction* entry : bar->actions()) {
        if (const QMenu* menu = entry->menu())
            lines << entry->text() + QStringLiteral(": ") + keys_of(menu->actions());
    }
    return lines;
}

}  // namespace pck_test
