// SPDX-License-Identifier: MIT
// When a run may start: only on a setup accepted since its last change, with a combination
// loaded since; what choosing the code, decoder or polynomial does to that, to the keys of
// a run left behind and to the lamp; and the delivered symbols quoted after a run.
#include <gtest/gtest.h>

#include <functional>

#include "decoder/model/selection.h"
#include "tests/model/decoder/run_helpers.h"

namespace {

// Decoder 1, polynomial 1, the setup accepted and 1001001 loaded.
void make_ready(decoder::ProgramState& state) {
    decoder_test::set_up(state, 1, 1);
    EXPECT_TRUE(decoder::judge_setup(state).accepted());
    decoder::begin_input(state);
    EXPECT_TRUE(decoder::load_received(state, {"1", "0", "0", "1", "0", "0", "1"}));
}

TEST(RunRule, AnyChangeAfterTheCheckWithdrawsTheRun) {
    struct Change {
        const char* what;
        std::function<void(decoder::ProgramState&)> make;
        bool combination_kept;  // the loaded combination runs after a new accepted check
    };
    const decoder::PicturePoint g1 = decoder::gap_middle(decoder::circuit(1)->spots[1].gap());
    const decoder::PicturePoint row4 = decoder::switch_middle(decoder::circuit(1)->switches[3]);
    // change                        how                                   combination kept
    const Change changes[] = {
        {"the same polynomial again",
         [](decoder::ProgramState& s) { decoder::choose_polynomial(s, 1); }, true},
        {"the other polynomial", [](decoder::ProgramState& s) { decoder::choose_polynomial(s, 2); },
         true},
        {"a jumper taken out",
         [&](decoder::ProgramState& s) { decoder::press_picture(s, 1, g1.x, g1.y); }, true},
        {"a switch turned",
         [&](decoder::ProgramState& s) { decoder::press_picture(s, 1, row4.x, row4.y); }, true},
        {"the code again", [](decoder::ProgramState& s) { decoder::choose_code(s, 74); }, false},
        {"the decoder again", [](decoder::ProgramState& s) { decoder::choose_decoder(s, 1); },
         false},
        {"a new input", [](decoder::ProgramState& s) { decoder::begin_input(s); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        decoder::ProgramState state;
        make_ready(state);
        ASSERT_TRUE(decoder::run_allowed(state));
        c.make(state);
        EXPECT_FALSE(decoder::run_allowed(state));

        // Set up for the polynomial now chosen and accepted again.
        decoder_test::set_up(state, 1, state.selected_polynomial);
        decoder::judge_setup(state);
        EXPECT_EQ(decoder::run_allowed(state), c.combination_kept);
    }
}

TEST(RunRule, ARejectedCheckAndAStartedRunOfferNoRun) {
    decoder::ProgramState rejected;
    make_ready(rejected);
    decoder::choose_polynomial(rejected, 2);  // the setup of polynomial 1 stays
    EXPECT_FALSE(decoder::judge_setup(rejected).accepted());
    EXPECT_FALSE(rejected.setup_checked);
    EXPECT_FALSE(decoder::run_allowed(rejected));

    decoder::ProgramState state;
    make_ready(state);
    decoder::start_run(state);
    EXPECT_EQ(state.scheme1.step, 1);
    EXPECT_FALSE(decoder::run_allowed(state)) << "one loading, one run";
    // A press that hits nothing keeps the check.
    decoder::press_picture(state, 1, 5, 5);
    EXPECT_TRUE(state.setup_checked);
}

TEST(RunRule, EveryChoiceSendsTheKeysOfBothDecodersBackToTheStartAndPutsTheLampOut) {
    const std::function<void(decoder::ProgramState&)> choices[] = {
        [](decoder::ProgramState& s) { decoder::choose_code(s, 73); },
        [](decoder::ProgramState& s) { decoder::choose_decoder(s, 2); },
        [](decoder::ProgramState& s) { decoder::choose_polynomial(s, 1); },
    };
    for (const auto& choose : choices) {
        decoder::ProgramState state;
        make_ready(state);
        decoder::start_run(state);
        for (int clock = 0; clock < 9; ++clock) {
            decoder::decode_step(state);
        }
        state.error_detected = 1;
        const std::string input = decoder_test::cells_text(state.scheme1.input_cells, 0, 6);
        const std::string output = decoder_test::cells_text(state.scheme1.output_cells, 0, 3);
        ASSERT_EQ(decoder_test::snapshot(state.scheme1, 9, 0).keys, "0 1 1");
        choose(state);
        EXPECT_EQ(decoder_test::snapshot(state.scheme1, 9, 0).keys, "1 0 0");
        EXPECT_EQ(decoder_test::snapshot(state.scheme2, 9, 0).keys, "1 0 0");
        EXPECT_EQ(state.error_detected, 0);
        // The cells stay as the run left them.
        EXPECT_EQ(decoder_test::cells_text(state.scheme1.input_cells, 0, 6), input);
        EXPECT_EQ(decoder_test::cells_text(state.scheme1.output_cells, 0, 3), output);
    }
}

TEST(DeliveredSymbols, TheInformationSymbolsOfTheCodeAsTheirFieldsShowThem) {
    decoder::decoder2 scheme;
    scheme.output_cells[0] = 1;
    scheme.output_cells[1] = 0;
    scheme.output_cells[2] = 1;
    scheme.output_cells[3] = 1;
    EXPECT_EQ(decoder::delivered_symbols(scheme, 74), "1011");
    EXPECT_EQ(decoder::delivered_symbols(scheme, 73), "101");
    scheme.output_cells[1] = -1;
    EXPECT_EQ(decoder::delivered_symbols(scheme, 73), "1·1");
    EXPECT_EQ(decoder::delivered_label, std::string("Информационные символы:"));
}

}  // namespace
