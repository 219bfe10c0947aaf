// SPDX-License-Identifier: MIT
// One name per jumper: the hint quotes a jumper by the very words a screen reader hears for
// it on the picture. In English the picture's description also says what the names the
// picture writes (РС, КЛС, Кл1...) stand for.

#include "tests/support/accessible_names.h"
#include "tests/support/languages.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

using SpotNames = MorvelinWindow;

TEST_F(SpotNames, TheHintQuotesAJumperAsTheScreenReaderNamesIt) {
    // Decoder 1 with the input into cell 1 and past it at once, and cell 1 not passing on.
    select(1, 1);
    for (int j : {4, 5}) {
        const QPoint at = gap_centre(state.scheme1.jumpers[j]);
        pck_test::move_on_picture(picture(), at.x(), at.y());
        pck_test::click_picture(picture(), at.x(), at.y());
    }
    ASSERT_EQ(state.scheme1.jumpers[4].placed, 1);
    ASSERT_EQ(state.scheme1.jumpers[5].placed, 1);
    ASSERT_TRUE(pck_test::trigger(dut.N61));
    ASSERT_EQ(boxes.count(), 1);
    const QStringList in_hint = pck_test::quoted_names(boxes.last().text);
    ASSERT_FALSE(in_hint.isEmpty());
    const QStringList heard = pck_test::spoken_children(picture());
    EXPECT_TRUE(heard.contains(QStringLiteral("Перемычка 5: вход — сумматор ячейки 2")))
        << heard.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(heard.contains(QStringLiteral("Перемычка 6: вход — сумматор ячейки 1")));
    for (const QString& name : in_hint)
        EXPECT_TRUE(pck_test::heard_after_label(heard, name)) << "«" << name.toStdString() << "»";
}

// The English description of a decoder's picture explains the names the picture writes.
class PictureLabels : public pck_test::InLanguageOfParam, public MorvelinWindow {};

TEST_P(PictureLabels, TheEnglishDescriptionExplainsTheNamesOnThePicture) {
    choose(dut.N74);
    choose(dut.N21);
    const QString description = dut.Image2->accessibleDescription();
    const bool english = GetParam() == platform::Language::english;
    EXPECT_EQ(description.endsWith(QStringLiteral(
                  " Labels on the diagram: РС, the syndrome register; РПК, the buffer register; "
                  "КЛС, the syndrome logic; БУ, the control unit; Кл1, Кл2, Кл3, keys 1, 2, 3.")),
              english)
        << description.toStdString();
    EXPECT_FALSE(description.contains(QStringLiteral("Обозначения")));
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, PictureLabels, pck_test::both_languages,
                         pck_test::language_name);

}  // namespace
}  // namespace morvelin_test
