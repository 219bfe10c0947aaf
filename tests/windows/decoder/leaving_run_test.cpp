// SPDX-License-Identifier: MIT
// What happens around the end of a run and when a run is left: the closing message does not
// block the window, so whatever the student starts under it must survive its OK; a run needs
// a setup checked since its last change; the keys of a left run go back to where a run
// starts; the delivered symbols stay readable after the closing message.

#include "tests/windows/decoder/morvelin_fixture.h"

#include <functional>

namespace morvelin_test {
namespace {

const QString run_finished = QStringLiteral("Моделирование закончено!");

class LeavingRun : public MorvelinWindow {
  protected:
    // Decoder 1, g(X) = X^3 + X + 1, the received 1001001 (an error in symbol 6) loaded and
    // the run started.
    void start_worked_run() {
        prepare(1, 1);
        enter(QStringLiteral("1001001"));
        choose(dut.N5);
    }
    // The 14 clocks; `under_box` runs once while the closing message is open.
    void run_to_the_end(const std::function<void()>& under_box) {
        bool done = false;
        boxes.on_box([&, under_box](const platform::MessageBoxRequest& box) {
            if (box.text == run_finished && !done) {
                done = true;
                under_box();
            }
            return platform::IDOK;
        });
        for (int i = 0; i < 14; ++i) {
            dut.Button3->click();
        }
        ASSERT_TRUE(done);
    }
};

// Each road is taken under the closing message of the first run; its OK must leave what the
// student did meanwhile alone.
TEST_F(LeavingRun, WhatTheStudentStartedUnderTheClosingMessageSurvivesItsOk) {
    struct Road {
        const char* what;
        std::function<void()> under_box;
        std::function<void()> check_after_ok;
    };
    const Road roads[] = {
        {"a new input typed",
         [this] {
             choose(dut.N4);
             type_combination(QStringLiteral("1110000"));
         },
         [this] {
             EXPECT_EQ(panel(3), QStringLiteral("Введите кодовую комбинацию"));
             EXPECT_TRUE(dut.Button2->isVisible());
             for (int n = 1; n <= 7; ++n) {
                 EXPECT_TRUE(dut.edit(n)->isVisible() && dut.edit(n)->isEnabled()) << n;
             }
             EXPECT_EQ(fields(1, 7), QStringLiteral("1110000"));
             boxes.clear();
             dut.Button2->click();
             EXPECT_EQ(boxes.count(), 0) << "the typed input is correct";
             EXPECT_TRUE(dut.N5->isEnabled());
             EXPECT_EQ(scheme().input_cells[0], 1);
             EXPECT_EQ(scheme().input_cells[6], 0);
         }},
        {"a new run, three clocks on",
         [this] {
             choose(dut.N4);
             type_combination(QStringLiteral("1110000"));
             dut.Button2->click();
             choose(dut.N5);
             for (int i = 0; i < 3; ++i) {
                 dut.Button3->click();
             }
         },
         [this] {
             EXPECT_EQ(panel(3), QStringLiteral("Моделирование работы схемы"));
             EXPECT_TRUE(dut.Button3->isVisible());
             EXPECT_EQ(dut.Button3->text(), QStringLiteral("Шаг моделирования - 3 "));
             EXPECT_EQ(scheme().step, 4);
             // The three symbols that went in are still in the buffer and on the screen.
             EXPECT_EQ(fields(12, 18), QStringLiteral("000...."));
             EXPECT_TRUE(dut.Edit12->isVisible());
             // The run goes on to its own end and closing message.
             boxes.clear();
             for (int i = 0; i < 11; ++i) {
                 dut.Button3->click();
             }
             EXPECT_EQ(boxes.texts(), QStringList{run_finished});
             EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
         }},
        {"the other decoder chosen", [this] { choose(dut.N21); },
         [this] {
             EXPECT_EQ(panel(3), QStringLiteral("Переходите к настройке"));
             EXPECT_EQ(panel(1), QStringLiteral("Декодер 2"));
             EXPECT_TRUE(dut.Image2->isVisible());
             for (int n = 1; n <= 22; ++n) {
                 EXPECT_FALSE(dut.edit(n)->isVisible()) << n;
             }
             EXPECT_FALSE(dut.Timer1->isActive());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        start_worked_run();
        for (int i = 0; i < 13; ++i) {
            dut.Button3->click();
        }
        bool under = false;
        boxes.on_box([&](const platform::MessageBoxRequest& box) {
            if (box.text == run_finished && !under) {
                under = true;
                road.under_box();
            }
            return platform::IDOK;
        });
        dut.Button3->click();
        ASSERT_TRUE(under);
        boxes.on_box({});
        road.check_after_ok();
    }
}

TEST_F(LeavingRun, APolynomialChosenAgainRunsOnlyOnASetupCheckedForIt) {
    prepare(1, 1);
    enter(QStringLiteral("1001001"));
    ASSERT_TRUE(dut.N5->isEnabled());

    // The other polynomial with the jumpers and switches of the first: no run.
    open_setup_menu();
    choose(dut.X12);
    EXPECT_FALSE(dut.N5->isEnabled());
    EXPECT_FALSE(pck_test::trigger(dut.N5));
    dut.Button1->click();
    form2.Button1->click();
    EXPECT_FALSE(dut.N5->isEnabled()) << "a rejected setup runs nothing";

    // A jumper taken out after an accepted check: no run either until it is checked.
    set_up_admissibly(2);
    dut.Button1->click();
    form2.Button1->click();
    ASSERT_TRUE(dut.N5->isEnabled());
    open_setup_menu();
    choose(dut.X12);
    const QPoint g1 = gap_centre(scheme().jumpers[1]);
    pck_test::move_on_picture(dut.Image1, g1.x(), g1.y());
    pck_test::click_picture(dut.Image1, g1.x(), g1.y());
    EXPECT_FALSE(dut.N5->isEnabled());
    dut.Button1->click();
    form2.Button1->click();
    EXPECT_FALSE(dut.N5->isEnabled());

    // Put back and accepted: the loaded combination runs on the setup of the new polynomial
    // and its single error is corrected.
    pck_test::click_picture(dut.Image1, g1.x(), g1.y());
    dut.Button1->click();
    form2.Button1->click();
    ASSERT_TRUE(dut.N5->isEnabled());
    choose(dut.N5);
    QString delivered;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        delivered = fields(19, 22);
        return platform::IDOK;
    });
    for (int i = 0; i < 14; ++i) {
        dut.Button3->click();
    }
    const QString received = QStringLiteral("1001001");
    QString expected;
    for (int info = 0; info < 16; ++info) {
        const std::vector<int> symbols = {info & 1, (info >> 1) & 1, (info >> 2) & 1,
                                          (info >> 3) & 1};
        const std::array<int, 7> word = code_word(2, symbols);
        int distance = 0;
        for (int n = 0; n < 7; ++n) {
            distance += word[static_cast<std::size_t>(n)] != (received[n] == u'1' ? 1 : 0);
        }
        if (distance <= 1) {
            for (int s : symbols) {
                expected += s == 1 ? u'1' : u'0';
            }
        }
    }
    ASSERT_EQ(expected.size(), 4);
    EXPECT_EQ(delivered, expected);
}

// Outside a run the keys stand where a run starts, on every road that leaves a run.
TEST_F(LeavingRun, TheKeysOfALeftRunGoBackToTheStart) {
    const struct {
        const char* what;
        std::function<void()> leave;
    } roads[] = {
        {"decoder 2, then decoder 1",
         [this] {
             choose(dut.N21);
             choose(dut.N9);
         }},
        {"the code again", [this] { choose(dut.N74); }},
        {"the polynomial again",
         [this] {
             open_setup_menu();
             choose(dut.X11);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        start_worked_run();
        for (int i = 0; i < 9; ++i) {
            dut.Button3->click();
        }
        ASSERT_FALSE(keys_drawn_at_start(1));  // Кл1 open, Кл2 and Кл3 closed
        road.leave();
        EXPECT_FALSE(dut.Button3->isVisible());
        EXPECT_TRUE(keys_drawn_at_start(1));
        EXPECT_EQ(scheme().keys[0]->closed, 1);
        EXPECT_EQ(scheme().keys[1]->closed, 0);
        EXPECT_EQ(scheme().keys[2]->closed, 0);
    }
}

TEST_F(LeavingRun, TheDeliveredSymbolsStayReadableUntilAnotherStageBegins) {
    ASSERT_FALSE(dut.result_panel()->isVisible());
    start_worked_run();
    QString during_box;
    run_to_the_end([&] { during_box = dut.result_panel()->text(); });
    // The closing message answered: fields hidden as before, the symbols in the status bar.
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
    for (int n = 1; n <= 22; ++n) {
        EXPECT_FALSE(dut.edit(n)->isVisible()) << n;
    }
    const QString result = QStringLiteral("Выданы 1011: исправлен разряд 6");
    EXPECT_EQ(during_box, result);
    EXPECT_EQ(dut.result_panel()->text(), result);
    EXPECT_TRUE(dut.result_panel()->isVisible());
    // Whole, and inside the window.
    const QLabel* label = dut.result_panel();
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_LE(label->mapTo(&dut, QPoint(label->width(), 0)).x(), dut.width());

    // "Ввод" begins another stage: the result goes.
    choose(dut.N4);
    EXPECT_FALSE(dut.result_panel()->isVisible());
    EXPECT_EQ(dut.result_panel()->text(), QString());
}

// The delivered symbols of a run are its result only while it has ended: a clock taken back
// under the closing message takes them out of the status bar, and they come back with the
// end of the run.
TEST_F(LeavingRun, TheDeliveredSymbolsGoWithTheClockTakenBack) {
    start_worked_run();
    for (int i = 0; i < 13; ++i) {
        dut.Button3->click();
    }
    const QString result = QStringLiteral("Выданы 1011: исправлен разряд 6");
    QString under_box;
    QString after_back = QStringLiteral("?");
    bool shown_after_back = true;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        if (after_back == QStringLiteral("?")) {
            under_box = dut.result_panel()->text();
            dut.step_back_button->click();
            after_back = dut.result_panel()->text();
            shown_after_back = dut.result_panel()->isVisible();
        }
        return platform::IDOK;
    });
    dut.Button3->click();
    EXPECT_EQ(under_box, result);
    EXPECT_EQ(after_back, QString());
    EXPECT_FALSE(shown_after_back);
    // The OK of the box left behind ends nothing: the run goes on one clock before its end.
    EXPECT_TRUE(dut.Button3->isVisible());
    EXPECT_FALSE(dut.result_panel()->isVisible());
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование работы схемы"));
    dut.Button3->click();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(dut.result_panel()->text(), result);
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
}

}  // namespace
}  // namespace morvelin_test
