// SPDX-License-Identifier: MIT
// The error-detection lamp: what it shows at each redraw, whether its blink timer runs,
// and how the blink phase moves on.
#include "decoder/model/lamp.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using decoder::LampLook;

struct Case {
    int selected_decoder;
    int error_detected;
    int lamp_phase;
    // The answer: no lamp (no decoder selected) or decoder, look and blinking.
    bool shown;
    LampLook look;
    bool blinking;
    int phase_after;
};

const Case cases[] = {
    // No decoder selected: no lamp, the timer is left alone, the phase stays.
    {0, 0, 0, false, LampLook::dark, false, 0},
    {0, 1, 0, false, LampLook::dark, false, 0},
    {0, 1, 1, false, LampLook::dark, false, 1},
    {3, 1, 0, false, LampLook::dark, false, 0},
    // No error detected: dark, the timer stops, the phase stays.
    {1, 0, 0, true, LampLook::dark, false, 0},
    {2, 0, 0, true, LampLook::dark, false, 0},
    {2, 0, 1, true, LampLook::dark, false, 1},
    // Error detected: the phase's look, the timer runs, the other phase comes next.
    {1, 1, 0, true, LampLook::dark, true, 1},
    {1, 1, 1, true, LampLook::lit, true, 0},
    {2, 1, 0, true, LampLook::dark, true, 1},
    {2, 1, 1, true, LampLook::lit, true, 0},
};

TEST(Lamp, EachRedrawFollowsTheTable) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "decoder " << c.selected_decoder << ", error "
                                        << c.error_detected << ", phase " << c.lamp_phase);
        decoder::ProgramState state;
        state.selected_decoder = c.selected_decoder;
        state.error_detected = c.error_detected;
        state.lamp_phase = c.lamp_phase;
        const std::optional<decoder::LampView> dut = decoder::advance_lamp(state);
        ASSERT_EQ(dut.has_value(), c.shown);
        if (dut) {
            EXPECT_EQ(dut->decoder_no, c.selected_decoder);
            EXPECT_EQ(dut->look, c.look);
            EXPECT_EQ(dut->blinking, c.blinking);
        }
        EXPECT_EQ(state.lamp_phase, c.phase_after);
        EXPECT_EQ(state.error_detected, c.error_detected) << "the lamp only reads the flag";
    }
}

// The blinking as the window's timer ticks see it: dark and lit in turn, the timer kept
// running, until the flag is cleared.
TEST(Lamp, BlinksDarkThenLitUntilTheErrorIsCleared) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        decoder::ProgramState state;
        state.selected_decoder = n;
        state.error_detected = 1;
        std::vector<LampLook> looks;
        std::vector<bool> timer;
        auto redraw = [&] {
            const std::optional<decoder::LampView> lamp = decoder::advance_lamp(state);
            ASSERT_TRUE(lamp.has_value());
            looks.push_back(lamp->look);
            timer.push_back(lamp->blinking);
        };
        for (int tick = 0; tick < 4; ++tick)
            redraw();
        EXPECT_EQ(looks, (std::vector<LampLook>{LampLook::dark, LampLook::lit, LampLook::dark,
                                                LampLook::lit}));
        EXPECT_EQ(timer, (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(state.lamp_phase, 0);

        state.error_detected = 0;
        redraw();
        EXPECT_EQ(looks.back(), LampLook::dark);
        EXPECT_EQ(timer.back(), false);
        EXPECT_EQ(state.lamp_phase, 0);
    }
}

}  // namespace
