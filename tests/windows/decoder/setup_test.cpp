// SPDX-License-Identifier: MIT
// Setting a decoder up with the mouse and the dialog "Результат настройки".

#include "tests/windows/decoder/morvelin_fixture.h"

#include <QFont>
#include <QPalette>

#include <cmath>
#include <functional>

namespace morvelin_test {
namespace {

platform::Colour text_colour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText).rgb() & 0xffffffu;
}

// A point of the line a switch at `position` is drawn as, halfway along x.
QPoint switch_line_point(const decoder::syndrome_switch& sw, int position) {
    const int dx = (sw.common_x - sw.terminal_x) / 2;
    const int ty = sw.terminal_y[position];
    const double dy = static_cast<double>((sw.common_y - ty) * dx) / (sw.common_x - sw.terminal_x);
    return {sw.terminal_x + dx, ty + static_cast<int>(std::lround(dy))};
}

void expect_verdict(const QLabel* label, bool right) {
    if (right) {
        EXPECT_EQ(label->text(), QStringLiteral("верно"));
        EXPECT_EQ(text_colour(label), platform::clNavy);
        EXPECT_FALSE(label->font().bold());
        EXPECT_FALSE(label->font().underline());
    } else {
        EXPECT_EQ(label->text(), QStringLiteral("неверно!"));
        EXPECT_EQ(text_colour(label), platform::clRed);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->font().underline());
    }
}

struct Spoil {
    const char* name;
    int decoder_no;
    int polynomial;
    int jumper;      // jumper to toggle after the admissible setup, -1 none
    int switch_row;  // switch row 0..3 to turn once more, -1 none
};

// decoder  polynomial  toggled jumper  turned switch row
const Spoil spoils[] = {
    {"both_right", 1, 1, -1, -1},
    {"jumpers_wrong", 1, 2, 4, -1},
    {"switches_wrong", 2, 3, -1, 3},
    {"both_wrong", 2, 4, 0, 1},
    {"decoder1_degree4_bypass_placed", 1, 3, 4, -1},
    {"decoder2_degree3_first_cell_used", 2, 1, 4, -1},
};

class Verdicts : public MorvelinWindow, public ::testing::WithParamInterface<Spoil> {};

