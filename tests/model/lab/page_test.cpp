// SPDX-License-Identifier: MIT
// The protocol's printable page: what a teacher reads on paper, in either language.
#include "common/model/lab/page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/model/lab/student.h"

namespace {

bool has(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

TEST(ProtocolPage, ShowsTheWorkAndTheFirstTries) {
    lab_test::Script script;
    // Clock 9 is missed at the first try, so 13 of the decoder's 14 clocks count as right, and the
    // row of clock 9 must show both the wrong guess and the model's value.
    script.wrong_first = {9};
    script.hint = true;
    const lab::Protocol p =
        lab_test::protocol_of(lab_test::decoder_work(lab_test::worked_decoder_task(), script),
                              "<Иванов> & Пётр", "ИВТ-21");
    lab::PageInputs inputs;
    // Eight bytes make two full groups of three with two bytes over, hence the twelve base64
    // characters ending in one "=" that the image source is checked for.
    inputs.circuit_png = std::string("\x89PNG\r\n\x1a\n", 8);
    const std::string page = lab::protocol_page(p, inputs);
    EXPECT_TRUE(has(page, "<html lang=\"ru\">"));
    EXPECT_TRUE(has(page, "<td>&lt;Иванов&gt; &amp; Пётр</td>"));
    // The cell check above would not notice the raw name in another place, such as a heading, so
    // the whole page is searched for it.
    EXPECT_FALSE(has(page, "<Иванов>"));
    EXPECT_TRUE(has(page, "<td>2024-05-14 10:32</td>"));
    EXPECT_TRUE(has(page, "<td>Вариант 8</td>"));
    EXPECT_TRUE(has(page, "<td>Декодер 1, g(X) = X^3 + X + 1; принятая комбинация 1001001</td>"));
    EXPECT_TRUE(has(page, "src=\"data:image/png;base64,iVBORw0KGgo=\""));
    EXPECT_TRUE(has(page, "<th>Тактов верно с первой попытки</th><td>13 из 14</td>"));
    EXPECT_TRUE(has(page, "<th>Подсказок</th><td>1</td>"));
    EXPECT_TRUE(has(page, "Ошибка в разряде 6 — исправлена — Ответ верный."));
    // Clock 9: the model's state, and the first prediction with e marked wrong.
    const std::string state =
        "<tr><td>9</td><td><span class=\"register\">Вход ·······</span> <span "
        "class=\"register\">РС 100</span> <span class=\"register\">РПК ··10010</span> <span "
        "class=\"register\">Выход 11··</span> <span class=\"register\">e 1</span></td><td>";
    EXPECT_TRUE(has(page, state)) << page;
    EXPECT_TRUE(has(page, "e <span class=\"wrong\">0</span></span> — неверно: 1</td></tr>"));
    EXPECT_FALSE(has(page, "Временная диаграмма"));
    // The section depends on the picture being non-empty: these three bytes bring it in, though
    // they are no real image.
    inputs.timing_png = "PNG";
    EXPECT_TRUE(has(lab::protocol_page(p, inputs), "Временная диаграмма"));
}

TEST(ProtocolPage, SpeaksTheLanguageItIsGiven) {
    const lab::Protocol p =
        lab_test::protocol_of(lab_test::encoder_work(lab_test::worked_encoder_task(), {}));
    // The return type is written out because the branches return literals and a std::string, from
    // which no single type can be deduced. A string not listed comes back unchanged, and the
    // placeholders have to survive translation: "%1 of %2" is later filled in as "7 of 7".
    const Translator english = [](const char* text) -> std::string {
        const std::string t = text;
        if (t == "Протокол лабораторной работы")
            return "Lab report";
        if (t == "Тактов верно с первой попытки")
            return "Clocks right at the first try";
        if (t == "%1 из %2")
            return "%1 of %2";
        return t;
    };
    const std::string page = lab::protocol_page(p, {}, english);
    EXPECT_TRUE(has(page, "<h1>Lab report</h1>"));
    EXPECT_TRUE(has(page, "<th>Clocks right at the first try</th><td>7 of 7</td>"));
    // The inputs were left empty, so without a picture there must be no empty figure either.
    EXPECT_FALSE(has(page, "<figure>"));
}

TEST(ProtocolPage, Base64AsRfc4648Says) {
    EXPECT_EQ(lab::base64_of(""), "");
    // One byte over gives two "=", two bytes give one, and six bytes need none. The bits of "f",
    // 01100110, split into 011001 (Z) and 10 padded to 100000 (g).
    EXPECT_EQ(lab::base64_of("f"), "Zg==");
    EXPECT_EQ(lab::base64_of("fo"), "Zm8=");
    EXPECT_EQ(lab::base64_of("foobar"), "Zm9vYmFy");
}

}  // namespace
