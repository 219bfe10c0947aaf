// SPDX-License-Identifier: MIT
#include "common/platform/menus.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <iterator>
#include <vector>

namespace platform {

namespace {

const char* const access_key_property = "pck_access_key";

// The caption with its access key marked for drawing, the way Qt's styles read it.
QString marked_text(const QString& text, int position) {
    QString marked = text;
    marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (position < 0) {
        return marked;
    }
    // Every '&' before the key became two.
    const int shift = static_cast<int>(text.left(position).count(QLatin1Char('&')));
    marked.insert(position + shift, QLatin1Char('&'));
    return marked;
}

// Replaces the caption part of a menu entry's drawn text (the part before a tab and the
// shortcut after it) with the caption marked for its access key.
void mark_caption(QStyleOptionMenuItem* option, const QAction* action) {
    const int position = access_key_position(action);
    if (position < 0) {
        return;
    }
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    const QString tail = tab < 0 ? QString() : option->text.mid(tab);
    option->text = marked_text(action->text(), position) + tail;
}

QChar access_key(const QAction* action) {
    const int position = access_key_position(action);
    return position < 0 ? QChar() : action->text().at(position).toUpper();
}

// The items of `actions` (visible, not separators) whose access key is `key`.
std::vector<QAction*> items_with_key(const QList<QAction*>& actions, QChar key) {
    std::vector<QAction*> found;
    for (QAction* a : actions) {
        if (a->isVisible() && !a->isSeparator() && access_key(a) == key) {
            found.push_back(a);
        }
    }
    return found;
}

// The letter a key press types, upper case; none for a press with Ctrl or Meta.
QChar typed_letter(const QKeyEvent* event) {
    const auto extra =
        event->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (extra != Qt::NoModifier || event->text().size() != 1) {
        return {};
    }
    return event->text().at(0).toUpper();
}

void press(QWidget* widget, int key) {
    QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
}

QAction* first_enabled(const QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            return a;
        }
    }
    return nullptr;
}

}  // namespace

int access_key_position(const QAction* action) {
    const QVariant v = action->property(access_key_property);
    const int position = v.isValid() ? v.toInt() : -1;
    return position >= 0 && position < action->text().size() ? position : -1;
}

void set_marked_caption(QAction* action, const QString& marked) {
    QString text;
    int position = -1;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked.at(i) == QLatin1Char('&') && i + 1 < marked.size()) {
            ++i;
            if (marked.at(i) != QLatin1Char('&') && position < 0) {
                position = static_cast<int>(text.size());
            }
        }
        text += marked.at(i);
    }
    action->setProperty(access_key_property, position);
    action->setText(text);
}

Menu::Menu(const QString& marked_caption, QWidget* parent) : QMenu(parent) {
    set_marked_caption(menuAction(), marked_caption);
    connect(this, &QMenu::aboutToShow, this, [this] { keyed_ = nullptr; });
}

QAction* Menu::add_item(const QString& marked_caption) {
    return add_item(new QAction(this), marked_caption);
}

QAction* Menu::add_item(QAction* item, const QString& marked_caption) {
    set_marked_caption(item, marked_caption);
    addAction(item);
    return item;
}

void Menu::keyPressEvent(QKeyEvent* event) {
    const QChar letter = typed_letter(event);
    const std::vector<QAction*> found =
        letter.isNull() ? std::vector<QAction*>() : items_with_key(actions(), letter);
    if (found.empty()) {
        QMenu::keyPressEvent(event);
        return;
    }
    // One item with the key acts at once; several take turns being highlighted, Enter acts.
    // The turns start at the first of them: a menu opened from the keyboard highlights its
    // first item, and counting from that item would skip it ("Выбор", then "1", highlighted
    // encoder 1 with serial input instead of the one with parallel input).
    QAction* next = found.front();
    if (!keyed_.isNull() && keyed_ == activeAction()) {
        const auto at = std::find(found.begin(), found.end(), keyed_.data());
        if (at != found.end() && std::next(at) != found.end()) {
            next = *std::next(at);
        }
    }
    keyed_ = next;
    setActiveAction(next);
    if (found.size() == 1 && next->isEnabled()) {
        press(this, Qt::Key_Return);
    }
    event->accept();
}

