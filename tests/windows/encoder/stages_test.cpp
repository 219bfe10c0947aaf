// The stages of the main window one event at a time: what each menu item and button
// enables, shows and writes, the wrong assembly, wrong input, the key-up rule through real
// key events, the questions before leaving, and leaving a stage through the menu.

#include <QMenuBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

#include "common/platform/canvas/colours.h"
#include "common/platform/help_viewer.h"
#include "common/windows/splash_window.h"
#include "encoder/artwork/pictures.h"
#include "encoder/model/simulation.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

// The workflow controls after an event: N2 N3 N4 enabled, Button1..3 visible, the
// picture visible and enabled, and the status panel.
struct Stage {
    const char* after;
    // Flags are written as 0 or 1 and compared with 1, so each row reads like a line of a truth
    // table.
    int n2, n3, n4;
    int button1, button2, button3;
    // Read only when a circuit is chosen; the start-up row holds -1 because there is no picture to
    // ask about.
    int picture_enabled;
    const char* status;
};

using StageTable = TessarilWindow;

// Follows one run of scheme 1 with row 1. The rows are checked by index between the events, so a
// row added in the middle shifts the indices of all the checks after it.
TEST_F(StageTable, EveryStageSetsItsControlsRowByRow) {
    // after                     N2 N3 N4  B1 B2 B3  picture  status
    const Stage rows[] = {
        {"start-up", 0, 0, 0, 0, 0, 0, -1, "Выберите тип кодера"},
        {"scheme chosen", 1, 0, 0, 0, 0, 0, 0, "Переходите к настройке"},
        {"Настройка", 1, 0, 0, 1, 0, 0, 1,
         "Настройте схему и переходите к вводу информационных символов"},
        {"assembly correct", 1, 1, 0, 0, 0, 0, 0, "Переходите к вводу информационных символов"},
        {"Ввод", 1, 1, 0, 0, 1, 0, 0, "Введите информационные символы"},
        {"input valid", 1, 1, 1, 0, 0, 0, 0, "Переходите к моделированию"},
        {"Моделирование", 1, 1, 0, 0, 0, 1, 0, "Моделирование работы схемы"},
        {"a step", 1, 1, 0, 0, 0, 1, 0, "Моделирование работы схемы"},
        {"the last step", 1, 1, 0, 0, 0, 0, 0, "Моделирование закончено"},
    };
    // Reads the window and changes nothing, so it can be called between any two events. Its checks
    // are non-fatal, so one call reports every control that is off in that row.
    auto check = [&](const Stage& row) {
        SCOPED_TRACE(row.after);
        EXPECT_EQ(dut->N2->isEnabled(), row.n2 == 1);
        EXPECT_EQ(dut->N3->isEnabled(), row.n3 == 1);
        EXPECT_EQ(dut->N4->isEnabled(), row.n4 == 1);
        EXPECT_EQ(dut->Button1->isVisible(), row.button1 == 1);
        EXPECT_EQ(dut->Button2->isVisible(), row.button2 == 1);
        EXPECT_EQ(dut->Button3->isVisible(), row.button3 == 1);
        // "Выбор", "Помощь", "Декодер" and "Выход" always work.
        for (QAction* always : {dut->N1->menuAction(), dut->N5->menuAction(), dut->N6, dut->N7,
                                dut->N8, dut->N9, dut->N11, dut->N32}) {
            EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
        }
        // Ties the visible picture to the model's scheme number: with scheme 1 chosen, Image1 must
        // show and Image2 to Image6 must not. Before a choice none of the six may show.
        for (int n = 1; n <= 6; ++n) {
            const bool shown = n == state.scheme_no;
            EXPECT_EQ(dut->image(n)->isVisible(), shown) << "Image" << n;
            if (shown) {
                EXPECT_EQ(dut->image(n)->isEnabled(), row.picture_enabled == 1);
            }
        }
        EXPECT_EQ(dut->status_text(), QString::fromUtf8(row.status));
    };

    // Has to come before the first choice, since no later event of this test brings the start-up
    // state back.
    check(rows[0]);
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Программа моделирования кодеров ПЦК"));
    EXPECT_TRUE(visible_edits().empty());

    choose(1);
    check(rows[1]);
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Кодер 1 с параллельным вводом"));
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    check(rows[2]);
    assemble(admissible(1, 1));
    dut->Button1->click();
    check(rows[3]);
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    check(rows[4]);
    type_symbols("1001");
    dut->Button2->click();
    check(rows[5]);
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    check(rows[6]);
    // The comparison is exact: the caption of step 0 ends with the digit, while the later captions
    // carry a trailing space.
    EXPECT_EQ(dut->Button3->text(), QStringLiteral("Шаг моделирования - 0"));
    dut->Button3->click();
    check(rows[7]);
    EXPECT_EQ(dut->Button3->text(), QStringLiteral("Шаг моделирования - 1 "));
    // One step is already made, so these six presses bring the total to seven, one for each symbol
    // of the code row Edit9 to Edit15. The seventh ends the run and hides the button.
    for (int s = 2; s <= 7; ++s) {
        dut->Button3->click();
    }
    check(rows[8]);
}

