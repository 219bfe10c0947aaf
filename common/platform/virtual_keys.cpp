// SPDX-License-Identifier: MIT
#include "common/platform/virtual_keys.h"

#include <QKeyEvent>

namespace platform {

namespace {

// Keys that are the same on the main keyboard and on the keypad.
int virtual_key_of_named(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return vk::back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::enter;
        case Qt::Key_Shift:
            return vk::shift;
        case Qt::Key_Control:
            return vk::control;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return vk::alt;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return vk::left;
        case Qt::Key_Up:
            return vk::up;
        case Qt::Key_Right:
            return vk::right;
        case Qt::Key_Down:
            return vk::down;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return vk::del;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return 112 + (key - Qt::Key_F1);
    }
    return 0;
}

// The arithmetic keys of the keypad have codes of their own.
int virtual_key_of_keypad_operator(int key) {
    switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
    }
}

}  // namespace

int virtual_key(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return (keypad ? vk::keypad_0 : vk::main_0) + (key - Qt::Key_0);
    }
    // Letters have their capital's code whatever the case typed.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key;
    }
    if (keypad) {
        if (const int op = virtual_key_of_keypad_operator(key); op != 0) {
            return op;
        }
    }
    return virtual_key_of_named(key);
}

namespace {

// The physical key where the system names it (a shifted digit may come back as another
// symbol on release), else the key's code.
quint32 key_identity(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? event.nativeScanCode()
                                       : static_cast<quint32>(event.key()) | 0x80000000u;
}

}  // namespace

KeyEdit::KeyEdit(QWidget* parent) : QLineEdit(parent) {}

void KeyEdit::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        pressed_.insert(key_identity(*event));
    }
    QLineEdit::keyPressEvent(event);
}

void KeyEdit::keyReleaseEvent(QKeyEvent* event) {
    // The field has taken the key on its press; the handlers read the field's new text.
    QLineEdit::keyReleaseEvent(event);
    // A held key sends release/press pairs marked as repeats; only the real release counts.
    if (event->isAutoRepeat()) {
        return;
    }
    if (pressed_.erase(key_identity(*event)) == 0) {
        return;
    }
    emit key_up(virtual_key(*event));
}

void KeyEdit::focusOutEvent(QFocusEvent* event) {
    // Keys still held go with the focus; their releases belong to where it went.
    pressed_.clear();
    QLineEdit::focusOutEvent(event);
}

}  // namespace platform
