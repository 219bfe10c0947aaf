// SPDX-License-Identifier: MIT
// The helpers the window tests drive the windows with must act like a user: no menu item
// that a user could not reach, keys that type what they type.
#include "tests/support/ui_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds a small menu bar, works it through the test helpers and counts the signals that come
// back, so that the answer of a helper can be compared with what really fired. The menu and its
// actions belong to the window, and the counters change only in the connected lambdas. The
// remaining tests type into a line edit and read its text, and check how an open window is listed
// before and after it is hidden.
class MenuTest : public testing::Test {
  protected:
    MenuTest() {
        window.setObjectName(QStringLiteral("Form1"));
        help = window.menuBar()->addMenu(QStringLiteral("Помощь"));
        about = help->addAction(QStringLiteral("О программе..."));
        about->setObjectName(QStringLiteral("N9"));
        exit = window.menuBar()->addAction(QStringLiteral("Выход"));
        exit->setObjectName(QStringLiteral("N7"));
        QObject::connect(about, &QAction::triggered, [this] { ++about_clicks; });
        QObject::connect(exit, &QAction::triggered, [this] { ++exit_clicks; });
        QObject::connect(help, &QMenu::aboutToShow, [this] { ++help_opened; });
    }

    QMainWindow window;
    QMenu* help = nullptr;
    QAction* about = nullptr;
    QAction* exit = nullptr;
    int about_clicks = 0;
    int exit_clicks = 0;
    int help_opened = 0;
};

TEST_F(MenuTest, OnlyReachableItemsAreTriggered) {
    EXPECT_EQ(pck_test::find_action(&window, QStringLiteral("N9")), about);
    // An unknown name gives null, not some other action.
    EXPECT_EQ(pck_test::find_action(&window, QStringLiteral("N99")), nullptr);

    EXPECT_TRUE(pck_test::trigger(about));
    EXPECT_TRUE(pck_test::trigger(exit));
    EXPECT_TRUE(pck_test::open_menu(help));

    // The successful calls come first and bring each counter to 1; the refused ones from here on
    // must leave them there.
    exit->setEnabled(false);
    EXPECT_FALSE(pck_test::trigger(exit));
    // An item of a disabled menu is out of reach too.
    help->menuAction()->setEnabled(false);
    // The item itself is still enabled; it is the disabled entry of its menu that blocks it.
    EXPECT_FALSE(pck_test::trigger(about));
    EXPECT_FALSE(pck_test::open_menu(help));

    EXPECT_EQ(about_clicks, 1);
    EXPECT_EQ(exit_clicks, 1);
    // The one opening comes from open_menu: triggering the item inside the menu did not send
    // aboutToShow.
    EXPECT_EQ(help_opened, 1);
}

TEST(KeyHelpers, TypeWhatTheKeysType) {
    QLineEdit dut;
    pck_test::type_text(&dut, QStringLiteral("01a"));
    pck_test::type_key(&dut, Qt::Key_B, Qt::ShiftModifier);
    // A keypad digit types the same character as the one in the main row.
    pck_test::type_key(&dut, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(dut.text(), QStringLiteral("01aB1"));
    pck_test::type_key(&dut, Qt::Key_Backspace);
    EXPECT_EQ(dut.text(), QStringLiteral("01aB"));
}

TEST(WindowHelpers, VisibleWindowsNamesWhatIsLeftOpen) {
    QWidget dut;
    dut.setObjectName(QStringLiteral("Form3"));
    dut.setWindowTitle(QStringLiteral("О программе..."));
    dut.show();
    // An entry is the class name, the object name in single quotes and the title in angle quotes.
    EXPECT_EQ(pck_test::visible_windows(), QStringList{"QWidget 'Form3' «О программе...»"});
    pck_test::hide_all_windows();
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

}  // namespace
