// SPDX-License-Identifier: MIT
// "Подсказка" and "Показать решение" in the menu "Помощь", and the code word a finished run
// hands to the decoder trainer.

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "common/platform/canvas/colours.h"
#include "encoder/model/accessible_texts.h"
#include "encoder/model/explain.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class HelpItems : public TessarilWindow {
  protected:
    // The window's state at a glance: what a hint must leave as it was.
    std::string stage() const {
        std::string s = dut->status_text().toStdString();
        for (QAction* a : {dut->N2, dut->N3, dut->N4}) {
            s += a->isEnabled() ? " +" : " -";
        }
        for (QPushButton* b : {dut->Button1, dut->Button2, dut->Button3}) {
            s += b->isVisible() ? " shown" : " hidden";
        }
        s += dut->image(state.scheme_no) != nullptr && dut->image(state.scheme_no)->isEnabled()
                 ? " mouse"
                 : " deaf";
        return s + " " + texts(1, 19);
    }

    // Every pixel of the picture, to compare before and after.
    std::vector<std::uint32_t> picture_pixels() {
        const platform::Canvas& c = picture()->canvas();
        return {c.bits(), c.bits() + static_cast<std::size_t>(c.width()) *
                                         static_cast<std::size_t>(c.height())};
    }

    // The colour in the middle of the gap of spot i.
    platform::Colour gap_colour(int spot) {
        const jumper& j = scheme().jumpers[spot];
        return picture()->canvas().pixel(j.horizontal == 1 ? j.x + 20 : j.x,
                                         j.horizontal == 1 ? j.y : j.y + 20);
    }
};

TEST_F(HelpItems, TheyOpenTheMenuHelp) {
    const QList<QAction*> items = dut->N5->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], dut->N51);
    EXPECT_EQ(items[1], dut->N52);
    EXPECT_EQ(items[2], dut->N8);
    EXPECT_EQ(items[3], dut->N9);
    EXPECT_EQ(dut->N51->text(), QStringLiteral("Подсказка"));
    EXPECT_EQ(dut->N52->text(), QStringLiteral("Показать решение"));
}

TEST_F(HelpItems, TheHintFollowsThePictureAndExplainsTheJumpersAsTheyAre) {
    // No circuit on the screen: nothing to explain.
    EXPECT_FALSE(pck_test::trigger(dut->N51));
    choose(3);
    // Before setup, and before any jumper: what to do first.
    const std::string before = stage();
    ASSERT_TRUE(pck_test::trigger(dut->N51));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Подсказка"));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Перемычки ещё не поставлены.")));
    EXPECT_EQ(stage(), before);

    ASSERT_TRUE(pck_test::trigger(dut->N2));
    // Row 3 with the РИС link added: the register and the input disagree.
    std::vector<int> wrong = encoder::admissible_row(3, 3);
    wrong[5] = 1;
    assemble(wrong);
    pck_test::move_on_picture(picture(), 5, 5);
    const std::string in_setup = stage();
    const std::vector<std::uint32_t> picture_before = picture_pixels();
    boxes.clear();
    ASSERT_TRUE(pck_test::trigger(dut->N51));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              encoder::explanation_text(encoder::explain_assembly(scheme())));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Степень многочлена 4 не подходит")));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("Схема собрана неверно.")));
    // Explaining changes nothing: stage, jumpers, picture.
    EXPECT_EQ(stage(), in_setup);
    EXPECT_EQ(encoder::placed_vector(scheme()), wrong);
    EXPECT_TRUE(picture_pixels() == picture_before);

    // It stays available through input and the run, and explains the accepted assembly.
    open_run(3, 1, "1001");
    boxes.clear();
    ASSERT_TRUE(pck_test::trigger(dut->N51));
    EXPECT_TRUE(boxes.last().text.endsWith(
        QStringLiteral("Это порождающий многочлен кода (7,4): схема собрана верно.")));
}

