// SPDX-License-Identifier: MIT
// A whole decoder run without the mouse, keys only, as the keyboard delivers them: the
// menus by F10 and access keys, the jumpers and switches by the arrows and Space, the
// setup-result dialog answered by Enter, the combination typed with the focus moving on by
// itself, and every clock by Enter. Along the road every field on view and the picture
// carry a name for screen readers.

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>

#include <array>
#include <vector>

#include "tests/support/accessible_names.h"
#include "tests/support/keyboard.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

using KeyboardRoad = MorvelinWindow;

// The fields and pictures on view without a name for screen readers.
QStringList unnamed_controls(const morvelin::TForm1& window) {
    std::vector<QWidget*> widgets{window.Image1, window.Image2};
    for (int n = 1; n <= 22; ++n) {
        widgets.push_back(window.edit(n));
    }
    return pck_test::unnamed_on_view(widgets);
}

TEST_F(KeyboardRoad, DecoderOneRunsFromTheKeyboardAlone) {
    pck_test::Keyboard keys(&dut);

    // F10 opens the bar at "ПЦК"; Down opens it at "( 7, 4 )"; Enter chooses.
    keys.press(Qt::Key_F10);
    EXPECT_EQ(dut.menuBar()->activeAction(), dut.N1);
    keys.press(Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), dut.MainMenu_N1);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.selected_code, 74);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Access keys: Alt+В opens "Выбор" at "Декодер 1"; Alt+Н opens "Настройка" at the first
    // polynomial the code offers.
    keys.press(QChar(u'В'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut.MainMenu_N2);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.selected_decoder, 1);
    keys.press(QChar(u'Н'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut.MainMenu_N3);
    EXPECT_EQ(panel(3), QStringLiteral("Выберите порождающий многочлен"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(state.selected_polynomial, 1);

    // The setup opened from the keyboard: the picture has the focus and shows its mark on
    // the first stop, g0.
    platform::PictureWidget* p = picture();
    ASSERT_EQ(QApplication::focusWidget(), p);
    EXPECT_TRUE(p->focus_mark_shown());
    EXPECT_EQ(p->current_spot(), 0);
    EXPECT_EQ(unnamed_controls(dut), QStringList());

    // g(X) = X^3 + X + 1: jumpers g1, g2 and the bypass 5; switches 0, 1, 0, 2. The stops
    // in reading order: g0, 5, g1, g2, g3, 6, 7, switches 1..4.
    keys.press(Qt::Key_Right);  // 5
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Right);  // g1
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Down);  // g2: down leads on as right does
    keys.press(Qt::Key_Return);
    keys.press(Qt::Key_End);  // switch 4
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Left);
    keys.press(Qt::Key_Up);  // switch 2
    keys.press(Qt::Key_Space);
    EXPECT_EQ(p->current_spot(), 8);
    EXPECT_EQ(decoder::check_setup(state).jumpers, true);
    EXPECT_EQ(decoder::check_setup(state).switches, true);
    // What a screen reader hears on the focused switch.
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(p)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Переключатель 2: ячейка 3 РС"));
    EXPECT_EQ(focused->text(QAccessible::Description), QStringLiteral("инверсия"));

    // Tab to "Закончить настройку", Enter: the dialog says both are right and takes the
    // keyboard; Enter closes it.
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dut.Button1);
    keys.press(Qt::Key_Return);
    ASSERT_TRUE(form2.isVisible());
    EXPECT_EQ(form2.Label5->text(), QStringLiteral("верно"));
    EXPECT_EQ(form2.Label6->text(), QStringLiteral("верно"));
    EXPECT_EQ(keys.receiver()->window(), &form2);
    keys.press(Qt::Key_Return);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(panel(3), QStringLiteral("Переходите к вводу кодовой комбинации"));

    // "Ввод" by its access key: the focus is in the first field, and each typed symbol
    // moves it on; Enter presses "Закончить ввод".
    keys.press(QChar(u'О'), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dut.Edit1);
    keys.type(QStringLiteral("1001001"));
    EXPECT_EQ(fields(1, 7), QStringLiteral("1001001"));
    EXPECT_EQ(QApplication::focusWidget(), dut.Edit7);
    EXPECT_EQ(unnamed_controls(dut), QStringList());
    keys.press(Qt::Key_Return);
    EXPECT_EQ(panel(3), QStringLiteral("Переходите к моделированию"));
    EXPECT_EQ(boxes.count(), 0);

    // "Моделирование": 14 clocks by Enter. The error in r6 is corrected; the information
    // symbols 1011 stand in the output when the closing message comes.
    keys.press(QChar(u'М'), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dut.Button3);
    EXPECT_EQ(unnamed_controls(dut), QStringList());
    QString delivered;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        delivered = fields(19, 22);
        return platform::IDOK;
    });
    for (int clock = 1; clock <= 14; ++clock) {
        ASSERT_TRUE(dut.Button3->isVisible()) << "clock " << clock;
        keys.press(Qt::Key_Return);
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    EXPECT_EQ(delivered, QStringLiteral("1011"));
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
}

