// SPDX-License-Identifier: MIT
// Assembling a circuit: presses and moves on the picture, the jumpers and hover marks they
// draw, and the assembly check's answers.

#include "common/platform/canvas/colours.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using SetupStage = TessarilWindow;

TEST_F(SetupStage, WrongAssemblyIsRejectedAndSetupGoesOn) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        choose(scheme);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        // One jumper off an admissible row.
        std::vector<int> wrong = encoder::admissible_row(scheme, 1);
        wrong[0] = 1 - wrong[0];
        assemble(wrong);
        boxes.clear();
        dut->Button1->click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, rejection_message);
        EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
        EXPECT_TRUE(dut->Button1->isVisible());
        EXPECT_TRUE(picture()->isEnabled());
        EXPECT_FALSE(dut->N3->isEnabled());
        EXPECT_EQ(dut->status_text(),
                  QStringLiteral("Настройте схему и переходите к вводу информационных символов"));

        // The student corrects the one jumper and is accepted.
        assemble_row(1);
        dut->Button1->click();
        EXPECT_EQ(boxes.last().text, acceptance_message(scheme, 1));
        EXPECT_TRUE(dut->N3->isEnabled());
        EXPECT_FALSE(picture()->isEnabled());
    }
}

TEST_F(SetupStage, NoJumperAtAllIsWrongAndAnAssembledSchemeKeepsItsJumpers) {
    choose(3);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, rejection_message);
    assemble_row(4);
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, acceptance_message(3, 4));

    // Another circuit, then back: the jumpers are still in, no press is needed.
    choose(6);
    choose(3);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    boxes.clear();
    dut->Button1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, acceptance_message(3, 4));
}

TEST_F(SetupStage, PressesAndMovesDrawJumpersAndMarks) {
    choose(1);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    const jumper& spot = state.scheme1.jumpers[1];  // vertical at (214, 107)
    const platform::Canvas& canvas = picture()->canvas();
    const int x = spot.x;
    const int y = spot.y + 20;

    // The pointer over an empty spot shows a red dashed mark (a gap at offset 9).
    pck_test::move_on_picture(picture(), x, y);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 2), platform::clRed);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clAqua);

    // A press puts the jumper in, blue at once; the next move turns it red.
    pck_test::click_picture(picture(), x, y);
    EXPECT_EQ(state.scheme1.jumpers[1].placed, 1);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clBlue);
    pck_test::move_on_picture(picture(), x, y + 1);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clRed);

    // Away from the spot the jumper is blue.
    pck_test::move_on_picture(picture(), 400, 500);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clBlue);

    // Taken out: drawn as it was until the pointer moves, then the red mark.
    pck_test::move_on_picture(picture(), x, y);
    pck_test::click_picture(picture(), x, y);
    EXPECT_EQ(state.scheme1.jumpers[1].placed, 0);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clRed);
    pck_test::move_on_picture(picture(), x, y + 1);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clAqua);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 2), platform::clRed);
    pck_test::move_on_picture(picture(), 400, 500);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 2), platform::clAqua);

    // Spots 5 and 6 overlap: one press there toggles both.
    pck_test::click_picture(picture(), 180, 320);
    EXPECT_EQ(state.scheme1.jumpers[5].placed, 1);
    EXPECT_EQ(state.scheme1.jumpers[6].placed, 1);
    // ... and the pointer there marks both: red while it is over them, blue once it leaves.
    const jumper& five = state.scheme1.jumpers[5];  // vertical
    const jumper& six = state.scheme1.jumpers[6];   // horizontal
    pck_test::move_on_picture(picture(), 181, 320);
    EXPECT_EQ(canvas.pixel(five.x, five.y + 15), platform::clRed);
    EXPECT_EQ(canvas.pixel(six.x + 15, six.y), platform::clRed);
    pck_test::move_on_picture(picture(), 400, 500);
    EXPECT_EQ(canvas.pixel(five.x, five.y + 15), platform::clBlue);
    EXPECT_EQ(canvas.pixel(six.x + 15, six.y), platform::clBlue);

    // Once the check has accepted, the picture takes no presses until "Настройка".
    assemble_row(1);
    dut->Button1->click();
    pck_test::click_picture(picture(), x, y);
    EXPECT_EQ(state.scheme1.jumpers[1].placed, 1);
}

