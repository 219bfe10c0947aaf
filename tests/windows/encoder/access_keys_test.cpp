// SPDX-License-Identifier: MIT
// Every menu and item of the encoder window has its access key, in both languages, and no
// two entries of a menu share one but the circuits of "Выбор", where the digit of the
// encoder is pressed once for parallel input and twice for serial input. Alt+В then "1"
// highlights encoder 1 with parallel input, and the keys of "Вид", "Режим" and "Помощь" act.

#include <QApplication>
#include <QMenuBar>

#include "common/platform/zoom.h"
#include "common/windows/timing_window.h"
#include "tests/support/keyboard.h"
#include "tests/support/languages.h"
#include "tests/support/zoom_screen.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class AccessKeys : public pck_test::InLanguageOfParam, public TessarilWindow {};

TEST_P(AccessKeys, EveryMenuAndItemHasOne) {
    const bool english = GetParam() == platform::Language::english;
    // the bar, then each menu in its order
    const QStringList russian = {
        "В Н О М З И Р П Д Х", "Выбор: 1 1 2 2 3 3", "Задание: О С З",
        "Вид: У М О В С",      "Режим: Д С",         "Помощь: П Р С О",
    };
    const QStringList in_english = {
        "C S I M T V O H D X", "Choose: 1 1 2 2 3 3", "Task: O S E",
        "View: I O N T S",     "Mode: D S",           "Help: I S H A",
    };
    EXPECT_EQ(pck_test::access_keys(dut->menuBar()), english ? in_english : russian);
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, AccessKeys, pck_test::both_languages,
                         pck_test::language_name);

using MenuKeys = TessarilWindow;

TEST_F(MenuKeys, TheDigitOfAnEncoderChoosesItsParallelCircuitFirst) {
    pck_test::Keyboard keys(dut.get());
    // Alt+В opens "Выбор" at its first item; "1" stays there, Enter chooses it.
    keys.press(QChar(u'В'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut->N1);
    keys.press(Qt::Key_1);
    EXPECT_EQ(dut->N1->activeAction(), dut->N11);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.scheme_no, 1);
    // Twice: the circuit with serial input.
    keys.press(QChar(u'В'), Qt::AltModifier);
    keys.press(Qt::Key_1);
    keys.press(Qt::Key_1);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.scheme_no, 2);
    // Encoder 3 from the same menu: its own digit.
    keys.press(QChar(u'В'), Qt::AltModifier);
    keys.press(Qt::Key_3);
    EXPECT_EQ(dut->N1->activeAction(), dut->N31);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.scheme_no, 5);
}

TEST_F(MenuKeys, TheKeysOfViewModeAndHelpAct) {
    const pck_test::ZoomScreen screen;
    pck_test::Keyboard keys(dut.get());
    keys.press(QChar(u'И'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut->view_menu);
    keys.press(QChar(u'У'));
    EXPECT_EQ(platform::zoom_percent(), 125);
    keys.press(QChar(u'И'), Qt::AltModifier);
    keys.press(QChar(u'О'));
    EXPECT_EQ(platform::zoom_percent(), 100);

    choose(1);
    keys.press(QChar(u'И'), Qt::AltModifier);
    keys.press(QChar(u'В'));
    ASSERT_NE(dut->timing_window(), nullptr);
    EXPECT_TRUE(dut->timing_window()->isVisible());
    dut->timing_window()->close();
    // "Сигналы на проводах" on and off again.
    keys.press(QChar(u'И'), Qt::AltModifier);
    keys.press(QChar(u'С'));
    EXPECT_TRUE(dut->signals_item->isChecked());
    keys.press(QChar(u'И'), Qt::AltModifier);
    keys.press(QChar(u'С'));
    EXPECT_FALSE(dut->signals_item->isChecked());

    keys.press(QChar(u'Р'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut->mode_menu);
    keys.press(QChar(u'С'));
    EXPECT_EQ(dut->run_mode(), RunMode::self_check);
    keys.press(QChar(u'Р'), Qt::AltModifier);
    keys.press(QChar(u'Д'));
    EXPECT_EQ(dut->run_mode(), RunMode::demonstration);

    keys.press(QChar(u'П'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut->N5);
    keys.press(QChar(u'П'));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Подсказка"));
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    keys.press(QChar(u'П'), Qt::AltModifier);
    keys.press(QChar(u'Р'));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Показать правильную настройку? Текущая настройка будет заменена."));
}

}  // namespace
}  // namespace tessaril_test
