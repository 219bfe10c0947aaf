// SPDX-License-Identifier: MIT
#include "decoder/model/outcome.h"

#include <initializer_list>

#include "common/model/polynomials.h"
#include "decoder/model/input.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace decoder {

const char* const answer_caption = PCK_TRANSLATABLE("model", "Результат декодирования");
const char* const answer_question =
    PCK_TRANSLATABLE("model", "Что произошло с принятой комбинацией?");
const char* const no_error_answer = PCK_TRANSLATABLE("model", "Ошибок нет");
// %1 is the digit 1..7; answer_text() fills it in.
const char* const corrected_answer = PCK_TRANSLATABLE("model", "Ошибка в разряде %1 — исправлена");
const char* const uncorrectable_answer =
    PCK_TRANSLATABLE("model", "Обнаружена неисправимая ошибка");

namespace {

// Writes the symbols in the order given, first one leftmost. Any value other than 1 becomes '0',
// so the text has one character per symbol.
std::string symbols_text(const std::vector<int>& symbols) {
    std::string text;
    for (int s : symbols)
        text += s == 1 ? '1' : '0';
    return text;
}

// "две ошибки" .. "семь ошибок": how many symbols the channel changed, 2..7.
const char* errors_phrase(int count) {
    // Counts outside 2..6 share the last phrase. delivery_text() asks for a phrase at 0 or 1
    // errors too, but the kinds that compare_delivery() gives for those counts do not print it.
    switch (count) {
        case 2:
            return PCK_TRANSLATABLE("model", "две ошибки");
        case 3:
            return PCK_TRANSLATABLE("model", "три ошибки");
        case 4:
            return PCK_TRANSLATABLE("model", "четыре ошибки");
        case 5:
            return PCK_TRANSLATABLE("model", "пять ошибок");
        case 6:
            return PCK_TRANSLATABLE("model", "шесть ошибок");
        default:
            return PCK_TRANSLATABLE("model", "семь ошибок");
    }
}

std::string code_name(int code) {
    return code == 73 ? "(7,3)" : "(7,4)";
}

}  // namespace

// During clocks 1 to 7 no digit leaves, hence 0. Then they leave from the highest down, as symbol
// 7 entered first: clock 8 gives digit 7, clock 10 digit 5, clock 14 digit 1.
int leaving_digit(int step) {
    return step >= 8 && step <= run_steps ? 15 - step : 0;
}

// Entry n - 1 holds the correction signal of clock n. The lamp outranks any correction, and
// signals before clock 8 are ignored because no digit is leaving then. With the lamp off and the
// first later signal at clock 10, in entry 9, the result is a correction in digit 5.
RunOutcome outcome_of(const std::array<int, 14>& e_by_clock, bool lamp) {
    if (lamp)
        return uncorrectable_outcome();
    for (int step = 8; step <= run_steps; ++step) {
        // The first signal ends the search, so a run with several corrections is reported by the
        // one that came earliest, in the highest digit.
        if (e_by_clock[static_cast<std::size_t>(step - 1)] == 1)
            return corrected_outcome(leaving_digit(step));
    }
    return no_error_outcome();
}

// Rebuilds the correction signals from the recorded states instead of running the decoder again,
// so the outcome reflects the student's own setup. Without a selected decoder it reports no error.
RunOutcome outcome_of_run(const ProgramState& state) {
    const schems* s = state.selected();
    if (s == nullptr)
        return no_error_outcome();
    // The state after clock n is the one before clock n + 1; after the last, the state now.
    std::array<int, 14> e{};
    const std::vector<RunState>& before = state.run_record.states_before();
    for (std::size_t n = 1; n <= e.size(); ++n) {
        // With 14 recorded states, clocks 1 to 13 read before[1] to before[13] and clock 14 reads
        // the decoder itself. After a run of 3 clocks, clock 3 reads the decoder, and clocks 4 to
        // 14 count as without correction.
        const cell c = n < before.size()    ? before[n].correction
                       : n == before.size() ? s->correction_signal
                                            : empty_cell;
        e[n - 1] = c == 1 ? 1 : 0;
    }
    return outcome_of(e, lamp_should_blink(*s, state.selected_code));
}

