// SPDX-License-Identifier: MIT
#include "common/platform/virtual_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <vector>

#include "tests/support/ui_helpers.h"

namespace {

// Checks how Qt key events become virtual-key codes, and an edit field that reports such a code
// when a key is released. A table of keys is run through the conversion once as a press and once
// as a release. The field tests send made-up key events and record, at each key_up signal, both
// the code and the text of the field at that moment, which shows whether the signal comes after
// the edit.
struct KeyCase {
    // A plain int, since the table also holds a character code that has no Qt::Key name.
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
};

// key                      modifiers               virtual-key code
const std::vector<KeyCase> key_table = {
    {Qt::Key_0, Qt::NoModifier, 48},
    {Qt::Key_1, Qt::NoModifier, 49},
    {Qt::Key_9, Qt::NoModifier, 57},
    {Qt::Key_0, Qt::KeypadModifier, 96},
    {Qt::Key_1, Qt::KeypadModifier, 97},
    {Qt::Key_5, Qt::KeypadModifier, 101},
    {Qt::Key_9, Qt::KeypadModifier, 105},
    {Qt::Key_1, Qt::ShiftModifier, 49},
    {Qt::Key_Backspace, Qt::NoModifier, 8},
    {Qt::Key_Tab, Qt::NoModifier, 9},
    {Qt::Key_Backtab, Qt::ShiftModifier, 9},
    {Qt::Key_Return, Qt::NoModifier, 13},
    {Qt::Key_Enter, Qt::KeypadModifier, 13},
    {Qt::Key_Shift, Qt::ShiftModifier, 16},
    {Qt::Key_Control, Qt::ControlModifier, 17},
    {Qt::Key_Alt, Qt::AltModifier, 18},
    {Qt::Key_Delete, Qt::NoModifier, 46},
    {Qt::Key_Delete, Qt::KeypadModifier, 46},
    {Qt::Key_Left, Qt::NoModifier, 37},
    {Qt::Key_Up, Qt::NoModifier, 38},
    {Qt::Key_Right, Qt::NoModifier, 39},
    {Qt::Key_Down, Qt::NoModifier, 40},
    {Qt::Key_Left, Qt::KeypadModifier, 37},
    {Qt::Key_A, Qt::NoModifier, 65},
    {Qt::Key_A, Qt::ShiftModifier, 65},
    {Qt::Key_Z, Qt::NoModifier, 90},
    {Qt::Key_Escape, Qt::NoModifier, 27},
    {Qt::Key_Space, Qt::NoModifier, 32},
    {Qt::Key_F1, Qt::NoModifier, 112},
    {Qt::Key_Plus, Qt::KeypadModifier, 107},
    {Qt::Key_Minus, Qt::KeypadModifier, 109},
    {Qt::Key_Minus, Qt::NoModifier, 0},
    {0x0410, Qt::NoModifier, 0},  // Cyrillic А: no code of its own
};

TEST(VirtualKeys, TableOfQtKeys) {
    for (const KeyCase& c : key_table) {
        SCOPED_TRACE(testing::Message()
                     << "Qt key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt());
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        const QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
        // The keypad modifier can change the code while Shift does not: the 1 key gives 49 with or
        // without Shift, but 97 on the keypad. A key with no code gives 0, as the minus of the
        // main row does.
        EXPECT_EQ(platform::virtual_key(press), c.code);
        EXPECT_EQ(platform::virtual_key(release), c.code);
    }
}

class KeyEditTest : public testing::Test {
  protected:
    KeyEditTest() {
        // With room for one character, a second digit is refused until the first has been deleted.
        dut.setMaxLength(1);
        QObject::connect(&dut, &platform::KeyEdit::key_up, [this](int code) {
            codes.push_back(code);
            // The handler reads the field: it must hold the key's effect already.
            texts_at_key_up.push_back(dut.text());
        });
    }

    platform::KeyEdit dut;
    std::vector<int> codes;
    QStringList texts_at_key_up;
};

TEST_F(KeyEditTest, OneKeyUpPerReleaseAfterTheFieldTookTheKey) {
    pck_test::type_key(&dut, Qt::Key_1);
    pck_test::type_key(&dut, Qt::Key_Backspace);
    pck_test::type_key(&dut, Qt::Key_0, Qt::KeypadModifier);

    // Backspace empties the field, which makes room for the keypad 0; that key reports 96 although
    // it types an ordinary "0".
    EXPECT_EQ(codes, (std::vector<int>{49, 8, 96}));
    // The empty string in the middle is the proof of order: a signal sent before the edit would
    // still have seen "1".
    EXPECT_EQ(texts_at_key_up, (QStringList{"1", "", "0"}));
    EXPECT_EQ(dut.text(), "0");
}

TEST_F(KeyEditTest, HeldKeyGivesOneKeyUpAtTheRealRelease) {
    using pck_test::send_key;
    // A key held down: the first press, then repeat release/press pairs, then the release.
    send_key(&dut, QEvent::KeyPress, Qt::Key_1, {}, "1");
    // The final true marks these events as auto-repeat, and that flag is what sets them apart from
    // a real press or release.
    for (int i = 0; i < 5; ++i) {
        send_key(&dut, QEvent::KeyRelease, Qt::Key_1, {}, "1", true);
        send_key(&dut, QEvent::KeyPress, Qt::Key_1, {}, "1", true);
    }
    // Five releases have gone by without a signal, because each was marked as a repeat.
    EXPECT_TRUE(codes.empty());
    // This release lacks the repeat mark, so it is the one that is reported.
    send_key(&dut, QEvent::KeyRelease, Qt::Key_1, {}, "1");

    EXPECT_EQ(codes, (std::vector<int>{49}));
    // The field takes at most one character; the repeats changed nothing.
    EXPECT_EQ(dut.text(), "1");
}

TEST_F(KeyEditTest, DisabledFieldReportsNothing) {
    // Qt does not let a disabled widget handle key events, so neither the text nor the signal may
    // change.
    dut.setEnabled(false);
    pck_test::type_key(&dut, Qt::Key_1);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(dut.text(), "");
}

}  // namespace