TEST_P(Verdicts, TheDialogNamesTheWrongHalf) {
    const Spoil& spoil = GetParam();
    select(spoil.decoder_no, spoil.polynomial);
    set_up_admissibly(spoil.polynomial);
    platform::PictureWidget* p = picture();
    if (spoil.jumper >= 0) {
        const QPoint at = gap_centre(scheme().jumpers[spoil.jumper]);
        pck_test::click_picture(p, at.x(), at.y());
    }
    if (spoil.switch_row >= 0) {
        const QPoint at = switch_centre(scheme().switches[spoil.switch_row]);
        pck_test::click_picture(p, at.x(), at.y());
    }
    dut.Button1->click();

    const bool jumpers_right = spoil.jumper < 0;
    const bool switches_right = spoil.switch_row < 0;
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("Результат настройки"));
    EXPECT_EQ(form2.Label2->text(), QStringLiteral("Перемычки многочлена g(x) - "));
    EXPECT_EQ(form2.Label3->text(), QStringLiteral("Переключатели синдрома    - "));
    expect_verdict(form2.Label5, jumpers_right);
    expect_verdict(form2.Label6, switches_right);

    const bool accepted = jumpers_right && switches_right;
    EXPECT_EQ(dut.N4->isEnabled(), accepted);
    EXPECT_EQ(dut.Button1->isVisible(), !accepted);
    EXPECT_EQ(p->isEnabled(), !accepted);
    EXPECT_EQ(panel(3), accepted ? QStringLiteral("Переходите к вводу кодовой комбинации")
                                 : QStringLiteral("Настройте схему и переходите к вводу кодовой "
                                                  "комбинации"));
    // Row label and verdict never run together, and both fit the dialog.
    for (const auto& [row, verdict] :
         {std::pair{form2.Label2, form2.Label5}, std::pair{form2.Label3, form2.Label6}}) {
        EXPECT_GE(verdict->x(), 240);
        EXPECT_GT(verdict->x(), row->geometry().right());
        EXPECT_LE(verdict->geometry().right(), form2.width());
    }
    // The main window is not blocked by the dialog; only its OK closes it.
    EXPECT_FALSE(form2.isModal());
    form2.Button1->click();
    EXPECT_FALSE(form2.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Combinations, Verdicts, ::testing::ValuesIn(spoils),
                         [](const ::testing::TestParamInfo<Spoil>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(MorvelinWindow, ACorrectedSetupIsJudgedAgainInTheOpenDialog) {
    select(1, 1);
    set_up_admissibly(1);
    const QPoint row4 = switch_centre(scheme().switches[3]);
    pck_test::click_picture(dut.Image1, row4.x(), row4.y());  // 2 -> 0
    dut.Button1->click();
    expect_verdict(form2.Label5, true);
    expect_verdict(form2.Label6, false);
    EXPECT_FALSE(dut.N4->isEnabled());

    pck_test::click_picture(dut.Image1, row4.x(), row4.y());  // 0 -> 1
    pck_test::click_picture(dut.Image1, row4.x(), row4.y());  // 1 -> 2
    ASSERT_TRUE(form2.isVisible());
    dut.Button1->click();
    expect_verdict(form2.Label5, true);
    expect_verdict(form2.Label6, true);
    EXPECT_TRUE(dut.N4->isEnabled());
    // Enter on its OK answers the dialog, as a click does.
    pck_test::type_key(form2.Button1, Qt::Key_Return);
    EXPECT_FALSE(form2.isVisible());
}

TEST_F(MorvelinWindow, AnAcceptedSetupLeavesNoStaleMarksOnThePicture) {
    select(1, 1);
    set_up_admissibly(1);
    // The mouse rests on jumper g1; then row 2 is turned away and back by presses alone, so
    // the line of its other position is still drawn.
    const jumper& g1 = scheme().jumpers[1];
    pck_test::move_on_picture(dut.Image1, gap_centre(g1).x(), gap_centre(g1).y());
    ASSERT_EQ(dut.Image1->canvas().pixel(g1.x, g1.y + 9), platform::clRed);
    const decoder::syndrome_switch& row2 = scheme().switches[1];
    const QPoint at = switch_centre(row2);
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    const QPoint stale = switch_line_point(row2, 1 - row2.position);
    ASSERT_EQ(dut.Image1->canvas().pixel(stale.x(), stale.y()), platform::clRed);
    dut.Button1->click();
    form2.Button1->click();
    ASSERT_TRUE(dut.N4->isEnabled());
    // Only the setup as it is stays on the locked picture.
    EXPECT_EQ(dut.Image1->canvas().pixel(g1.x, g1.y + 9), platform::clBlue);
    for (int position = 0; position < 2; ++position) {
        const QPoint on_line = switch_line_point(row2, position);
        EXPECT_EQ(dut.Image1->canvas().pixel(on_line.x(), on_line.y()) == platform::clRed,
                  position == row2.position)
            << "position " << position;
    }
}

// Every way the picture stops taking the mouse leaves it without a hover mark: the red
// jumper under the mouse would otherwise stay red for good on a locked picture.
TEST_F(MorvelinWindow, ThePictureLockedAnyWayKeepsNoHoverMark) {
    const struct {
        const char* how;
        std::function<void()> lock;
    } locks[] = {
        {"the code chosen again", [this] { choose(dut.N74); }},
        {"the decoder chosen again", [this] { choose(dut.N9); }},
        {"the other decoder chosen", [this] { choose(dut.N21); }},
        {"a setup reopened after the input and accepted again",
         [this] {
             dut.Button1->click();
             form2.Button1->click();
             enter(QStringLiteral("0000000"));
             open_setup_menu();
             choose(dut.X11);
             const jumper& g1 = scheme().jumpers[1];
             pck_test::move_on_picture(dut.Image1, gap_centre(g1).x(), gap_centre(g1).y());
             dut.Button1->click();
             form2.Button1->click();
         }},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.how);
        select(1, 1);
        set_up_admissibly(1);
        const jumper& g1 = scheme().jumpers[1];
        pck_test::move_on_picture(dut.Image1, gap_centre(g1).x(), gap_centre(g1).y());
        ASSERT_EQ(dut.Image1->canvas().pixel(g1.x, g1.y + 9), platform::clRed);
        lock.lock();
        EXPECT_FALSE(dut.Image1->isVisible() && dut.Image1->isEnabled());
        EXPECT_EQ(dut.Image1->canvas().pixel(g1.x, g1.y + 9), platform::clBlue);
    }
}

// On a screen with room beside the main window the setup-result dialog opens there, clear
// of the switches it judges; a dialog left open stays where the student put it.
TEST_F(MorvelinWindow, TheSetupResultOpensClearOfThePicture) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect previous_screen = platform::set_placement_screen(screen);
    select(1, 1);
    dut.Button1->click();
    ASSERT_TRUE(form2.isVisible());
    const QRect dialog = form2.frameGeometry();
    EXPECT_FALSE(dialog.intersects(dut.frameGeometry())) << "dialog over the window";
    EXPECT_TRUE(screen.contains(dialog)) << "dialog off the screen";

    form2.move(300, 300);
    dut.Button1->click();
    EXPECT_EQ(form2.pos(), QPoint(300, 300));
    form2.Button1->click();
    platform::set_placement_screen(previous_screen);
}

