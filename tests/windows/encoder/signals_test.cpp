// SPDX-License-Identifier: MIT
// "Вид" → "Сигналы на проводах" in the encoder window: during a watched run the picture on
// the screen shows on every wire of every circuit the value the model gives its net, at
// every clock; with the item off, and outside a run with it on, the picture is exactly its
// canvas; an open prediction of self-check shows the state before the clock only; every
// change reaches the screen; the choice is remembered for the next start; a rule against
// it disables the item and takes the values off the wires.

#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>

#include "common/platform/signals_setting.h"
#include "common/platform/zoom.h"
#include "encoder/cell_fields.h"
#include "encoder/model/net_values.h"
#include "encoder/model/self_check.h"
#include "tests/support/child_probe.h"
#include "tests/support/wire_readings.h"
#include "tests/support/zoom_screen.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using workflow::Command;

class SignalsOnWires : public TessarilWindow {
  protected:
    void TearDown() override {
        platform::set_signals_on_wires(false);
        platform::set_zoom_percent(100, false);
        TessarilWindow::TearDown();
    }

    void turn_signals(bool on) {
        if (dut->signals_item->isChecked() != on) {
            ASSERT_TRUE(pck_test::trigger(dut->signals_item));
        }
        ASSERT_EQ(dut->signals_item->isChecked(), on);
    }

    QImage shown() { return picture()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // What the picture shows on each net, and what the model says it should: every value,
    // or with `all` false the state before the clock only.
    std::string readings() {
        return pck_test::wire_readings(shown(), scheme().circuit().nets, picture()->wanted_scale());
    }
    std::string model(bool all = true) {
        return pck_test::expected_readings(scheme().circuit().nets, encoder::net_values(scheme()),
                                           all);
    }

    // The number of pixels where the picture on the screen differs from its canvas.
    int differing_from_canvas() {
        const QImage image = shown();
        const platform::Canvas& canvas = picture()->canvas();
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFFu) != canvas.device_pixel(x, y) ? 1 : 0;
        return differing;
    }

    // The state after the coming clock typed into the fields open for it, `wrong` cells of
    // the code word flipped, and the step button pressed.
    void predict(int wrong = 0) {
        encoder::RunState after = run_clocks::state_after(state);
        for (int i = 0; i < wrong; ++i)
            after.code[static_cast<std::size_t>(i)] =
                after.code[static_cast<std::size_t>(i)] == 1 ? 0 : 1;
        for (int n = 1; n <= tessaril::field_count; ++n) {
            platform::KeyEdit* e = dut->edit(n);
            const cell* c = tessaril::run_cell(after, state.scheme_no, n);
            if (c != nullptr && e->isVisible() && e->isEnabled())
                pck_test::type_cell_text(e, QString::fromStdString(cell_text(*c)));
        }
        dut->Button3->click();
    }
};

TEST_F(SignalsOnWires, AWatchedRunShowsTheModelsValueOnEveryWire) {
    turn_signals(true);
    for (int n = 1; n <= 6; ++n) {
        for (const int row : {1, 3}) {
            SCOPED_TRACE("scheme " + std::to_string(n) + ", row " + std::to_string(row));
            open_run(n, row, row == 1 ? "1001" : "100");
            const int nets = static_cast<int>(scheme().circuit().nets.size());
            for (int clock = 0; dut->Button3->isVisible(); ++clock) {
                SCOPED_TRACE("after clock " + std::to_string(clock));
                const std::string read = readings();
                EXPECT_EQ(read, model());
                EXPECT_GE(pck_test::readable_nets(read) * 3, nets * 2) << read;
                dut->Button3->click();
            }
            // The closing message answered: the run is over, the picture as drawn.
            EXPECT_EQ(differing_from_canvas(), 0);
        }
    }
}

TEST_F(SignalsOnWires, AtAZoomTheValuesLieOnTheWiresAsDrawn) {
    const pck_test::ZoomScreen screen;
    turn_signals(true);
    platform::set_zoom_percent(250, false);
    open_run(5, 1, "1011");
    ASSERT_DOUBLE_EQ(picture()->wanted_scale(), 2.5 * picture()->devicePixelRatioF());
    for (int clock = 0; clock < 3; ++clock)
        dut->Button3->click();
    EXPECT_EQ(readings(), model());
}

