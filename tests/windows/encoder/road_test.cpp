// SPDX-License-Identifier: MIT
// One full run of every circuit, for every admissible assembly (both polynomials of both
// codes), driven the way a student drives it: menu, presses on the picture, keys in the
// fields, the step button. The code word is worked out here by polynomial division, not
// taken from the program.

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

// The generator polynomial of row 1..4 as a bit mask (bit i = coefficient of x^i). For the
// circuits built on h(x) the generator is (x^7 + 1) / h(x).
unsigned generator(int scheme, int row) {
    static const unsigned g_rows[4] = {0b1011, 0b1101, 0b10111, 0b11101};
    static const unsigned h_rows[4] = {0b1101, 0b1011, 0b10111, 0b11101};
    return scheme <= 4 ? g_rows[row - 1] : h_rows[row - 1];
}

int degree(unsigned p) {
    int d = -1;
    for (int i = 0; i < 32; ++i) {
        if ((p >> i) & 1u) {
            d = i;
        }
    }
    return d;
}

// c(x) = x^r u(x) + (x^r u(x) mod g(x)) as the digits c0..c6.
std::string code_word(const std::string& symbols, unsigned g) {
    const int r = degree(g);
    unsigned u = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i] == '1') {
            u |= 1u << i;
        }
    }
    unsigned shifted = u << r;
    unsigned rem = shifted;
    for (int d = degree(rem); d >= r; d = degree(rem)) {
        rem ^= g << (d - r);
    }
    const unsigned c = shifted | rem;
    std::string out;
    for (int i = 0; i < 7; ++i) {
        out += ((c >> i) & 1u) ? '1' : '0';
    }
    return out;
}

struct Road {
    int scheme;
    int row;
    std::string symbols;  // as typed into the visible input fields, left to right
};

std::vector<Road> roads() {
    std::vector<Road> out;
    const char* const four[] = {"1001", "0111", "1111"};
    const char* const three[] = {"100", "011", "110"};
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= 4; ++row) {
            for (int i = 0; i < 3; ++i) {
                out.push_back({scheme, row, row <= 2 ? four[i] : three[i]});
            }
        }
    }
    return out;
}

class RoadOfOneRun : public TessarilWindow, public ::testing::WithParamInterface<Road> {};

TEST_P(RoadOfOneRun, EndsWithTheSystematicCodeWordInTheOutputFields) {
    const Road road = GetParam();
    const int k = road.row <= 2 ? 4 : 3;
    const int r = 7 - k;

    choose(road.scheme);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble_row(road.row);

    boxes.clear();
    dut->Button1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, acceptance_message(road.scheme, road.row));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Сообщение"));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
    EXPECT_FALSE(dut->Button1->isVisible());

    ASSERT_TRUE(pck_test::trigger(dut->N3));
    EXPECT_EQ(state.info_count, k);
    EXPECT_EQ(state.check_count, r);
    type_symbols(road.symbols);
    dut->Button2->click();
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(dut->status_text(), QStringLiteral("Переходите к моделированию"));

    ASSERT_TRUE(pck_test::trigger(dut->N4));
    const int steps = road.scheme == 2 ? 7 + r : road.scheme == 6 ? 7 + k : 7;
    std::string word_at_end;
    bool end_box_seen = false;
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        end_box_seen = box.text == QStringLiteral("Моделирование закончено!") &&
                       box.caption == QStringLiteral("Сообщение");
        // The box does not hide the result: the word stands in the fields while it is open.
        word_at_end = texts(9, 15);
        EXPECT_FALSE(dut->Button3->isVisible());
        for (int n = 9; n <= 15; ++n) {
            EXPECT_TRUE(dut->edit(n)->isVisible()) << "Edit" << n;
        }
        return platform::IDOK;
    });
    for (int s = 1; s <= steps; ++s) {
        ASSERT_TRUE(dut->Button3->isVisible()) << "before step " << s;
        dut->Button3->click();
        if (s < steps) {
            const QString number = QString::number(s);
            EXPECT_EQ(dut->Button3->text(), QStringLiteral("Шаг моделирования - ") +
                                                (s < 10 ? number + QLatin1Char(' ') : number));
        }
    }
    EXPECT_TRUE(end_box_seen);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(word_at_end, code_word(road.symbols, generator(road.scheme, road.row)))
        << "symbols " << road.symbols;

    EXPECT_FALSE(dut->Button3->isVisible());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
    EXPECT_EQ(texts(1, 15), std::string(15, '.'));
    for (int n = 1; n <= 15; ++n) {
        EXPECT_FALSE(dut->edit(n)->isVisible()) << "Edit" << n;
    }
    EXPECT_FALSE(dut->N4->isEnabled());
    EXPECT_TRUE(dut->N3->isEnabled());
}

std::string road_name(const ::testing::TestParamInfo<Road>& info) {
    return "scheme" + std::to_string(info.param.scheme) + "_row" + std::to_string(info.param.row) +
           "_" + info.param.symbols;
}

INSTANTIATE_TEST_SUITE_P(EveryCircuitEveryPolynomial, RoadOfOneRun, ::testing::ValuesIn(roads()),
                         road_name);

}  // namespace
}  // namespace tessaril_test
