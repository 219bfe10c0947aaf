// SPDX-License-Identifier: MIT
// "Вид" → "Временная диаграмма" of the decoder: one column per clock done, one less at
// "Шаг назад", the decoder's rows (the received symbol, РС, РПК, the keys, e, the output),
// and the whole run of 14 clocks kept after its closing message.

#include <algorithm>

#include "common/windows/timing_window.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

using ViewMenu = MorvelinWindow;

TEST_F(ViewMenu, TheTimingDiagramHasAColumnPerClockDone) {
    EXPECT_FALSE(dut.timing_item->isEnabled());
    prepare(1, 1);
    enter(QStringLiteral("1101000"));
    choose(dut.N5);
    choose(dut.timing_item);
    platform::TimingWindow* diagram = dut.timing_window();
    ASSERT_NE(diagram, nullptr);
    ASSERT_TRUE(diagram->isVisible());
    EXPECT_EQ(diagram->table().title, "Декодер 1, ПЦК ( 7, 4 )");
    const std::vector<timing::Row>& rows = diagram->table().rows;
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [](const timing::Row& r) { return r.name == "e"; }));
    for (int clock = 1; clock <= 4; ++clock) {
        dut.Button3->click();
        EXPECT_EQ(diagram->table().clocks, clock);
    }
    dut.step_back_button->click();
    EXPECT_EQ(diagram->table().clocks, 3);
    for (int clock = 4; clock <= 14; ++clock)
        dut.Button3->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(diagram->table().clocks, 14);
    EXPECT_TRUE(diagram->isVisible());
}

}  // namespace
}  // namespace morvelin_test