TEST_F(SignalsOnWires, WithTheItemOffOrOutsideARunThePictureIsItsCanvas) {
    // Off: a whole run as drawn.
    open_run(2, 1, "1001");
    for (int clock = 0; clock < 3; ++clock) {
        dut->Button3->click();
        EXPECT_EQ(differing_from_canvas(), 0) << "clock " << clock;
    }
    // On, in the run and in the stages before the next one.
    turn_signals(true);
    EXPECT_GT(differing_from_canvas(), 0) << "turned on in the run";
    choose(2);
    EXPECT_EQ(differing_from_canvas(), 0) << "the run left";
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble_row(1);
    EXPECT_EQ(differing_from_canvas(), 0) << "setup";
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("1001");
    EXPECT_EQ(differing_from_canvas(), 0) << "input";
    dut->Button2->click();
    EXPECT_EQ(differing_from_canvas(), 0) << "loaded";
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    EXPECT_GT(differing_from_canvas(), 0) << "the run begun";
    // Turned off in the middle of a run.
    dut->Button3->click();
    turn_signals(false);
    EXPECT_EQ(differing_from_canvas(), 0) << "turned off";
}

// The prediction of clock 2 open: the cells' own wires show the state before it, the
// adder's output and the feedback behind Кл1 nothing. "Показать" applies the clock: cell 3
// now shows on its wire what the adder carried, and the adder stays blank while the next
// prediction is open. The last clock shown, under the closing message, every wire shows
// its value.
TEST_F(SignalsOnWires, APredictionShowsTheStateBeforeTheClockOnly) {
    turn_signals(true);
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    open_run(1, 1, "1001");
    predict();
    ASSERT_EQ(dut->status_text().toStdString(), "Верно");
    const std::string before = model(true);
    const char into_cell3 = pck_test::reading_of(before, "sum3");
    ASSERT_NE(into_cell3, '-');
    std::string read = readings();
    EXPECT_EQ(read, model(false));
    EXPECT_EQ(pck_test::reading_of(read, "sum3"), '-');
    EXPECT_EQ(pck_test::reading_of(read, "feedback"), '-');
    EXPECT_EQ(pck_test::reading_of(read, "rps2"), pck_test::reading_of(before, "rps2"));

    predict(1);
    ASSERT_TRUE(dut->show_button->isVisible());
    EXPECT_EQ(pck_test::reading_of(readings(), "sum3"), '-') << "a wrong prediction gives nothing";
    dut->show_button_click();
    read = readings();
    EXPECT_EQ(read, model(false));
    EXPECT_EQ(pck_test::reading_of(read, "rps3"), into_cell3);
    EXPECT_EQ(pck_test::reading_of(read, "sum3"), '-');

    // To the last clock, then shown: read under the closing message.
    while (scheme().step < scheme().step_count)
        predict();
    std::string at_end;
    std::string model_at_end;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        at_end = readings();
        model_at_end = model(true);
        return platform::IDOK;
    });
    predict(1);
    dut->show_button_click();
    ASSERT_FALSE(at_end.empty());
    EXPECT_EQ(at_end, model_at_end);
    EXPECT_NE(pck_test::reading_of(at_end, "sum3"), '-');
}

// What the screen shows of the picture now, as the repaints left it, against the picture
// rendered afresh: the number of pixels that differ where the picture is on view (those
// under the fields and buttons that stand on it, or beyond the window's client area at a
// large zoom, left out).
int stale_pixels(QWidget* window, platform::PictureWidget* picture) {
    pck_test::run_events(0);
    const QPoint at = picture->mapTo(window, QPoint(0, 0));
    const QImage screen =
        window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), picture->width(), picture->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != fresh.size())
        return -1;
    QRegion on_view = picture->visibleRegion();
    for (QWidget* w : picture->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != picture && w->isVisible())
            on_view -= w->geometry().translated(-picture->pos());
    }
    int stale = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            stale += on_view.contains(QPoint(x, y)) && screen.pixel(x, y) != fresh.pixel(x, y);
    return stale;
}

// Every change of the values on the wires reaches the screen: the bands of the nets that
// change are repainted, and nothing else is left behind; at whole zooms (where a repaint
// takes no extra pixel around a band) and at one that splits the picture's pixels.
class SignalsAtZoom : public SignalsOnWires, public testing::WithParamInterface<int> {};

