// SPDX-License-Identifier: MIT
#include "common/model/lab/report.h"

#include "decoder/model/codes.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"

namespace lab {

// Holds the Russian source text, marked for translation here but looked up only in
// encoder_verdict_text, which fills %1 with the task's polynomial. The text must keep its %1, or
// the student is not told which polynomial was asked for.
const char* const other_polynomial_text =
    PCK_TRANSLATABLE("model", "Схема собрана верно, но для другого многочлена: в задании %1");

namespace {

// A cell that holds neither 0 nor 1 becomes '.', so an unfilled place keeps its position in the
// word: 1, 0, empty, 1 gives "10.1".
char symbol_char(cell c) {
    return c == 1 ? '1' : c == 0 ? '0' : '.';
}

}  // namespace

std::string jumpers_text(const encoder::schems& s) {
    std::string text;
    for (int i = 0; i < s.jumper_count(); ++i)
        text += s.jumpers[i].placed == 1 ? '1' : '0';
    return text;
}

// With no decoder selected the text is empty, not a row of zeros, so it can be told from a circuit
// with nothing placed.
std::string jumpers_text(const decoder::ProgramState& state) {
    std::string text;
    if (const decoder::schems* s = state.selected()) {
        for (int i = 0; i < decoder::jumper_count(state.selected_decoder); ++i)
            text += s->jumpers[i].placed == 1 ? '1' : '0';
    }
    return text;
}

std::string switches_text(const decoder::ProgramState& state) {
    std::string text;
    if (const decoder::schems* s = state.selected()) {
        // One character per switch, in the order of the array. This holds for positions 0 to 9
        // only, since the digit is made by adding to '0'.
        for (const decoder::syndrome_switch& sw : s->switches)
            text += static_cast<char>('0' + sw.position);
    }
    return text;
}

// Row 0 means the jumpers match no admissible row. The scheme is compared before the rows are,
// because row numbers mean something only within one scheme: row 2 of another scheme must not pass
// for row 2 of the task's.
AssemblyVerdict encoder_verdict(const Task& task, const encoder::schems& s) {
    const int row = encoder::matching_row(s);
    if (row == 0 || s.number() != task.circuit)
        return AssemblyVerdict::rejected;
    return row == encoder_row(task.circuit, task.polynomial) ? AssemblyVerdict::accepted
                                                             : AssemblyVerdict::other_polynomial;
}

std::string encoder_verdict_text(const Task& task, const encoder::schems& s,
                                 const Translator& lookup) {
    switch (encoder_verdict(task, s)) {
        case AssemblyVerdict::accepted:
            return lookup(encoder::acceptance_text(s.number(), encoder::matching_row(s)).c_str());
        case AssemblyVerdict::other_polynomial:
            return fill_text(lookup(other_polynomial_text), {task_polynomial_text(task)});
        // Leaves the switch for the shared return below, so a rejection reads the same as the
        // usual one and gives no hint about the task.
        case AssemblyVerdict::rejected:
            break;
    }
    return lookup(encoder::rejection_text);
}

void report_assembly(Record& record, Millis time, const encoder::schems& s) {
    const AssemblyVerdict verdict = encoder_verdict(record.task(), s);
    // The encoder has one judgement, so it fills both the jumpers' and the switches' flag. Another
    // polynomial's row counts as not right here, while the verdict beside it still tells it from a
    // plain rejection.
    const bool right = verdict == AssemblyVerdict::accepted;
    record.assembly_checked(time, s.number(), 0, jumpers_text(s), "", verdict, right, right);
}

void report_assembly(Record& record, Millis time, const decoder::ProgramState& state) {
    // Jumpers and switches are judged apart and both flags are recorded, so a rejected check still
    // shows which half was wrong. This check does not consult the task and never gives
    // other_polynomial.
    const decoder::SetupVerdict v = decoder::check_setup(state);
    record.assembly_checked(time, state.selected_decoder, state.selected_polynomial,
                            jumpers_text(state), switches_text(state),
                            v.accepted() ? AssemblyVerdict::accepted : AssemblyVerdict::rejected,
                            v.jumpers, v.switches);
}

void report_prediction(Record& record, Millis time, int step, const encoder::RunState& predicted,
                       const encoder::CellSet& covered, const encoder::CellSet& wrong) {
    record.clock_predicted(time, step, encoder_cells(predicted, covered),
                           encoder_cell_names(wrong));
}

void report_prediction(Record& record, Millis time, int step, const decoder::RunState& predicted,
                       const decoder::CellSet& covered, const decoder::CellSet& wrong) {
    record.clock_predicted(time, step, decoder_cells(predicted, covered),
                           decoder_cell_names(wrong));
}

void report_run_end(Record& record, Millis time, const encoder::schems& s) {
    std::string word;
    for (const cell c : s.code_cells)
        word += symbol_char(c);
    record.run_ended(time, word, false);
}

void report_run_end(Record& record, Millis time, const decoder::ProgramState& state) {
    const decoder::schems* s = state.selected();
    // Without a selected circuit there is no result to read, so no end of run is recorded.
    if (s == nullptr)
        return;
    std::string delivered;
    // Only the information symbols are delivered, so the code chosen in the state sets the length:
    // 4 characters for (7,4), 3 for (7,3).
    for (int i = 0; i < decoder::information_count(state.selected_code); ++i)
        delivered += symbol_char(s->output_cells[i]);
    record.run_ended(time, delivered, decoder::lamp_should_blink(*s, state.selected_code));
}

// Any value but 1 is written as '0', the same mapping task_word uses, so the two texts can be
// compared directly.
std::string encoder_word(const std::vector<int>& symbols) {
    std::string word;
    for (int s : symbols)
        word += s == 1 ? '1' : '0';
    return word;
}

std::vector<int> task_solution_jumpers(const Task& task) {
    if (task.program == Program::encoder)
        return encoder::admissible_row(task.circuit, encoder_row(task.circuit, task.polynomial));
    const decoder::AdmissibleSetup* setup =
        decoder::admissible_setup(task.circuit, task.polynomial);
    // No admissible setup for this decoder and polynomial gives an empty list, which callers must
    // tell from a real assembly.
    if (setup == nullptr)
        return {};
    // The setup's array may be longer than the circuit needs, so only its first jumper_count
    // entries are copied.
    return {setup->jumpers.begin(), setup->jumpers.begin() + setup->jumper_count};
}

// Empty for an encoder task, which has no switches, and for a decoder task without an admissible
// setup.
std::vector<int> task_solution_switches(const Task& task) {
    const decoder::AdmissibleSetup* setup =
        task.program == Program::decoder ? decoder::admissible_setup(task.circuit, task.polynomial)
                                         : nullptr;
    if (setup == nullptr)
        return {};
    return {setup->switches.begin(), setup->switches.end()};
}

}  // namespace lab
