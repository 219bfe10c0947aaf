// SPDX-License-Identifier: MIT
// What both trainers share of self-check and step back: a field's text as a predicted cell,
// the verdict and score texts with their Russian plural forms, the run record, the closing
// message and the caption of a run taken back.
#include <gtest/gtest.h>

#include <string>

#include "common/model/self_check.h"

namespace {

TEST(PredictedCell, EmptyZeroAndOneAreCellsAnythingElseIsNever) {
    EXPECT_EQ(predicted_cell(""), empty_cell);
    EXPECT_EQ(predicted_cell("0"), 0);
    EXPECT_EQ(predicted_cell("1"), 1);
    for (const char* text : {"2", " ", "00", "01", "x", "-1"}) {
        SCOPED_TRACE(text);
        const cell c = predicted_cell(text);
        EXPECT_TRUE(c != empty_cell && c != 0 && c != 1);
    }
}

TEST(VerdictTexts, WrongFieldsAreCountedInTheRightForm) {
    const struct {
        int wrong;
        const char* text;
    } cases[] = {
        {1, "Неверно: 1 ошибка. Исправьте или нажмите «Показать»"},
        {2, "Неверно: 2 ошибки. Исправьте или нажмите «Показать»"},
        {4, "Неверно: 4 ошибки. Исправьте или нажмите «Показать»"},
        {5, "Неверно: 5 ошибок. Исправьте или нажмите «Показать»"},
        {11, "Неверно: 11 ошибок. Исправьте или нажмите «Показать»"},
        {12, "Неверно: 12 ошибок. Исправьте или нажмите «Показать»"},
        {14, "Неверно: 14 ошибок. Исправьте или нажмите «Показать»"},
        {20, "Неверно: 20 ошибок. Исправьте или нажмите «Показать»"},
        {21, "Неверно: 21 ошибка. Исправьте или нажмите «Показать»"},
        {22, "Неверно: 22 ошибки. Исправьте или нажмите «Показать»"},
        {25, "Неверно: 25 ошибок. Исправьте или нажмите «Показать»"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prediction_wrong_text(c.wrong), c.text);
    EXPECT_STREQ(prediction_right_text, "Верно");
}

TEST(VerdictTexts, ScoreLineOfEveryRunLength) {
    // The runs are 7, 10, 11 or 14 clocks long.
    EXPECT_EQ(score_text(7, 7), "Самопроверка: верно 7 из 7 тактов");
    EXPECT_EQ(score_text(0, 10), "Самопроверка: верно 0 из 10 тактов");
    EXPECT_EQ(score_text(9, 11), "Самопроверка: верно 9 из 11 тактов");
    EXPECT_EQ(score_text(13, 14), "Самопроверка: верно 13 из 14 тактов");
    // "из" takes the genitive singular after 1, 21, ...
    EXPECT_EQ(score_text(1, 1), "Самопроверка: верно 1 из 1 такта");
    EXPECT_EQ(score_text(3, 21), "Самопроверка: верно 3 из 21 такта");
}

TEST(RunRecord, TakesBackInReverseOrderAndKeepsTheFirstTry) {
    RunRecord<int> dut;
    dut.start(4);
    EXPECT_FALSE(dut.can_step_back());
    EXPECT_EQ(dut.steps(), 4);
    for (int before : {10, 11, 12})
        dut.push(before);
    EXPECT_EQ(dut.depth(), 3);
    EXPECT_EQ(dut.pop(), 12);
    EXPECT_EQ(dut.pop(), 11);
    EXPECT_EQ(dut.depth(), 1);

    dut.try_clock(1, FirstTry::right);
    dut.try_clock(1, FirstTry::wrong);  // a clock taken back and tried again
    dut.try_clock(2, FirstTry::wrong);
    dut.try_clock(2, FirstTry::right);
    dut.try_clock(3, FirstTry::watched);
    dut.try_clock(3, FirstTry::right);
    dut.try_clock(0, FirstTry::right);  // no clock of the run
    dut.try_clock(5, FirstTry::right);
    EXPECT_TRUE(dut.tried(3));
    EXPECT_FALSE(dut.tried(4));
    EXPECT_FALSE(dut.tried(5));
    EXPECT_EQ(dut.right(), 1);
    dut.try_clock(4, FirstTry::right);
    EXPECT_EQ(dut.right(), 2);

    // A new run forgets the old one; so does the end of a run.
    dut.start(7);
    EXPECT_FALSE(dut.can_step_back());
    EXPECT_EQ(dut.right(), 0);
    EXPECT_EQ(dut.steps(), 7);
    dut.push(1);
    dut.clear();
    EXPECT_FALSE(dut.can_step_back());
    EXPECT_EQ(dut.steps(), 0);
}

// The score line stands under the end of a run where any clock was predicted, also one
// whose first try was only watched; a run only watched ends as it always did.
TEST(RunClosingText, TheScoreFollowsOnlyASelfCheckedRun) {
    const std::string ended = "Моделирование закончено!";
    RunRecord<int> dut;
    dut.start(7);
    for (int step = 1; step <= 7; ++step)
        dut.try_clock(step, FirstTry::watched);
    EXPECT_FALSE(dut.self_checked());
    EXPECT_EQ(run_closing_text(ended, dut), ended);

    dut.try_clock(7, FirstTry::right);  // the last clock taken back and predicted
    EXPECT_TRUE(dut.self_checked());
    EXPECT_EQ(run_closing_text(ended, dut), ended + "\nСамопроверка: верно 0 из 7 тактов");

    dut.start(14);
    EXPECT_FALSE(dut.self_checked());
    dut.try_clock(1, FirstTry::right);
    dut.try_clock(2, FirstTry::wrong);  // then shown: missed
    dut.try_clock(3, FirstTry::right);
    EXPECT_EQ(run_closing_text(ended, dut), ended + "\nСамопроверка: верно 2 из 14 тактов");
}

TEST(CaptionAfterStepBack, TheLoadedStateHasTheRunsFirstCaption) {
    EXPECT_EQ(caption_after_step_back(0), "Шаг моделирования - 0");
    EXPECT_EQ(caption_after_step_back(3), "Шаг моделирования - 3 ");
    EXPECT_EQ(caption_after_step_back(13), "Шаг моделирования - 13");
}

}  // namespace
