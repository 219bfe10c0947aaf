// SPDX-License-Identifier: MIT
#include "common/platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "tests/support/scripted_boxes.h"
#include "tests/support/ui_helpers.h"

namespace {

using platform::Buttons;

// Opens a box and returns its answer once it has come; -1 while none has. With a test's
// answerer the answer is there when open_message_box returns; a real box is answered by
// the student (here: a timer), and events run meanwhile until it is.
int ask(const QString& text, const QString& caption, Buttons buttons) {
    auto answer = std::make_shared<int>(-1);
    QMessageBox* box =
        platform::open_message_box({text, caption, buttons}, [answer](int a) { *answer = a; });
    if (box != nullptr) {
        EXPECT_EQ(*answer, -1) << "a real box is answered later, never within the call";
        pck_test::wait_until([answer] { return *answer != -1; });
    }
    return *answer;
}

TEST(ScriptedBoxes, RecordsEveryBoxAndAnswersFromTheScript) {
    pck_test::ScriptedBoxes boxes;
    boxes.answer(platform::IDYES).answer(platform::IDNO);

    EXPECT_EQ(ask("Первый?", "Предупреждение", Buttons::yes_no), platform::IDYES);
    EXPECT_EQ(ask("Второй?", "Предупреждение", Buttons::yes_no), platform::IDNO);
    // Script used up: the defaults, OK for an OK box and No for a question.
    EXPECT_EQ(ask("Сообщение", "Внимание", Buttons::ok), platform::IDOK);
    EXPECT_EQ(ask("Третий?", "Предупреждение", Buttons::yes_no), platform::IDNO);

    ASSERT_EQ(boxes.count(), 4);
    EXPECT_EQ(boxes.texts(), (QStringList{"Первый?", "Второй?", "Сообщение", "Третий?"}));
    EXPECT_EQ(boxes.shown()[2].caption, "Внимание");
    EXPECT_EQ(boxes.shown()[2].buttons, Buttons::ok);
    EXPECT_EQ(boxes.last().buttons, Buttons::yes_no);
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_TRUE(pck_test::visible_windows().isEmpty());
}

TEST(ScriptedBoxes, DefaultAndCallbackForms) {
    pck_test::ScriptedBoxes boxes;
    boxes.set_default(platform::IDYES);
    EXPECT_EQ(ask("a", "c", Buttons::yes_no), platform::IDYES);

    boxes.on_box([&boxes](const platform::MessageBoxRequest& request) {
        // The box is on record before it is answered.
        EXPECT_EQ(boxes.last().text, request.text);
        return request.text == "да?" ? platform::IDYES : platform::IDNO;
    });
    EXPECT_EQ(ask("да?", "c", Buttons::yes_no), platform::IDYES);
    EXPECT_EQ(ask("нет?", "c", Buttons::yes_no), platform::IDNO);
    EXPECT_EQ(boxes.count(), 3);
}

TEST(ScriptedBoxes, TimersTickWhileAScriptedBoxIsOpen) {
    pck_test::ScriptedBoxes boxes;
    boxes.answer(platform::IDOK, 20);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    EXPECT_EQ(ask("m", "c", Buttons::ok), platform::IDOK);
    // The timer was due long before the answer came; it fired while the box was "open".
    EXPECT_GE(ticks, 1);
}

TEST(ScriptedBoxes, BoxAskedForWhileAnotherIsOpenIsAnsweredInTurn) {
    pck_test::ScriptedBoxes boxes;
    int inner_answer = -1;
    QTimer::singleShot(0, [&inner_answer] { inner_answer = ask("inner", "c", Buttons::yes_no); });
    boxes.answer(platform::IDOK, 50).answer(platform::IDYES);
    EXPECT_EQ(ask("outer", "c", Buttons::ok), platform::IDOK);
    EXPECT_EQ(inner_answer, platform::IDYES);
    EXPECT_EQ(boxes.texts(), (QStringList{"outer", "inner"}));
}

TEST(ScriptedBoxes, DestructorRestoresThePreviousAnswerer) {
    pck_test::ScriptedBoxes outer;
    outer.set_default(platform::IDYES);
    {
        pck_test::ScriptedBoxes inner;
        EXPECT_EQ(ask("q", "c", Buttons::yes_no), platform::IDNO);
        EXPECT_EQ(inner.count(), 1);
    }
    EXPECT_EQ(ask("q", "c", Buttons::yes_no), platform::IDYES);
    EXPECT_EQ(outer.count(), 1);
}

// message_box hands out no pointer to its box, so the box is searched for among the top-level
// windows. The visibility check passes over a box that is closed but not yet destroyed. The result
// is null when no box is open.
QMessageBox* open_box() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Compares the whole label, so an ampersand marking a shortcut would count as part of the text.
// Returns null when no button matches.
QAbstractButton* button_of(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

// The one test of a real box: it is answered from a timer that keeps firing while the box
// is open; the box is closed only after that timer has ticked several times.
TEST(RealMessageBox, TimersKeepFiringAndTheMainWindowStaysUsable) {
    ASSERT_FALSE(platform::message_box_answerer());
    QWidget main_window;
    main_window.show();

    int ticks = 0;
    QString seen_caption;
    QString seen_text;
    QStringList seen_buttons;
    bool main_window_blocked = true;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        QMessageBox* box = open_box();
        if (box == nullptr || ticks < 5) {
            return;
        }
        seen_caption = box->windowTitle();
        seen_text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            seen_buttons << b->text();
        }
        seen_buttons.sort();
        main_window_blocked =
            QApplication::activeModalWidget() != nullptr || box->windowModality() != Qt::NonModal;
        if (QAbstractButton* yes = button_of(box, "Да")) {
            yes->click();
        }
    });
    timer.start();

    const int answer =
        ask("Вы действительно хотите выйти из программы?", "Предупреждение", Buttons::yes_no);
    timer.stop();

    EXPECT_EQ(answer, platform::IDYES);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(seen_caption, "Предупреждение");
    EXPECT_EQ(seen_text, "Вы действительно хотите выйти из программы?");
    EXPECT_EQ(seen_buttons, (QStringList{"Да", "Нет"}));
    EXPECT_FALSE(main_window_blocked);
    main_window.hide();
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

