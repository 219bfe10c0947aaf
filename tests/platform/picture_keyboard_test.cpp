// SPDX-License-Identifier: MIT
// The picture for the keyboard and for screen readers: the arrows walk its spots, Space and
// Enter press the current one, the focus mark is painted over the picture while it has the
// focus (never into the canvas), and every spot is a child screen readers can name, read
// and press. (The events that tell screen readers of changes need a platform with
// accessibility: the AT-SPI test checks them from outside.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <vector>

#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"
#include "tests/support/ui_helpers.h"

namespace {

using platform::PictureSpot;

std::vector<PictureSpot> three_spots() {
    return {
        {QRect(4, 4, 12, 8), QStringLiteral("Перемычка 1"), QStringLiteral("не установлена"), true,
         false},
        {QRect(24, 4, 12, 8), QStringLiteral("Перемычка 2"), QStringLiteral("установлена"), true,
         true},
        {QRect(4, 20, 20, 8), QStringLiteral("Переключатель 1"), QStringLiteral("прямой бит"),
         false, false},
    };
}

class PictureKeyboard : public testing::Test {
  protected:
    PictureKeyboard() {
        dut = new platform::PictureWidget(&window);
        dut->set_canvas(platform::Canvas(40, 30, platform::clAqua));
        dut->setAccessibleName(QStringLiteral("Схема"));
        dut->setAccessibleDescription(QStringLiteral("Установлена перемычка 2."));
        next = new QLineEdit(&window);
        next->move(0, 40);
        dut->set_spots(three_spots());
        QObject::connect(dut, &platform::PictureWidget::spot_pressed,
                         [this](int index) { pressed.push_back(index); });
        window.resize(60, 80);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The window, activated, may have handed the picture its focus already (no mark
        // then, unless the keyboard was in use): the focus comes to it by Tab.
        next->setFocus();
        dut->setFocus(Qt::TabFocusReason);
    }
    ~PictureKeyboard() override { window.hide(); }

    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(dut, static_cast<Qt::Key>(k), modifiers);
    }

    QWidget window;
    platform::PictureWidget* dut = nullptr;
    QLineEdit* next = nullptr;
    std::vector<int> pressed;
};

TEST_F(PictureKeyboard, ArrowsWalkTheSpotsInTheirOrderAndStopAtTheEnds) {
    struct Step {
        int key;
        int current;
    };
    // key            current spot after it
    const Step steps[] = {
        {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 2}, {Qt::Key_Right, 2},
        {Qt::Key_Up, 1},   {Qt::Key_Home, 0},  {Qt::Key_End, 2},  {Qt::Key_Left, 1},
    };
    EXPECT_EQ(dut->current_spot(), 0);
    for (const Step& s : steps) {
        SCOPED_TRACE("key 0x" + QString::number(s.key, 16).toStdString());
        key(s.key);
        EXPECT_EQ(dut->current_spot(), s.current);
        EXPECT_EQ(QApplication::focusWidget(), dut);
    }
    EXPECT_TRUE(pressed.empty());
    // Handing the spots again (their states changed) keeps the current spot.
    dut->set_spots(three_spots());
    EXPECT_EQ(dut->current_spot(), 1);
    // Fewer spots: the current one is the last there is.
    dut->set_spots({three_spots().front()});
    EXPECT_EQ(dut->current_spot(), 0);
}

TEST_F(PictureKeyboard, SpaceAndEnterPressTheCurrentSpotOnceAHeldKeyOnce) {
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 2}));
    // A held Space repeats its press; the spot is pressed once.
    QTest::keyPress(dut, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(dut, &repeat);
    QTest::keyRelease(dut, Qt::Key_Space);
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 2, 2}));
    // Tab leaves the picture for the next control.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    // A screen reader's press reaches a disabled picture no more than the mouse does.
    dut->setEnabled(false);
    dut->press_spot(0);
    EXPECT_EQ(pressed.size(), 4u);
}

TEST_F(PictureKeyboard, FocusFromTheMouseShowsNoMarkUntilTheFirstKey) {
    platform::watch_keyboard_use();
    // The student is on the mouse; the window hands the focus to the picture as it is
    // activated.
    QTest::mouseClick(next, Qt::LeftButton);
    dut->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), dut);
    EXPECT_FALSE(dut->focus_mark_shown());
    // The first arrow shows the mark where the focus stands; the next one moves it.
    key(Qt::Key_Right);
    EXPECT_TRUE(dut->focus_mark_shown());
    EXPECT_EQ(dut->current_spot(), 0);
    key(Qt::Key_Right);
    EXPECT_EQ(dut->current_spot(), 1);
    // A press of the mouse on the picture: the mark gives way.
    QTest::mouseClick(dut, Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_FALSE(dut->focus_mark_shown());
    // Space presses the spot whether the mark shows or not.
    key(Qt::Key_Space);
    EXPECT_EQ(pressed, (std::vector<int>{1}));
    // Tab brings it back from the keyboard.
    next->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dut);
    EXPECT_TRUE(dut->focus_mark_shown());
}

