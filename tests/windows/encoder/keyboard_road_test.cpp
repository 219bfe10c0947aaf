// SPDX-License-Identifier: MIT
// A whole encoder run without the mouse, keys only, as the keyboard delivers them: the
// menus by F10 and access keys, the jumper spots by the arrows and Space, the symbols typed
// with the focus moving on by itself, "Закончить …" and every clock by Enter. Along the
// road every field on view and the picture carry a name for screen readers.

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <vector>

#include "common/platform/help_viewer.h"
#include "common/platform/menus.h"
#include "tests/support/accessible_names.h"
#include "tests/support/keyboard.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using KeyboardRoad = TessarilWindow;

// The fields and pictures on view without a name for screen readers.
QStringList unnamed_controls(const tessaril::TForm1& window) {
    std::vector<QWidget*> widgets;
    for (int n = 1; n <= 6; ++n) {
        widgets.push_back(window.image(n));
    }
    for (int n = 1; n <= 19; ++n) {
        widgets.push_back(window.edit(n));
    }
    return pck_test::unnamed_on_view(widgets);
}

TEST_F(KeyboardRoad, EncoderOneRunsFromTheKeyboardAlone) {
    pck_test::Keyboard keys(dut.get());

    // F10 opens the bar at "Выбор"; Down opens the menu at its first circuit.
    keys.press(Qt::Key_F10);
    EXPECT_EQ(dut->menuBar()->activeAction(), dut->N1->menuAction());
    keys.press(Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), dut->N1);
    EXPECT_EQ(dut->N1->activeAction(), dut->N11);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.scheme_no, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // "Настройка" by Alt+Н: the picture takes the keyboard, its mark on spot 1.
    keys.press(QChar(u'Н'), Qt::AltModifier);
    platform::PictureWidget* p = picture();
    ASSERT_EQ(QApplication::focusWidget(), p);
    EXPECT_TRUE(p->focus_mark_shown());
    EXPECT_EQ(unnamed_controls(*dut), QStringList());

    // g(x) = x^3 + x + 1: spots 2, 3, 6 and 7 (reading order is table order here).
    keys.press(Qt::Key_Right);
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Right);
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_End);
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Left);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(encoder::placed_vector(scheme()), (std::vector<int>{0, 1, 1, 0, 0, 1, 1}));
    // A jumper taken out by the keyboard is gone from the picture at once, as the next move
    // of the mouse would take it out.
    keys.press(Qt::Key_Home);
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Space);
    EXPECT_EQ(scheme().jumpers[0].placed, 0);
    const PicturePoint gap = gap_middle(scheme().jumpers[0]);
    EXPECT_NE(p->canvas().pixel(gap.x, gap.y), platform::clBlue);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(p)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name),
              QStringLiteral("Перемычка 1: обратная связь — вход ячейки 1 РПС"));
    EXPECT_FALSE(focused->state().checked);
    EXPECT_EQ(p->accessibleDescription(),
              QStringLiteral("Установлены перемычки 2, 3, 6, 7. Кл1 замкнут, Кл2 замкнут, "
                             "Кл3 разомкнут."));

    // Tab to "Закончить настройку", Enter: accepted for (7,4).
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dut->Button1);
    keys.press(Qt::Key_Return);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, acceptance_message(1, 1));

    // "Ввод" by Alt+О: the focus is in the first field and moves on with every symbol;
    // Enter presses "Закончить ввод".
    keys.press(QChar(u'О'), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit5);
    keys.type(QStringLiteral("1001"));
    EXPECT_EQ(texts(5, 8), "1001");
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit8);
    EXPECT_EQ(unnamed_controls(*dut), QStringList());
    EXPECT_EQ(dut->Edit5->accessibleName(), QStringLiteral("Информационный символ 1"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Переходите к моделированию"));

    // "Моделирование" by Alt+М, seven clocks by Enter: the code word 0111001.
    keys.press(QChar(u'М'), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dut->Button3);
    EXPECT_EQ(unnamed_controls(*dut), QStringList());
    EXPECT_EQ(dut->Edit9->accessibleName(), QStringLiteral("Символ кодовой комбинации 1"));
    EXPECT_EQ(dut->Edit1->accessibleName(), QStringLiteral("Ячейка РПС 1"));
    std::string word;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        word = texts(9, 15);
        return platform::IDOK;
    });
    for (int clock = 1; clock <= 7; ++clock) {
        ASSERT_TRUE(dut->Button3->isVisible()) << "clock " << clock;
        keys.press(Qt::Key_Return);
    }
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(word, "0111001");
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
}

