// SPDX-License-Identifier: MIT
#include "common/platform/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstddef>

#include "common/model/picture_places.h"

namespace platform {

namespace {

class KeyboardUseWatcher : public QObject {
  public:
    using QObject::QObject;
    bool keyboard = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only what the student presses counts: key presses (not the releases and repeats
        // that follow them) and mouse presses coming from the window system, not events
        // the program sends itself.
        if (!event->spontaneous()) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::KeyPress) {
            keyboard = true;
        } else if (event->type() == QEvent::MouseButtonPress ||
                   event->type() == QEvent::MouseButtonDblClick) {
            keyboard = false;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<KeyboardUseWatcher>& watcher() {
    static QPointer<KeyboardUseWatcher> instance;
    return instance;
}

// Watches the keys the application receives for the keys that reach a window's controls
// from the keyboard: a key event sent on from a control that did not take it is no longer
// marked as coming from the keyboard, so the key is caught where it first arrives.
class StageButtonOnEnter : public QObject {
  public:
    StageButtonOnEnter(QWidget* window, const std::vector<QPushButton*>& buttons)
        : QObject(window), window_(window), buttons_(buttons.begin(), buttons.end()) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !event->spontaneous()) {
            return QObject::eventFilter(watched, event);
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            receiver == nullptr || receiver->window() != window_) {
            return QObject::eventFilter(watched, event);
        }
        // Enter belongs to a control that takes it (the picture presses its spot, the menu
        // bar opens its menu); it presses a button with the focus, as in a dialog, and the
        // stage's button from an input field or from the window itself.
        auto* button = qobject_cast<QPushButton*>(receiver);
        if (receiver != window_ && button == nullptr &&
            qobject_cast<QLineEdit*>(receiver) == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        // A held Enter would race through a run: only the first press counts.
        if (key->isAutoRepeat()) {
            return true;
        }
        if (button == nullptr) {
            button = stage_button();
        }
        if (button == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        button->click();
        return true;
    }

  private:
    QPushButton* stage_button() const {
        for (const QPointer<QPushButton>& candidate : buttons_) {
            QPushButton* b = candidate.data();
            if (b != nullptr && b->isVisible() && b->isEnabled()) {
                return b;
            }
        }
        return nullptr;
    }

    QWidget* window_;
    std::vector<QPointer<QPushButton>> buttons_;
};

PictureBox box_of(const QWidget* w) {
    const QRect r = w->geometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool takes_tab_focus(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

void watch_keyboard_use() {
    if (watcher() == nullptr && QCoreApplication::instance() != nullptr) {
        watcher() = new KeyboardUseWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher());
    }
}

bool keyboard_in_use() {
    const KeyboardUseWatcher* w = watcher().data();
    return w != nullptr && w->keyboard;
}

void press_stage_button_on_enter(QWidget* window, const std::vector<QPushButton*>& buttons) {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(new StageButtonOnEnter(window, buttons));
    }
}

void set_tab_order(QWidget* first, const std::vector<QWidget*>& fields,
                   const std::vector<QWidget*>& last) {
    std::vector<PictureBox> boxes;
    for (const QWidget* f : fields) {
        boxes.push_back(box_of(f));
    }
    std::vector<QWidget*> chain{first};
    for (int i : reading_order(boxes, fields.empty() ? 40 : fields.front()->height())) {
        chain.push_back(fields[static_cast<std::size_t>(i)]);
    }
    chain.insert(chain.end(), last.begin(), last.end());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

bool focus_next_field(QWidget* field) {
    for (QWidget* w = field->nextInFocusChain(); w != nullptr && w != field;
         w = w->nextInFocusChain()) {
        if (w->window() != field->window() || !takes_tab_focus(w)) {
            continue;
        }
        if (qobject_cast<QLineEdit*>(w) == nullptr) {
            return false;
        }
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

}  // namespace platform