// Decodes the word with the admissible setup in a ProgramState of its own, so no state of the
// caller is touched. A decoder or polynomial without such a setup yields "no error", which callers
// cannot tell from a real one.
RunOutcome run_outcome(int decoder_no, int polynomial, const Combination& received) {
    const AdmissibleSetup* admissible = admissible_setup(decoder_no, polynomial);
    if (admissible == nullptr)
        return no_error_outcome();
    ProgramState state;
    // The decoder number has to be set before state.selected() is dereferenced below, because a
    // state without a selected decoder has none to return.
    state.selected_decoder = decoder_no;
    state.selected_polynomial = polynomial;
    state.selected_code = code_of_polynomial(polynomial);
    schems& s = *state.selected();
    for (int i = 0; i < admissible->jumper_count; ++i)
        s.jumpers[i].placed = admissible->jumpers[static_cast<std::size_t>(i)];
    for (int i = 0; i < 4; ++i)
        s.switches[i].position = admissible->switches[static_cast<std::size_t>(i)];
    // Resets the decoder, so it must come before the symbols are loaded.
    begin_input(state);
    ReceivedTexts texts;
    // The word goes in as field texts, by the same loading path as typed input.
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = received[i] == 1 ? "1" : "0";
    load_received(s, texts);
    start_run(s);
    std::array<int, 14> e{};
    while (!run_finished(s)) {
        // The clock number is read before the step is carried out, so that the signal is stored
        // under the clock that produced it. The array needs clock numbers 1 to 14.
        const int step = s.step;
        e[static_cast<std::size_t>(step - 1)] = decode_step(state);
    }
    // The lamp is read after the last clock, when the error detection is due.
    return outcome_of(e, lamp_should_blink(s, state.selected_code));
}

// The inverse of answer_of_code(). A corrected digit must be 1..7, giving 101 to 107: a digit 0
// would yield 100, the code for no error, and a digit 10 would yield 110.
int answer_code(const RunOutcome& answer) {
    switch (answer.kind) {
        case OutcomeKind::no_error:
            return 100;
        case OutcomeKind::corrected:
            return 100 + answer.digit;
        case OutcomeKind::uncorrectable:
            break;
    }
    return 110;
}

// Numbers that stand for no answer, such as 0, 108 or 109, give an empty result, so a caller can
// tell them from a choice.
std::optional<RunOutcome> answer_of_code(int code) {
    if (code == 100)
        return no_error_outcome();
    if (code >= 101 && code <= 107)
        return corrected_outcome(code - 100);
    if (code == 110)
        return uncorrectable_outcome();
    return std::nullopt;
}

std::string answer_text(const RunOutcome& answer, const Translator& lookup) {
    switch (answer.kind) {
        case OutcomeKind::no_error:
            return lookup(no_error_answer);
        case OutcomeKind::corrected:
            return fill_text(lookup(corrected_answer), {std::to_string(answer.digit)});
        case OutcomeKind::uncorrectable:
            break;
    }
    return lookup(uncorrectable_answer);
}

// A wrong answer is followed by what the decoder did, taken from the outcome; the student's own
// answer is not repeated.
std::string answer_verdict_text(const RunOutcome& answer, const RunOutcome& outcome,
                                const Translator& lookup) {
    if (answer_right(answer, outcome))
        return lookup(PCK_TRANSLATABLE("model", "Ответ верный."));
    std::string text = lookup(PCK_TRANSLATABLE("model", "Ответ неверный.")) + " ";
    switch (outcome.kind) {
        case OutcomeKind::no_error:
            return text + lookup(PCK_TRANSLATABLE("model", "Декодер не обнаружил ошибок."));
        case OutcomeKind::corrected:
            return text + fill_text(lookup(PCK_TRANSLATABLE(
                                        "model", "Декодер исправил ошибку в разряде %1.")),
                                    {std::to_string(outcome.digit)});
        case OutcomeKind::uncorrectable:
            break;
    }
    return text + lookup(PCK_TRANSLATABLE("model", "Декодер обнаружил неисправимую ошибку."));
}

std::string outcome_text(const RunOutcome& outcome, const Translator& lookup) {
    switch (outcome.kind) {
        case OutcomeKind::no_error:
            return lookup(PCK_TRANSLATABLE("model", "Ошибок не обнаружено"));
        case OutcomeKind::corrected:
            return fill_text(lookup(PCK_TRANSLATABLE("model", "Исправлена ошибка в разряде %1")),
                             {std::to_string(outcome.digit)});
        case OutcomeKind::uncorrectable:
            break;
    }
    return lookup(PCK_TRANSLATABLE("model", "Обнаружена неисправимая ошибка"));
}