// Every circuit, both codes: "Ввод" leaves the focus in the leftmost symbol field, each
// typed symbol moves it one field to the right, and Enter ends the input.
TEST_F(KeyboardRoad, EveryCircuitTakesItsSymbolsFromTheLeftAsTyped) {
    // row: an admissible setup of the (7,4) code (1) or of the (7,3) code (3)
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (const int row : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", row " << row);
            open_input(scheme, row);
            const std::vector<platform::KeyEdit*> fields = input_row();
            const QString symbols = row == 1 ? QStringLiteral("1011") : QStringLiteral("110");
            ASSERT_EQ(fields.size(), static_cast<std::size_t>(symbols.size()));
            pck_test::Keyboard keys(dut.get());
            ASSERT_EQ(QApplication::focusWidget(), fields.front());
            for (std::size_t i = 0; i < fields.size(); ++i) {
                keys.type(symbols.mid(static_cast<int>(i), 1));
                EXPECT_EQ(fields[i]->text(), symbols.mid(static_cast<int>(i), 1));
                // The last field keeps the focus for Enter.
                EXPECT_EQ(QApplication::focusWidget(), fields[std::min(i + 1, fields.size() - 1)])
                    << "after symbol " << i + 1;
            }
            keys.press(Qt::Key_Return);
            EXPECT_EQ(dut->status_text(), QStringLiteral("Переходите к моделированию"));
            EXPECT_EQ(boxes.count(), 0);
        }
    }
}

TEST_F(KeyboardRoad, ShiftTabBackToAFieldKeepsItsSymbol) {
    open_input(1, 1);
    pck_test::Keyboard keys(dut.get());
    ASSERT_EQ(QApplication::focusWidget(), dut->Edit5);
    keys.type(QStringLiteral("11"));
    ASSERT_EQ(QApplication::focusWidget(), dut->Edit7);
    // Back to the second symbol: the released Shift of Shift+Tab is no key of that field.
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit6);
    QTest::keyRelease(dut->Edit6, Qt::Key_Shift);
    EXPECT_EQ(texts(5, 8), "1100");
    // A key typed there still counts: the field takes it and the focus moves on.
    keys.type(QStringLiteral("0"));
    EXPECT_EQ(texts(5, 8), "1000");
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit7);
}

TEST_F(KeyboardRoad, HelpByF1AndTheKeysOfTheMenuShowTheirLetters) {
    pck_test::Keyboard keys(dut.get());
    // The access keys stay out of the items' texts; F1 is "Справка"'s key.
    EXPECT_EQ(dut->N3->text(), QStringLiteral("Ввод"));
    EXPECT_EQ(platform::access_key_position(dut->N3), 2);
    EXPECT_EQ(dut->N8->shortcut(), QKeySequence(Qt::Key_F1));
    keys.press(Qt::Key_F1);
    platform::HelpViewer* help = platform::help_viewer();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
}

TEST_F(KeyboardRoad, SetupOpenedWithTheMouseLeavesThePictureAsItWas) {
    choose(1);
    // The student clicks "Настройка" in the menu bar.
    QMenuBar* bar = dut->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(dut->N2).center());
    ASSERT_TRUE(picture()->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), picture());
    EXPECT_FALSE(picture()->focus_mark_shown());
    // The window, activated, hands the focus to the picture: still no mark for a student
    // on the mouse ...
    pck_test::Keyboard keys(dut.get());
    picture()->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_FALSE(picture()->focus_mark_shown());
    // ... until a key shows it where it stands.
    keys.press(Qt::Key_Right);
    EXPECT_TRUE(picture()->focus_mark_shown());
    EXPECT_EQ(picture()->current_spot(), 0);
    EXPECT_EQ(encoder::placed_vector(scheme()), std::vector<int>(7, 0));
}

}  // namespace
}  // namespace tessaril_test
