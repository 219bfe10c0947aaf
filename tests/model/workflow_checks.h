// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the workflow tests of both trainers: actions written as a student takes
// them, and the boxes of a view answered as a student answers them.

#include <initializer_list>
#include <string>
#include <vector>

#include "common/model/workflow.h"

namespace workflow_test {

using workflow::Command;

template <class Action>
Action act_of(Command command, int value = 0, int value2 = 0) {
    Action a;
    a.command = command;
    a.value = value;
    a.value2 = value2;
    return a;
}

// Adds to `out` the flagged cells of one register, by index: " check 234"; nothing when
// none is flagged. A set of cells reads as "check 234 info 0123".
inline void add_cells(std::string& out, const char* name, const bool* flags, int first, int count) {
    std::string indices;
    for (int i = first; i < first + count; ++i) {
        if (flags[i])
            indices += std::to_string(i);
    }
    if (!indices.empty())
        out += (out.empty() ? "" : " ") + std::string(name) + " " + indices;
}

// The texts of the boxes open, oldest first.
inline std::vector<std::string> box_texts(const workflow::TrainerView& v) {
    std::vector<std::string> texts;
    for (const workflow::Box& b : v.boxes)
        texts.push_back(b.text);
    return texts;
}

// Answers the oldest open box with `answer`; returns its text ("" when none is open).
template <class Action, class Workflow>
std::string answer_box(Workflow& dut, int answer = workflow::answer_ok) {
    const auto v = dut.view();
    if (v.boxes.empty())
        return {};
    const workflow::Box box = v.boxes.front();
    dut.act(act_of<Action>(Command::answer, box.id, answer));
    return box.text;
}

// Enabled (1) or not (0) for each command, as a string: "110".
inline std::string enabled(const workflow::TrainerView& v, std::initializer_list<Command> cs) {
    std::string out;
    for (Command c : cs)
        out += v.control(c).enabled ? '1' : '0';
    return out;
}

inline std::string shown(const workflow::TrainerView& v, std::initializer_list<Command> cs) {
    std::string out;
    for (Command c : cs)
        out += v.control(c).shown ? '1' : '0';
    return out;
}

}  // namespace workflow_test