// Judges the run by what was really sent, which the decoder cannot know. Errors are counted
// between sent and received, success between the sent and the delivered information symbols. The
// decoder's own outcome matters only from two errors on.
Delivery compare_delivery(const Combination& sent, const Combination& received,
                          const std::vector<int>& delivered, const RunOutcome& outcome,
                          int polynomial) {
    Delivery d;
    d.code = code_of_polynomial(polynomial);
    d.polynomial_bits = generator_bits(polynomial);
    d.sent_word = combination_text(sent);
    const int k = information_count(d.code);
    // The information symbols are the last k of the seven, the highest digits. For 1011000 with k
    // = 4 the range starts at index 3 and gives "1000".
    d.sent = symbols_text({sent.begin() + (7 - k), sent.end()});
    // Compared below as a string with d.sent, so the delivered symbols must come in the same
    // order, lowest digit first.
    d.delivered = symbols_text(delivered);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Digits count from 1 and are stored in ascending order: a difference at index 4 is digit
        // 5.
        if (sent[i] != received[i])
            d.errors.push_back(static_cast<int>(i) + 1);
    }
    unsigned sent_bits = 0;
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent_bits |= (sent[i] == 1 ? 1u : 0u) << i;
    // Symbol n carries X^(n-1), so 1011000 becomes 1 + 4 + 8 = 13, X^3 + X^2 + 1; a code word
    // leaves no remainder on division by g(X). An unknown polynomial has bits 0 and is caught
    // first, so no division by zero takes place.
    if (d.polynomial_bits == 0 || divide_polynomials(sent_bits, d.polynomial_bits).remainder != 0) {
        d.kind = DeliveryKind::not_a_code_word;
        return d;
    }
    const bool right = d.delivered == d.sent;
    // With no error or a single one, the delivered symbols alone decide the kind.
    if (d.errors.empty()) {
        d.kind = right ? DeliveryKind::no_error : DeliveryKind::wrong_without_error;
    } else if (d.errors.size() == 1) {
        d.kind = right ? DeliveryKind::corrected : DeliveryKind::not_corrected;
    } else if (outcome.kind == OutcomeKind::uncorrectable) {
        // Detection comes before the comparison of symbols: the kind is the same whether or not
        // the information symbols came through right. result_panel_text() makes that distinction
        // later.
        d.kind = DeliveryKind::detected;
    } else {
        d.kind = right ? DeliveryKind::right_by_chance : DeliveryKind::wrong;
    }
    return d;
}

// A word that is no code word gets a sentence of its own, without the sent and delivered symbols,
// since comparing them would say nothing about the code.
std::string delivery_text(const Delivery& d, const Translator& lookup) {
    if (d.kind == DeliveryKind::not_a_code_word) {
        return fill_text(
            lookup(PCK_TRANSLATABLE("model", "Переданная комбинация %1 — не кодовое слово для %2")),
            {d.sent_word, "g(X) = " + ::polynomial_text(d.polynomial_bits, 'X')});
    }
    const std::string head = fill_text(lookup(PCK_TRANSLATABLE("model", "Переданы %1, выданы %2:")),
                                       {d.sent, d.delivered});
    // front() needs a non-empty list, so the digit stays empty without errors; the kinds that
    // print it have exactly one.
    const std::string digit = d.errors.empty() ? std::string() : std::to_string(d.errors.front());
    const std::string errors = lookup(errors_phrase(static_cast<int>(d.errors.size())));
    switch (d.kind) {
        case DeliveryKind::no_error:
            return head + " " + lookup(PCK_TRANSLATABLE("model", "ошибок нет"));
        case DeliveryKind::corrected:
            return head + " " +
                   fill_text(lookup(PCK_TRANSLATABLE("model", "ошибка в разряде %1 исправлена")),
                             {digit});
        case DeliveryKind::not_corrected:
            return head + " " +
                   fill_text(lookup(PCK_TRANSLATABLE("model", "ошибка в разряде %1 не исправлена")),
                             {digit});
        case DeliveryKind::detected:
            return head + " " +
                   fill_text(lookup(PCK_TRANSLATABLE(
                                 "model", "%1 для кода %2 обнаружены, но не исправляются")),
                             {errors, code_name(d.code)});
        case DeliveryKind::wrong:
            return head + " " +
                   fill_text(lookup(PCK_TRANSLATABLE("model", "%1 для кода %2 не исправляются")),
                             {errors, code_name(d.code)});
        case DeliveryKind::right_by_chance:
            return head + " " +
                   fill_text(lookup(PCK_TRANSLATABLE("model",
                                                     "%1, но информационные символы выданы верно")),
                             {errors});
        case DeliveryKind::wrong_without_error:
        case DeliveryKind::not_a_code_word:
            break;
    }
    // Reached for wrong_without_error: the word arrived unchanged, but other symbols came out,
    // which points to the decoder's setup.
    return head + " " +
           lookup(PCK_TRANSLATABLE("model", "ошибок не было, но символы выданы неверно"));
}