TEST(RealMessageBox, OkBoxAndEscapeOnAQuestion) {
    QTimer::singleShot(0, [] {
        QMessageBox* box = open_box();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->buttons().size(), 1);
        box->buttons().front()->click();
    });
    EXPECT_EQ(ask("Моделирование закончено!", "", Buttons::ok), platform::IDOK);

    // Escape on a question is the cautious answer.
    QTimer::singleShot(0, [] {
        QMessageBox* box = open_box();
        ASSERT_NE(box, nullptr);
        pck_test::type_key(box, Qt::Key_Escape);
    });
    EXPECT_EQ(ask("Вы действительно хотите перейти к кодеру?", "Предупреждение", Buttons::yes_no),
              platform::IDNO);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

// The keyboard answers a question: Д and Н (the answers' first letters) with or without Alt,
// Enter the default Да.
TEST(RealMessageBox, LettersAndEnterAnswerAQuestion) {
    struct Case {
        QChar letter;
        Qt::KeyboardModifiers modifiers;
        int key;
        int answer;
    };
    const Case cases[] = {
        {QChar(u'д'), Qt::NoModifier, 0, platform::IDYES},
        {QChar(u'н'), Qt::NoModifier, 0, platform::IDNO},
        {QChar(u'Н'), Qt::AltModifier, 0, platform::IDNO},
        {QChar(), Qt::NoModifier, Qt::Key_Return, platform::IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key != 0 ? std::string("Enter") : QString(c.letter).toStdString());
        QTimer::singleShot(0, [&c] {
            QMessageBox* box = open_box();
            ASSERT_NE(box, nullptr);
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QWidget* to =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
            if (c.key != 0) {
                QTest::keyClick(to, static_cast<Qt::Key>(c.key));
            } else {
                QTest::sendKeyEvent(QTest::Click, to,
                                    static_cast<Qt::Key>(c.letter.toUpper().unicode()),
                                    QString(c.letter), c.modifiers);
            }
        });
        EXPECT_EQ(ask(QStringLiteral("Вы действительно хотите выйти из программы?"),
                      QStringLiteral("Предупреждение"), Buttons::yes_no),
                  c.answer);
    }
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

// ---------------------------------------------------------------------------------------
// Where a box opens

TEST(ClearPlace, BelowBesideOrAboveTheMainWindowWhereTheScreenHasRoomElseCoveringTheLeast) {
    // Below is preferred: in the first case the right side has room too (816 + 250 = 1066, under
    // 1280), yet the box goes below. It is centred along the side it stands at, and a gap of 8
    // separates it from the window.
    struct Case {
        const char* what;
        QRect main_window;  // its frame
        QSize box;
        QRect screen;
        QPoint expected;
    };
    // The expected numbers follow from these sizes. Centred across: (808 - 250) / 2 = 279; centred
    // down: (615 - 120) / 2 = 247, rounded down. Below: 615 + 8 = 623; right: 808 + 8 = 816; left
    // of a window at 500: 500 - 8 - 250 = 242; above one at 400: 400 - 8 - 120 = 272. Without room
    // the box is pushed against the screen's edge: 1024 - 250 = 774, 600 - 120 = 480.
    const QRect top_left(0, 0, 808, 615);
    const QSize box(250, 120);
    // what                          main window                box   screen      top left
    const Case cases[] = {
        {"room below", top_left, box, QRect(0, 0, 1280, 1024), {279, 623}},
        {"room on the right only", top_left, box, QRect(0, 0, 1366, 700), {816, 247}},
        {"room on the left only", QRect(500, 0, 808, 615), box, QRect(0, 0, 1366, 700), {242, 247}},
        {"room above only", QRect(0, 400, 808, 615), box, QRect(0, 0, 900, 1024), {279, 272}},
        {"second screen", QRect(1280, 0, 808, 615), box, QRect(1280, 0, 1920, 1080), {1559, 623}},
        // No room anywhere: the place that covers the least of the window (a strip of 34
        // columns on the right rather than 35 rows at the bottom).
        {"a little room", top_left, box, QRect(0, 0, 1024, 700), {774, 247}},
        {"no room at all", top_left, box, QRect(0, 0, 800, 600), {279, 480}},
        {"box larger than the screen", top_left, QSize(900, 700), QRect(0, 0, 800, 600), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = platform::clear_place(c.main_window, c.box, c.screen);
        EXPECT_EQ(at, c.expected);
        // A box larger than the screen cannot lie inside it, so the last case checks only the
        // corner.
        if (c.box.width() <= c.screen.width() && c.box.height() <= c.screen.height()) {
            EXPECT_TRUE(c.screen.contains(QRect(at, c.box))) << "off the screen";
        }
    }
}

// A real box with a main window on a screen with room below it: the box opens there.
TEST(RealMessageBox, OpensClearOfTheMainWindow) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect previous = platform::set_placement_screen(screen);
    QMainWindow main_window;
    main_window.setGeometry(0, 0, 808, 600);
    main_window.show();
    QRect box_frame;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = open_box();
        ASSERT_NE(box, nullptr);
        box_frame = box->frameGeometry();
        box->buttons().front()->click();
    });
    EXPECT_EQ(ask("Моделирование закончено!", "Сообщение", Buttons::ok), platform::IDOK);
    platform::set_placement_screen(previous);
    main_window.hide();

    EXPECT_FALSE(box_frame.isEmpty());
    EXPECT_FALSE(box_frame.intersects(main_window.frameGeometry()));
    EXPECT_GT(box_frame.top(), main_window.frameGeometry().bottom());
    EXPECT_TRUE(screen.contains(box_frame));
}

// The call returns with the box open; a box whose question no longer applies is closed by
// the program, and its callback never hears of it.
TEST(RealMessageBox, OpensWithoutWaitingAndClosesUnansweredWhenAsked) {
    int answers = 0;
    QMessageBox* box = platform::open_message_box({"Подсказка", "Подсказка", Buttons::ok},
                                                  [&answers](int) { ++answers; });
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(open_box(), box);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    const QPointer<QMessageBox> alive(box);
    platform::close_message_box(box);
    EXPECT_TRUE(pck_test::wait_until([&alive] { return alive.isNull(); }));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

}  // namespace
