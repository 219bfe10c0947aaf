// SPDX-License-Identifier: MIT
#pragma once
// What a decoding run comes to. At the end of its 14 clocks the decoder itself can know one
// of three things: no error was seen (no correction, no lamp), the symbol in digit N was
// corrected (the correction signal e fired while rN left the buffer), or an uncorrectable
// error was detected (the lamp of the code (7,3)). The student's answer after the run is one
// of the same three, and is scored against it. Where the sent word is known as well (handed
// over by the encoder trainer, or the channel's errors put into a typed word), the delivered
// symbols are compared with the sent ones, which tells what the decoder cannot: that two
// errors of the code (7,4) were "corrected" into a wrong word.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/model/translatable.h"
#include "decoder/model/codes.h"

namespace decoder {

struct ProgramState;

enum class OutcomeKind {
    no_error,       // "Ошибок нет"
    corrected,      // "Ошибка в разряде N — исправлена"
    uncorrectable,  // "Обнаружена неисправимая ошибка"
};

struct RunOutcome {
    OutcomeKind kind = OutcomeKind::no_error;
    // corrected: the digit n of the received symbol rn the decoder corrected, 1..7; else 0.
    int digit = 0;

    bool operator==(const RunOutcome& other) const {
        return kind == other.kind && digit == other.digit;
    }
    bool operator!=(const RunOutcome& other) const { return !(*this == other); }
};

inline RunOutcome no_error_outcome() {
    return {OutcomeKind::no_error, 0};
}
inline RunOutcome corrected_outcome(int digit) {
    return {OutcomeKind::corrected, digit};
}
inline RunOutcome uncorrectable_outcome() {
    return {OutcomeKind::uncorrectable, 0};
}

// The digit n whose received symbol rn leaves the buffer during clock `step`: r7 at clock
// 8 down to r1 at clock 14; 0 for clocks 1..7, while the buffer only fills.
int leaving_digit(int step);

// What the decoder knows after its run, from the correction signal e of clocks 1..14
// (element 0 is clock 1) and the lamp: the lamp means an uncorrectable error detected;
// otherwise a clock from 8 on with e = 1 corrected the symbol leaving the buffer (the first
// such clock, should there be more); otherwise no error. An e of clocks 1..7 corrects
// nothing: no symbol leaves the buffer yet.
RunOutcome outcome_of(const std::array<int, 14>& e_by_clock, bool lamp);

// What the run of the selected decoder came to, now that its 14th clock is done: the
// correction signal of each clock from the run's record and the lamp.
RunOutcome outcome_of_run(const ProgramState& state);

// The outcome of a run of decoder 1..2, set up as admitted for polynomial 1..4, on the
// received symbols r1..r7: what the model says the student's answer has to be. No error
// for a decoder or polynomial out of range.
RunOutcome run_outcome(int decoder_no, int polynomial, const Combination& received);

// --- The student's answer after the 14th clock.

// The dialog: its caption, its question and the three answers; the second one with %1 for
// the digit (the window puts a digit chooser there).
extern const char* const answer_caption;  // "Результат декодирования"
extern const char* const answer_question;  // "Что произошло с принятой комбинацией?"
extern const char* const no_error_answer;  // "Ошибок нет"
extern const char* const corrected_answer;  // "Ошибка в разряде %1 — исправлена"
extern const char* const uncorrectable_answer;  // "Обнаружена неисправимая ошибка"

// The answer as the dialog words it, the digit filled in.
std::string answer_text(const RunOutcome& answer, const Translator& lookup = keep_russian);

// An answer as the dialog hands it to the workflow (the answer of its box): 100 no error,
// 101..107 the digit corrected, 110 an uncorrectable error; and back, nullopt for any other
// number.
int answer_code(const RunOutcome& answer);
std::optional<RunOutcome> answer_of_code(int code);

// Whether the answer is what the decoder's run came to.
inline bool answer_right(const RunOutcome& answer, const RunOutcome& outcome) {
    return answer == outcome;
}

// The verdict on an answer: "Ответ верный." or "Ответ неверный." followed by what the
// decoder did ("Декодер исправил ошибку в разряде 6.").
std::string answer_verdict_text(const RunOutcome& answer, const RunOutcome& outcome,
                                const Translator& lookup = keep_russian);

// --- The result panel after a run.

// The outcome as the result panel states it: "Ошибок не обнаружено", "Исправлена ошибка в
// разряде 6", "Обнаружена неисправимая ошибка".
std::string outcome_text(const RunOutcome& outcome, const Translator& lookup = keep_russian);

// How the delivered symbols compare with those of the sent word.
enum class DeliveryKind {
    not_a_code_word,      // the sent word is no code word of the decoder's polynomial
    no_error,             // nothing went wrong on the way, the symbols arrived as sent
    corrected,            // one error, corrected: the symbols arrived as sent
    not_corrected,        // one error, and the symbols did not arrive as sent
    detected,             // two or more errors, the lamp: detected, not corrected
    wrong,                // two or more errors, no lamp, the symbols did not arrive as sent
    right_by_chance,      // two or more errors, yet the symbols arrived as sent
    wrong_without_error,  // no error on the way, yet the symbols did not arrive as sent
};

struct Delivery {
    DeliveryKind kind = DeliveryKind::no_error;
    int code = 0;             // 74 or 73
    std::string sent_word;    // r1..r7 as sent ("1001011")
    std::string sent;         // the information symbols of the sent word ("1011")
    std::string delivered;    // the symbols delivered ("1000")
    std::vector<int> errors;  // the digits that differ between sent and received, ascending
    unsigned polynomial_bits = 0;
};

// Compares the run's delivered symbols (output cells 0..k-1, as the output fields show
// them) with the information symbols of the sent word, the received word telling which
// digits the channel changed. `polynomial` is the decoder's, 1..4.
Delivery compare_delivery(const Combination& sent, const Combination& received,
                          const std::vector<int>& delivered, const RunOutcome& outcome,
                          int polynomial);

// "Переданы 1011, выданы 1000: две ошибки для кода (7,4) не исправляются", and the like for
// every kind.
std::string delivery_text(const Delivery& delivery, const Translator& lookup = keep_russian);

// The result panel after a run, short enough to stand whole in the status bar beside the
// prompt: the delivered symbols and what the decoder knows of them, "Выданы 001:
// неисправимая ошибка"; with the sent word known (and a code word of the decoder's
// polynomial), how they compare, "Выданы 1000 вместо 1011: две ошибки". delivery_text says
// the same in a whole sentence.
std::string result_panel_text(const RunOutcome& outcome, const std::vector<int>& delivered,
                              const std::optional<Delivery>& delivery,
                              const Translator& lookup = keep_russian);
// The delivered symbols alone, "Выданы 1011": the result panel under a task, which leaves
// what happened for the student to answer.
std::string delivered_text(const std::vector<int>& delivered,
                           const Translator& lookup = keep_russian);

}  // namespace decoder
