// SPDX-License-Identifier: MIT
// Menus with access keys that stay out of the items' texts: the caption's marked letter is
// drawn underlined, Alt with it opens a menu of the bar or acts, the letter alone acts in
// an open menu, and F10 opens the bar for the keyboard and closes it again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <vector>

#include "common/platform/menus.h"
#include "tests/support/keyboard.h"
#include "tests/support/ui_helpers.h"

namespace {

TEST(AccessKeys, MarkedCaptionsGiveTheTextAndTheKeysPlace) {
    struct Case {
        const char* marked;
        const char* text;
        int position;
    };
    // marked caption      text        key at
    const Case cases[] = {
        {"&Выбор", "Выбор", 0},       {"Вв&од", "Ввод", 2},       {"Вы&ход", "Выход", 2},
        {"( 7, &4 )", "( 7, 4 )", 5}, {"Справка", "Справка", -1}, {"A && B", "A & B", -1},
        {"&&x&y", "&xy", 2},          {"end&", "end&", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        QAction action;
        platform::set_marked_caption(&action, QString::fromUtf8(c.marked));
        EXPECT_EQ(action.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(platform::access_key_position(&action), c.position);
    }
}

// The text a style draws for an item: the access key after an '&'.
class DrawnMenu : public platform::Menu {
  public:
    using platform::Menu::Menu;
    QString drawn(const QAction* action) const {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.text;
    }
};

TEST(AccessKeys, TheKeyIsDrawnUnderlinedAndShortcutsStayBeside) {
    DrawnMenu menu(QStringLiteral("&Помощь"));
    QAction* help = menu.add_item(QStringLiteral("&Справка"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* plain = menu.addAction(QStringLiteral("Печать & вывод"));
    EXPECT_EQ(menu.drawn(help), QStringLiteral("&Справка\tF1"));
    EXPECT_EQ(menu.drawn(plain), QStringLiteral("Печать & вывод"));
    EXPECT_EQ(menu.menuAction()->text(), QStringLiteral("Помощь"));
}

class MenuBarKeys : public testing::Test {
  protected:
    MenuBarKeys() {
        bar = new platform::MenuBar(&window);
        window.setMenuBar(bar);
        field = new QLineEdit(&window);
        window.setCentralWidget(field);
        choice = bar->add_menu(QStringLiteral("&Выбор"));
        first = choice->add_item(QStringLiteral("Кодер &1 с параллельным вводом"));
        second = choice->add_item(QStringLiteral("Кодер &1 с последовательным вводом"));
        third = choice->add_item(QStringLiteral("Кодер &2 с параллельным вводом"));
        setup = bar->add_item(QStringLiteral("&Настройка"));
        input = bar->add_item(QStringLiteral("Вв&од"));
        for (QAction* a : {first, second, third, setup, input}) {
            QObject::connect(a, &QAction::triggered, [this, a] { acted.push_back(a); });
        }
        window.show();
    }
    ~MenuBarKeys() override {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        window.hide();
    }

    QMainWindow window;
    platform::MenuBar* bar = nullptr;
    QLineEdit* field = nullptr;
    platform::Menu* choice = nullptr;
    QAction* first = nullptr;
    QAction* second = nullptr;
    QAction* third = nullptr;
    QAction* setup = nullptr;
    QAction* input = nullptr;
    std::vector<QAction*> acted;
};

TEST_F(MenuBarKeys, AltWithTheKeyOpensAMenuAtItsFirstItemOrActs) {
    pck_test::Keyboard keys(&window);
    field->setFocus();
    keys.press(QChar(u'В'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), choice);
    EXPECT_EQ(choice->activeAction(), first);
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    keys.press(QChar(u'О'), Qt::AltModifier);
    EXPECT_EQ(acted, (std::vector<QAction*>{input}));
    // A disabled item lets its key through to the control with the focus.
    setup->setEnabled(false);
    keys.press(QChar(u'Н'), Qt::AltModifier);
    EXPECT_EQ(acted.size(), 1u);
    setup->setEnabled(true);
    keys.press(QChar(u'Н'), Qt::AltModifier);
    EXPECT_EQ(acted, (std::vector<QAction*>{input, setup}));
    // Having acted, the bar gives the keyboard back.
    EXPECT_NE(QApplication::focusWidget(), bar);
}

TEST_F(MenuBarKeys, InAnOpenMenuTheLetterActsAndASharedLetterTakesTurns) {
    pck_test::Keyboard keys(&window);
    keys.press(QChar(u'В'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), choice);
    // "1" belongs to two items. The menu opened at the first, yet that is no press of the
    // key: the first press highlights the first of them, each press after it the next, round
    // again after the last; nothing acts.
    EXPECT_EQ(choice->activeAction(), first);
    keys.press(Qt::Key_1);
    EXPECT_EQ(choice->activeAction(), first);
    keys.press(Qt::Key_1);
    EXPECT_EQ(choice->activeAction(), second);
    keys.press(Qt::Key_1);
    EXPECT_EQ(choice->activeAction(), first);
    EXPECT_TRUE(acted.empty());
    // The arrows move away: the next "1" starts at the first again.
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_1);
    EXPECT_EQ(choice->activeAction(), first);
    // "2" belongs to one item: it acts at once and the menu closes.
    keys.press(Qt::Key_2);
    EXPECT_EQ(acted, (std::vector<QAction*>{third}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), bar);
}

TEST_F(MenuBarKeys, F10OpensTheBarForTheKeyboardAndClosesItAgain) {
    pck_test::Keyboard keys(&window);
    field->setFocus();
    keys.press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), bar);
    EXPECT_EQ(bar->activeAction(), choice->menuAction());
    // Right to an item that acts, its letter alone acts as well.
    keys.press(Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), setup);
    keys.press(QChar(u'о'));
    EXPECT_EQ(acted, (std::vector<QAction*>{input}));
    EXPECT_EQ(QApplication::focusWidget(), field);
    // F10 twice: open, closed, the keyboard back in the field; the field saw no key.
    field->setText(QStringLiteral("1"));
    keys.press(Qt::Key_F10);
    keys.press(Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    // Down opens the highlighted menu; Enter acts.
    keys.press(Qt::Key_F10);
    keys.press(Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), choice);
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(acted, (std::vector<QAction*>{input, second}));
}

}  // namespace