// Whether every spot of the circuit shows just its jumper (blue) or its gap (aqua): no red
// hover mark and no red or blue line of a jumper that is no longer in.
::testing::AssertionResult jumpers_as_set(const encoder::schems& s,
                                          const platform::Canvas& canvas) {
    for (int i = 0; i < s.jumper_count(); ++i) {
        const jumper& j = s.jumpers[i];
        const platform::Colour wanted = j.placed == 1 ? platform::clBlue : platform::clAqua;
        for (int along : {2, 15, 25}) {
            const int x = j.horizontal == 1 ? j.x + along : j.x;
            const int y = j.horizontal == 1 ? j.y : j.y + along;
            if (canvas.pixel(x, y) != wanted) {
                return ::testing::AssertionFailure()
                       << "spot " << i << " (placed " << j.placed << ") at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SetupStage, NoHoverMarkStaysOnThePictureOnceSetupCloses) {
    // The pointer last rested on a spot (or a jumper was just taken out there) when the
    // picture stopped following the mouse: the check accepted, or another circuit was
    // chosen and this one chosen again.
    struct Case {
        const char* what;
        int spot;       // of scheme 1, row 1 assembled: spot 0 empty, spot 1 placed
        bool take_out;  // a press on the spot, no move after it
        bool by_check;  // setup closed by "Закончить настройку", else by choosing
    };
    const Case cases[] = {
        {"mark on an empty spot, check", 0, false, true},
        {"red placed jumper, check", 1, false, true},
        {"mark on an empty spot, choice", 0, false, false},
        {"jumper just taken out, choice", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(1);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        assemble_row(1);
        int x = 0;
        int y = 0;
        ASSERT_TRUE(point_on_spot(scheme(), c.spot, state.hit_tolerance, x, y));
        pck_test::move_on_picture(picture(), x, y);
        if (c.take_out) {
            pck_test::click_picture(picture(), x, y);
        }
        ASSERT_FALSE(jumpers_as_set(state.scheme1, dut->Image1->canvas()));
        if (c.by_check) {
            dut->Button1->click();
            ASSERT_EQ(boxes.last().text, acceptance_message(1, 1));
        } else {
            choose(2);
            choose(1);
        }
        EXPECT_TRUE(jumpers_as_set(state.scheme1, dut->Image1->canvas()));
    }
}

TEST_F(SetupStage, BeforeSetupThePictureTakesNoPress) {
    choose(5);
    const jumper& spot = state.scheme5.jumpers[0];
    pck_test::click_picture(picture(), spot.x, spot.y + 20);
    EXPECT_EQ(state.scheme5.jumpers[0].placed, 0);
}

// A second press of "Закончить настройку" while the answer is still open (a double click)
// asks for the same check: one box. Once it is closed, a new press is a new check.
TEST_F(SetupStage, OneBoxPerCheck) {
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "rejected");
        choose(3);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        assemble(accepted ? encoder::admissible_row(3, 2) : std::vector<int>(6, 0));
        boxes.clear();
        boxes.on_box([this](const platform::MessageBoxRequest&) {
            if (boxes.count() == 1) {
                dut->Button1->click();
            }
            return platform::IDOK;
        });
        dut->Button1->click();
        EXPECT_EQ(boxes.count(), 1);
        boxes.on_box({});
        EXPECT_EQ(dut->N3->isEnabled(), accepted);
        if (!accepted) {
            dut->Button1->click();
            EXPECT_EQ(boxes.count(), 2);
            EXPECT_EQ(boxes.last().text, rejection_message);
        }
    }
}
}  // namespace
}  // namespace tessaril_test
