// SPDX-License-Identifier: MIT
// "Вид" → "Сигналы на проводах" in the decoder window: during a watched run of either
// decoder the picture on the screen shows on every wire the value the model gives its net,
// e and the syndrome path included, at every clock; with the item off the picture is its
// canvas, the lamp as drawn; an open prediction shows the state before the clock only.

#include "tests/windows/decoder/morvelin_fixture.h"

#include <string>

#include "common/platform/signals_setting.h"
#include "decoder/cell_fields.h"
#include "decoder/model/net_values.h"
#include "decoder/model/self_check.h"
#include "tests/support/wire_readings.h"

namespace morvelin_test {
namespace {

class SignalsOnWires : public MorvelinWindow {
  protected:
    void TearDown() override {
        platform::set_signals_on_wires(false);
        MorvelinWindow::TearDown();
    }

    void turn_signals(bool on) {
        if (dut.signals_item->isChecked() != on)
            choose(dut.signals_item);
        ASSERT_EQ(dut.signals_item->isChecked(), on);
    }

    void open_run(int decoder_no, int polynomial, const char* received) {
        prepare(decoder_no, polynomial);
        enter(QString::fromLatin1(received));
        choose(dut.N5);
    }

    QImage shown() const {
        return picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    std::string readings() {
        return pck_test::wire_readings(shown(), scheme().circuit().nets, picture()->wanted_scale());
    }
    std::string model(bool all = true) {
        return pck_test::expected_readings(scheme().circuit().nets,
                                           decoder::net_values(scheme(), state.selected_code), all);
    }
    int differing_from_canvas() const {
        const QImage image = shown();
        const platform::Canvas& canvas = picture()->canvas();
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFFu) != canvas.device_pixel(x, y) ? 1 : 0;
        return differing;
    }

    // The state after the coming clock typed into the fields open for it (with `wrong` its
    // correction signal e flipped), and the step button pressed.
    void predict(bool wrong = false) {
        decoder::RunState after = run_clocks::state_after(state);
        if (wrong)
            after.correction = after.correction == 1 ? 0 : 1;
        for (int n = 1; n <= morvelin::field_count; ++n) {
            platform::KeyEdit* e = dut.edit(n);
            const cell* c = morvelin::run_cell(after, n);
            if (c != nullptr && e->isVisible() && e->isEnabled())
                pck_test::type_cell_text(e, QString::fromStdString(cell_text(*c)));
        }
        dut.Button3->click();
    }
};

TEST_F(SignalsOnWires, AWatchedRunShowsTheModelsValueOnEveryWire) {
    turn_signals(true);
    // decoder, polynomial, received: one error, none, two errors of (7,3)
    const struct {
        int decoder_no, polynomial;
        const char* received;
    } runs[] = {{1, 1, "1001001"}, {1, 4, "1100111"}, {2, 2, "0000000"}, {2, 3, "0001001"}};
    for (const auto& r : runs) {
        SCOPED_TRACE("decoder " + std::to_string(r.decoder_no) + ", polynomial " +
                     std::to_string(r.polynomial) + ", " + r.received);
        open_run(r.decoder_no, r.polynomial, r.received);
        const int nets = static_cast<int>(scheme().circuit().nets.size());
        for (int clock = 0; dut.Button3->isVisible(); ++clock) {
            SCOPED_TRACE("after clock " + std::to_string(clock));
            const std::string read = readings();
            EXPECT_EQ(read, model());
            EXPECT_GE(pck_test::readable_nets(read) * 3, nets * 2) << read;
            dut.Button3->click();
        }
        // The closing message answered: the picture as drawn.
        EXPECT_EQ(differing_from_canvas(), 0);
    }
}

TEST_F(SignalsOnWires, WithTheItemOffTheRunIsDrawnAsAlways) {
    open_run(2, 3, "0001001");
    while (dut.Button3->isVisible()) {
        dut.Button3->click();
        EXPECT_EQ(differing_from_canvas(), 0);
    }
}

// The correcting clock of 1001001 predicted: e, what passes Кл2 and the corrected symbol
// stay blank, the cells show what they hold; after "Показать" the delivered symbol shows
// on its cell's wire, and the next prediction hides what follows from it again.
TEST_F(SignalsOnWires, APredictionShowsTheStateBeforeTheClockOnly) {
    turn_signals(true);
    choose(dut.self_check_item);
    open_run(1, 1, "1001001");
    for (int i = 0; i < 8; ++i)
        predict();
    const std::string before = model(true);
    ASSERT_EQ(pck_test::reading_of(before, "e"), '1') << before;
    std::string read = readings();
    EXPECT_EQ(read, model(false));
    for (const char* hidden : {"e", "e_k2", "corrected", "sum2"})
        EXPECT_EQ(pck_test::reading_of(read, hidden), '-') << hidden;
    EXPECT_EQ(pck_test::reading_of(read, "v_star"), pck_test::reading_of(before, "v_star"));

    predict(true);
    ASSERT_TRUE(dut.show_button->isVisible());
    dut.show_button_click();
    read = readings();
    EXPECT_EQ(read, model(false));
    EXPECT_EQ(pck_test::reading_of(read, "e"), '-');
}

}  // namespace
}  // namespace morvelin_test