TEST_P(SignalsAtZoom, EveryChangeOfTheValuesReachesTheScreen) {
    const pck_test::ZoomScreen screen;
    platform::set_zoom_percent(GetParam(), false);
    open_run(1, 1, "1001");
    ASSERT_DOUBLE_EQ(picture()->wanted_scale(),
                     GetParam() / 100.0 * picture()->devicePixelRatioF());
    ASSERT_EQ(stale_pixels(dut.get(), picture()), 0) << "the run begun";
    const struct {
        const char* change;
        std::function<void()> act;
    } changes[] = {
        {"turned on", [&] { turn_signals(true); }},
        {"a clock", [&] { dut->Button3->click(); }},
        {"another", [&] { dut->Button3->click(); }},
        {"Шаг назад", [&] { dut->step_back_button_click(); }},
        {"a prediction opened", [&] { ASSERT_TRUE(pck_test::trigger(dut->self_check_item)); }},
        {"predicted wrong", [&] { predict(2); }},
        {"Показать", [&] { dut->show_button_click(); }},
        {"watched again", [&] { ASSERT_TRUE(pck_test::trigger(dut->demonstration_item)); }},
        {"a clock", [&] { dut->Button3->click(); }},
        {"turned off", [&] { turn_signals(false); }},
        {"a clock while off", [&] { dut->Button3->click(); }},
        {"turned on again", [&] { turn_signals(true); }},
        {"to the end",
         [&] {
             while (dut->Button3->isVisible())
                 dut->Button3->click();
         }},
    };
    for (const auto& c : changes) {
        c.act();
        EXPECT_EQ(stale_pixels(dut.get(), picture()), 0) << c.change;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, SignalsAtZoom, testing::Values(100, 150, 200, 300));

// A program's start as far as the item: whether it is checked, then (with
// PCK_PROBE_TURN_SIGNALS set) the student's click on it.
PCK_CHILD_PROBE(signals_at_start) {
    QApplication app(argc, argv);
    encoder::ProgramState state;
    tessaril::TForm1 window(state);
    std::printf("checked %d", window.signals_item->isChecked() ? 1 : 0);
    if (qEnvironmentVariableIsSet("PCK_PROBE_TURN_SIGNALS")) {
        window.signals_item->trigger();
        std::printf(", then %d", window.signals_item->isChecked() ? 1 : 0);
    }
    std::printf("\n");
    return 0;
}

TEST_F(SignalsOnWires, TheChoiceIsRememberedForTheNextStart) {
    const QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    auto start = [&settings](bool turn) {
        pck_test::ChildSetup setup;
        setup.environment = {{QStringLiteral("XDG_CONFIG_HOME"), settings.path()}};
        if (turn)
            setup.environment[QStringLiteral("PCK_PROBE_TURN_SIGNALS")] = QStringLiteral("1");
        const auto child = pck_test::run_child_probe(QStringLiteral("signals_at_start"), setup);
        EXPECT_TRUE(child.finished);
        const std::string output = child.output.toStdString();
        const std::size_t at = output.find("checked");
        return at == std::string::npos ? output : output.substr(at, output.find('\n', at) - at);
    };
    EXPECT_EQ(start(true), "checked 0, then 1") << "off at the first start";
    EXPECT_EQ(start(false), "checked 1");
    EXPECT_EQ(start(true), "checked 1, then 0");
    EXPECT_EQ(start(false), "checked 0");

    // In this program: a window built after the choice starts with it.
    turn_signals(true);
    encoder::ProgramState other_state;
    tessaril::TForm1 other(other_state);
    EXPECT_TRUE(other.signals_item->isChecked());
}

// A rule of the workflow against the item (a lab task that forbids it): the item is
// disabled and unchecked, the wires plain, the click refused; the student's choice is
// kept and comes back when the rule is lifted.
TEST_F(SignalsOnWires, ARuleAgainstItDisablesTheItemAndTakesTheValuesOff) {
    bool forbidden = false;
    dut->workflow().add_rule(
        [&forbidden](Command c, int) { return !forbidden || c != Command::signal_view; });
    turn_signals(true);
    open_run(3, 1, "0110");
    dut->Button3->click();
    ASSERT_GT(differing_from_canvas(), 0);
    forbidden = true;
    dut->Button3->click();
    EXPECT_FALSE(dut->signals_item->isEnabled());
    EXPECT_FALSE(dut->signals_item->isChecked());
    EXPECT_EQ(differing_from_canvas(), 0);
    EXPECT_FALSE(pck_test::trigger(dut->signals_item));
    EXPECT_TRUE(platform::signals_on_wires()) << "the choice is the student's";
    forbidden = false;
    dut->Button3->click();
    EXPECT_TRUE(dut->signals_item->isChecked());
    EXPECT_EQ(readings(), model());
}

}  // namespace
}  // namespace tessaril_test