TEST_F(HelpItems, TheSolutionIsOfferedDuringSetupOnly) {
    EXPECT_FALSE(dut->N52->isEnabled());
    choose(5);
    EXPECT_FALSE(dut->N52->isEnabled());
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    EXPECT_TRUE(dut->N52->isEnabled());

    // "Нет" leaves the student's jumpers.
    assemble({1, 0, 0, 0, 0, 0, 1});
    boxes.answer(platform::IDNO);
    ASSERT_TRUE(pck_test::trigger(dut->N52));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Показать правильную настройку? Текущая настройка будет заменена."));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::yes_no);
    EXPECT_EQ(encoder::placed_vector(scheme()), (std::vector<int>{1, 0, 0, 0, 0, 0, 1}));

    // "Да" puts in the first admissible row and draws it; the stage stays setup.
    const std::string before = stage();
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N52));
    const std::vector<int> row1 = encoder::admissible_row(5, 1);
    EXPECT_EQ(encoder::placed_vector(scheme()), row1);
    EXPECT_EQ(stage(), before);
    for (int spot = 0; spot < scheme().jumper_count(); ++spot) {
        EXPECT_EQ(gap_colour(spot),
                  row1[static_cast<std::size_t>(spot)] == 1 ? platform::clBlue : platform::clAqua)
            << "spot " << spot;
    }

    // The student still checks it, and then the item has done its part.
    boxes.clear();
    dut->Button1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, acceptance_message(5, 1));
    EXPECT_FALSE(dut->N52->isEnabled());
    EXPECT_TRUE(dut->N3->isEnabled());
    // Back in setup it is offered again; choosing a circuit ends setup.
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    EXPECT_TRUE(dut->N52->isEnabled());
    choose(1);
    EXPECT_FALSE(dut->N52->isEnabled());
    EXPECT_TRUE(dut->N51->isEnabled());
}

TEST_F(HelpItems, TheSolutionShownWhileACheckIsOpenKeepsTheSetupGoing) {
    choose(1);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble({0, 1, 1, 1, 0, 1, 1});
    // The check's box does not block the window: the student asks for the solution under
    // it and says "Да", then closes the check's box.
    boxes.on_box([this](const platform::MessageBoxRequest& box) {
        if (box.text == rejection_message) {
            EXPECT_TRUE(pck_test::trigger(dut->N52));
        }
        return box.buttons == platform::Buttons::yes_no ? platform::IDYES : platform::IDOK;
    });
    dut->Button1->click();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(encoder::matching_row(scheme()), 1);
    // The refused check does not close the picture on the solution; nothing was accepted.
    EXPECT_TRUE(picture()->isEnabled());
    EXPECT_TRUE(dut->Button1->isVisible());
    EXPECT_FALSE(dut->N3->isEnabled());
}

// A screen reader's press of "Подсказка" comes back at once, the box open beside the
// window, which goes on working: the box is no event loop the press would wait in.
TEST_F(HelpItems, TheHintPressedByAScreenReaderAnswersAtOnceWithItsBoxOpen) {
    choose(1);
    pck_test::RealBoxes real;
    // Were the press to wait for the box, the box would be closed from here.
    bool waited = false;
    QTimer give_up;
    give_up.setSingleShot(true);
    QObject::connect(&give_up, &QTimer::timeout, [&waited] {
        waited = true;
        for (QMessageBox* box : pck_test::RealBoxes::open()) {
            box->close();
        }
    });
    give_up.start(3000);
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(dut->N5);
    ASSERT_NE(help, nullptr);
    QAccessibleInterface* hint = nullptr;
    for (int i = 0; i < help->childCount(); ++i) {
        if (help->child(i)->text(QAccessible::Name) == QStringLiteral("Подсказка")) {
            hint = help->child(i);
        }
    }
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->actionInterface(), nullptr);
    hint->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    give_up.stop();
    EXPECT_FALSE(waited);
    ASSERT_EQ(real.open().size(), 1u);
    EXPECT_TRUE(
        real.open().front()->text().startsWith(QStringLiteral("Перемычки ещё не поставлены.")));
    EXPECT_EQ(real.open().front()->windowModality(), Qt::NonModal);
    // Another circuit: the hint on the first no longer applies and closes.
    choose(2);
    pck_test::run_events(0);
    EXPECT_TRUE(real.open().empty());

    // A box deleted with the program's other windows as it ends leaves nothing behind that
    // the main window would close again.
    ASSERT_TRUE(pck_test::trigger(dut->N51));
    ASSERT_EQ(real.open().size(), 1u);
    delete real.open().front();
    ASSERT_TRUE(pck_test::trigger(dut->N51));
    ASSERT_EQ(real.open().size(), 1u);
    delete real.open().front();
    dut->close();
}