// Prefers the comparison with the sent word and falls back on the decoder's outcome when there is
// no delivery or the sent word was no code word.
std::string result_panel_text(const RunOutcome& outcome, const std::vector<int>& delivered,
                              const std::optional<Delivery>& delivery, const Translator& lookup) {
    const std::string got = symbols_text(delivered);
    const auto say = [&lookup](const char* text, std::initializer_list<std::string> args) {
        return fill_text(lookup(text), args);
    };
    if (delivery && delivery->kind != DeliveryKind::not_a_code_word) {
        const Delivery& d = *delivery;
        const std::string count = std::to_string(d.errors.size());
        switch (d.kind) {
            case DeliveryKind::no_error:
                return say(PCK_TRANSLATABLE("model", "Выданы %1 верно, ошибок нет"), {got});
            case DeliveryKind::corrected:
                // The digit here is the one the channel changed; in the fallback below it is the
                // one the decoder reports.
                return say(PCK_TRANSLATABLE("model", "Выданы %1 верно, исправлен разряд %2"),
                           {got, std::to_string(d.errors.front())});
            case DeliveryKind::not_corrected:
                // The text can say "одна ошибка" outright, because compare_delivery() gives this
                // kind for exactly one error.
                return say(PCK_TRANSLATABLE("model", "Выданы %1 вместо %2: одна ошибка"),
                           {got, d.sent});
            case DeliveryKind::detected:
                // Two or more errors may all lie in the check symbols, so the information symbols
                // can be right although the errors were detected.
                if (d.delivered == d.sent)
                    return say(PCK_TRANSLATABLE("model", "Выданы %1 верно, ошибки найдены"), {got});
                return say(PCK_TRANSLATABLE("model", "Выданы %1 вместо %2: ошибки найдены"),
                           {got, d.sent});
            case DeliveryKind::wrong:
                return say(PCK_TRANSLATABLE("model", "Выданы %1 вместо %2: %3"),
                           {got, d.sent, lookup(errors_phrase(static_cast<int>(d.errors.size())))});
            case DeliveryKind::right_by_chance:
                // The count is shown as a number, while the other texts use the worded phrase.
                return say(PCK_TRANSLATABLE("model", "Выданы %1 верно при %2 ошибках"),
                           {got, count});
            case DeliveryKind::wrong_without_error:
            case DeliveryKind::not_a_code_word:
                break;
        }
        // Serves wrong_without_error; a word that is no code word was already kept out by the
        // condition above.
        return say(PCK_TRANSLATABLE("model", "Выданы %1 вместо %2, ошибок не было"), {got, d.sent});
    }
    // Without a usable sent word the panel cannot call the symbols right or wrong, so these texts
    // state what was delivered and what the decoder reported.
    switch (outcome.kind) {
        case OutcomeKind::no_error:
            return say(PCK_TRANSLATABLE("model", "Выданы %1: ошибок не обнаружено"), {got});
        case OutcomeKind::corrected:
            return say(PCK_TRANSLATABLE("model", "Выданы %1: исправлен разряд %2"),
                       {got, std::to_string(outcome.digit)});
        case OutcomeKind::uncorrectable:
            break;
    }
    return say(PCK_TRANSLATABLE("model", "Выданы %1: неисправимая ошибка"), {got});
}

// Passes no judgement on the symbols; an empty list leaves the place of %1 empty.
std::string delivered_text(const std::vector<int>& delivered, const Translator& lookup) {
    return fill_text(lookup(PCK_TRANSLATABLE("model", "Выданы %1")), {symbols_text(delivered)});
}

}  // namespace decoder
