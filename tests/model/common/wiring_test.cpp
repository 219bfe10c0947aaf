// SPDX-License-Identifier: MIT
// The pair rules of jumper spots, the sentences that name a flaw, and the wrapping of an
// explanation for a message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/model/wiring.h"

namespace {

TEST(PairFlaws, EachRuleByTheFlagsOfItsSpots) {
    using K = FlawKind;
    // rule                flags a b   flaws
    const struct {
        PairRule rule;
        int a, b;
        std::vector<Flaw> flaws;
    } cases[] = {
        {PairRule::together, 0, 0, {}},
        {PairRule::together, 1, 1, {}},
        {PairRule::together, 1, 0, {{K::half_pair, 0, 1}}},
        {PairRule::together, 0, 1, {{K::half_pair, 1, 0}}},
        {PairRule::exclusive, 0, 0, {}},
        {PairRule::exclusive, 1, 0, {}},
        {PairRule::exclusive, 1, 1, {{K::both_placed, 0, 1}}},
        {PairRule::one_of, 0, 1, {}},
        {PairRule::one_of, 1, 0, {}},
        {PairRule::one_of, 1, 1, {{K::both_placed, 0, 1}}},
        {PairRule::one_of, 0, 0, {{K::neither_placed, 0, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pair_flaws({c.a, c.b}, {{c.rule, 0, 1}}), c.flaws)
            << static_cast<int>(c.rule) << ": " << c.a << c.b;
    }
    // Flaws come in the order of the pairs; a spot beyond the flags counts as open.
    EXPECT_EQ(pair_flaws({1, 0, 1}, {{PairRule::one_of, 0, 2}, {PairRule::together, 1, 5}}),
              (std::vector<Flaw>{{K::both_placed, 0, 2}}));
}

TEST(PairFlaws, SentencesNameTheSpots) {
    const std::vector<std::string> names = {"вход — ячейка 1", "вход — ячейка 2"};
    EXPECT_EQ(wiring_flaw_text({FlawKind::both_placed, 0, 1}, names),
              "Перемычки «вход — ячейка 1» и «вход — ячейка 2» стоят обе, а они исключают "
              "друг друга: может стоять только одна из них.");
    EXPECT_EQ(wiring_flaw_text({FlawKind::neither_placed, 0, 1}, names),
              "Не стоит ни одна из перемычек «вход — ячейка 1» и «вход — ячейка 2»: без одной "
              "из них цепь, которую они замыкают, остаётся разорванной.");
    EXPECT_EQ(wiring_flaw_text({FlawKind::half_pair, 1, 0}, names),
              "Перемычка «вход — ячейка 2» стоит без перемычки «вход — ячейка 1», а одна без "
              "другой она не работает.");
    EXPECT_EQ(wiring_flaw_text({FlawKind::outside_register, 0}, names),
              "Перемычка «вход — ячейка 1» относится к ячейке 1, а в регистре из трёх ячеек "
              "ячейка 1 не участвует.");
    EXPECT_EQ(wiring_flaw_text({FlawKind::not_a_divisor}, names), "");
}

TEST(Wrapping, LinesAtBlanksNeverInsideAFormula) {
    // Widths count characters, not bytes: Cyrillic letters take two bytes each.
    EXPECT_EQ(wrapped_paragraphs({"один два три", "четыре"}, 8), "один два\nтри\nчетыре");
    EXPECT_EQ(wrapped_paragraphs({"ab " + unbroken("x^3 + x + 1") + " cd"}, 6),
              "ab\nx^3 + x + 1\ncd");
    EXPECT_EQ(wrapped_paragraphs({"слово"}, 2), "слово");
    EXPECT_EQ(wrapped_paragraphs({}, 10), "");
}

}  // namespace
