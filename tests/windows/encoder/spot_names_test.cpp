// SPDX-License-Identifier: MIT
// One name per jumper spot: the hint quotes a spot by the very words a screen reader hears
// for it on the picture. In English the picture's description also says what the names the
// picture writes (РПС, Кл1...) stand for.

#include <vector>

#include "common/platform/translations.h"
#include "encoder/model/accessible_texts.h"
#include "tests/support/accessible_names.h"
#include "tests/support/languages.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using SpotNames = TessarilWindow;

using pck_test::heard_after_label;
using pck_test::quoted_names;
using pck_test::spoken_children;

TEST_F(SpotNames, TheHintQuotesASpotAsTheScreenReaderNamesIt) {
    // Scheme 1 with jumpers 2, 3 and 6: the РИС enters the РПС without its link to cell 2.
    choose(1);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble({0, 1, 1, 0, 0, 1, 0});
    ASSERT_TRUE(pck_test::trigger(dut->N51));
    ASSERT_EQ(boxes.count(), 1);
    const QStringList in_hint = quoted_names(boxes.last().text);
    EXPECT_EQ(in_hint, (QStringList{QStringLiteral("выход ячейки 1 РИС — сумматор ячейки 2 РПС"),
                                    QStringLiteral("выход ячейки 1 РИС — ячейка 2 РИС")}));
    const QStringList spoken = spoken_children(picture());
    ASSERT_EQ(spoken.size(), 7);
    EXPECT_TRUE(
        spoken.contains(QStringLiteral("Перемычка 6: выход ячейки 1 РИС — сумматор ячейки 2 РПС")))
        << spoken.join(QStringLiteral(" | ")).toStdString();
    // Whatever the hint quotes, the reader hears after the spot's number, on every circuit:
    // the tap of cell 1 alone (outside a three-cell register) and every jumper at once (the
    // pairs of jumpers that exclude each other).
    for (int n = 1; n <= 6; ++n) {
        choose(n);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        const auto count = static_cast<std::size_t>(scheme().jumper_count());
        std::vector<int> tap_of_cell1 = {1};
        tap_of_cell1.resize(count, 0);
        QStringList names;
        for (const std::vector<int>& jumpers : {tap_of_cell1, std::vector<int>(count, 1)}) {
            assemble(jumpers);
            boxes.clear();
            ASSERT_TRUE(pck_test::trigger(dut->N51));
            ASSERT_EQ(boxes.count(), 1);
            names << quoted_names(boxes.last().text);
        }
        EXPECT_FALSE(names.isEmpty()) << "scheme " << n;
        const QStringList spoken_here = spoken_children(picture());
        for (const QString& name : names)
            EXPECT_TRUE(heard_after_label(spoken_here, name))
                << "scheme " << n << ": «" << name.toStdString() << "»";
    }
}

// The picture writes РПС, РИС, Кл1... in Russian in either language: the English
// description explains them after what the picture shows; the Russian one is as it was.
class PictureLabels : public pck_test::InLanguageOfParam, public TessarilWindow {};

TEST_P(PictureLabels, TheEnglishDescriptionExplainsTheNamesOnThePicture) {
    const bool english = GetParam() == platform::Language::english;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        choose(n);
        const QString shown =
            QString::fromStdString(encoder::picture_description(scheme(), platform::model_piece));
        const QString labels =
            QString::fromStdString(encoder::picture_labels(n, platform::model_piece));
        EXPECT_EQ(picture()->accessibleDescription(),
                  english ? shown + QLatin1Char(' ') + labels : shown);
    }
    if (english) {
        EXPECT_EQ(picture()->accessibleDescription(),
                  QStringLiteral("No jumpers placed. Key 1 closed, Key 2 open. Labels on the "
                                 "diagram: Кл1, Кл2, keys 1, 2."));
    }
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, PictureLabels, pck_test::both_languages,
                         pck_test::language_name);

}  // namespace
}  // namespace tessaril_test