TEST_F(StageTable, WindowLayoutFollowsTheResource) {
    // The client area is 800 wide with the picture one pixel below the bevel line.
    EXPECT_EQ(dut->centralWidget()->width(), 800);
    EXPECT_EQ(dut->width(), 800);
    // Equal minimum and maximum sizes are what keep the window from being resized; the missing
    // maximize button goes with that.
    EXPECT_EQ(dut->minimumSize(), dut->maximumSize());
    EXPECT_FALSE(dut->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dut->Bevel1->geometry(), QRect(0, 0, 800, 1));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(dut->image(n)->geometry(), QRect(0, 1, 800, 543)) << "Image" << n;
    }
    EXPECT_EQ(dut->Button1->geometry(), QRect(328, 448, 129, 25));
    // Button1 and Button2 share one rectangle. That works because no stage shows both of them at
    // once.
    EXPECT_EQ(dut->Button2->geometry(), QRect(328, 448, 129, 25));
    EXPECT_EQ(dut->Button3->geometry(), QRect(320, 448, 153, 25));
    EXPECT_EQ(dut->Button1->text(), QStringLiteral("Закончить настройку"));
    EXPECT_EQ(dut->Button2->text(), QStringLiteral("Закончить ввод"));
    EXPECT_EQ(dut->StatusBar1->height(), 19);
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE("Edit" + std::to_string(n));
        // The entry fields are Edit5 to Edit8 and Edit16 to Edit19. They take a single character;
        // the others keep 32767, the default limit of a Qt line edit.
        const bool input = (n >= 5 && n <= 8) || n >= 16;
        EXPECT_EQ(dut->edit(n)->size(), QSize(17, 26));
        EXPECT_EQ(dut->edit(n)->font().pixelSize(), 16);
        EXPECT_EQ(dut->edit(n)->maxLength(), input ? 1 : 32767);
        // This is the start-up state: Edit16 to Edit19 are entry fields too, but they stay
        // disabled until input is opened.
        EXPECT_EQ(dut->edit(n)->isEnabled(), n >= 5 && n <= 8);
    }
    for (int i = 0; i < 7; ++i) {
        // The code row runs from x = 592 for Edit9 to 592 + 16 * 6 = 688 for Edit15. The pitch is
        // 16 and a field is 17 wide, so neighbours overlap by one pixel.
        EXPECT_EQ(dut->edit(9 + i)->pos(), QPoint(592 + 16 * i, 424));
    }

    // The menu bar in its order, with the items of "Выбор" and "Помощь".
    QStringList bar;
    // Joining name and caption checks the order, the object names and the texts in one comparison,
    // so two swapped items cannot pass.
    for (QAction* a : dut->menuBar()->actions()) {
        bar << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(bar, QStringList({"N1=Выбор", "N2=Настройка", "N3=Ввод", "N4=Моделирование",
                                "N5=Помощь", "N6=Декодер", "N7=Выход"}));
    QStringList choices;
    // The scheme numbers follow the order of this list: choose(1) gives the window the title of
    // N11, and choose(4) that of N22, the fourth item.
    for (QAction* a : dut->N1->actions()) {
        choices << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(choices,
              QStringList(
                  {"N11=Кодер 1 с параллельным вводом", "N12=Кодер 1 с последовательным вводом",
                   "N21=Кодер 2 с параллельным вводом", "N22=Кодер 2 с последовательным вводом",
                   "N31=Кодер 3 с параллельным вводом", "N32=Кодер 3 с последовательным вводом"}));
    EXPECT_EQ(dut->N8->text(), QStringLiteral("Справка"));
    EXPECT_EQ(dut->N9->text(), QStringLiteral("О программе..."));
}

// The order of choices matters: scheme 2 has to come first, because the checks after scheme 5 look
// for the places that scheme 2 gave.
TEST_F(StageTable, ChoosingAPlacesTheFieldsAndUnplacedFieldsKeepTheirPlaces) {
    choose(2);
    EXPECT_EQ(dut->Edit1->pos(), QPoint(192, 168));
    EXPECT_EQ(dut->Edit8->pos(), QPoint(608, 296));
    EXPECT_EQ(dut->Edit16->pos(), QPoint(16, 96));
    EXPECT_EQ(dut->Edit19->pos(), QPoint(64, 96));
    choose(5);
    EXPECT_EQ(dut->Edit5->pos(), QPoint(160, 232));
    EXPECT_EQ(dut->Edit8->pos(), QPoint(664, 232));
    // Scheme 5 has no РПС and no entry row: those fields stay where scheme 2 put them.
    EXPECT_EQ(dut->Edit1->pos(), QPoint(192, 168));
    EXPECT_EQ(dut->Edit16->pos(), QPoint(16, 96));
    EXPECT_TRUE(visible_edits().empty());
    // Scheme 4 places Edit5 again, moving it from (160, 232), where scheme 5 had put it, to (424,
    // 320).
    choose(4);
    EXPECT_EQ(dut->Edit4->pos(), QPoint(528, 216));
    EXPECT_EQ(dut->Edit5->pos(), QPoint(424, 320));
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Кодер 2 с последовательным вводом"));
}

TEST_F(StageTable, WrongAssemblyIsRejectedAndSetupGoesOn) {
    // All six circuits go through one window, so each turn also starts from what the turn before
    // left behind: an accepted assembly of another circuit.
    for (int scheme = 1; scheme <= 6; ++scheme) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        choose(scheme);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        // One jumper off an admissible row.
        std::string wrong = admissible(scheme, 1);
        // The string holds one character per jumper, '1' for placed. Flipping the first gives an
        // assembly that differs from a right one in a single place, the nearest miss there is.
        wrong[0] = wrong[0] == '1' ? '0' : '1';
        assemble(wrong);
        // Drops the acceptance box of the previous circuit, so that the count of 1 belongs to this
        // press.
        boxes.clear();
        dut->Button1->click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, rejection_message);
        EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
        // A rejection must leave the stage as it was: the button stays, the picture still takes
        // presses and input stays closed.
        EXPECT_TRUE(dut->Button1->isVisible());
        EXPECT_TRUE(picture()->isEnabled());
        EXPECT_FALSE(dut->N3->isEnabled());
        EXPECT_EQ(dut->status_text(),
                  QStringLiteral("Настройте схему и переходите к вводу информационных символов"));

        // The student corrects the one jumper and is accepted.
        assemble(admissible(scheme, 1));
        dut->Button1->click();
        // By now two boxes are recorded for this circuit, the rejection and the acceptance; last()
        // reads the second.
        EXPECT_EQ(boxes.last().text, acceptance_message(scheme, 1));
        EXPECT_TRUE(dut->N3->isEnabled());
        EXPECT_FALSE(picture()->isEnabled());
    }
}

