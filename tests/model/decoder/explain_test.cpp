// SPDX-License-Identifier: MIT
// Explaining a decoder setup: the polynomial the jumpers realise (checked against the
// syndrome the decoder's own clocks leave), the syndrome the switches recognise, and the
// agreement of both with the setup check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/model/polynomials.h"
#include "decoder/model/explain.h"
#include "run_helpers.h"
#include "tests/model/explain_checks.h"

namespace {

using model_test::remainder_of;

// Each character is a position digit for the entry of the same index, so "0102" puts switch 0 at
// 0, switch 1 at 1, switch 2 at 0 and switch 3 at 2. An empty string leaves its group as it was,
// which lets a test spoil the jumpers and keep the switches, or the reverse. The strings alone
// decide how many entries are written, so they must not be longer than the arrays.
void place(decoder::schems& s, const std::string& jumpers, const std::string& switches) {
    for (std::size_t i = 0; i < jumpers.size(); ++i)
        s.jumpers[i].placed = jumpers[i] - '0';
    for (std::size_t i = 0; i < switches.size(); ++i)
        s.switches[i].position = switches[i] - '0';
}

// Runs the real clocks for all 8 tap settings of three cells and all 16 of four, each with all 128
// received words, and compares the register with a polynomial division. The words need not be code
// words, since the remainder rule holds for each of them.
TEST(RealisedPolynomial, TheSyndromeAfterTheSeventhClockIsTheRemainder) {
    // Decoder 1 takes the symbols at the low end of its register and holds v(X) mod g(X);
    // decoder 2 takes them at the high end and holds X^r v(X) mod g(X). For every tap
    // setting, with g(X) as the explanation reads it from the jumpers.
    for (int d = 1; d <= 2; ++d) {
        for (int cells : {3, 4}) {
            // The polynomial serves to get a register of the wanted length: 1 has degree 3 and 3
            // has degree 4. Its taps are replaced below, while the jumpers from index 4 on, which
            // set the length, stay as set_up left them.
            const int polynomial = cells == 3 ? 1 : 3;
            for (unsigned taps = 0; taps < (1u << cells); ++taps) {
                decoder::ProgramState state;
                decoder_test::set_up(state, d, polynomial);
                decoder::schems& s = *state.selected();
                for (int i = 0; i < 4; ++i)
                    s.jumpers[i].placed = 0;
                // The taps are the last ones of jumpers 0 to 3, so three cells use jumpers 1 to 3
                // and jumper 0 stays open. With three cells, taps = 3 places jumpers 1 and 2,
                // which is X^3 + X + 1.
                for (int i = 0; i < cells; ++i)
                    s.jumpers[4 - cells + i].placed = static_cast<int>(taps >> i & 1u);
                // Guards the loop's premise: with another register length the cell offsets and the
                // shift below would be wrong.
                ASSERT_EQ(decoder::register_cells(s, d), cells);
                const unsigned g = decoder::realised_polynomial(s, d);
                for (unsigned v = 0; v < 128; ++v) {
                    std::string seven;
                    for (int i = 0; i < 7; ++i)
                        seven += (v >> i & 1u) != 0 ? '1' : '0';
                    ASSERT_TRUE(decoder_test::enter(state, seven));
                    // Every word needs its own start, because a syndrome left from the word before
                    // would be mixed into the remainder.
                    decoder::start_run(s);
                    // Stops at clock 7, when the last symbol is in. Further clocks would move the
                    // syndrome on and it would no longer be this remainder.
                    for (int step = 1; step <= 7; ++step)
                        decoder::decode_step(state);
                    unsigned syndrome = 0;
                    for (int i = 0; i < cells; ++i) {
                        // Cells are indexed by their number and the register ends at cell 4, so
                        // X^0 sits in cell 2 of a three-cell register and in cell 1 of a four-cell
                        // one. Comparing with 1 makes an empty cell count as 0.
                        const cell c = s.syndrome_cells[5 - cells + i];
                        syndrome |= static_cast<unsigned>(c == 1) << i;
                    }
                    // For g(X) = X^3 + X + 1 and v = 1, decoder 1 must hold 1, while decoder 2
                    // must hold X^3 mod g(X) = X + 1, that is 3.
                    const unsigned shifted = d == 1 ? v : v << cells;
                    ASSERT_EQ(syndrome, remainder_of(shifted, g))
                        << "decoder " << d << ", g bits " << g << ", received " << seven;
                }
            }
        }
    }
}

// The explanation and the check must give the same verdict, or the student could be told that a
// refused setup is right. Jumpers and switches are compared separately, so an error in one group
// must not change the verdict on the other.
TEST(Explanation, AgreesWithTheSetupCheckOnEverySetup) {
    for (int d = 1; d <= 2; ++d) {
        const int n = decoder::jumper_count(d);
        for (int p = 1; p <= 4; ++p) {
            decoder::ProgramState state;
            decoder_test::set_up(state, d, p);
            decoder::schems& s = *state.selected();
            for (unsigned v = 0; v < (1u << n); ++v) {
                for (int i = 0; i < n; ++i)
                    s.jumpers[i].placed = static_cast<int>(v >> i & 1u);
                // The low three bits give rows 1 to 3 two positions each, and the quotient by 8
                // gives row 4 its three. For example, 21 gives 1, 0, 1 and 2.
                for (int positions = 0; positions < 24; ++positions) {
                    s.switches[0].position = positions & 1;
                    s.switches[1].position = positions >> 1 & 1;
                    s.switches[2].position = positions >> 2 & 1;
                    s.switches[3].position = positions / 8;
                    const decoder::SetupVerdict verdict = decoder::check_setup(state);
                    const decoder::SetupExplanation e = decoder::explain_setup(state);
                    ASSERT_EQ(e.jumpers_right(), verdict.jumpers)
                        << "decoder " << d << ", polynomial " << p << ", jumpers " << v;
                    ASSERT_EQ(e.switches_right(), verdict.switches)
                        << "decoder " << d << ", polynomial " << p << ", switches " << positions;
                }
            }
        }
    }
}

// The box breaks its lines; sentences are looked for in the unbroken text.
std::string hint_of(const decoder::ProgramState& state) {
    std::string text = decoder::explanation_text(decoder::explain_setup(state));
    // A line break may fall inside a phrase; turned into a space, it lets a search for the whole
    // phrase succeed.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A setup can realise the chosen polynomial and still be wrong, as "1110100" does: its taps give
// X^3 + X + 1, but jumper 0 belongs to cell 1, which a three-cell register leaves out.
TEST(Explanation, WrongJumpersAndTheirReasons) {
    using K = FlawKind;
    // The numbers in a flaw are jumper indices. In "1110001" jumper 6 is placed without 5, and
    // neither 4 nor 5 is placed, which gives two flaws. The vectors are compared whole, so the
    // order of the flaws counts too.
    struct Case {
        int decoder;
        int polynomial;
        const char* jumpers;
        const char* realised;
        std::vector<Flaw> flaws;
    };
    // decoder, chosen polynomial, jumpers, the polynomial they realise, the reasons
    const Case cases[] = {
        {1, 1, "0101100", "X^3 + X^2 + 1", {{K::other_polynomial}}},
        {1, 1, "1110100", "X^3 + X + 1", {{K::outside_register, 0}}},
        {1, 1, "1110011", "X^4 + X^2 + X + 1", {{K::wrong_degree}}},
        {1, 3, "1110001", "X^4 + X^2 + X + 1", {{K::half_pair, 6, 5}, {K::neither_placed, 4, 5}}},
        {1, 3, "1110111", "X^4 + X^2 + X + 1", {{K::both_placed, 4, 5}}},
        {1, 4, "0011011", "X^4 + X^3 + X^2", {{K::other_polynomial}}},
        {2, 2, "11010", "X^3 + X^2 + 1", {{K::outside_register, 0}}},
        {2, 3, "01101", "X^4 + X^2 + X", {{K::other_polynomial}}},
        {2, 4, "10110", "X^3 + X^2 + X", {{K::outside_register, 0}, {K::wrong_degree}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("decoder " + std::to_string(c.decoder) + ", polynomial " +
                     std::to_string(c.polynomial) + ", jumpers " + c.jumpers);
        decoder::ProgramState state;
        decoder_test::set_up(state, c.decoder, c.polynomial);
        // Overwrites the jumpers of the admissible setup; the empty string keeps its switches, on
        // which the check of switches_right() below relies.
        place(*state.selected(), c.jumpers, "");
        const decoder::SetupExplanation e = decoder::explain_setup(state);
        EXPECT_EQ(polynomial_text(e.realised, 'X'), c.realised);
        EXPECT_EQ(e.jumper_flaws, c.flaws);
        EXPECT_FALSE(e.jumpers_right());
        // The switches of the admissible setup are still recognised as right.
        EXPECT_TRUE(e.switches_right());
        const std::string text = hint_of(state);
        EXPECT_NE(text.find(polynomial_text(e.realised, 'X')), std::string::npos);
        // This matters most for the rows whose realised polynomial is the chosen one: the text
        // must not confirm it while a jumper is still wrong.
        EXPECT_EQ(text.find("это выбранный многочлен"), std::string::npos);
        EXPECT_EQ(model_test::spots_not_named(
                      text, c.flaws, [&c](int j) { return decoder::bridged_wires(c.decoder, j); }),
                  std::vector<int>{});
    }
}

// Rows run against the cells: row 1 asks about cell 4 and row 4 about cell 1. Position 0 asks for
// a 1, position 1 for a 0, and position 2 of row 4 leaves cell 1 unchecked. So "0012" asks for 0,
// 1, 1 in cells 2 to 4.
TEST(Explanation, SwitchesAndTheSyndromeTheyRecognise) {
    using S = decoder::SwitchFlaw;
    constexpr int any = decoder::not_checked;
    // The right syndrome follows from the symbol leaving the buffer, r7. For X^3 + X + 1 decoder 1
    // holds X^6 mod g(X) = X^2 + 1, so cells 2 to 4 are 1, 0, 1; decoder 2 holds X^9 mod g(X) =
    // X^2, so they are 0, 0, 1. A wrong use of cell 1 is a flaw of its own, apart from a mismatch
    // in the other cells.
    struct Case {
        int decoder;
        int polynomial;
        const char* switches;           // rows 1..4
        std::array<int, 4> recognised;  // syndrome cells 1..4
        std::vector<decoder::SwitchFlaw> flaws;
    };
    // decoder, chosen polynomial, switch positions, what they ask of cells 1..4, reasons
    const Case cases[] = {
        {1, 1, "0102", {any, 1, 0, 1}, {}},
        {1, 1, "0100", {1, 1, 0, 1}, {S::cell1_checked}},
        {1, 1, "0101", {0, 1, 0, 1}, {S::cell1_checked}},
        {1, 1, "0012", {any, 0, 1, 1}, {S::other_syndrome}},
        {1, 3, "0102", {any, 1, 0, 1}, {S::cell1_not_checked}},
        {1, 4, "1000", {1, 1, 1, 0}, {S::other_syndrome}},
        {1, 4, "0001", {0, 1, 1, 1}, {}},
        {2, 1, "0112", {any, 0, 0, 1}, {}},
        {2, 2, "0110", {1, 0, 0, 1}, {S::cell1_checked}},
        {2, 3, "0111", {0, 0, 0, 1}, {}},
        {2, 4, "0112", {any, 0, 0, 1}, {S::cell1_not_checked}},
        {2, 4, "1102", {any, 1, 0, 0}, {S::cell1_not_checked, S::other_syndrome}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("decoder " + std::to_string(c.decoder) + ", polynomial " +
                     std::to_string(c.polynomial) + ", switches " + c.switches);
        decoder::ProgramState state;
        decoder_test::set_up(state, c.decoder, c.polynomial);
        place(*state.selected(), "", c.switches);
        const decoder::SetupExplanation e = decoder::explain_setup(state);
        EXPECT_EQ(e.recognised, c.recognised);
        EXPECT_EQ(e.switch_flaws, c.flaws);
        EXPECT_TRUE(e.jumpers_right());
        // One of the two sentences must appear, chosen by whether the row lists flaws, so the text
        // cannot disagree with the flaw list.
        EXPECT_NE(hint_of(state).find(c.flaws.empty() ? "Это синдром ошибки" : "Это не синдром"),
                  std::string::npos);
    }
}

// The texts are compared whole, line breaks included, so a change of wording or of line width
// shows up here. With no jumper placed the text gives the first steps and does not judge the
// switches.
TEST(Explanation, TextsAsTheBoxShowsThem) {
    struct Case {
        int decoder;
        int polynomial;  // 0: chosen for another code
        const char* jumpers;
        const char* switches;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, "0000000", "0000",
         "Декодер 1, выбран многочлен g(X) = X^3 + X + 1.\n"
         "Перемычки ещё не поставлены.\n"
         "Сначала поставьте перемычки регистра синдрома: степень\n"
         "многочлена — это число его ячеек, а коэффициенты — отводы\n"
         "обратной связи g1 … g3. Затем щелчками по переключателям блока\n"
         "КЛС задайте синдром ошибки в символе, который покидает буфер, и\n"
         "нажмите «Закончить настройку»."},
        {1, 1, "0110100", "0102",
         "Декодер 1, выбран многочлен g(X) = X^3 + X + 1.\n"
         "Перемычки: регистр синдрома собран из 3 ячеек (2–4), отводы\n"
         "задают многочлен g(X) = X^3 + X + 1 — это выбранный многочлен.\n"
         "Переключатели распознают синдром: ячейка 1 — не проверяется,\n"
         "ячейка 2 — 1, ячейка 3 — 0, ячейка 4 — 1.\n"
         "Это синдром ошибки в символе, покидающем буфер, для\n"
         "g(X) = X^3 + X + 1."},
    };
    for (const Case& c : cases) {
        decoder::ProgramState state;
        decoder_test::set_up(state, c.decoder, c.polynomial);
        place(*state.selected(), c.jumpers, c.switches);
        EXPECT_EQ(decoder::explanation_text(decoder::explain_setup(state)), c.text) << c.jumpers;
    }
}

TEST(Explanation, TheFirstHintNamesTheTapsOfThePolynomialsDegree) {
    // polynomial  taps: a degree-3 register leaves cell 1 and its tap g0 out
    const struct {
        int polynomial;
        const char* taps;
    } cases[] = {{1, "g1 … g3"}, {2, "g1 … g3"}, {3, "g0 … g3"}, {4, "g0 … g3"}};
    for (int d = 1; d <= 2; ++d) {
        for (const auto& c : cases) {
            // The polynomial chosen, no jumper placed yet.
            decoder::ProgramState state;
            decoder_test::set_up(state, d, c.polynomial);
            // set_up leaves the admissible jumpers in place, and the first hint appears when none
            // is placed.
            for (jumper& j : state.selected()->jumpers)
                j.placed = 0;
            std::string text = decoder::explanation_text(decoder::explain_setup(state));
            std::replace(text.begin(), text.end(), '\n', ' ');
            // The full stop ends the searched phrase, so nothing may follow the range of taps.
            EXPECT_NE(
                text.find(std::string("коэффициенты — отводы обратной связи ") + c.taps + "."),
                std::string::npos)
                << "decoder " << d << ", polynomial " << c.polynomial << ": " << text;
        }
    }
    // Before a polynomial is chosen: all four taps.
    decoder::ProgramState state;
    decoder_test::set_up(state, 1, 1);
    for (jumper& j : state.selected()->jumpers)
        j.placed = 0;
    // Polynomial 1 belongs to the (7,4) code, so with code 73 it no longer counts as chosen. The
    // degree is then unknown, and the hint cannot leave out g0.
    state.selected_code = 73;
    std::string text = decoder::explanation_text(decoder::explain_setup(state));
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("отводы обратной связи g0 … g3."), std::string::npos) << text;
}

TEST(Explanation, WithoutAChosenPolynomialOnlyWhatTheSetupIs) {
    decoder::ProgramState state;
    decoder_test::set_up(state, 2, 1);
    // This is the admissible setup of polynomial 1 on decoder 2, so the refusals below come from
    // the missing choice, not from a wrong jumper or switch.
    place(*state.selected(), "01100", "0112");
    // The code was chosen again: the polynomial of the other code is not the student's.
    state.selected_code = 73;
    const decoder::SetupExplanation e = decoder::explain_setup(state);
    EXPECT_EQ(e.polynomial, 0);
    EXPECT_FALSE(e.jumpers_right());
    EXPECT_FALSE(e.switches_right());
    const std::string text = decoder::explanation_text(e);
    EXPECT_NE(text.find("многочлен ещё не выбран"), std::string::npos);
    EXPECT_EQ(text.find("синдром ошибки в символе"), std::string::npos);
}

TEST(Solution, PlacesTheAdmissibleSetupOfThePolynomial) {
    for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= 4; ++p) {
            decoder::ProgramState state;
            decoder_test::set_up(state, d, p);
            // Starts with every jumper placed and every switch moved off position 0, so the
            // solution has to clear what does not belong to it as well as place what does.
            place(*state.selected(), "1111111", "1112");
            ASSERT_TRUE(decoder::place_solution(*state.selected(), d, p));
            EXPECT_TRUE(decoder::check_setup(state).accepted()) << d << ", " << p;
        }
    }
    // Polynomial 0 and decoder 3 have no admissible setup, and place_solution must report this by
    // returning false.
    decoder::decoder1 s;
    EXPECT_FALSE(decoder::place_solution(s, 1, 0));
    EXPECT_FALSE(decoder::place_solution(s, 3, 1));
}

}  // namespace
