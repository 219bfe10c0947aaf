// Typing and loading the received combination.
#include <gtest/gtest.h>

#include "tests/model/decoder/run_helpers.h"

namespace {

TEST(KeyUp, NormalisesTheFieldByTheReleasedKey) {
    struct Case {
        int key;
        const char* before;
        const char* after;
    };
    // released key            text left by the press  text after the release
    const Case cases[] = {
        {48, "00", "0"}, {48, "10", "0"}, {49, "01", "1"}, {49, "10", "1"}, {8, "", ""},
        {8, "1", "1"},   {9, "1", "1"},   {13, "1", "1"},  {13, "x", "x"},  {97, "01", "0"},
        {96, "00", "0"}, {105, "1", "0"}, {46, "1", "0"},  {37, "1", "0"},  {38, "1", "0"},
        {39, "1", "0"},  {40, "1", "0"},  {16, "1", "0"},  {17, "1", "0"},  {18, "1", "0"},
        {50, "12", "0"}, {57, "9", "0"},  {65, "1a", "0"}, {0, "1", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decoder::key_up_text(c.key, c.before), c.after)
            << "key " << c.key << " on \"" << c.before << "\"";
    }
}

TEST(InputCheck, OnlyOneSymbolFieldsPass) {
    for (const char* good : {"0", "1"})
        EXPECT_TRUE(decoder::field_accepted(good));
    for (const char* bad : {"", " ", "00", "01", "2", "0 ", " 1", "l", "O"}) {
        EXPECT_FALSE(decoder::field_accepted(bad)) << '"' << bad << '"';
    }
    decoder::ReceivedTexts texts = {"0", "1", "0", "0", "1", "1", "1"};
    EXPECT_EQ(decoder::first_rejected_field(texts), -1);
    texts[4] = "";
    texts[6] = "2";
    EXPECT_EQ(decoder::first_rejected_field(texts), 4);
}

TEST(InputLoad, Edit7IsTheFirstSymbolToEnter) {
    decoder::decoder1 dut;
    const decoder::ReceivedTexts texts = {"1", "0", "0", "0", "0", "0", "0"};
    ASSERT_TRUE(decoder::load_received(dut, texts));
    EXPECT_EQ(decoder_test::cells_text(dut.input_cells, 0, 6), "1000000");
    ASSERT_TRUE(decoder::load_received(dut, {"0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(dut.input_cells[6], 1);
    EXPECT_EQ(dut.input_cells[0], 0);
}

TEST(InputLoad, ARejectedFieldWritesNoCell) {
    decoder::decoder2 dut;
    decoder::ReceivedTexts texts = {"1", "1", "1", "1", "1", "1", "1"};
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
    dut.error_detected = 1;

    // "Ввод" in the middle of a run: registers empty, keys back, jumpers kept.
    decoder::begin_input(dut);
    EXPECT_EQ(dut.error_detected, 0);
    EXPECT_EQ(decoder_test::snapshot(dut.scheme2, 0, 0).syndrome, "····");
    EXPECT_EQ(decoder_test::snapshot(dut.scheme2, 0, 0).buffer, "·······");
    EXPECT_EQ(decoder_test::snapshot(dut.scheme2, 0, 0).keys, "1 0 0");
    EXPECT_EQ(dut.scheme2.jumpers[0].placed, 1);
    EXPECT_EQ(dut.scheme2.switches[3].position, 1);

    ASSERT_TRUE(decoder::load_received(dut.scheme2, {"0", "0", "0", "0", "0", "0", "0"}));
    const auto row = decoder_test::snapshot(dut.scheme2, 0, 0);
    EXPECT_EQ(row.input, "0000000");
    EXPECT_EQ(row.syndrome, "····");
    EXPECT_EQ(row.buffer, "·······");
    EXPECT_EQ(row.output, "····");
}

}  // namespace
