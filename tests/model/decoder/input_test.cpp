// SPDX-License-Identifier: MIT
// Typing and loading the received combination.
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"

namespace {

// The result is an index from 0, with -1 when all seven fields are accepted. An empty field is
// rejected just like a wrong digit, and the lowest index wins: 4, not 6.
TEST(InputCheck, TheFirstRejectedFieldCounts) {
    decoder::ReceivedTexts texts = {"0", "1", "0", "0", "1", "1", "1"};
    EXPECT_EQ(decoder::first_rejected_field(texts), -1);
    texts[4] = "";
    texts[6] = "2";
    EXPECT_EQ(decoder::first_rejected_field(texts), 4);
}

TEST(InputLoad, ReceivedSymbol7IsTheFirstToEnter) {
    decoder::decoder1 dut;
    const decoder::ReceivedTexts texts = {"1", "0", "0", "0", "0", "0", "0"};
    ASSERT_TRUE(decoder::load_received(dut, texts));
    EXPECT_EQ(decoder_test::cells_text(dut.input_cells, 0, 6), "1000000");
    // Loading again replaces the earlier symbols. Marking the other end this time shows that field
    // i goes to cell i, without reversal.
    ASSERT_TRUE(decoder::load_received(dut, {"0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(dut.input_cells[6], 1);
    EXPECT_EQ(dut.input_cells[0], 0);
}

TEST(InputLoad, ARejectedFieldWritesNoCell) {
    decoder::decoder2 dut;
    decoder::ReceivedTexts texts = {"1", "1", "1", "1", "1", "1", "1"};
    // Only the last field is bad, so a loader that wrote cells while checking would already have
    // filled six of them.
    texts[6] = "";
    EXPECT_FALSE(decoder::load_received(dut, texts));
    for (cell c : dut.input_cells)
        EXPECT_EQ(c, -1);
}

TEST(InputLoad, InputStartsFromAResetCircuit) {
    decoder::ProgramState dut;
    decoder_test::set_up(dut, 2, 3);
    ASSERT_TRUE(decoder_test::enter(dut, "1111111"));
    decoder::start_run(dut.scheme2);
    decoder::decode_step(dut);
    decoder::decode_step(dut);
    // Raised by hand, so that the reset has a flag to clear.
    dut.error_detected = 1;

    // "Ввод" in the middle of a run: registers empty, keys back, jumpers kept.
    decoder::begin_input(dut);
    EXPECT_EQ(dut.error_detected, 0);
    EXPECT_EQ(decoder_test::snapshot(dut.scheme2, 0, 0).syndrome, "····");
    EXPECT_EQ(decoder_test::snapshot(dut.scheme2, 0, 0).buffer, "·······");
    EXPECT_EQ(decoder_test::snapshot(dut.scheme2, 0, 0).keys, "1 0 0");
    // Both values are 1 in the setup for polynomial 3, so a reset that cleared the jumpers or
    // switches would show up here.
    EXPECT_EQ(dut.scheme2.jumpers[0].placed, 1);
    EXPECT_EQ(dut.scheme2.switches[3].position, 1);

    // Loading fills only the input register. Zeros are symbols, distinct from the dots of empty
    // cells, so the other registers must still show dots.
    ASSERT_TRUE(decoder::load_received(dut.scheme2, {"0", "0", "0", "0", "0", "0", "0"}));
    const auto row = decoder_test::snapshot(dut.scheme2, 0, 0);
    EXPECT_EQ(row.input, "0000000");
    EXPECT_EQ(row.syndrome, "····");
    EXPECT_EQ(row.buffer, "·······");
    EXPECT_EQ(row.output, "····");
}

}  // namespace