TEST_F(StageTable, NoJumperAtAllIsWrongAndAnAssembledSchemeKeepsItsJumpers) {
    choose(3);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    // Pressed right after setup opens, with nothing assembled, so an empty circuit reaches the
    // check.
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, rejection_message);
    assemble(admissible(3, 4));
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, acceptance_message(3, 4));

    // Another circuit, then back: the jumpers are still in, no press is needed.
    choose(6);
    // Choosing another circuit switches the picture and the current scheme, but the jumpers belong
    // to each scheme's own state and survive the round trip.
    choose(3);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    // Needed because the same acceptance text was already recorded above; without the clear,
    // last() could match that older box.
    boxes.clear();
    dut->Button1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, acceptance_message(3, 4));
}

TEST_F(StageTable, PressesAndMovesDrawJumpersAndMarks) {
    choose(1);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    const jumper& spot = state.scheme1.jumpers[1];  // vertical at (214, 107)
    const platform::Canvas& canvas = picture()->canvas();
    const int x = spot.x;
    // The pointer rests 20 pixels down the line, at (214, 127), while the colours are read at
    // offsets 2 and 9, that is at y = 109 and y = 116.
    const int y = spot.y + 20;

    // The pointer over an empty spot shows a red dashed mark (a gap at offset 9).
    pck_test::move_on_picture(picture(), x, y);
    // Offset 2 lies in a dash and offset 9 in a gap. Read together they tell a dashed mark, red
    // then aqua, from a solid jumper, which also colours the gap.
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 2), platform::clRed);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clAqua);

    // A press puts the jumper in, blue at once; the next move turns it red.
    pck_test::click_picture(picture(), x, y);
    EXPECT_EQ(state.scheme1.jumpers[1].placed, 1);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clBlue);
    // One pixel further is a new position that is still on the spot, so the hover colour comes
    // from a real move.
    pck_test::move_on_picture(picture(), x, y + 1);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clRed);

    // Away from the spot the jumper is blue.
    pck_test::move_on_picture(picture(), 400, 500);
    EXPECT_EQ(canvas.pixel(spot.x, spot.y + 9), platform::clBlue);

    // Taken out: drawn as it was until the pointer moves, then the red mark.
    pck_test::move_on_picture(picture(), x, y);
    pck_test::click_picture(picture(), x, y);
    EXPECT_EQ(state.scheme1.jumpers[1].placed, 0);
    // The press changes only the model: the pixel in the gap is still red from the jumper that was
    // hovered a moment ago. The next move repaints the spot as a dashed mark.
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
    // The sample goes 15 pixels along each line: down for the vertical spot 5, to the right for
    // the horizontal spot 6.
    EXPECT_EQ(canvas.pixel(five.x, five.y + 15), platform::clRed);
    EXPECT_EQ(canvas.pixel(six.x + 15, six.y), platform::clRed);
    pck_test::move_on_picture(picture(), 400, 500);
    EXPECT_EQ(canvas.pixel(five.x, five.y + 15), platform::clBlue);
    EXPECT_EQ(canvas.pixel(six.x + 15, six.y), platform::clBlue);

    // Once the check has accepted, the picture takes no presses until "Настройка".
    assemble(admissible(1, 1));
    dut->Button1->click();
    pck_test::click_picture(picture(), x, y);
    // Spot 1 is placed in row 1, so a press that got through would have turned this 1 into 0.
    EXPECT_EQ(state.scheme1.jumpers[1].placed, 1);
}

