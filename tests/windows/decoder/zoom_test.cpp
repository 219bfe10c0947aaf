// SPDX-License-Identifier: MIT
// The zoom of the decoder's windows: at every step from 100 % to 300 % each of the 22
// fields stands over its cell of either decoder, a setup made with presses at a zoom is
// the setup made at 100 %, the setup-result dialog grows with its verdicts, back at 100 %
// it is as built, and no step takes the window past its screen.

#include <QStatusBar>

#include "common/platform/zoom.h"
#include "decoder/artwork/pictures.h"
#include "decoder/cell_fields.h"
#include "tests/support/zoom_screen.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

class Zoom : public MorvelinWindow {
  protected:
    // The zoom is set through a free function, not on the window, so a test that ends at another
    // step would leave it to the next one. GoogleTest runs this even after a failed assertion, and
    // 100 % is restored before the base fixture's own teardown.
    void TearDown() override {
        platform::set_zoom_percent(100, false);
        MorvelinWindow::TearDown();
    }

    // Room for every step.
    pck_test::ZoomScreen screen;
};

TEST_F(Zoom, EveryStepKeepsEachFieldOverItsCell) {
    choose(dut.N74);
    for (QAction* chosen : {dut.N9, dut.N21}) {
        choose(chosen);
        const int n = state.selected_decoder;
        for (int percent : platform::zoom_steps) {
            SCOPED_TRACE(testing::Message() << "decoder " << n << " at " << percent << " %");
            platform::set_zoom_percent(percent, false);
            platform::PictureWidget* p = picture();
            const platform::Canvas& canvas = p->canvas();
            EXPECT_EQ(canvas.scale(), percent / 100.0);
            EXPECT_EQ(p->size(), QSize(canvas.device_edge(decoder::scheme_picture_width),
                                       canvas.device_edge(decoder::scheme_picture_height)));
            const std::vector<morvelin::FieldPlace> places = morvelin::field_places(n);
            EXPECT_EQ(places.size(), static_cast<std::size_t>(morvelin::field_count));
            for (const morvelin::FieldPlace& place : places) {
                const int field = place.field;
                const QRect at = dut.edit(field)->geometry();
                const QPoint top_left =
                    p->pos() + p->widget_point(place.left, place.top - morvelin::picture_top);
                const QPoint bottom_right =
                    p->pos() + p->widget_point(place.left + place.width,
                                               place.top + place.height - morvelin::picture_top);
                SCOPED_TRACE(testing::Message() << "Edit" << field);
                EXPECT_LE(std::abs(at.left() - top_left.x()), 1);
                EXPECT_LE(std::abs(at.top() - top_left.y()), 1);
                EXPECT_LE(std::abs(at.left() + at.width() - bottom_right.x()), 1);
                EXPECT_LE(std::abs(at.top() + at.height() - bottom_right.y()), 1);
            }
        }
    }
}

TEST_F(Zoom, ASetupPressedAtAZoomIsTheSetupPressedAtOneHundred) {
    for (int percent : {150, 250}) {
        SCOPED_TRACE(testing::Message() << percent << " %");
        platform::set_zoom_percent(percent, false);
        prepare(percent == 150 ? 1 : 2, 1);
        // 13 pixels become 19.5 at 150 % and 32.5 at 250 %, so the expected size takes its
        // rounding from device_edge.
        EXPECT_EQ(form2.Label5->font().pixelSize(), platform::device_edge(percent / 100.0, 13));
        EXPECT_TRUE(dut.N4->isEnabled());
    }
}

TEST_F(Zoom, TheVerdictsKeepTheirLookThroughTheZoom) {
    form2.show_verdicts(true, false);
    const QSize built = form2.size();
    const QFont right = form2.Label5->font();
    const QFont wrong = form2.Label6->font();
    platform::set_zoom_percent(200, false);
    // The verdicts are shown again at 200 %, so the fonts set there must also shrink back
    // correctly later.
    form2.show_verdicts(true, false);
    EXPECT_EQ(form2.size(), built * 2);
    EXPECT_EQ(form2.Label6->font().pixelSize(), 2 * wrong.pixelSize());
    EXPECT_TRUE(form2.Label6->font().bold());
    EXPECT_TRUE(form2.Label6->font().underline());
    EXPECT_FALSE(form2.Label5->font().bold());
    platform::set_zoom_percent(100, false);
    // No show_verdicts call follows the return to 100 %: the zoom change alone has to bring back
    // the size and both fonts.
    EXPECT_EQ(form2.size(), built);
    EXPECT_EQ(form2.Label5->font(), right);
    EXPECT_EQ(form2.Label6->font(), wrong);
}

// The decoder's window on a projector's screen: the zoom stops at the step at which the
// whole window fits, the buttons under the picture and the status bar with it.
TEST_F(Zoom, StopsWhereTheScreenHasNoMoreRoom) {
    const QRect area(0, 0, 1024, 768);
    const pck_test::ZoomScreen projector(area);
    for (int i = 0; i < 8; ++i)
        platform::zoom_in();
    pck_test::run_events(0);
    EXPECT_EQ(platform::zoom_percent(), 125);
    EXPECT_TRUE(area.contains(dut.frameGeometry()));
    EXPECT_TRUE(
        area.contains(QRect(dut.StatusBar1->mapToGlobal(QPoint(0, 0)), dut.StatusBar1->size())));
    EXPECT_TRUE(area.contains(QRect(dut.Button3->mapToGlobal(QPoint(0, 0)), dut.Button3->size())));
}

}  // namespace
}  // namespace morvelin_test
