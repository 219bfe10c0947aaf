// SPDX-License-Identifier: MIT
// Self-check from the keyboard and for a screen reader: the run opens with the focus in the
// first field of the prediction, every clock done puts it back there, a wrong prediction
// puts it on the first field marked wrong, and each marked field says "неверно" to a
// screen reader; "Шаг назад" keeps the focus to be pressed again.

#include <QAccessible>
#include <QApplication>

#include <algorithm>
#include <vector>

#include "encoder/cell_fields.h"
#include "encoder/model/simulation.h"
#include "tests/support/keyboard.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class SelfCheckKeys : public TessarilWindow {
  protected:
    // Encoder 1, (7,4), 1001: assembled, loaded and run in self-check.
    void open_self_check_run() {
        ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
        open_input(1, 1);
        type_symbols("1001");
        dut->Button2->click();
        ASSERT_TRUE(pck_test::trigger(dut->N4));
    }

    // Types the state after the coming clock into the open fields, `wrong` fields flipped.
    void predict(const std::vector<int>& wrong = {}) {
        encoder::RunState next = run_clocks::state_after(state);
        for (int n = 1; n <= 19; ++n) {
            platform::KeyEdit* e = dut->edit(n);
            if (!e->isVisible() || !e->isEnabled())
                continue;
            const cell* c = tessaril::run_cell(next, 1, n);
            ASSERT_NE(c, nullptr) << "Edit" << n;
            QString text = QString::fromStdString(cell_text(*c));
            if (std::find(wrong.begin(), wrong.end(), n) != wrong.end())
                text = text == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
            pck_test::type_cell_text(e, text);
        }
    }
};

TEST_F(SelfCheckKeys, TheFocusGoesToThePredictionAndAWrongFieldSaysSo) {
    open_self_check_run();
    pck_test::Keyboard keys(dut.get());
    // The first field of the prediction in the Tab order: РПС cell 2, top left.
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit2);
    predict();
    keys.press(Qt::Key_Return);
    EXPECT_EQ(dut->Button3->text(), QString::fromStdString(step_caption(1)));
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit2);

    // Wrong in the code word and in РПС cell 3: the focus on the first of them in the Tab
    // order, each described as wrong (tests/accessibility/ hears the change announced).
    predict({9, 3});
    keys.press(Qt::Key_Return);
    ASSERT_TRUE(dut->field_marked(3));
    ASSERT_TRUE(dut->field_marked(9));
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit3);
    EXPECT_EQ(dut->Edit3->accessibleDescription(), QStringLiteral("неверно"));
    EXPECT_EQ(dut->Edit9->accessibleDescription(), QStringLiteral("неверно"));
    EXPECT_EQ(dut->Edit2->accessibleDescription(), QString());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dut->Edit3);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Description), QStringLiteral("неверно"));

    // Corrected, the clock is done: the marks and what they said go.
    predict();
    keys.press(Qt::Key_Return);
    EXPECT_FALSE(dut->field_marked(3));
    EXPECT_EQ(dut->Edit3->accessibleDescription(), QString());
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit2);

    // "Шаг назад" by Space keeps the focus, to be pressed again.
    dut->step_back_button->setFocus();
    keys.press(Qt::Key_Space);
    EXPECT_EQ(dut->Button3->text(), QString::fromStdString(step_caption(1)));
    EXPECT_EQ(QApplication::focusWidget(), dut->step_back_button);
}

TEST_F(SelfCheckKeys, AModeSwitchedToSelfCheckInARunPutsTheFocusInThePrediction) {
    const pck_test::Keyboard keys(dut.get());
    open_input(1, 1);
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    EXPECT_EQ(QApplication::focusWidget(), dut->Button3);
    dut->Button3->click();
    EXPECT_EQ(QApplication::focusWidget(), dut->Button3);
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    EXPECT_EQ(QApplication::focusWidget(), dut->Edit2);
    // Back to the demonstration: the prediction closes, the step button takes the keys.
    ASSERT_TRUE(pck_test::trigger(dut->demonstration_item));
    EXPECT_EQ(QApplication::focusWidget(), dut->Button3);
}

}  // namespace
}  // namespace tessaril_test