void Menu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    mark_caption(option, action);
}

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuBar::toggle_keyboard_mode);
    // After an item has acted, Qt leaves the keyboard on the bar when no control had it
    // before the bar was opened: the keys that follow would open menus instead of reaching
    // the window.
    connect(this, &QMenuBar::triggered, this, &MenuBar::let_go_of_keyboard);
}

void MenuBar::let_go_of_keyboard() {
    if (hasFocus() && activeAction() == nullptr && QApplication::activePopupWidget() == nullptr) {
        clearFocus();
    }
}

Menu* MenuBar::add_menu(const QString& marked_caption) {
    auto* menu = new Menu(marked_caption, this);
    addMenu(menu);
    return menu;
}

QAction* MenuBar::add_item(const QString& marked_caption) {
    auto* item = new QAction(this);
    set_marked_caption(item, marked_caption);
    addAction(item);
    return item;
}

void MenuBar::toggle_keyboard_mode() {
    // Qt opens the bar for the keyboard when Alt is pressed and released alone; F10 is that
    // press, given to the window the way the keyboard gives it.
    QWidget* target = window();
    QKeyEvent override_alt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &override_alt);
    QKeyEvent press_alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &press_alt);
    QKeyEvent release_alt(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release_alt);
    // Closed again: the keyboard goes back to the window.
    let_go_of_keyboard();
}

void MenuBar::open_or_act(QAction* item) {
    if (!item->isEnabled()) {
        return;
    }
    if (QMenu* menu = item->menu()) {
        if (!hasFocus()) {
            toggle_keyboard_mode();
        }
        setActiveAction(item);
        if (QAction* first = first_enabled(menu)) {
            menu->setActiveAction(first);
        }
        return;
    }
    // An item that acts leaves the bar first: the focus is back where the student was
    // when the item's stage begins.
    if (hasFocus()) {
        press(this, Qt::Key_Escape);
    }
    let_go_of_keyboard();
    item->trigger();
}

bool MenuBar::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        for (const auto& [item, shortcut] : shortcuts_) {
            if (shortcut.id == id) {
                open_or_act(item);
                return true;
            }
        }
    }
    return QMenuBar::event(event);
}

void MenuBar::keyPressEvent(QKeyEvent* event) {
    // While the bar is open for the keyboard and no menu is, the access key alone works.
    const QChar letter = typed_letter(event);
    if (!letter.isNull() && activeAction() != nullptr &&
        QApplication::activePopupWidget() == nullptr) {
        const std::vector<QAction*> found = items_with_key(actions(), letter);
        if (found.size() == 1) {
            open_or_act(found.front());
            event->accept();
            return;
        }
    }
    QMenuBar::keyPressEvent(event);
    // Esc, or Enter on an item that acts, closed the bar.
    let_go_of_keyboard();
}

void MenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    QAction* item = event->action();
    if (event->type() == QEvent::ActionRemoved) {
        if (auto it = shortcuts_.find(item); it != shortcuts_.end()) {
            releaseShortcut(it->second.id);
            shortcuts_.erase(it);
        }
        return;
    }
    update_shortcut(item);
}

void MenuBar::update_shortcut(QAction* item) {
    const int position = access_key_position(item);
    const QKeySequence keys =
        position < 0 ? QKeySequence() : QKeySequence::mnemonic(marked_text(item->text(), position));
    auto it = shortcuts_.find(item);
    if (it != shortcuts_.end() && it->second.keys != keys) {
        releaseShortcut(it->second.id);
        shortcuts_.erase(it);
        it = shortcuts_.end();
    }
    if (keys.isEmpty()) {
        return;
    }
    if (it == shortcuts_.end()) {
        it = shortcuts_.emplace(item, AccessShortcut{grabShortcut(keys, Qt::WindowShortcut), keys})
                 .first;
    }
    // A disabled item lets its keys through, as Qt's own items do.
    setShortcutEnabled(it->second.id, item->isEnabled() && item->isVisible());
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    mark_caption(option, action);
}

}  // namespace platform