// What the program puts on the picture itself reaches screen readers as a click does: the
// spots of a solution, the keys of a clock taken back.
TEST_F(HelpItems, ScreenReadersHearWhatTheProgramPutsOnThePicture) {
    choose(1);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble({1, 0, 0, 0, 0, 0, 0});
    auto heard_as_it_is = [this] {
        QAccessibleInterface* p = QAccessible::queryAccessibleInterface(picture());
        EXPECT_EQ(p->text(QAccessible::Description).toStdString(),
                  encoder::picture_description(scheme()));
        const std::vector<int> order = encoder::spots_in_reading_order(scheme());
        ASSERT_EQ(p->childCount(), static_cast<int>(order.size()));
        for (int i = 0; i < p->childCount(); ++i) {
            EXPECT_EQ(bool(p->child(i)->state().checked),
                      scheme().jumpers[order[static_cast<std::size_t>(i)]].placed == 1)
                << "spot " << order[static_cast<std::size_t>(i)];
        }
    };
    heard_as_it_is();
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N52));
    ASSERT_EQ(encoder::matching_row(scheme()), 1);
    heard_as_it_is();

    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    for (int s = 0; s < 4; ++s) {
        dut->Button3->click();
    }
    heard_as_it_is();  // Кл1, Кл2 open from the fifth clock on
    dut->step_back_button->click();
    heard_as_it_is();
}

TEST_F(HelpItems, HandOverAfterARunPassesItsCodeWord) {
    std::vector<std::pair<QString, QStringList>> handed;
    const platform::SiblingStarterWithArguments before =
        platform::set_sibling_starter_with_arguments(
            [&handed](const QString& name, const QStringList& arguments) {
                handed.emplace_back(name, arguments);
                return true;
            });
    struct Case {
        int scheme;
        int row;
        const char* symbols;
        QStringList arguments;
    };
    // scheme  row  input  what the decoder trainer is given
    const Case cases[] = {
        {0, 0, "", {}},  // no run has ended: the decoder trainer starts as usual
        {1,
         1,
         "1001",
         {"--received", "0111001", "--code", "7,4", "--polynomial", "1", "--from-encoder"}},
        {6,
         1,
         "1001",
         {"--received", "1101001", "--code", "7,4", "--polynomial", "2", "--from-encoder"}},
        {2,
         3,
         "100",
         {"--received", "1110100", "--code", "7,3", "--polynomial", "3", "--from-encoder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme));
        TearDown();
        state.produced_word.reset();
        SetUp();
        if (c.scheme != 0) {
            open_run(c.scheme, c.row, c.symbols);
            while (dut->Button3->isVisible()) {
                dut->Button3->click();
            }
        }
        handed.clear();
        boxes.answer(platform::IDYES);
        ASSERT_TRUE(pck_test::trigger(dut->N6));
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].first, QStringLiteral("morvelin"));
        // After the language of this run.
        EXPECT_EQ(handed[0].second, QStringList({"--lang", "ru"}) + c.arguments);
        EXPECT_FALSE(dut->isVisible());
    }
    platform::set_sibling_starter_with_arguments(before);
}

}  // namespace
}  // namespace tessaril_test
