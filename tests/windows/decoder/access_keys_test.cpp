// SPDX-License-Identifier: MIT
// Every menu and item of the decoder window has its access key, in both languages, no two
// entries of a menu sharing one; the polynomials take a digit of their formulas, so that
// "Настройка" then a digit chooses one.

#include <QApplication>
#include <QMenuBar>

#include "tests/support/keyboard.h"
#include "tests/support/languages.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

class AccessKeys : public pck_test::InLanguageOfParam, public MorvelinWindow {};

TEST_P(AccessKeys, EveryMenuAndItemHasOne) {
    const bool english = GetParam() == platform::Language::english;
    // the bar, then each menu in its order
    const QStringList russian = {
        "Ц В Н О М З И Р П К Х", "ПЦК: 4 3",       "Выбор: 1 2", "Настройка: 1 2 4 3",
        "Задание: О С З",        "Вид: У М О В С", "Режим: Д С", "Помощь: П Р С О",
    };
    const QStringList in_english = {
        "D C S I M T V O H E X", "Code: 4 3",       "Choose: 1 2", "Setup: 1 2 4 3",
        "Task: O S E",           "View: I O N T S", "Mode: D S",   "Help: I S H A",
    };
    EXPECT_EQ(pck_test::access_keys(dut.menuBar()), english ? in_english : russian);
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, AccessKeys, pck_test::both_languages,
                         pck_test::language_name);

using MenuKeys = MorvelinWindow;

TEST_F(MenuKeys, ADigitOfItsFormulaChoosesAPolynomial) {
    choose(dut.N73);
    choose(dut.N9);
    pck_test::Keyboard keys(&dut);
    // (7,3): X^4 + X^3 + X^2 + 1 by its "3".
    keys.press(QChar(u'Н'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut.MainMenu_N3);
    keys.press(Qt::Key_3);
    EXPECT_EQ(state.selected_polynomial, 4);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A polynomial of the other code is not offered: its key chooses nothing, and the menu
    // stays open.
    keys.press(QChar(u'Н'), Qt::AltModifier);
    keys.press(Qt::Key_2);
    EXPECT_EQ(QApplication::activePopupWidget(), dut.MainMenu_N3);
    EXPECT_EQ(state.selected_polynomial, 4);
    keys.press(Qt::Key_4);
    EXPECT_EQ(state.selected_polynomial, 3);
}

}  // namespace
}  // namespace morvelin_test
