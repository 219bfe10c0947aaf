// SPDX-License-Identifier: MIT
#pragma once
// ScriptedBoxes: while it lives, every message box a window asks for is recorded and
// answered from a script instead of being shown, so no test ever waits on a real dialog.
//
//     pck_test::ScriptedBoxes boxes;              // records; OK boxes answered IDOK,
//                                                 // Yes/No boxes IDNO, unless scripted
//     boxes.answer(platform::IDYES);              // the next box gets Yes
//     boxes.answer(platform::IDOK, 600);          // the one after: events run 600 ms first
//                                                 // (timers tick "while the box is open")
//     dut.N7Click();
//     ASSERT_EQ(boxes.count(), 1);
//     EXPECT_EQ(boxes.last().text, "Вы действительно хотите выйти из программы?");
//     EXPECT_EQ(boxes.last().caption, "Предупреждение");
//     EXPECT_EQ(boxes.last().buttons, platform::Buttons::yes_no);
//
// The answer reaches the box's callback before open_message_box() returns, so a window's
// handler has done all it does with the answer by then, as the tests assert.
//
// Order of answering: a callback set with on_box() decides every box; otherwise the queued
// answers are used one per box, front first; once the queue is empty the default answers
// (set_default(), else IDOK for an OK box and IDNO for a Yes/No box). A box is recorded
// before it is answered, so a callback sees it in shown() already.
//
// The destructor puts back whatever answerer was installed before (normally: real boxes).
// Boxes are recorded in the order they were asked for, also boxes asked for from a timer
// while an earlier box was being answered.

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "common/platform/message_box.h"

class QMessageBox;

namespace pck_test {

class ScriptedBoxes {
  public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    // Queues the answer for the next box not yet answered; with wait_ms > 0 events run for
    // that long (timers fire, queued events are delivered) before the answer is given.
    ScriptedBoxes& answer(int answer, int wait_ms = 0);
    // The answer when the queue is empty, for every kind of box. 0 is a valid answer (as if
    // no box could be shown).
    void set_default(int answer);
    // Lets events run this long before every box not covered by a queued wait.
    void set_default_wait(int wait_ms) { default_wait_ms_ = wait_ms; }
    // Every box is answered by this callback (queue and default then unused). The callback
    // may run events itself, e.g. with pck_test::run_events().
    void on_box(std::function<int(const platform::MessageBoxRequest&)> callback);

    const std::vector<platform::MessageBoxRequest>& shown() const { return shown_; }
    int count() const { return static_cast<int>(shown_.size()); }
    // The last box shown; an empty request when none was.
    platform::MessageBoxRequest last() const;
    QStringList texts() const;
    // Queued answers not used up yet.
    int pending() const { return static_cast<int>(queue_.size()); }
    // Forgets the boxes seen so far (the script stays).
    void clear() { shown_.clear(); }

  private:
    struct Scripted {
        int answer;
        int wait_ms;
    };
    int respond(const platform::MessageBoxRequest& request);

    platform::MessageBoxAnswerer previous_;
    std::vector<platform::MessageBoxRequest> shown_;
    std::deque<Scripted> queue_;
    bool has_default_ = false;
    int default_answer_ = 0;
    int default_wait_ms_ = 0;
    std::function<int(const platform::MessageBoxRequest&)> callback_;
};

// While it lives, the boxes are real ones on the screen (the answerer installed before is
// set aside and put back at its end), for a test of what the student meets of them.
class RealBoxes {
  public:
    RealBoxes();
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // The boxes on the screen now.
    static std::vector<QMessageBox*> open();

  private:
    platform::MessageBoxAnswerer previous_;
};

}  // namespace pck_test