// Both decoders: Tab walks the received symbols from the left, then the button of the
// stage; a typed symbol moves on the same way.
TEST_F(KeyboardRoad, TheReceivedSymbolsAreWalkedFromTheLeftOnBothDecoders) {
    for (const int decoder_no : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "decoder " << decoder_no);
        prepare(decoder_no, 1);
        pck_test::Keyboard keys(&dut);
        keys.press(QChar(u'О'), Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), dut.Edit1);
        int left = dut.Edit1->x();
        for (int n = 2; n <= 7; ++n) {
            keys.press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), dut.edit(n));
            EXPECT_GT(dut.edit(n)->x(), left);
            left = dut.edit(n)->x();
        }
        keys.press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dut.Button2);
        dut.Edit1->setFocus(Qt::OtherFocusReason);
        keys.type(QStringLiteral("0110100"));
        EXPECT_EQ(fields(1, 7), QStringLiteral("0110100"));
        EXPECT_EQ(QApplication::focusWidget(), dut.Edit7);
        keys.press(Qt::Key_Return);
        EXPECT_EQ(panel(3), QStringLiteral("Переходите к моделированию"));
    }
}

TEST_F(KeyboardRoad, HelpAndAboutFromTheKeyboard) {
    pck_test::Keyboard keys(&dut);
    // F10 twice: the bar opens and closes again, and the keyboard is back with the window.
    keys.press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), dut.menuBar());
    keys.press(Qt::Key_F10);
    EXPECT_EQ(dut.menuBar()->activeAction(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), dut.menuBar());

    // "О программе..." by its access keys; Enter answers the about window.
    keys.press(QChar(u'П'), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), dut.MainMenu_N6);
    keys.press(QChar(u'о'));
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(keys.receiver()->window(), &form3);
    keys.press(Qt::Key_Return);
    EXPECT_FALSE(form3.isVisible());
    // Esc answers it as well.
    keys.press(QChar(u'П'), Qt::AltModifier);
    keys.press(QChar(u'О'));
    ASSERT_TRUE(form3.isVisible());
    keys.press(Qt::Key_Escape);
    EXPECT_FALSE(form3.isVisible());
}

TEST_F(KeyboardRoad, TheSetupResultIsADialogThatEscCloses) {
    select(1, 1);
    dut.Button1->click();
    ASSERT_TRUE(form2.isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form2)->role(), QAccessible::Dialog);
    pck_test::Keyboard keys(&dut);
    EXPECT_EQ(keys.receiver()->window(), &form2);
    keys.press(Qt::Key_Escape);
    EXPECT_FALSE(form2.isVisible());
    // Wrong as it was, the setup stays open for correction.
    EXPECT_TRUE(dut.Button1->isVisible());
}

TEST_F(KeyboardRoad, TheBlinkingLampIsInThePicturesDescriptionWhileItBlinks) {
    const int polynomial = 3;
    prepare(2, polynomial);
    std::array<int, 7> received = code_word(polynomial, {1, 0, 1});
    received[2] ^= 1;
    received[4] ^= 1;
    enter(combination_text(received));
    choose(dut.N5);
    QString while_open;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        dut.Timer1Timer();
        while_open = dut.Image2->accessibleDescription();
        return platform::IDOK;
    });
    for (int press = 0; press < 14; ++press) {
        dut.Button3->click();
    }
    EXPECT_TRUE(while_open.endsWith(QStringLiteral("Лампа обнаружения ошибок мигает.")))
        << while_open.toStdString();
    EXPECT_TRUE(dut.Image2->accessibleDescription().endsWith(
        QStringLiteral("Лампа обнаружения ошибок не горит.")));
    // The setup as the picture shows it: g0, g1, g2 and the jumper of cell 1 placed,
    // switches 0, 1, 1, 1.
    EXPECT_TRUE(dut.Image2->accessibleDescription().startsWith(
        QStringLiteral("Установлены перемычки g0, g1, g2, 5. Переключатели: 1 — прямой бит, "
                       "2 — инверсия, 3 — инверсия, 4 — инверсия.")))
        << dut.Image2->accessibleDescription().toStdString();
}

}  // namespace
}  // namespace morvelin_test
