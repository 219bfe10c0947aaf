// SPDX-License-Identifier: MIT
// One complete run of the trainer for every decoder and polynomial, the way a student
// goes: code, decoder, polynomial, setup with the mouse, both verdicts "верно", the
// received word typed with one error, 14 clocks, and the corrected information symbols in
// the output fields while the closing message is open.

#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

struct Road {
    int decoder_no;
    int polynomial;
    std::vector<int> info;  // information symbols, the last k symbols of the code word
    int error_at;           // field 1..7 whose symbol is received wrong
};

// decoder  polynomial  information symbols  error in field
const Road roads[] = {
    {1, 1, {1, 0, 1, 1}, 6},  //
    {1, 2, {0, 1, 1, 0}, 1},  //
    {1, 3, {1, 0, 1}, 7},     //
    {1, 4, {1, 1, 0}, 3},     //
    {2, 1, {1, 1, 1, 0}, 4},  //
    {2, 2, {0, 0, 1, 1}, 7},  //
    {2, 3, {1, 0, 1}, 5},     //
    {2, 4, {0, 1, 1}, 2},     //
};

class RoadTest : public MorvelinWindow, public ::testing::WithParamInterface<Road> {};

TEST_P(RoadTest, OneErrorIsCorrectedInTheDeliveredSymbols) {
    const Road& road = GetParam();
    const int code = decoder::code_of_polynomial(road.polynomial);
    std::array<int, 7> received = code_word(road.polynomial, road.info);
    received[static_cast<std::size_t>(road.error_at - 1)] ^= 1;

    prepare(road.decoder_no, road.polynomial);
    ASSERT_TRUE(dut.N4->isEnabled());
    enter(combination_text(received));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(fields(1, 7), combination_text(received));
    choose(dut.N5);
    ASSERT_TRUE(dut.Button3->isVisible());

    // While the closing message is open the last register contents are still shown.
    QString delivered;
    bool output_fields_shown = false;
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        delivered = code == 74 ? fields(19, 22) : fields(19, 21);
        output_fields_shown = dut.Edit19->isVisible() && dut.Edit21->isVisible() &&
                              dut.Edit22->isVisible() == (code == 74);
        EXPECT_EQ(box.text, QStringLiteral("Моделирование закончено!"));
        EXPECT_EQ(box.caption, QStringLiteral("Сообщение"));
        return platform::IDOK;
    });
    for (int press = 1; press <= 14; ++press) {
        ASSERT_TRUE(dut.Button3->isVisible()) << "press " << press;
        dut.Button3->click();
    }
    ASSERT_EQ(boxes.count(), 1);

    QString expected;
    for (int s : road.info) {
        expected += QChar(s == 1 ? u'1' : u'0');
    }
    EXPECT_EQ(delivered, expected);
    EXPECT_TRUE(output_fields_shown);
    EXPECT_FALSE(dut.Button3->isVisible());
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
    for (int n = 1; n <= 22; ++n) {
        EXPECT_FALSE(dut.edit(n)->isVisible()) << "Edit" << n;
    }
    EXPECT_FALSE(dut.Timer1->isActive());
    EXPECT_EQ(state.error_detected, 0);
    // Another combination can be entered with the same setup.
    EXPECT_TRUE(dut.N4->isEnabled());
    EXPECT_FALSE(dut.N5->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EveryDecoderAndPolynomial, RoadTest, ::testing::ValuesIn(roads),
                         [](const ::testing::TestParamInfo<Road>& p) {
                             return "decoder" + std::to_string(p.param.decoder_no) + "_polynomial" +
                                    std::to_string(p.param.polynomial);
                         });

}  // namespace
}  // namespace morvelin_test
