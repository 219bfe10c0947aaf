// SPDX-License-Identifier: MIT
// pcktrace --explain: the trainers' hint on an assembly or a setup, word for word as the
// box "Подсказка" shows it, for a teacher at the terminal, with the exit status of a run.

#include <gtest/gtest.h>

#include <string>

#include "decoder/model/explain.h"
#include "decoder/model/setup.h"
#include "decoder/model/state.h"
#include "encoder/model/explain.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "encoder/model/state.h"
#include "tests/trace/run_pcktrace.h"

namespace {

using trace_test::Outcome;
using trace_test::run_pcktrace;

// The hint the encoder trainer shows for these jumpers of scheme n.
std::string encoder_hint(int scheme_no, const std::string& bits) {
    // The expected text is computed in this process from a fresh state by the same model calls, so
    // the test pins that pcktrace passes the right assembly to them and prints the answer
    // unchanged. The wording itself is not checked here.
    encoder::ProgramState state;
    encoder::schems& s = *state.scheme(scheme_no);
    // Character i sets jumper i, '0' or '1' becoming 0 or 1. The string must not be longer than
    // the scheme's jumper array; jumpers past its end keep the state they start with.
    for (std::size_t i = 0; i < bits.size(); ++i)
        s.jumpers[i].placed = bits[i] - '0';
    return encoder::explanation_text(encoder::explain_assembly(s)) + "\n";
}

// k as the jumpers of scheme n decide it.
int encoder_code(int scheme_no, const std::string& bits) {
    encoder::ProgramState state;
    encoder::schems& s = *state.scheme(scheme_no);
    for (std::size_t i = 0; i < bits.size(); ++i)
        s.jumpers[i].placed = bits[i] - '0';
    return encoder::decide_code(s).k;
}

// Works like encoder_hint, but the polynomial goes to explain_setup as an argument, because the
// jumpers and switches alone do not say which one is meant.
std::string decoder_hint(int decoder_no, int polynomial, const std::string& jumpers,
                         const std::string& switches) {
    decoder::ProgramState state;
    decoder::schems& s = *state.scheme(decoder_no);
    for (std::size_t i = 0; i < jumpers.size(); ++i)
        s.jumpers[i].placed = jumpers[i] - '0';
    // A switch has more than two positions, so its digit is a number rather than a bit: "0112"
    // puts the last switch at position 2.
    for (std::size_t i = 0; i < switches.size(); ++i)
        s.switches[i].position = switches[i] - '0';
    return decoder::explanation_text(decoder::explain_setup(s, decoder_no, polynomial)) + "\n";
}

// The hint goes to standard output whatever it says; the exit status is that of a run on
// the same assembly: 1 when the check rejects it, as the hint's "собрана неверно" says.
TEST(Explain, EncoderPrintsTheTrainersHint) {
    // arguments                                    scheme  jumpers as placed  status
    const struct {
        const char* args;
        int scheme;
        const char* bits;
        int status;
    } cases[] = {
        {"--scheme 1 --jumpers 0110010 --explain", 1, "0110010", 1},
        {"--scheme 3 --row 3 --explain", 3, "111010", 0},
        {"--explain --scheme 6 --jumpers 0000000", 6, "0000000", 1},
        {"--scheme 2 --jumpers 0110001011 --explain", 2, "0110001011", 1},
        {"--scheme 2 --row 1 --explain", 2, "0110001001", 0},
    };
    for (const auto& c : cases) {
        const Outcome o = run_pcktrace(std::string("encoder ") + c.args);
        EXPECT_EQ(o.status, c.status) << c.args;
        EXPECT_EQ(o.err, "") << c.args;
        EXPECT_EQ(o.out, encoder_hint(c.scheme, c.bits)) << c.args;
        // The same jumpers traced on a run end with the same status.
        const std::string input = encoder_code(c.scheme, c.bits) == 4 ? "1001" : "100";
        const Outcome run = run_pcktrace("encoder --scheme " + std::to_string(c.scheme) +
                                         " --jumpers " + c.bits + " --input " + input);
        EXPECT_EQ(run.status, o.status) << c.args;
    }
}

TEST(Explain, DecoderPrintsTheTrainersHint) {
    const struct {
        const char* args;
        int decoder, polynomial;
        const char* jumpers;
        const char* switches;
        int status;
    } cases[] = {
        {"--decoder 2 --polynomial 1 --jumpers 01010 --explain", 2, 1, "01010", "0112", 1},
        {"--decoder 1 --polynomial 4 --explain", 1, 4, "1011011", "0001", 0},
        {"--decoder 1 --polynomial 3 --switches 0102 --explain", 1, 3, "1110011", "0102", 1},
    };
    for (const auto& c : cases) {
        const Outcome o = run_pcktrace(std::string("decoder ") + c.args);
        EXPECT_EQ(o.status, c.status) << c.args;
        EXPECT_EQ(o.err, "") << c.args;
        EXPECT_EQ(o.out, decoder_hint(c.decoder, c.polynomial, c.jumpers, c.switches)) << c.args;
        const Outcome run =
            run_pcktrace("decoder --decoder " + std::to_string(c.decoder) + " --polynomial " +
                         std::to_string(c.polynomial) + " --jumpers " + c.jumpers + " --switches " +
                         c.switches + " --received 0000000");
        EXPECT_EQ(run.status, o.status) << c.args;
    }
}

// The status of --explain is the check's verdict; the hint agrees with it on every
// assembly of every encoder and every setup of every decoder, so that the status never
// contradicts the text.
TEST(Explain, TheHintAgreesWithTheCheckOnEveryAssembly) {
    for (int n = 1; n <= 6; ++n) {
        encoder::ProgramState state;
        encoder::schems& s = *state.scheme(n);
        const int spots = s.jumper_count();
        for (int placed = 0; placed < (1 << spots); ++placed) {
            for (int i = 0; i < spots; ++i)
                s.jumpers[i].placed = (placed >> i) & 1;
            const std::string hint = encoder::explanation_text(encoder::explain_assembly(s));
            EXPECT_EQ(encoder::check_assembly(s).accepted(),
                      hint.find("собрана верно.") != std::string::npos)
                << "scheme " << n << ", jumpers " << placed << ": " << hint;
        }
    }
    for (int d = 1; d <= 2; ++d) {
        decoder::ProgramState state;
        decoder::schems& s = *state.scheme(d);
        const int count = decoder::jumper_count(d);
        for (int p = 1; p <= 4; ++p) {
            for (int placed = 0; placed < (1 << count); ++placed) {
                for (int i = 0; i < count; ++i)
                    s.jumpers[i].placed = (placed >> i) & 1;
                for (int switches = 0; switches < 24; ++switches) {
                    for (int row = 0; row < 3; ++row)
                        s.switches[row].position = (switches >> row) & 1;
                    s.switches[3].position = switches / 8;
                    const decoder::SetupExplanation e = decoder::explain_setup(s, d, p);
                    const decoder::SetupVerdict verdict = decoder::check_setup(s, d, p);
                    ASSERT_EQ(verdict.jumpers, e.jumpers_right()) << d << " " << p << " " << placed;
                    ASSERT_EQ(verdict.switches, e.switches_right())
                        << d << " " << p << " " << placed << " " << switches;
                }
            }
        }
    }
}

TEST(Explain, TakesNoOptionOfARun) {
    // Each call is an explain request with something added that belongs to a run: an input, a
    // format, --any, a received word or a sweep. It must end with status 2 and print nothing on
    // standard output.
    for (const char* args : {"encoder --scheme 1 --row 1 --input 1001 --explain",
                             "encoder --scheme 1 --row 1 --explain --format csv",
                             "encoder --scheme 1 --jumpers 0110010 --explain --any",
                             "decoder --decoder 1 --polynomial 1 --received 1001001 --explain",
                             "decoder --decoder 1 --polynomial 1 --sweep --explain",
                             "decoder --decoder 1 --polynomial 1 --explain --any"}) {
        const Outcome o = run_pcktrace(args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_EQ(o.out, "") << args;
        EXPECT_NE(o.err.find("--explain explains"), std::string::npos) << args << ": " << o.err;
    }
    // The scheme and its jumpers are still checked as for a run.
    const Outcome o = run_pcktrace("encoder --scheme 1 --jumpers 011 --explain");
    // Three jumpers are given where scheme 1 takes seven, so the call fails on the count before
    // any hint is printed.
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("--jumpers must be exactly 7"), std::string::npos) << o.err;
}

}  // namespace
