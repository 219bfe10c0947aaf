// SPDX-License-Identifier: MIT
#pragma once
// What a trainer's window hands the record, from the values its models already have: the
// assembly check under a task (with the encoder's refusal of another admissible
// polynomial), a checked prediction, the result of a run, and the solution a task asks for.
//
// A window reports an action right where it handles it, e.g. in self-check, before the
// clock is checked:
//     const int step = encoder::capture(state).step;
//     const auto verdict = run_clocks::check(state, predicted);
//     lab::report_prediction(record, now, step, predicted, encoder::predicted_cells(state),
//                            verdict.wrong);

#include <string>
#include <vector>

#include "common/model/lab/record.h"
#include "decoder/model/state.h"
#include "encoder/model/schemes.h"
#include "encoder/model/state.h"

namespace lab {

// The encoder's assembly check under a task: accepted when the placed jumpers are the
// admissible row of the task's polynomial on the task's scheme, other_polynomial for any
// other admissible row, rejected otherwise (also on another scheme).
AssemblyVerdict encoder_verdict(const Task& task, const encoder::schems& s);

// The message box of that check: the usual acceptance text, the usual rejection, or
// "Схема собрана верно, но для другого многочлена: в задании g(x) = …" (its caption is the
// rejection's, "Ошибка").
std::string encoder_verdict_text(const Task& task, const encoder::schems& s,
                                 const Translator& lookup = keep_russian);
extern const char* const other_polynomial_text;  // "…: в задании %1"

// The checks, recorded: the circuit, its jumpers (and the decoder's switches and chosen
// polynomial) and the verdict.
void report_assembly(Record& record, Millis time, const encoder::schems& s);
void report_assembly(Record& record, Millis time, const decoder::ProgramState& state);

// A checked prediction of clock `step`: the cells it covers and those found wrong.
void report_prediction(Record& record, Millis time, int step, const encoder::RunState& predicted,
                       const encoder::CellSet& covered, const encoder::CellSet& wrong);
void report_prediction(Record& record, Millis time, int step, const decoder::RunState& predicted,
                       const decoder::CellSet& covered, const decoder::CellSet& wrong);

// The end of a run of the selected circuit (before its reset): the code word c0..c6, or the
// delivered symbols and the lamp.
void report_run_end(Record& record, Millis time, const encoder::schems& s);
void report_run_end(Record& record, Millis time, const decoder::ProgramState& state);

// The run's word as the record writes it: what the encoder's input fields hold, u0 first
// (k symbols), or the decoder's received r1..r7.
std::string encoder_word(const std::vector<int>& symbols);

// "Показать решение" under a task: the assembly of the task's polynomial (the encoder's
// admissible row), or the decoder's admissible jumpers and switches.
std::vector<int> task_solution_jumpers(const Task& task);
std::vector<int> task_solution_switches(const Task& task);

// The placed flags of the circuit's spots ("0110011") and the decoder's switches ("0102").
std::string jumpers_text(const encoder::schems& s);
std::string jumpers_text(const decoder::ProgramState& state);
std::string switches_text(const decoder::ProgramState& state);

}  // namespace lab
