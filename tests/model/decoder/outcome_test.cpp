// SPDX-License-Identifier: MIT
// What a decoding run comes to: the outcome the decoder can know, the student's answer
// scored against it, and the delivered symbols compared with the sent ones, over runs of
// both decoders with every polynomial.
#include "decoder/model/outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "tests/model/decoder/run_helpers.h"

namespace {

using decoder::Combination;
using decoder::corrected_outcome;
using decoder::no_error_outcome;
using decoder::OutcomeKind;
using decoder::RunOutcome;
using decoder::uncorrectable_outcome;

Combination word_of(const std::string& seven) {
    Combination c{};
    for (std::size_t i = 0; i < 7; ++i)
        c[i] = seven[i] == '1' ? 1 : 0;
    return c;
}

// A run as the window steps it: the e of every clock and the lamp at its end.
struct Ran {
    std::array<int, 14> e{};
    bool lamp = false;
    std::vector<int> delivered;
};

Ran run(int decoder_no, int polynomial, const Combination& received) {
    decoder::ProgramState state;
    decoder_test::set_up(state, decoder_no, polynomial);
    std::string seven;
    for (int s : received)
        seven += s == 1 ? '1' : '0';
    decoder_test::enter(state, seven);
    Ran ran;
    for (const decoder_test::StepRow& row : decoder_test::run(state))
        ran.e[static_cast<std::size_t>(row.step - 1)] = row.e;
    const decoder::schems& s = *state.selected();
    ran.lamp = decoder::lamp_should_blink(s, state.selected_code);
    for (int i = 0; i < decoder::information_count(state.selected_code); ++i)
        ran.delivered.push_back(s.output_cells[i] == 1 ? 1 : 0);
    return ran;
}

std::string name_of(const RunOutcome& o) {
    return decoder::answer_text(o);
}

TEST(DecoderOutcome, TheWorkedRunsComeToWhatTheirTablesShow) {
    struct Case {
        int decoder_no, polynomial;
        const char* received;
        RunOutcome outcome;
    };
    // decoder  polynomial  received  outcome
    const Case cases[] = {
        {1, 1, "1001001", corrected_outcome(6)},     // worked example 1: e at clock 9
        {2, 3, "0011001", corrected_outcome(5)},     // worked example 2: e at clock 10
        {2, 3, "0001001", uncorrectable_outcome()},  // worked example 3: two errors, the lamp
        {1, 4, "1100111", corrected_outcome(6)},     // worked example 4: the e of clock 5 is idle
        {1, 1, "1001011", no_error_outcome()},      {2, 4, "0000000", no_error_outcome()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.decoder_no) + "/" + std::to_string(c.polynomial) + " " +
                     c.received);
        const Ran ran = run(c.decoder_no, c.polynomial, word_of(c.received));
        EXPECT_EQ(name_of(decoder::outcome_of(ran.e, ran.lamp)), name_of(c.outcome));
        EXPECT_EQ(name_of(decoder::run_outcome(c.decoder_no, c.polynomial, word_of(c.received))),
                  name_of(c.outcome));
    }
}

TEST(DecoderOutcome, CorrectionSignalsBeforeClockEightAndTheLampDecide) {
    std::array<int, 14> e{};
    EXPECT_EQ(decoder::outcome_of(e, false), no_error_outcome());
    e[4] = 1;  // clock 5: nothing leaves the buffer yet
    EXPECT_EQ(decoder::outcome_of(e, false), no_error_outcome());
    e[7] = 1;  // clock 8: r7 leaves
    EXPECT_EQ(decoder::outcome_of(e, false), corrected_outcome(7));
    EXPECT_EQ(decoder::outcome_of(e, true), uncorrectable_outcome());
    std::array<int, 14> last{};
    last[13] = 1;  // clock 14: r1 leaves
    EXPECT_EQ(decoder::outcome_of(last, false), corrected_outcome(1));
    EXPECT_EQ(decoder::leaving_digit(7), 0);
    EXPECT_EQ(decoder::leaving_digit(15), 0);
}