TEST_F(MorvelinWindow, ClicksTurnTheSwitchesRoundTheirTerminals) {
    select(1, 3);
    // row  clicks give positions
    const struct {
        int row;
        std::vector<int> positions;
    } cycles[] = {{0, {1, 0, 1}}, {1, {1, 0}}, {2, {1, 0}}, {3, {1, 2, 0, 1}}};
    for (const auto& cycle : cycles) {
        SCOPED_TRACE("row " + std::to_string(cycle.row + 1));
        const decoder::syndrome_switch& sw = scheme().switches[cycle.row];
        const QPoint at = switch_centre(sw);
        for (int expected : cycle.positions) {
            pck_test::move_on_picture(dut.Image1, at.x(), at.y());
            pck_test::click_picture(dut.Image1, at.x(), at.y());
            ASSERT_EQ(sw.position, expected);
            // The switch is drawn red from its new terminal to the common point.
            const QPoint on_line = switch_line_point(sw, expected);
            EXPECT_EQ(dut.Image1->canvas().pixel(on_line.x(), on_line.y()), platform::clRed);
        }
    }
    // A move erases the old positions: only the current one of row 4 stays drawn.
    pck_test::move_on_picture(dut.Image1, 5, 5);
    const decoder::syndrome_switch& row4 = scheme().switches[3];
    for (int position = 0; position < 3; ++position) {
        const QPoint on_line = switch_line_point(row4, position);
        EXPECT_EQ(dut.Image1->canvas().pixel(on_line.x(), on_line.y()) == platform::clRed,
                  position == row4.position)
            << "position " << position;
    }
}

TEST_F(MorvelinWindow, JumpersAreToggledAndMarkedUnderTheMouse) {
    select(1, 3);
    const jumper& g0 = scheme().jumpers[0];
    const QPoint at = gap_centre(g0);
    // Hovering an open gap marks it with red dashes.
    pck_test::move_on_picture(dut.Image1, at.x(), at.y());
    EXPECT_EQ(dut.Image1->canvas().pixel(g0.x, g0.y + 4), platform::clRed);
    EXPECT_EQ(dut.Image1->canvas().pixel(g0.x, g0.y + 9), platform::clAqua);
    // A press places the jumper (blue), the mouse over it shows it red, away blue.
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    EXPECT_EQ(g0.placed, 1);
    EXPECT_EQ(dut.Image1->canvas().pixel(g0.x, g0.y + 9), platform::clBlue);
    pck_test::move_on_picture(dut.Image1, at.x(), at.y() + 1);
    EXPECT_EQ(dut.Image1->canvas().pixel(g0.x, g0.y + 9), platform::clRed);
    pck_test::move_on_picture(dut.Image1, 5, 5);
    EXPECT_EQ(dut.Image1->canvas().pixel(g0.x, g0.y + 9), platform::clBlue);
    // A second press takes it out; the next move paints the gap away.
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    EXPECT_EQ(g0.placed, 0);
    pck_test::move_on_picture(dut.Image1, 5, 5);
    EXPECT_EQ(dut.Image1->canvas().pixel(g0.x, g0.y + 9), platform::clAqua);

    // Where the rectangles of g0 and jumper 5 overlap, one press toggles both.
    pck_test::click_picture(dut.Image1, 170, 150);
    EXPECT_EQ(scheme().jumpers[0].placed, 1);
    EXPECT_EQ(scheme().jumpers[5].placed, 1);
    // The border of a rectangle hits nothing.
    pck_test::click_picture(dut.Image1, 198, 120);
    EXPECT_EQ(scheme().jumpers[0].placed, 1);
}

TEST_F(MorvelinWindow, ThePictureTakesNoMouseOutsideSetup) {
    choose(dut.N74);
    choose(dut.N9);
    // Decoder chosen, no polynomial yet: the picture is shown but ignores presses.
    const QPoint at = gap_centre(scheme().jumpers[1]);
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    EXPECT_EQ(scheme().jumpers[1].placed, 0);
    open_setup_menu();
    choose(dut.X11);
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    EXPECT_EQ(scheme().jumpers[1].placed, 1);
    // Choosing the code again locks the picture, with the setup kept.
    choose(dut.N74);
    pck_test::click_picture(dut.Image1, at.x(), at.y());
    EXPECT_EQ(scheme().jumpers[1].placed, 1);
    EXPECT_TRUE(dut.Image1->isVisible());
    EXPECT_FALSE(dut.Image1->isEnabled());
}

TEST_F(MorvelinWindow, EachDecoderKeepsItsOwnSetup) {
    select(1, 1);
    set_up_admissibly(1);
    select(2, 1);
    EXPECT_TRUE(dut.Image2->isVisible());
    EXPECT_FALSE(dut.Image1->isVisible());
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(state.scheme2.jumpers[j].placed, 0);
    }
    choose(dut.N9);
    EXPECT_TRUE(dut.Image1->isVisible());
    EXPECT_EQ(decoder::check_setup(state.scheme1, 1, 1).accepted(), true);
    // The jumpers are still drawn on the picture of decoder 1.
    const jumper& g1 = state.scheme1.jumpers[1];
    EXPECT_EQ(dut.Image1->canvas().pixel(g1.x, g1.y + 9), platform::clBlue);
}

}  // namespace
}  // namespace morvelin_test
