// SPDX-License-Identifier: MIT
#include "tests/support/ui_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

#include "common/platform/canvas/canvas.h"
#include "common/platform/picture_widget.h"

namespace pck_test {

namespace {

// Relies on Qt numbering its digit and letter keys consecutively, so the distance from Key_0 or
// Key_A is also the distance from '0' or 'a': Key_7 gives '0' + 7 = '7'. Modifiers change letters
// alone; Shift+1 still gives "1".
QString text_of_key(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar c(u'a' + (key - Qt::Key_A));
        return QString(modifiers.testFlag(Qt::ShiftModifier) ? c.toUpper() : c);
    }
    if (key == Qt::Key_Space) {
        return QStringLiteral(" ");
    }
    return {};
}

// button is the one that changed, buttons are those held after the event: a left press passes Left
// and Left, its release Left and NoButton, a move NoButton twice.
void send_mouse(platform::PictureWidget* picture, QEvent::Type type, int x, int y,
                Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The top left of the picture pixel, wherever the zoom puts it.
    const QPointF local(picture->widget_point(x, y));
    const QPointF global = picture->mapToGlobal(local);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the event can live on the stack and the
    // caller sees their effects at once.
    QApplication::sendEvent(picture, &event);
}

}  // namespace

void send_key(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
              const QString& text, bool auto_repeat) {
    QKeyEvent event(type, key, modifiers, text, auto_repeat);
    QApplication::sendEvent(widget, &event);
}

void type_key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    const QString text = text_of_key(key, modifiers);
    send_key(widget, QEvent::KeyPress, key, modifiers, text);
    send_key(widget, QEvent::KeyRelease, key, modifiers, text);
}

void type_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // 'c' and 'C' both give Key_A + 2; as no modifier is sent, the case shows in the text
        // alone. ASCII punctuation is its own key code in Qt: '+' is 0x2B, which is Key_Plus.
        const int key = c.isLetter()  ? Qt::Key_A + (c.toLower().unicode() - u'a')
                        : c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0')
                        : c == u' '   ? static_cast<int>(Qt::Key_Space)
                                      : static_cast<int>(c.unicode());
        send_key(widget, QEvent::KeyPress, key, {}, QString(c));
        send_key(widget, QEvent::KeyRelease, key, {}, QString(c));
    }
}

void type_cell_text(QWidget* field, const QString& text) {
    field->setFocus();
    if (text.isEmpty()) {
        type_key(field, Qt::Key_Backspace);
    } else {
        // Any non-empty text but "1" types 0. A single key goes out and nothing is cleared first,
        // so the field itself has to replace the symbol it holds.
        type_key(field, text == QStringLiteral("1") ? Qt::Key_1 : Qt::Key_0);
    }
}

void press_on_picture(platform::PictureWidget* picture, int x, int y, Qt::MouseButton button) {
    send_mouse(picture, QEvent::MouseButtonPress, x, y, button, button);
}

void click_picture(platform::PictureWidget* picture, int x, int y, Qt::MouseButton button) {
    // The press handler may hide or disable the picture; the release then goes nowhere.
    QPointer<platform::PictureWidget> guard(picture);
    press_on_picture(picture, x, y, button);
    // The QPointer turns null if the press handler destroyed the picture; the raw pointer would
    // then dangle.
    if (guard) {
        send_mouse(picture, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
    }
}

void move_on_picture(platform::PictureWidget* picture, int x, int y) {
    send_mouse(picture, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
}

namespace {

// A menu item is reachable while it and every menu item leading to it are enabled.
bool reachable(const QAction* action, int depth = 0) {
    if (action == nullptr || !action->isEnabled()) {
        return false;
    }
    // The depth limit ends the walk even if menus were nested in a loop: an enabled item at depth
    // 9 counts as reachable without a look at its holders.
    if (depth > 8) {
        return true;
    }
    for (QObject* holder : action->associatedObjects()) {
        // Menu bars and other holders fail the cast and are passed over. For a menu the walk goes
        // on through the item that opens it, so one disabled menu further up is enough for false.
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            if (!menu->isEnabled() || !reachable(menu->menuAction(), depth + 1)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool trigger(QAction* action) {
    if (!reachable(action)) {
        return false;
    }
    action->trigger();
    return true;
}

bool open_menu(QMenu* menu) {
    if (menu == nullptr || !menu->isEnabled() || !reachable(menu->menuAction())) {
        return false;
    }
    // Emitting the two signals runs the connected handlers without showing a popup, so no window
    // appears and nothing waits for a user.
    emit menu->aboutToShow();
    emit menu->aboutToHide();
    return true;
}

QAction* find_action(QWidget* window, const QString& object_name) {
    return window == nullptr ? nullptr : window->findChild<QAction*>(object_name);
}

void run_events(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents called outside a running event loop leaves deleteLater() requests pending,
        // so they are delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    // Whatever fell due during the wait is delivered even if this thread was held up.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The condition is asked before any event is processed, so one that already holds returns at once.
// It is asked again on each round and should be cheap and free of side effects.
bool wait_until(const std::function<bool()>& condition, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= timeout_ms) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

QStringList visible_windows() {
    QStringList result;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            // The three-argument arg() fills all places in one pass, so a title containing "%1" is
            // left as it is.
            result << QStringLiteral("%1 '%2' «%3»")
                          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               w->windowTitle());
        }
    }
    // topLevelWidgets() promises no order; sorting makes two lists comparable.
    result.sort();
    return result;
}

void hide_all_windows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            w->hide();
        }
    }
}

int differing_pixels(const platform::Canvas& a, const platform::Canvas& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        // For example, 3x2 against 4x1 gives max(6, 4) = 6.
        return std::max(a.width() * a.height(), b.width() * b.height());
    }
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

QStringList cut_labels(const QWidget* window) {
    QStringList cut;
    const QRect inside = window->rect();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QSize needed = label->sizeHint();
        // Worked out in window coordinates, since a label inside a nested widget has a position
        // relative to that widget. A label flush with the window's edge still counts as inside.
        const QRect place(label->mapTo(window, QPoint(0, 0)), label->size());
        if (needed.width() > label->width() || needed.height() > label->height() ||
            !inside.contains(place)) {
            cut << QStringLiteral("%1 «%2»").arg(label->objectName(), label->text());
        }
    }
    return cut;
}

}  // namespace pck_test