// Every code word of every decoder and polynomial with no, one and two errors: a single
// error is corrected in its own digit; two errors of (7,3) light the lamp; two errors of
// (7,4) are "corrected" in a third digit, and the delivered symbols then tell the truth.
TEST(DecoderOutcome, EveryRunOfBothDecodersWithEveryPolynomial) {
    int runs = 0;
    for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= decoder::polynomial_count; ++p) {
            const int code = decoder::code_of_polynomial(p);
            for (const Combination& sent : decoder::code_words(p)) {
                std::vector<std::vector<int>> patterns = {{}};
                for (int i = 1; i <= 7; ++i) {
                    patterns.push_back({i});
                    for (int j = i + 1; j <= 7; ++j)
                        patterns.push_back({i, j});
                }
                for (const std::vector<int>& errors : patterns) {
                    Combination received = sent;
                    for (int n : errors)
                        received[static_cast<std::size_t>(n - 1)] ^= 1;
                    SCOPED_TRACE("decoder " + std::to_string(d) + ", polynomial " +
                                 std::to_string(p) + ", received " +
                                 decoder::combination_text(received));
                    const Ran ran = run(d, p, received);
                    const RunOutcome outcome = decoder::outcome_of(ran.e, ran.lamp);
                    ASSERT_EQ(outcome, decoder::run_outcome(d, p, received));
                    const decoder::Delivery delivery =
                        decoder::compare_delivery(sent, received, ran.delivered, outcome, p);
                    ASSERT_EQ(delivery.errors, errors);
                    ++runs;
                    if (errors.empty()) {
                        EXPECT_EQ(outcome, no_error_outcome());
                        EXPECT_EQ(delivery.kind, decoder::DeliveryKind::no_error);
                    } else if (errors.size() == 1) {
                        EXPECT_EQ(outcome, corrected_outcome(errors[0]));
                        EXPECT_EQ(delivery.kind, decoder::DeliveryKind::corrected);
                    } else if (code == 73) {
                        EXPECT_EQ(outcome, uncorrectable_outcome());
                        EXPECT_EQ(delivery.kind, decoder::DeliveryKind::detected);
                    } else {
                        // The syndrome of two errors is that of a single error in a third
                        // digit, and no three digits of a code word of (7,4) are all check
                        // digits: the word delivered is always wrong.
                        ASSERT_EQ(outcome.kind, OutcomeKind::corrected);
                        EXPECT_NE(outcome.digit, errors[0]);
                        EXPECT_NE(outcome.digit, errors[1]);
                        EXPECT_EQ(delivery.kind, decoder::DeliveryKind::wrong);
                    }
                }
            }
        }
    }
    EXPECT_EQ(runs, 2 * (2 * 16 + 2 * 8) * 29);
}

TEST(DecoderOutcome, AnAnswerScoresWhenItIsTheOutcome) {
    const RunOutcome outcomes[] = {no_error_outcome(), corrected_outcome(3), corrected_outcome(6),
                                   uncorrectable_outcome()};
    for (const RunOutcome& answer : outcomes) {
        for (const RunOutcome& outcome : outcomes) {
            SCOPED_TRACE(name_of(answer) + " / " + name_of(outcome));
            EXPECT_EQ(decoder::answer_right(answer, outcome),
                      &answer - outcomes == &outcome - outcomes);
        }
    }
    // answer  outcome  verdict
    const struct {
        RunOutcome answer, outcome;
        const char* verdict;
    } verdicts[] = {
        {corrected_outcome(6), corrected_outcome(6), "Ответ верный."},
        {no_error_outcome(), corrected_outcome(6),
         "Ответ неверный. Декодер исправил ошибку в разряде 6."},
        {corrected_outcome(6), no_error_outcome(), "Ответ неверный. Декодер не обнаружил ошибок."},
        {corrected_outcome(2), uncorrectable_outcome(),
         "Ответ неверный. Декодер обнаружил неисправимую ошибку."},
    };
    for (const auto& v : verdicts)
        EXPECT_EQ(decoder::answer_verdict_text(v.answer, v.outcome), v.verdict);
    EXPECT_EQ(decoder::answer_text(no_error_outcome()), "Ошибок нет");
    EXPECT_EQ(decoder::answer_text(corrected_outcome(6)), "Ошибка в разряде 6 — исправлена");
    EXPECT_EQ(decoder::answer_text(uncorrectable_outcome()), "Обнаружена неисправимая ошибка");
}

