// SPDX-License-Identifier: MIT
// "Подсказка" and "Показать решение" in the menu "Помощь" of the decoder trainer.

#include <QAccessible>
#include <QMenu>

#include "decoder/model/accessible_texts.h"
#include "decoder/model/explain.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

using HelpItems = MorvelinWindow;

// "Подсказка" needs both a code and a decoder: N74 alone leaves it disabled, and N9 then enables
// it. It only explains, so the second half compares its text with the model and checks that the
// stage stays as it was.
TEST_F(HelpItems, TheHintFollowsTheDecoderPicture) {
    const QList<QAction*> items = dut.MainMenu_N6->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], dut.N61);
    EXPECT_EQ(items[1], dut.N62);
    EXPECT_FALSE(dut.N61->isEnabled());
    choose(dut.N74);
    EXPECT_FALSE(dut.N61->isEnabled());
    choose(dut.N9);
    EXPECT_TRUE(dut.N61->isEnabled());

    // Before a polynomial and before any jumper: what to do first.
    ASSERT_TRUE(pck_test::trigger(dut.N61));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Подсказка"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("многочлен ещё не выбран")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Перемычки ещё не поставлены.")));

    // A right setup: the chosen polynomial and the syndrome of the symbol leaving the buffer.
    prepare(1, 1);
    // The prompt is kept so that, after the hint, it and N4 can show that asking for help moved no
    // stage.
    const QString stage = panel(3);
    boxes.clear();
    ASSERT_TRUE(pck_test::trigger(dut.N61));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              decoder::explanation_text(decoder::explain_setup(state)));
    // The model's text carries line breaks, and one may fall inside a phrase. They become spaces
    // only after the exact comparison above, so the searches don't depend on where the lines
    // break.
    QString text = boxes.last().text;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("это выбранный многочлен")));
    EXPECT_TRUE(text.contains(QStringLiteral("Это синдром ошибки в символе, покидающем буфер")));
    EXPECT_EQ(panel(3), stage);
    EXPECT_TRUE(dut.N4->isEnabled());
}

// The solution item waits for a polynomial, not just for the decoder picture. The test then
// follows one setup through "Нет", "Да" and the student's own finish.
TEST_F(HelpItems, TheSolutionSetsJumpersAndSwitchesOfTheChosenPolynomial) {
    choose(dut.N73);
    choose(dut.N21);
    EXPECT_FALSE(dut.N62->isEnabled());
    open_setup_menu();
    choose(dut.X14);
    EXPECT_TRUE(dut.N62->isEnabled());

    // "Нет": nothing changes.
    boxes.answer(platform::IDNO);
    // The answer is set before the trigger because the question is answered while the trigger
    // runs.
    ASSERT_TRUE(pck_test::trigger(dut.N62));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Показать правильную настройку? Текущая настройка будет заменена."));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::yes_no);
    EXPECT_FALSE(decoder::check_setup(state).jumpers);

    // "Да": the admissible setup, drawn; the student still presses "Закончить настройку".
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut.N62));
    EXPECT_TRUE(decoder::check_setup(state).accepted());
    // An accepted state doesn't prove a repaint, so the pixels are read too: blue in the gap of a
    // placed jumper, aqua in an open one.
    const platform::Canvas& canvas = picture()->canvas();
    for (int j = 0; j < decoder::jumper_count(2); ++j) {
        const QPoint at = gap_centre(scheme().jumpers[j]);
        EXPECT_EQ(canvas.pixel(at.x(), at.y()),
                  scheme().jumpers[j].placed == 1 ? platform::clBlue : platform::clAqua)
            << "jumper " << j;
    }
    // The terminals of a switch share one x; its position picks the y, so position 2 is looked for
    // at terminal_y[2].
    for (const decoder::syndrome_switch& sw : scheme().switches) {
        // The switch line leaves its terminal towards the common point.
        EXPECT_EQ(canvas.pixel(sw.terminal_x, sw.terminal_y[sw.position]), platform::clRed);
    }
    EXPECT_TRUE(dut.Button1->isVisible());
    EXPECT_FALSE(dut.N4->isEnabled());
    dut.Button1->click();
    EXPECT_EQ(form2.Label5->text(), QStringLiteral("верно"));
    EXPECT_EQ(form2.Label6->text(), QStringLiteral("верно"));
    form2.Button1->click();
    EXPECT_TRUE(dut.N4->isEnabled());
    // Once the setup is accepted and its result closed, the solution can no longer replace it.
    EXPECT_FALSE(dut.N62->isEnabled());
}

TEST_F(HelpItems, TheSolutionIsNotPlacedOnASetupLeftMeanwhile) {
    select(1, 2);
    // The box does not block the window: the student picks the other polynomial first.
    boxes.on_box([this](const platform::MessageBoxRequest&) {
        // The question was asked for polynomial 2, but "Да" arrives when polynomial 1 is already
        // chosen.
        choose(dut.X11);
        return platform::IDYES;
    });
    ASSERT_TRUE(pck_test::trigger(dut.N62));
    EXPECT_FALSE(decoder::check_setup(state).jumpers);
    // The check above would also fail for wrongly placed jumpers, so each of decoder 1's seven is
    // read to show that none was put in.
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(scheme().jumpers[j].placed, 0);
    }
}

// The jumpers and switches of a solution reach screen readers as clicks on them do.
TEST_F(HelpItems, ScreenReadersHearTheSolutionPutIn) {
    select(1, 3);
    auto heard_as_it_is = [this] {
        QAccessibleInterface* p = QAccessible::queryAccessibleInterface(picture());
        EXPECT_EQ(p->text(QAccessible::Description).toStdString(),
                  decoder::picture_description(state, state.selected_decoder));
        const std::vector<decoder::SetupStop> stops =
            decoder::setup_stops(state, state.selected_decoder);
        // A failed ASSERT leaves only this lambda, and the test itself goes on.
        ASSERT_EQ(p->childCount(), static_cast<int>(stops.size()));
        for (int i = 0; i < p->childCount(); ++i) {
            // i counts stops across jumpers and switches together, while stop.index counts within
            // one array. With decoder 1, switch 2 is stop 8, far past the end of its four
            // switches.
            const decoder::SetupStop& stop = stops[static_cast<std::size_t>(i)];
            QAccessibleInterface* child = p->child(i);
            if (stop.kind == decoder::SetupStop::Kind::jumper) {
                EXPECT_EQ(bool(child->state().checked), scheme().jumpers[stop.index].placed == 1)
                    << "jumper " << stop.index;
            } else {
                // A switch has more than two positions, so a checked flag can't carry its state
                // and the description does.
                EXPECT_EQ(child->text(QAccessible::Description),
                          QString::fromUtf8(decoder::switch_state(scheme().switches[stop.index])))
                    << "switch " << stop.index;
            }
        }
    };
    heard_as_it_is();
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut.N62));
    // Without this, the second pass could succeed by comparing an unchanged setup with itself.
    ASSERT_TRUE(decoder::check_setup(state).accepted());
    heard_as_it_is();
}

}  // namespace
}  // namespace morvelin_test