TEST_F(PictureKeyboard, TakesTheKeyboardOnlyWithSpotsAndWhileEnabled) {
    EXPECT_EQ(dut->focusPolicy(), Qt::TabFocus);
    dut->setEnabled(false);
    EXPECT_FALSE(dut->focus_mark_shown());
    EXPECT_NE(QApplication::focusWidget(), dut);
    dut->setEnabled(true);
    dut->set_spots({});
    EXPECT_EQ(dut->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dut->current_spot(), -1);
    // Keys on a picture without spots are not its own.
    dut->setFocus();
    key(Qt::Key_Space);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(PictureKeyboard, TheFocusMarkIsPaintedOverThePictureNeverIntoIt) {
    const auto shown = [this] {
        return dut->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto rgb = [](const QImage& image, int x, int y) {
        return image.pixel(x, y) & 0xFFFFFFu;
    };
    const platform::Canvas before = dut->canvas();

    // With the focus: black and white dashes on the box of the current spot (4, 4, 12 x 8),
    // the picture's own pixels inside and outside it.
    ASSERT_TRUE(dut->focus_mark_shown());
    QImage with_focus = shown();
    int dark = 0;
    int light = 0;
    for (int x = 4; x < 16; ++x) {
        for (int y : {4, 5, 10, 11}) {
            const QRgb c = rgb(with_focus, x, y);
            dark += c == 0x000000u ? 1 : 0;
            light += c == 0xFFFFFFu ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0);
    EXPECT_EQ(rgb(with_focus, 10, 8), platform::clAqua);
    EXPECT_EQ(rgb(with_focus, 30, 20), platform::clAqua);

    // The mark moves with the current spot ...
    key(Qt::Key_Right);
    with_focus = shown();
    EXPECT_EQ(rgb(with_focus, 4, 4), platform::clAqua);
    EXPECT_NE(rgb(with_focus, 24, 4), platform::clAqua);

    // ... and goes with the focus, leaving the picture as the canvas holds it.
    next->setFocus();
    EXPECT_FALSE(dut->focus_mark_shown());
    const QImage without_focus = shown();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(rgb(without_focus, x, y), platform::clAqua) << x << ", " << y;
        }
    }
    // The canvas never held the mark.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(dut->canvas().pixel(x, y), before.pixel(x, y)) << x << ", " << y;
        }
    }
}

// Zoomed, the mark and what screen readers are told stand where the spot is shown, as a
// click there lands on the spot: the box (4, 4, 12 x 8) shows at (8, 8, 24 x 16).
TEST_F(PictureKeyboard, AtTwiceTheSizeTheMarkAndTheSpotsKeepToTheirPlaces) {
    window.resize(120, 120);
    dut->set_zoom(2.0);
    ASSERT_EQ(dut->size(), QSize(80, 60));
    ASSERT_TRUE(dut->focus_mark_shown());
    const QImage shown = dut->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto rgb = [&shown](int x, int y) { return shown.pixel(x, y) & 0xFFFFFFu; };
    int dark = 0;
    int light = 0;
    // The frame's lines are four pixels wide now, inside the shown box.
    for (int x = 8; x < 32; ++x) {
        for (int y : {8, 11, 20, 23}) {
            dark += rgb(x, y) == 0x000000u ? 1 : 0;
            light += rgb(x, y) == 0xFFFFFFu ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0);
    for (const QPoint outside : {QPoint(7, 7), QPoint(32, 16), QPoint(20, 24), QPoint(6, 16)}) {
        EXPECT_EQ(rgb(outside.x(), outside.y()), platform::clAqua)
            << outside.x() << ", " << outside.y();
    }
    EXPECT_EQ(rgb(20, 16), platform::clAqua);

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(dut);
    QAccessibleInterface* first = picture->child(0);
    EXPECT_EQ(first->rect(), QRect(dut->mapToGlobal(QPoint(8, 8)), QSize(24, 16)));
    const QPoint second = dut->mapToGlobal(QPoint(60, 16));
    EXPECT_EQ(picture->childAt(second.x(), second.y()), picture->child(1));
    const QPoint nowhere = dut->mapToGlobal(QPoint(34, 16));
    EXPECT_EQ(picture->childAt(nowhere.x(), nowhere.y()), nullptr);
}

TEST_F(PictureKeyboard, ScreenReadersMeetThePictureAndEverySpot) {
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(dut);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Схема"));
    EXPECT_EQ(picture->text(QAccessible::Description), QStringLiteral("Установлена перемычка 2."));
    ASSERT_EQ(picture->childCount(), 3);

    struct Child {
        QAccessible::Role role;
        const char* name;
        const char* description;
        bool checked;
        QString action;
    };
    const Child children[] = {
        {QAccessible::CheckBox, "Перемычка 1", "не установлена", false,
         QAccessibleActionInterface::toggleAction()},
        {QAccessible::CheckBox, "Перемычка 2", "установлена", true,
         QAccessibleActionInterface::toggleAction()},
        {QAccessible::Button, "Переключатель 1", "прямой бит", false,
         QAccessibleActionInterface::pressAction()},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Child& c = children[i];
        QAccessibleInterface* child = picture->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child, picture->child(i));
        EXPECT_EQ(picture->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), picture);
        EXPECT_EQ(child->role(), c.role);
        EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(child->text(QAccessible::Description), QString::fromUtf8(c.description));
        EXPECT_EQ(bool(child->state().checked), c.checked);
        EXPECT_EQ(bool(child->state().focused), i == 0);
        const QRect box = three_spots()[static_cast<std::size_t>(i)].box;
        EXPECT_EQ(child->rect(), QRect(dut->mapToGlobal(box.topLeft()), box.size()));
        const QPoint middle = dut->mapToGlobal(box.center());
        EXPECT_EQ(picture->childAt(middle.x(), middle.y()), child);
        QAccessibleActionInterface* actions = child->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames(), QStringList{c.action});
        actions->doAction(c.action);
    }
    // A screen reader's press is the key's press.
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 2}));
    key(Qt::Key_End);
    EXPECT_EQ(picture->focusChild(), picture->child(2));
    next->setFocus();
    EXPECT_EQ(picture->focusChild(), nullptr);
}

}  // namespace
