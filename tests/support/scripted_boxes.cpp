// SPDX-License-Identifier: MIT
#include "tests/support/scripted_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

#include "tests/support/ui_helpers.h"

namespace pck_test {

// Swaps the process-wide message box answerer for the life of an object: ScriptedBoxes routes each
// request to respond(), RealBoxes installs an empty one. Each keeps the answerer it found and puts
// it back when destroyed, so nested objects must end in reverse order of creation.
ScriptedBoxes::ScriptedBoxes() : previous_(platform::message_box_answerer()) {
    platform::set_message_box_answerer(
        [this](const platform::MessageBoxRequest& request) { return respond(request); });
}

ScriptedBoxes::~ScriptedBoxes() {
    platform::set_message_box_answerer(std::move(previous_));
}

ScriptedBoxes& ScriptedBoxes::answer(int answer, int wait_ms) {
    queue_.push_back(Scripted{answer, wait_ms});
    return *this;
}

void ScriptedBoxes::set_default(int answer) {
    has_default_ = true;
    default_answer_ = answer;
}

void ScriptedBoxes::on_box(std::function<int(const platform::MessageBoxRequest&)> callback) {
    callback_ = std::move(callback);
}

platform::MessageBoxRequest ScriptedBoxes::last() const {
    return shown_.empty() ? platform::MessageBoxRequest{} : shown_.back();
}

QStringList ScriptedBoxes::texts() const {
    QStringList result;
    for (const auto& box : shown_) {
        result << box.text;
    }
    return result;
}

int ScriptedBoxes::respond(const platform::MessageBoxRequest& request) {
    shown_.push_back(request);
    if (callback_) {
        // Called through a copy, so that a callback which calls on_box() does not destroy itself
        // while running.
        const auto callback = callback_;
        return callback(request);
    }
    int answer = 0;
    int wait_ms = default_wait_ms_;
    if (!queue_.empty()) {
        answer = queue_.front().answer;
        wait_ms = queue_.front().wait_ms;
        // Taken off the queue before the wait, so a box asked for meanwhile gets the next entry.
        // With answers IDYES after 600 ms and then IDOK queued, a second box opened by a timer in
        // those 600 ms returns IDOK before the first returns IDYES.
        queue_.pop_front();
    } else if (has_default_) {
        answer = default_answer_;
    } else {
        answer = request.buttons == platform::Buttons::yes_no ? platform::IDNO : platform::IDOK;
    }
    // The box is "open" while events run: a box asked for meanwhile is answered in turn.
    if (wait_ms > 0) {
        run_events(wait_ms);
    }
    return answer;
}

RealBoxes::RealBoxes() : previous_(platform::message_box_answerer()) {
    platform::set_message_box_answerer({});
}

RealBoxes::~RealBoxes() {
    for (QMessageBox* box : open()) {
        box->close();
    }
    // Events left over from closing the boxes run while the previous answerer is still set aside.
    run_events(0);
    platform::set_message_box_answerer(std::move(previous_));
}

std::vector<QMessageBox*> RealBoxes::open() {
    std::vector<QMessageBox*> boxes;
    // The list is built afresh from the visible windows on each call, so its pointers hold only
    // until events run or a box is closed.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

}  // namespace pck_test