// Whether every spot of the circuit shows just its jumper (blue) or its gap (aqua): no red
// hover mark and no red or blue line of a jumper that is no longer in.
::testing::AssertionResult jumpers_as_set(const encoder::schems& s,
                                          const platform::Canvas& canvas) {
    for (int i = 0; i < s.jumper_count(); ++i) {
        const jumper& j = s.jumpers[i];
        const platform::Colour wanted = j.placed == 1 ? platform::clBlue : platform::clAqua;
        // Three samples along the line catch both kinds of leftover: offset 2 lies in a dash of
        // the hover mark, and the other two show a solid line. For the vertical spot at (214, 107)
        // they are y = 109, 122 and 132.
        for (int along : {2, 15, 25}) {
            const int x = j.horizontal == 1 ? j.x + along : j.x;
            const int y = j.horizontal == 1 ? j.y : j.y + along;
            // Stops at the first pixel that differs and names the spot and the point, so a failing
            // case tells which jumper was left in the wrong colour.
            if (canvas.pixel(x, y) != wanted) {
                return ::testing::AssertionFailure()
                       << "spot " << i << " (placed " << j.placed << ") at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(StageTable, NoHoverMarkStaysOnThePictureOnceSetupCloses) {
    // The pointer last rested on a spot (or a jumper was just taken out there) when the
    // picture stopped following the mouse: the check accepted, or another circuit was
    // chosen and this one chosen again.
    struct Case {
        const char* what;
        int spot;       // of scheme 1, row 1 assembled: spot 0 empty, spot 1 placed
        bool take_out;  // a press on the spot, no move after it
        bool by_check;  // setup closed by "Закончить настройку", else by choosing
    };
    // The cases pair the two ways of leaving setup with the kinds of leftover: a dashed mark, a
    // placed jumper in red, and a jumper that is out of the model but still drawn.
    const Case cases[] = {
        {"mark on an empty spot, check", 0, false, true},
        {"red placed jumper, check", 1, false, true},
        {"mark on an empty spot, choice", 0, false, false},
        {"jumper just taken out, choice", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Choosing the circuit again closes whatever stage the previous case ended in, so the
        // cases do not depend on one another.
        choose(1);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        assemble(admissible(1, 1));
        int x = 0;
        int y = 0;
        // Fills x and y with a point that hits the wanted spot under the current tolerance; the
        // zeros above are only placeholders.
        ASSERT_TRUE(point_on_spot(scheme(), c.spot, state.hit_tolerance, x, y));
        pck_test::move_on_picture(picture(), x, y);
        if (c.take_out) {
            pck_test::click_picture(picture(), x, y);
        }
        // Makes sure the leftover is really on the picture first. Without it the last check would
        // also pass if the pointer had missed the spot and drawn nothing.
        ASSERT_FALSE(jumpers_as_set(state.scheme1, dut->Image1->canvas()));
        if (c.by_check) {
            dut->Button1->click();
            ASSERT_EQ(boxes.last().text, acceptance_message(1, 1));
        } else {
            // Leaves through another circuit and returns, so the picture is looked at when it is
            // shown again, without setup being opened.
            choose(2);
            choose(1);
        }
        EXPECT_TRUE(jumpers_as_set(state.scheme1, dut->Image1->canvas()));
    }
}

TEST_F(StageTable, BeforeSetupThePictureTakesNoPress) {
    choose(5);
    const jumper& spot = state.scheme5.jumpers[0];
    // The circuit is chosen but setup is not open, so the picture is visible and disabled; the
    // press must not reach the model.
    pck_test::click_picture(picture(), spot.x, spot.y + 20);
    EXPECT_EQ(state.scheme5.jumpers[0].placed, 0);
}

// Assembles scheme n with row `row` and opens input.
class InputStage : public TessarilWindow {
  protected:
    // Can be called at any stage, since choosing a circuit closes the current one; the loops below
    // rely on that. A failed ASSERT here leaves only this helper and not the calling test.
    // Clearing the boxes drops the acceptance, so tests count from zero.
    void open_input(int scheme, int row) {
        choose(scheme);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        assemble(admissible(scheme, row));
        dut->Button1->click();
        ASSERT_TRUE(pck_test::trigger(dut->N3));
        boxes.clear();
    }
};

TEST_F(InputStage, OpensTheRowOfKFieldsAllHoldingZero) {
    struct Case {
        int scheme, row;
        std::vector<int> visible;
    };
    // Rows 1 and 2 give four information symbols, rows 3 and 4 give three. With three, the first
    // field of the entry row is hidden: row 3 of scheme 1 shows Edit6 to Edit8.
    const Case cases[] = {
        {1, 1, {5, 6, 7, 8}}, {1, 3, {6, 7, 8}},    {2, 2, {16, 17, 18, 19}}, {3, 2, {5, 6, 7, 8}},
        {3, 4, {6, 7, 8}},    {2, 4, {17, 18, 19}}, {4, 1, {5, 6, 7, 8}},     {4, 3, {6, 7, 8}},
        {5, 2, {5, 6, 7, 8}}, {5, 4, {6, 7, 8}},    {6, 1, {16, 17, 18, 19}}, {6, 3, {17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " row " + std::to_string(c.row));
        open_input(c.scheme, c.row);
        EXPECT_EQ(visible_edits(), c.visible);
        // Both entry rows are read, eight fields in all, so the row this circuit does not use and
        // the hidden first field must hold zero as well.
        EXPECT_EQ(texts(5, 8) + texts(16, 19), "00000000");
        // Schemes 2 and 6 enter symbols in Edit16 to Edit19, the others in Edit5 to Edit8. Scheme
        // 4 belongs to the latter although its title also names serial input.
        const int first = c.scheme == 2 || c.scheme == 6 ? 16 : 5;
        for (int n = first; n < first + 4; ++n) {
            EXPECT_TRUE(dut->edit(n)->isEnabled()) << "Edit" << n;
        }
        EXPECT_TRUE(dut->Button2->isVisible());
        EXPECT_FALSE(dut->N4->isEnabled());
    }
}

TEST_F(InputStage, KeyUpRuleThroughRealKeyEvents) {
    open_input(1, 1);
    platform::KeyEdit* field = dut->Edit6;
    field->setFocus();
    struct Key {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        // Most keys start from the opposite of the expected text, so that doing nothing fails. Tab
        // and Enter start from 1 and must keep it, where the other non-digit keys would leave 0 or
        // an empty field.
        const char* before;
        const char* after;
    };
    // key                       Qt key            modifiers            before  after
    const Key keys[] = {
        {"main 1", Qt::Key_1, Qt::NoModifier, "0", "1"},
        {"main 0", Qt::Key_0, Qt::NoModifier, "1", "0"},
        {"main 1 again", Qt::Key_1, Qt::NoModifier, "0", "1"},
        {"main 2", Qt::Key_2, Qt::NoModifier, "1", "0"},
        {"letter", Qt::Key_A, Qt::NoModifier, "1", "0"},
        {"keypad 1", Qt::Key_1, Qt::KeypadModifier, "1", "0"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "1", "1"},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "1", "1"},
        {"Shift", Qt::Key_Shift, Qt::NoModifier, "1", "0"},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "1", ""},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.what);
        // Sets the starting text afresh for each key, so that a failure in one row does not carry
        // over into the next.
        field->setText(QString::fromUtf8(k.before));
        // Tab moves the focus on in Qt, so the field takes it back before the next key.
        field->setFocus();
        pck_test::type_key(field, k.key, k.modifiers);
        EXPECT_EQ(field->text(), QString::fromUtf8(k.after));
    }
    // The rule does not touch the model.
    EXPECT_EQ(state.scheme1.info_cells[1], -1);
}

TEST_F(InputStage, EmptiedFieldIsReportedAndNothingChanges) {
    open_input(2, 1);
    dut->Edit18->setFocus();
    pck_test::type_key(dut->Edit18, Qt::Key_1);
    // An emptied field is the one invalid input these keys can produce, because other wrong keys
    // turn into 0.
    pck_test::type_key(dut->Edit18, Qt::Key_Backspace);
    EXPECT_EQ(dut->Edit18->text(), QString());
    dut->Button2->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ввод некорректен!"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_TRUE(dut->Button2->isVisible());
    EXPECT_FALSE(dut->N4->isEnabled());
    EXPECT_TRUE(dut->Edit18->isEnabled());
    // The first cell stays empty although its field held a valid 0, so one bad field keeps the
    // whole row out of the model.
    EXPECT_EQ(state.scheme2.info_cells[0], -1);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Введите информационные символы"));

    // Corrected, the same press loads the symbols and locks the row.
    pck_test::type_key(dut->Edit18, Qt::Key_1);
    dut->Button2->click();
    // Still 1, the earlier error: accepted input shows no box of its own.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(texts(16, 19), "0010");
    // Edit18 is the third field of the row that starts at Edit16, hence index 2.
    EXPECT_EQ(state.scheme2.info_cells[2], 1);
    for (int n = 16; n <= 19; ++n) {
        EXPECT_FALSE(dut->edit(n)->isEnabled());
    }
    EXPECT_TRUE(dut->N4->isEnabled());
}

TEST_F(InputStage, SevenThreeOnScheme1LoadsThePaddingZero) {
    open_input(1, 3);
    // Three symbols go to the visible Edit6 to Edit8. The hidden Edit5 keeps its 0, so the whole
    // row reads 0100.
    type_symbols("100");
    dut->Button2->click();
    EXPECT_EQ(texts(5, 8), "0100");
    // A dot stands for an empty field. The three symbols also appear in Edit2 to Edit4, while
    // Edit1 stays empty.
    EXPECT_EQ(texts(1, 4), ".100");
    // The padding symbol is loaded as a real 0 and not left at -1, the value of an empty cell.
    EXPECT_EQ(state.scheme1.info_cells[0], 0);
}

TEST_F(InputStage, RunShowsTheFieldsOfTheAssembledLength) {
    struct Case {
        int scheme, row;
        std::vector<int> visible;
    };
    // For schemes 1, 3 and 4 the first register has 7 - k cells: with k = 4 it is Edit2 to Edit4,
    // with k = 3 Edit1 joins and Edit5 goes. The code row Edit9 to Edit15 shows in every case.
    const Case cases[] = {
        {1, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {1, 3, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {3, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {3, 3, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {4, 2, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {4, 4, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {2, 1, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}},
        {5, 1, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {5, 3, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {6, 2, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {6, 4, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " row " + std::to_string(c.row));
        open_input(c.scheme, c.row);
        // Nothing is typed: the row opens with zeros, and zeros are valid input.
        dut->Button2->click();
        ASSERT_TRUE(pck_test::trigger(dut->N4));
        EXPECT_EQ(visible_edits(), c.visible);
    }
}

TEST_F(InputStage, SchemeSixRunKeepsItsEmptyEntryRowAfterTheEnd) {
    open_input(6, 1);
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    // Eleven presses are enough to bring scheme 6 to its end, where scheme 1 takes seven.
    for (int s = 0; s < 11; ++s) {
        dut->Button3->click();
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    // Unlike the other circuits, scheme 6 leaves its entry row on the window after the run; the
    // fields are visible but empty.
    EXPECT_EQ(visible_edits(), std::vector<int>({16, 17, 18, 19}));
    EXPECT_EQ(texts(16, 19), "....");
}

TEST_F(InputStage, WorkedRunOfScheme1StepByStep) {
    open_input(1, 1);
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    // step  РПС Edit2..4  РИС Edit5..8  code Edit9..15
    const char* const rows[][3] = {
        {"010", ".100", "1......"}, {"001", "..10", "01....."}, {"110", "...1", "001...."},
        {"011", "....", "1001..."}, {"001", "....", "11001.."}, {"000", "....", "111001."},
    };
    for (const auto& row : rows) {
        // Six rows for six presses: the seventh would end the run and hide the fields, so the
        // table stops one short.
        dut->Button3->click();
        EXPECT_EQ(texts(2, 4), row[0]);
        EXPECT_EQ(texts(5, 8), row[1]);
        EXPECT_EQ(texts(9, 15), row[2]);
    }
}

using LeavingStages = TessarilWindow;

TEST_F(LeavingStages, NoToExitAndToHandOverChangesNothing) {
    choose(1);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble(admissible(1, 2));
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("0110");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    // One step in, the run has a state worth losing: the counter, the cells and the caption all
    // differ from those of a fresh run.
    dut->Button3->click();

    const std::string before_cells = texts(1, 19);
    const std::vector<int> before_visible = visible_edits();
    const int before_step = state.scheme1.step;
    const QString before_caption = dut->Button3->text();
    // Removes the acceptance box of the setup above, so that two boxes mean two questions.
    boxes.clear();

    // Neither question has an answer queued, so the default reply decides, and it must leave the
    // program running.
    ASSERT_TRUE(pck_test::trigger(dut->N7));
    ASSERT_TRUE(pck_test::trigger(dut->N6));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Вы действительно хотите перейти к декодеру?"));
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.caption, QStringLiteral("Предупреждение"));
        EXPECT_EQ(box.buttons, platform::Buttons::yes_no);
    }
    EXPECT_TRUE(dut->isVisible());
    // The hand-over may start the trainer only after a Yes; an entry here would mean that it
    // started before asking.
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(texts(1, 19), before_cells);
    EXPECT_EQ(visible_edits(), before_visible);
    EXPECT_EQ(state.scheme1.step, before_step);
    EXPECT_EQ(dut->Button3->text(), before_caption);
    EXPECT_TRUE(dut->Button3->isVisible());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование работы схемы"));
}

TEST_F(LeavingStages, YesToHandOverStartsTheDecoderTrainerAndCloses) {
    // The answer is queued before the trigger because the question is raised inside it.
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N6));
    EXPECT_EQ(started, std::vector<QString>({QStringLiteral("morvelin")}));
    EXPECT_FALSE(dut->isVisible());
}

TEST_F(LeavingStages, YesToExitCloses) {
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N7));
    EXPECT_FALSE(dut->isVisible());
    // Exit and hand-over both close the window; only the hand-over may start another program.
    EXPECT_TRUE(started.empty());
}

TEST_F(LeavingStages, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen) {
    // The about window, the help viewer and a splash still showing do not keep the program
    // running once its main window has closed: none of them counts as a window the
    // program lives for.
    SplashWindow splash(encoder::make_splash_picture(), QPoint(202, 153), QStringLiteral("TForm2"));
    // Keeps the splash's own timer out of the test, so that it stays up until the loop hides it.
    splash.Timer1->stop();
    struct Way {
        const char* what;
        QAction* item;  // answered Yes; nullptr: the window's close box
    };
    // The two menu items ask first and so need a queued Yes; the close box goes through close()
    // with no answer queued.
    const Way ways[] = {{"Выход", dut->N7}, {"Декодер", dut->N6}, {"close box", nullptr}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        splash.show();
        ASSERT_TRUE(pck_test::trigger(dut->N9));
        ASSERT_TRUE(pck_test::trigger(dut->N8));
        ASSERT_NE(platform::help_viewer(), nullptr);
        if (way.item != nullptr) {
            boxes.answer(platform::IDYES);
            ASSERT_TRUE(pck_test::trigger(way.item));
        } else {
            dut->close();
        }
        EXPECT_FALSE(dut->isVisible());
        // The splash, the about window and the viewer may still be visible here. Qt's rule for
        // quitting on the last closed window skips those without WA_QuitOnClose, so the attribute
        // is what decides.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                EXPECT_FALSE(w->testAttribute(Qt::WA_QuitOnClose))
                    << w->objectName().toStdString() << " keeps the program running";
            }
        }
        splash.hide();
        about->hide();
        platform::help_viewer()->hide();
        // Brings the closed window back, since the next way needs it open to trigger its items.
        dut->show();
    }
}

TEST_F(LeavingStages, HelpOpensTheHelpFileAtItsFirstTopic) {
    ASSERT_TRUE(pck_test::trigger(dut->N8));
    platform::HelpViewer* viewer = platform::help_viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // Found or not (the viewer says which), it is the file "1.HLP" that was asked for.
    if (!viewer->file_missing()) {
        EXPECT_TRUE(viewer->current_path().endsWith(QStringLiteral("1.HLP")));
        EXPECT_EQ(viewer->browser()->source().fragment(), QStringLiteral("beg"));
    }
    EXPECT_TRUE(pck_test::trigger(dut->N11));  // the main window stays usable
    viewer->close();
}

TEST_F(LeavingStages, AboutWindowIsShownWithoutBlockingAndReused) {
    ASSERT_TRUE(pck_test::trigger(dut->N9));
    EXPECT_TRUE(about->isVisible());
    // Triggered again while the window is already up: the item must neither wait for it to close
    // nor hide it.
    ASSERT_TRUE(pck_test::trigger(dut->N9));
    EXPECT_TRUE(about->isVisible());
    choose(2);  // the main window stays usable
    EXPECT_EQ(state.scheme_no, 2);
    about->OK->click();
    EXPECT_FALSE(about->isVisible());
}

TEST_F(LeavingStages, ChoosingASchemeMidRunHidesTheStepButtonAndKeepsTheCells) {
    choose(3);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble(admissible(3, 1));
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("1001");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    dut->Button3->click();
    dut->Button3->click();
    // Two steps in, the cells, the step counter and the first key are recorded, to show that
    // leaving the run hides it without resetting it.
    const std::string cells = texts(1, 15);
    const int step = state.scheme3.step;
    const int kl1 = state.scheme3.keys[0]->closed;

    // Choosing the circuit that is already current still ends the stage: the step button, the
    // fields and the later menu items go.
    choose(3);
    EXPECT_FALSE(dut->Button3->isVisible());
    EXPECT_TRUE(visible_edits().empty());
    EXPECT_FALSE(dut->N3->isEnabled());
    EXPECT_FALSE(dut->N4->isEnabled());
    // Reads the fields while they are hidden; hiding must not empty them.
    EXPECT_EQ(texts(1, 15), cells);
    EXPECT_EQ(state.scheme3.step, step);
    EXPECT_EQ(state.scheme3.keys[0]->closed, kl1);

    // Another circuit and back: still the same cells, and the jumpers are kept.
    choose(1);
    choose(3);
    EXPECT_EQ(texts(1, 15), cells);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    // Accepted without a call to assemble(), which shows that the jumpers outlived both choices.
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, acceptance_message(3, 1));
    // New input clears them.
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    // Opening input is the step that clears the old run, in the fields as well as in the model,
    // where -1 is an empty cell.
    EXPECT_EQ(texts(9, 15), ".......");
    EXPECT_EQ(state.scheme3.code_cells[0], -1);
}

TEST_F(LeavingStages, InputChosenWhileTheEndOfRunBoxIsOpenKeepsTheNewInput) {
    choose(4);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble(admissible(4, 1));
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("1111");
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    // The box does not block the window: the student picks "Ввод" before closing it.
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        // The handler runs while the box is open, inside the press of the last step. Whatever that
        // press does after the box closes must not overwrite the input stage opened here. The
        // filter on the text keeps other boxes from opening input.
        if (box.text == QStringLiteral("Моделирование закончено!")) {
            // The information symbols 1111 give the check symbols 111, so the finished code row is
            // all ones and is still there when the box appears.
            EXPECT_EQ(texts(9, 15), "1111111");
            EXPECT_TRUE(pck_test::trigger(dut->N3));
        }
        return platform::IDOK;
    });
    // The seventh press raises the box and returns only after the handler has replied.
    for (int s = 0; s < 7; ++s) {
        dut->Button3->click();
    }
    // Had the end of the run gone on writing after the box, the status would tell of a finished
    // run and the new input fields would be hidden.
    EXPECT_EQ(dut->status_text(), QStringLiteral("Введите информационные символы"));
    EXPECT_TRUE(dut->Button2->isVisible());
    EXPECT_EQ(visible_edits(), std::vector<int>({5, 6, 7, 8}));
    // Zeros, not empty fields: the new row is ready to be typed into.
    EXPECT_EQ(texts(5, 8), "0000");
}

TEST_F(LeavingStages, SetupChosenAgainDisablesInputAndSimulation) {
    choose(5);
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble(admissible(5, 3));
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    dut->Button2->click();
    // Fatal check that simulation was open, so that its closing below is the work of the setup
    // item.
    ASSERT_TRUE(dut->N4->isEnabled());
    // Going back to setup withdraws both later stages, because the jumpers may now change and the
    // loaded symbols belong to the old assembly.
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    EXPECT_FALSE(dut->N3->isEnabled());
    EXPECT_FALSE(dut->N4->isEnabled());
    EXPECT_TRUE(dut->Button1->isVisible());
    EXPECT_FALSE(dut->Button2->isVisible());
    EXPECT_TRUE(visible_edits().empty());
    EXPECT_TRUE(picture()->isEnabled());
}

}  // namespace
}  // namespace tessaril_test
