// SPDX-License-Identifier: MIT
// Entering the information symbols: the key-up rule through real key events, the check of
// the fields and the loading of the symbols.

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using InputStage = TessarilWindow;

TEST_F(InputStage, KeyUpRuleThroughRealKeyEvents) {
    open_input(1, 1);
    platform::KeyEdit* field = dut->Edit6;
    field->setFocus();
    struct Key {
        const char* what;
        int key;
        // Qt gives a keypad digit the same key code as the main one; only KeypadModifier tells
        // them apart, hence the separate rows.
        Qt::KeyboardModifiers modifiers;
        // Where a key should change the field, the starting text differs from the expected one, so
        // an ignored key fails. Tab and Enter start and end at "1": taken as ordinary non-1 keys
        // they would leave "0", as Shift does.
        const char* before;
        const char* after;
    };
    // key                       Qt key            modifiers            before  after
    const Key keys[] = {
        {"main 1", Qt::Key_1, Qt::NoModifier, "0", "1"},
        {"main 0", Qt::Key_0, Qt::NoModifier, "1", "0"},
        {"main 1 again", Qt::Key_1, Qt::NoModifier, "0", "1"},
        {"main 2", Qt::Key_2, Qt::NoModifier, "1", "0"},
        {"letter", Qt::Key_A, Qt::NoModifier, "1", "0"},
        {"keypad 1", Qt::Key_1, Qt::KeypadModifier, "0", "1"},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, "1", "0"},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "1", "0"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "1", "1"},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "1", "1"},
        {"Shift", Qt::Key_Shift, Qt::NoModifier, "1", "0"},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "1", ""},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.what);
        field->setText(QString::fromUtf8(k.before));
        // A typed symbol or Tab can move the focus on, so each row takes it back before its key.
        field->setFocus();
        pck_test::type_key(field, k.key, k.modifiers);
        EXPECT_EQ(field->text(), QString::fromUtf8(k.after));
    }
    // The rule does not touch the model.
    EXPECT_EQ(state.scheme1.info_cells[1], -1);
}

TEST_F(InputStage, EmptiedFieldIsReportedAndNothingChanges) {
    open_input(2, 1);
    dut->Edit18->setFocus();
    pck_test::type_key(dut->Edit18, Qt::Key_1);
    // Backspace is the way to an empty field here, since other wrong keys, such as a letter, turn
    // into "0".
    pck_test::type_key(dut->Edit18, Qt::Key_Backspace);
    EXPECT_EQ(dut->Edit18->text(), QString());
    dut->Button2->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ввод некорректен!"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_TRUE(dut->Button2->isVisible());
    EXPECT_FALSE(dut->N4->isEnabled());
    EXPECT_TRUE(dut->Edit18->isEnabled());
    // Edit18 is the third field of the row, yet the first cell is checked: one bad field must keep
    // even the symbols before it from loading.
    EXPECT_EQ(state.scheme2.info_cells[0], -1);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Введите информационные символы"));

    // Corrected, the same press loads the symbols and locks the row.
    pck_test::type_key(dut->Edit18, Qt::Key_1);
    dut->Button2->click();
    // The count is still the 1 from the refused press, so the accepted one opened no box.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(texts(16, 19), "0010");
    EXPECT_EQ(state.scheme2.info_cells[2], 1);
    for (int n = 16; n <= 19; ++n) {
        EXPECT_FALSE(dut->edit(n)->isEnabled());
    }
    EXPECT_TRUE(dut->N4->isEnabled());
}

TEST_F(InputStage, SevenThreeOnScheme1LoadsThePaddingZero) {
    open_input(1, 3);
    type_symbols("100");
    dut->Button2->click();
    // Three symbols fill four cells: the zero goes in front, so "100" becomes 0100 with the typed
    // symbols in Edit6 to Edit8.
    EXPECT_EQ(texts(5, 8), "0100");
    EXPECT_EQ(texts(1, 4), ".100");
    // The zero must be in the model as well as on the screen; loading from the first cell without
    // padding would put 1 here.
    EXPECT_EQ(state.scheme1.info_cells[0], 0);
}

}  // namespace
}  // namespace tessaril_test
