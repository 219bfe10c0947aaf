// SPDX-License-Identifier: MIT
// The error-detection lamp: with two errors under the code (7,3) the syndrome stays
// non-zero after the last clock, and the lamp blinks while the closing message is open.
// The tests tick the lamp timer themselves, calling its handler as the timer does.

#include "tests/windows/decoder/morvelin_fixture.h"

#include <set>

#include "decoder/artwork/primitives.h"

namespace morvelin_test {
namespace {

class Lamp : public MorvelinWindow, public ::testing::WithParamInterface<int> {
  protected:
    platform::Colour lamp_top() {
        const decoder::LampGeometry& g = decoder::lamp_geometry(state.selected_decoder);
        return picture()->canvas().pixel(g.top_point[0], g.top_point[1]);
    }
    platform::Colour lamp_left() {
        const decoder::LampGeometry& g = decoder::lamp_geometry(state.selected_decoder);
        return picture()->canvas().pixel(g.left_point[0], g.left_point[1]);
    }

    void sample_lamp() {
        seen_top.insert(lamp_top());
        seen_left.insert(lamp_left());
    }

    // Runs the 14 clocks; while the closing message is open the lamp is sampled as the box
    // opens and after each of up to four ticks of the lamp timer (ticks come only while it
    // runs).
    void run_with_open_box() {
        choose(dut.N5);
        boxes.on_box([this](const platform::MessageBoxRequest&) {
            timer_running_in_box = dut.Timer1->isActive();
            error_flag_in_box = state.error_detected;
            sample_lamp();
            for (int tick = 0; tick < 4 && dut.Timer1->isActive(); ++tick) {
                dut.Timer1Timer();
                sample_lamp();
            }
            return platform::IDOK;
        });
        for (int press = 0; press < 14; ++press) {
            dut.Button3->click();
        }
    }

    bool timer_running_in_box = false;
    int error_flag_in_box = 0;
    std::set<platform::Colour> seen_top;
    std::set<platform::Colour> seen_left;
};

TEST_P(Lamp, BlinksWhileTheClosingMessageIsOpenAfterTwoErrors) {
    const int decoder_no = GetParam();
    const int polynomial = 3;
    prepare(decoder_no, polynomial);
    std::array<int, 7> received = code_word(polynomial, {1, 0, 1});
    received[2] ^= 1;
    received[4] ^= 1;
    enter(combination_text(received));
    run_with_open_box();

    EXPECT_TRUE(timer_running_in_box);
    EXPECT_EQ(error_flag_in_box, 1);
    // Dark (white) and lit (yellow top and bottom, red left and right) phases alternate.
    EXPECT_EQ(seen_top, (std::set<platform::Colour>{platform::clWhite, platform::clYellow}));
    EXPECT_EQ(seen_left, (std::set<platform::Colour>{platform::clWhite, platform::clRed}));

    // Closing the message ends the blinking: the lamp is white with its cross.
    EXPECT_FALSE(dut.Timer1->isActive());
    EXPECT_EQ(state.error_detected, 0);
    EXPECT_EQ(lamp_top(), platform::clWhite);
    EXPECT_EQ(lamp_left(), platform::clWhite);
    // A tick already due as the message closed leaves the lamp dark and the timer off.
    dut.Timer1Timer();
    EXPECT_EQ(lamp_top(), platform::clWhite);
    EXPECT_FALSE(dut.Timer1->isActive());
}

TEST_P(Lamp, StaysDarkAfterOneError) {
    const int decoder_no = GetParam();
    const int polynomial = 4;
    prepare(decoder_no, polynomial);
    std::array<int, 7> received = code_word(polynomial, {0, 1, 1});
    received[5] ^= 1;
    enter(combination_text(received));
    run_with_open_box();

    EXPECT_FALSE(timer_running_in_box);
    EXPECT_EQ(error_flag_in_box, 0);
    EXPECT_EQ(seen_top, std::set<platform::Colour>{platform::clWhite});
    EXPECT_FALSE(dut.Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(BothDecoders, Lamp, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "decoder" + std::to_string(p.param);
                         });

// The code (7,4) has no detection: two errors end the run without a lamp.
TEST_F(MorvelinWindow, NoLampForTheCode74) {
    prepare(1, 1);
    std::array<int, 7> received = code_word(1, {1, 1, 0, 0});
    received[0] ^= 1;
    received[3] ^= 1;
    enter(combination_text(received));
    choose(dut.N5);
    bool running = true;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        running = dut.Timer1->isActive();
        return platform::IDOK;
    });
    for (int press = 0; press < 14; ++press) {
        dut.Button3->click();
    }
    EXPECT_FALSE(running);
    EXPECT_EQ(state.error_detected, 0);
}

// Choosing a polynomial while the lamp blinks clears the flag; the next tick puts the lamp
// out and stops the timer.
TEST_F(MorvelinWindow, TheNextTickStopsTheLampOnceTheFlagIsCleared) {
    prepare(2, 3);
    enter(QStringLiteral("0001001"));
    choose(dut.N5);
    bool stopped_within_a_tick = false;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        dut.Timer1Timer();
        EXPECT_TRUE(dut.Timer1->isActive());
        open_setup_menu();
        choose(dut.X13);
        EXPECT_EQ(state.error_detected, 0);
        dut.Timer1Timer();
        stopped_within_a_tick = !dut.Timer1->isActive();
        return platform::IDOK;
    });
    for (int press = 0; press < 14; ++press) {
        dut.Button3->click();
    }
    EXPECT_TRUE(stopped_within_a_tick);
    EXPECT_FALSE(dut.Timer1->isActive());
}

}  // namespace
}  // namespace morvelin_test
