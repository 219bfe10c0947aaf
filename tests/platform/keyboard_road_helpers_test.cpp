// SPDX-License-Identifier: MIT
// The keyboard road through a window: Tab in reading order, a typed symbol moving on to the
// next field, Enter pressing the stage's button (only the student's Enter), and whether
// the student is on the keyboard or the mouse.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <vector>

#include "common/platform/keyboard.h"
#include "common/platform/virtual_keys.h"
#include "tests/support/keyboard.h"
#include "tests/support/ui_helpers.h"

namespace {

class Road : public testing::Test {
  protected:
    Road() {
        first = new QLineEdit(&window);
        first->setObjectName(QStringLiteral("first"));
        // Fields given in a jumbled order, standing in two rows; the second row's fields a
        // few pixels apart in height still read as one row.
        const QPoint places[] = {{300, 100}, {10, 100}, {150, 103}, {10, 10}, {200, 8}};
        for (int i = 0; i < 5; ++i) {
            auto* f = new platform::KeyEdit(&window);
            f->setObjectName(QStringLiteral("field%1").arg(i));
            f->setGeometry(QRect(places[i], QSize(17, 26)));
            fields.push_back(f);
        }
        stage = new QPushButton(QStringLiteral("Закончить ввод"), &window);
        other = new QPushButton(QStringLiteral("Шаг"), &window);
        other->move(100, 200);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QObject::connect(stage, &QPushButton::clicked, [this] { clicks.push_back("stage"); });
        QObject::connect(other, &QPushButton::clicked, [this] { clicks.push_back("other"); });
    }
    ~Road() override { window.hide(); }

    QStringList chain() const {
        QStringList names;
        for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
            if (w->parentWidget() == &window) {
                names << w->objectName();
            }
        }
        return names;
    }

    QWidget window;
    QLineEdit* first = nullptr;
    std::vector<QWidget*> fields;
    QPushButton* stage = nullptr;
    QPushButton* other = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Road, TabWalksTheFieldsRowByRowFromTheLeft) {
    stage->setObjectName(QStringLiteral("stage"));
    other->setObjectName(QStringLiteral("other"));
    platform::set_tab_order(first, fields, {stage, other});
    EXPECT_EQ(chain(),
              (QStringList{"field3", "field4", "field1", "field2", "field0", "stage", "other"}));
}

TEST_F(Road, ATypedSymbolMovesOnToTheNextFieldButNotOntoAButton) {
    platform::set_tab_order(first, fields, {stage, other});
    fields[1]->setFocus();
    EXPECT_TRUE(platform::focus_next_field(fields[1]));
    EXPECT_EQ(QApplication::focusWidget(), fields[2]);
    // A hidden or disabled field is passed over.
    fields[0]->hide();
    EXPECT_FALSE(platform::focus_next_field(fields[2]));
    EXPECT_EQ(QApplication::focusWidget(), fields[2]);
    fields[0]->show();
    fields[0]->setEnabled(false);
    EXPECT_FALSE(platform::focus_next_field(fields[2]));
}

TEST_F(Road, TheStudentsEnterPressesTheStageButtonOrTheFocusedOne) {
    platform::press_stage_button_on_enter(&window, {stage, other});
    pck_test::Keyboard keys(&window);
    fields[0]->setFocus();
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, (std::vector<std::string>{"stage", "stage"}));
    // A hidden button is no stage's button.
    stage->hide();
    keys.press(Qt::Key_Return);
    EXPECT_EQ(clicks.back(), "other");
    stage->show();
    // On a button with the focus, Enter presses that button.
    other->setFocus();
    keys.press(Qt::Key_Return);
    EXPECT_EQ(clicks.back(), "other");
    EXPECT_EQ(clicks.size(), 4u);

    // A held Enter presses once.
    fields[0]->setFocus();
    QTest::keyPress(fields[0], Qt::Key_Return);
    QTest::simulateEvent(fields[0], true, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QTest::keyRelease(fields[0], Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 5u);
    // With Ctrl, or sent to the field by the program rather than typed, Enter is the
    // field's own and leaves its text as it is.
    keys.press(Qt::Key_Return, Qt::ControlModifier);
    static_cast<QLineEdit*>(fields[0])->setText(QStringLiteral("1"));
    pck_test::type_key(fields[0], Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 5u);
    EXPECT_EQ(static_cast<QLineEdit*>(fields[0])->text(), QStringLiteral("1"));
}

TEST_F(Road, TheLastPressTellsKeyboardFromMouse) {
    platform::watch_keyboard_use();
    QTest::keyClick(fields[0], Qt::Key_1);
    EXPECT_TRUE(platform::keyboard_in_use());
    QTest::mouseClick(fields[1], Qt::LeftButton);
    EXPECT_FALSE(platform::keyboard_in_use());
    // Events the program sends itself tell nothing.
    pck_test::type_key(fields[0], Qt::Key_1);
    EXPECT_FALSE(platform::keyboard_in_use());
    QTest::keyClick(fields[0], Qt::Key_Tab);
    EXPECT_TRUE(platform::keyboard_in_use());
}

TEST(KeyEditRelease, AKeyPressedElsewhereIsNotTheFieldsKey) {
    QWidget window;
    auto* before = new platform::KeyEdit(&window);
    auto* dut = new platform::KeyEdit(&window);
    dut->move(0, 30);
    std::vector<int> codes;
    QObject::connect(dut, &platform::KeyEdit::key_up,
                     [&codes](int code) { codes.push_back(code); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Shift held in the field before, the focus moved here (Shift+Tab backwards from the
    // field after works the same way), Shift released here; and a shortcut's key released.
    QTest::keyPress(before, Qt::Key_Shift);
    dut->setFocus(Qt::TabFocusReason);
    QTest::keyRelease(dut, Qt::Key_Shift);
    QTest::keyRelease(dut, Qt::Key_F1);
    EXPECT_TRUE(codes.empty());
    // Pressed and released here, a key is the field's.
    QTest::keyClick(dut, Qt::Key_Shift);
    QTest::keyClick(dut, Qt::Key_1);
    EXPECT_EQ(codes, (std::vector<int>{16, 49}));
    // A key held while the focus leaves is released elsewhere: the field forgets it.
    QTest::keyPress(dut, Qt::Key_0);
    before->setFocus();
    dut->setFocus();
    QTest::keyRelease(dut, Qt::Key_0);
    EXPECT_EQ(codes.size(), 2u);
    window.hide();
}

}  // namespace
