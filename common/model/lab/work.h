// SPDX-License-Identifier: MIT
#pragma once
// A work on a task as the trainers' workflows meet it: what the task fixes in a workflow
// (its terms), which commands its rules forbid, and every action a workflow took, recorded.
// The window hands each workflow the terms, adds work_allows as a rule and feeds every
// action it hears as an observer to record_action, with the time it reads:
//
//     flow.add_rule([this](Command c, int v) { return lab::work_allows(work(), c, v); });
//     flow.add_observer([this](const encoder::Action& a, const encoder::Outcome& o) {
//         lab::record_action(record, now(), a, o, state, flow.mode());
//     });
//
// so that the record is made from what the model decided, never from what a widget shows.

#include <string>

#include "common/model/lab/record.h"
#include "common/model/translatable.h"
#include "common/model/workflow.h"
#include "decoder/model/workflow.h"
#include "encoder/model/workflow.h"

namespace lab {

// The terms of an encoder task: its scheme, the admissible row of its polynomial, the refusal
// of another admissible one ("Схема собрана верно, но для другого многочлена: в задании
// g(x) = …"), its information symbols.
encoder::TaskTerms encoder_terms(const Task& task, const Translator& lookup = keep_russian);
// The terms of a decoder task: its code, decoder, polynomial and received combination.
decoder::TaskTerms decoder_terms(const Task& task);

// Whether the task's rules let the student take the command with this value: only the
// task's circuit (code, decoder, polynomial) to choose, no channel to spoil its word,
// "Подсказка", "Показать решение" and "Шаг назад" as the rules allow, "Демонстрация" not
// where the mode is fixed to self-check, and no other task while this one is worked on.
bool task_allows(const Task& task, workflow::Command command, int value);

// What the lab work allows, `work` being the record of the work on a task (nullptr before
// the first task): while a work goes on, task_allows; "Сохранить протокол…" once there is
// a work (also an ended one, to save it elsewhere), "Закончить работу" while it goes on,
// "Открыть задание…" while none does.
bool work_allows(const Record* work, workflow::Command command, int value);

// An action the workflow took with what it did (an observer hears only the actions taken),
// recorded at `time`: the assembly checks, hints, the solution placed, the modes, the runs,
// every clock watched, predicted or shown, "Шаг назад", the channel's errors, the decoder's
// answer and the end of each run (before the run's reset). `state` is the program state
// after the action, `mode` the workflow's mode after it.
void record_action(Record& record, Millis time, const encoder::Action& action,
                   const encoder::Outcome& outcome, const encoder::ProgramState& state,
                   RunMode mode);
void record_action(Record& record, Millis time, const decoder::Action& action,
                   const decoder::Outcome& outcome, const decoder::ProgramState& state,
                   RunMode mode);

}  // namespace lab
