// SPDX-License-Identifier: MIT
#pragma once
// The main windows' menu bar and menus with access keys. A caption is written as Qt writes
// one, "&Выбор": the letter after '&' is underlined on the screen, Alt with it opens the
// menu or acts, and so does the letter alone while the bar or the menu is open. Unlike
// Qt's own menus the item keeps its caption without the '&' as its text, the text the
// rest of the program and its tests know the item by. Where several items of a menu share
// their key, its first press highlights the first of them (whichever item the menu opened
// on), each press after it the next, and Enter acts.
//
// F10 opens the bar for the keyboard (as a press of Alt alone does): the first menu
// highlighted, the arrows walk the bar and the menus, Enter opens or acts, Esc leaves.

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>

namespace platform {

// The position of the access key in the action's text; -1 without one.
int access_key_position(const QAction* action);
// Gives the action the caption `marked` ("&Выбор"): its text becomes "Выбор" and "В" its
// access key. "&&" stands for an '&' of the text.
void set_marked_caption(QAction* action, const QString& marked);

class Menu : public QMenu {
    Q_OBJECT
  public:
    explicit Menu(const QString& marked_caption, QWidget* parent = nullptr);

    QAction* add_item(const QString& marked_caption);
    // An action made elsewhere (one the window keeps for its keys), with this caption.
    QAction* add_item(QAction* item, const QString& marked_caption);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

  private:
    // The item the last access key highlighted while the menu is open: the next press of a
    // key that several items share moves on from it.
    QPointer<QAction> keyed_;
};

class MenuBar : public QMenuBar {
    Q_OBJECT
  public:
    explicit MenuBar(QWidget* parent = nullptr);

    Menu* add_menu(const QString& marked_caption);
    QAction* add_item(const QString& marked_caption);

    // What F10 does: the bar open for the keyboard with its first item highlighted; again,
    // the bar closed.
    void toggle_keyboard_mode();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

  private:
    // Opens the item's menu (its first item highlighted) or acts.
    void open_or_act(QAction* item);
    void update_shortcut(QAction* item);
    // The bar closed: the keyboard goes back to the window.
    void let_go_of_keyboard();

    struct AccessShortcut {
        int id;
        QKeySequence keys;
    };
    std::map<QAction*, AccessShortcut> shortcuts_;  // Alt + access key of each item of the bar
};

}  // namespace platform