TEST(DecoderOutcome, TheResultPanelSaysWhatHappened) {
    struct Case {
        int decoder_no, polynomial;
        const char* sent;  // "" when not known
        const char* received;
        const char* panel;
    };
    // decoder  polynomial  sent  received  panel
    const Case cases[] = {
        {1, 1, "", "1001001", "Выданы 1011: исправлен разряд 6"},
        {1, 1, "", "1001011", "Выданы 1011: ошибок не обнаружено"},
        {2, 3, "", "0001001", "Выданы 001: неисправимая ошибка"},
        {1, 1, "1001011", "1001011", "Выданы 1011 верно, ошибок нет"},
        {1, 1, "1001011", "1001001", "Выданы 1011 верно, исправлен разряд 6"},
        {1, 1, "1001011", "1001000", "Выданы 1000 вместо 1011: две ошибки"},
        {2, 2, "0111010", "1011010", "Выданы 1000 вместо 1010: две ошибки"},
        {2, 3, "0011101", "0001001", "Выданы 001 вместо 101: ошибки найдены"},
        {1, 3, "0011101", "1111001", "Выданы 001 вместо 101: три ошибки"},
        // A sent word that is no code word of the decoder's polynomial tells nothing.
        {1, 1, "1001001", "1001001", "Выданы 1011: исправлен разряд 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        const Combination received = word_of(c.received);
        const Ran ran = run(c.decoder_no, c.polynomial, received);
        const RunOutcome outcome = decoder::outcome_of(ran.e, ran.lamp);
        std::optional<decoder::Delivery> delivery;
        if (*c.sent != '\0') {
            delivery = decoder::compare_delivery(word_of(c.sent), received, ran.delivered, outcome,
                                                 c.polynomial);
        }
        EXPECT_EQ(decoder::result_panel_text(outcome, ran.delivered, delivery), c.panel);
    }
    // Several errors of (7,3) can be "corrected" into the right symbols, and faults of a
    // circuit would show as symbols lost without an error on the way.
    decoder::Delivery delivery = decoder::compare_delivery(word_of("0011101"), word_of("1100101"),
                                                           {1, 0, 1}, corrected_outcome(4), 3);
    EXPECT_EQ(decoder::delivery_text(delivery),
              "Переданы 101, выданы 101: четыре ошибки, но информационные символы выданы верно");
    EXPECT_EQ(decoder::result_panel_text(corrected_outcome(4), {1, 0, 1}, delivery),
              "Выданы 101 верно при 4 ошибках");
    delivery = decoder::compare_delivery(word_of("0011101"), word_of("0011101"), {1, 1, 1},
                                         no_error_outcome(), 3);
    EXPECT_EQ(decoder::delivery_text(delivery),
              "Переданы 101, выданы 111: ошибок не было, но символы выданы неверно");
    EXPECT_EQ(decoder::result_panel_text(no_error_outcome(), {1, 1, 1}, delivery),
              "Выданы 111 вместо 101, ошибок не было");
    // The lamp with the right symbols all the same.
    delivery = decoder::compare_delivery(word_of("0011101"), word_of("0011010"), {1, 0, 1},
                                         uncorrectable_outcome(), 3);
    EXPECT_EQ(decoder::result_panel_text(uncorrectable_outcome(), {1, 0, 1}, delivery),
              "Выданы 101 верно, ошибки найдены");
    // Under a task the panel leaves what happened to the student's answer.
    EXPECT_EQ(decoder::delivered_text({1, 0, 1, 1}), "Выданы 1011");
}

// The answers as the dialog hands them to the workflow, and back.
TEST(DecoderOutcome, AnswerCodesGoBothWays) {
    for (const RunOutcome& o : {no_error_outcome(), corrected_outcome(1), corrected_outcome(7),
                                uncorrectable_outcome()}) {
        SCOPED_TRACE(name_of(o));
        EXPECT_EQ(decoder::answer_of_code(decoder::answer_code(o)), o);
    }
    for (int code : {0, 1, 6, 7, 99, 108, 109, 111})
        EXPECT_FALSE(decoder::answer_of_code(code).has_value()) << code;
}

}  // namespace
