// SPDX-License-Identifier: MIT
// The two decoder circuit pictures against the decoders' descriptions: every jumper gap,
// key, switch, cell's field and the lamp must stand where the description puts them (the
// window puts its fields there too), or the student clicks beside the drawing.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/artwork/primitives.h"
#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/model/circuit.h"
#include "decoder/model/lamp.h"
#include "decoder/model/schemes.h"

namespace {

using decoder::CellGroup;
using platform::Canvas;
using platform::clAqua;
using platform::clBlue;
using platform::clNavy;
using platform::clRed;
using platform::clSilver;
using platform::clTeal;

// The pixels a drawing operation paints, found on a scratch canvas.
template <typename Draw>
std::set<std::pair<int, int>> painted_by(Draw draw) {
    // The scratch canvas has the size of the circuit pictures, so a returned pixel can be looked
    // up in a picture unchanged. Its ground is clAqua, which means that anything drawn in clAqua
    // itself is not reported.
    Canvas scratch(800, 542, clAqua);
    draw(scratch);
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (scratch.pixel(x, y) != clAqua)
                pixels.insert({x, y});
    return pixels;
}

// Counts exact colour matches over the whole canvas. Circuit pictures already hold some red, so a
// caller interested in new red pixels has to take the count before drawing too.
int count(const Canvas& c, platform::Colour colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// The loops take their bounds from a, so b must be at least as large. The result is 0 only when
// every compared pixel agrees.
int differing(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

class DecoderPicture : public testing::TestWithParam<int> {
  protected:
    int n() const { return GetParam(); }
    const decoder::Circuit& circuit() const { return *decoder::circuit(GetParam()); }
    // Where the field of a cell stands on the picture.
    PictureBox box(CellGroup group, int index) const { return *circuit().box_of({group, index}); }
    const Canvas& dut() const { return picture_; }
    Canvas picture_ = decoder::make_scheme_picture(GetParam());
};

// The jumper test counts blue pixels in the whole picture and relies on what is checked here: a
// picture without jumpers holds no clBlue.
TEST_P(DecoderPicture, SizeAndBackground) {
    EXPECT_EQ(dut().width(), 800);
    EXPECT_EQ(dut().height(), 542);
    EXPECT_EQ(dut().pixel(0, 0), clAqua);
    EXPECT_EQ(dut().pixel(799, 541), clAqua);
    // Keys, switches, jumpers and the lamp are the window's to draw.
    for (int y = 0; y < dut().height(); ++y)
        for (int x = 0; x < dut().width(); ++x)
            ASSERT_NE(dut().pixel(x, y), clBlue) << x << "," << y;
}

TEST_P(DecoderPicture, EveryJumperGapIsOpenInItsWireWithTealEndsAndTakesAJumper) {
    Canvas picture = dut();
    for (int i = 0; i < decoder::jumper_count(n()); ++i) {
        const jumper j = circuit().spots[static_cast<std::size_t>(i)].gap();
        SCOPED_TRACE(testing::Message() << "jumper " << i << " at " << j.x << "," << j.y);
        const int dx = j.horizontal == 1 ? 1 : 0;
        const int dy = 1 - dx;
        auto at = [&](int offset) { return picture.pixel(j.x + dx * offset, j.y + dy * offset); };
        for (int k = 0; k < decoder::jumper_shape.length; ++k)
            ASSERT_EQ(at(k), clAqua) << "gap pixel " << k;
        EXPECT_EQ(at(-1), clTeal) << "end mark before the gap";
        EXPECT_EQ(at(decoder::jumper_shape.length), clTeal) << "end mark after the gap";
        EXPECT_EQ(at(-4), clNavy) << "the wire leads into the gap";
        EXPECT_EQ(at(decoder::jumper_shape.length + 3), clNavy) << "and on out of it";

        artwork::draw_jumper(picture, j, decoder::jumper_shape, clBlue);
        for (int k = 0; k < decoder::jumper_shape.length; ++k)
            ASSERT_EQ(at(k), clBlue) << "jumper pixel " << k;
        EXPECT_EQ(at(-1), clTeal);
        EXPECT_EQ(at(decoder::jumper_shape.length), clTeal);
        // Three pixels wide over the gap, beside the wire only on ground the picture leaves
        // free.
        const int blue = count(picture, clBlue);
        EXPECT_EQ(blue, 40 + 2 * 38);
        EXPECT_EQ(picture.pixel(j.x + 20 * dx - dy, j.y + 20 * dy - dx), clBlue);
        EXPECT_EQ(picture.pixel(j.x + 20 * dx + dy, j.y + 20 * dy + dx), clBlue);

        // The red hover of a placed jumper covers it exactly, and taking it out (or the
        // dashed mark of the open gap) leaves the whole picture as it was.
        const int red = count(picture, clRed);  // the key contacts
        artwork::draw_jumper(picture, j, decoder::jumper_shape, clRed);
        EXPECT_EQ(count(picture, clBlue), 0);
        EXPECT_EQ(count(picture, clRed), red + blue);
        artwork::draw_jumper(picture, j, decoder::jumper_shape, clAqua);
        EXPECT_EQ(differing(picture, dut()), 0);
        artwork::draw_jumper_mark(picture, j, decoder::jumper_shape, clRed);
        artwork::draw_jumper(picture, j, decoder::jumper_shape, clAqua);
        EXPECT_EQ(differing(picture, dut()), 0);
    }
}

TEST_P(DecoderPicture, EveryKeyPivotLiesBetweenItsTwoRedContacts) {
    for (int i = 0; i < 3; ++i) {
        const kluch k = circuit().keys[static_cast<std::size_t>(i)].at_start();
        SCOPED_TRACE(testing::Message() << "key " << i + 1 << " at " << k.x << "," << k.y);
        const int dx = k.vertical == 1 ? 0 : 1;
        const int dy = k.vertical == 1 ? -1 : 0;  // towards the closed end
        // Centres of the red pixels on the key's wire before the pivot and beyond the blade.
        auto centre = [&](int from, int to) {
            int sum = 0;
            int count = 0;
            for (int s = from; s <= to; ++s) {
                if (dut().pixel(k.x + dx * s, k.y + dy * s) == clRed) {
                    sum += s;
                    ++count;
                }
            }
            EXPECT_GT(count, 0) << "no contact between offsets " << from << " and " << to;
            return count > 0 ? static_cast<double>(sum) / count : 0.0;
        };
        const double near = centre(-15, -1);
        const double far =
            centre(decoder::key_shape.blade_length, decoder::key_shape.blade_length + 15);
        EXPECT_LT(near, 0.0);
        EXPECT_GT(far, 0.0);
        EXPECT_NEAR(far - near, 50.0, 5.0) << "contacts about 50 pixels apart";

        // Both blade positions run over clear background, so that drawing one position
        // and painting the other away in clAqua never eats into the picture.
        for (int closed = 0; closed < 2; ++closed) {
            kluch key(k.x, k.y, k.vertical, closed);
            for (const auto& p :
                 painted_by([&](Canvas& c) { artwork::draw_key(c, key, decoder::key_shape); }))
                ASSERT_EQ(dut().pixel(p.first, p.second), clAqua)
                    << "blade pixel " << p.first << "," << p.second << " closed " << closed;
        }
        // The closed blade reaches the far contact.
        kluch closed(k.x, k.y, k.vertical, 1);
        Canvas picture = dut();
        artwork::draw_key(picture, closed, decoder::key_shape);
        EXPECT_EQ(picture.pixel(k.x + dx * decoder::key_shape.blade_length,
                                k.y + dy * decoder::key_shape.blade_length),
                  clRed);
    }
}

TEST_P(DecoderPicture, EverySwitchRunsFromItsTerminalsToItsCommonPointOverClearGround) {
    const auto& switches = circuit().switches;
    for (int r = 0; r < 4; ++r) {
        const decoder::syndrome_switch& sw = switches[static_cast<std::size_t>(r)];
        SCOPED_TRACE(testing::Message() << "row " << r + 1);
        for (int t = 0; t < 3; ++t) {
            if (sw.terminal_y[t] == -1)
                continue;
            SCOPED_TRACE(testing::Message() << "terminal " << t);
            EXPECT_EQ(dut().pixel(sw.terminal_x - 1, sw.terminal_y[t]), clNavy)
                << "the terminal's wire ends right beside the switch";
            decoder::syndrome_switch at = sw;
            at.position = t;
            for (const auto& p : painted_by([&](Canvas& c) { decoder::draw_switch(c, at); }))
                ASSERT_EQ(dut().pixel(p.first, p.second), clAqua) << p.first << "," << p.second;
        }
        EXPECT_EQ(dut().pixel(sw.common_x, sw.common_y), clNavy) << "common point";
        EXPECT_EQ(dut().pixel(sw.common_x + 6, sw.common_y), clNavy) << "wire to the AND gate";
    }
    // A row without a third terminal has nothing to draw there either.
    EXPECT_EQ(switches[0].terminal_y[2], -1);
}

TEST_P(DecoderPicture, SyndromeFieldsStandInsideTheirCells) {
    for (int i = 1; i <= 4; ++i) {
        const PictureBox f = box(CellGroup::syndrome, i);
        SCOPED_TRACE(testing::Message() << "syndrome cell " << i);
        for (int y = f.top - 1; y <= f.bottom; ++y)
            for (int x = f.left - 1; x <= f.right; ++x)
                ASSERT_EQ(dut().pixel(x, y), clSilver) << x << "," << y;
    }
}

TEST_P(DecoderPicture, BufferAndOutputFieldsStandOnTheirWires) {
    const int wire_y = circuit().keys[decoder::kl3].y;
    auto check_group = [&](CellGroup group, int count, const char* name) {
        SCOPED_TRACE(name);
        const PictureBox a = box(group, 0);
        const PictureBox b = box(group, count - 1);
        EXPECT_GT(wire_y, a.top + 3);
        EXPECT_LT(wire_y, a.bottom - 3);
        EXPECT_EQ(dut().pixel(a.left - 2, wire_y), clNavy);
        EXPECT_EQ(dut().pixel(b.right + 1, wire_y), clNavy);
        for (int i = 0; i < count; ++i) {
            const PictureBox f = box(group, i);
            EXPECT_EQ(f.top, a.top);
            EXPECT_EQ(dut().pixel(f.left + (f.right - f.left) / 2, wire_y), clNavy) << "cell " << i;
        }
    };
    check_group(CellGroup::buffer, 7, "РПК");
    check_group(CellGroup::output, 4, "information symbols");
    // The output fields stand behind Кл3, on its output wire.
    EXPECT_GT(box(CellGroup::output, 0).left,
              circuit().keys[decoder::kl3].x + decoder::key_shape.blade_length + 8);
}

TEST_P(DecoderPicture, ReceivedCombinationFieldsHideNothing) {
    for (int i = 0; i < 7; ++i) {
        const PictureBox f = box(CellGroup::input, i);
        for (int y = f.top; y < f.bottom; ++y)
            for (int x = f.left; x < f.right; ++x)
                ASSERT_EQ(dut().pixel(x, y), clAqua) << "symbol " << i + 1 << " " << x << "," << y;
    }
}

// The field of the correction signal stands right of the corner where the e wire leaves the
// AND gate and turns down, level with the "e" left of that corner, on empty picture.
TEST_P(DecoderPicture, CorrectionFieldStandsBesideTheELabelAndHidesNothing) {
    const PictureBox f = box(CellGroup::correction, 0);
    for (int y = f.top - 1; y <= f.bottom; ++y)
        for (int x = f.left - 1; x <= f.right; ++x)
            ASSERT_EQ(dut().pixel(x, y), clAqua) << x << "," << y;
    // Left of the field: the wire turning down, then the label, within a label's width.
    int wire_x = f.left - 2;
    while (wire_x > f.left - 12 && dut().pixel(wire_x, f.bottom) != clNavy)
        --wire_x;
    ASSERT_EQ(dut().pixel(wire_x, f.bottom), clNavy) << "the e wire";
    int e_y = f.top;  // the wire from the gate, level with the lower half of the field
    while (e_y < f.bottom && dut().pixel(wire_x - 4, e_y) != clNavy)
        ++e_y;
    EXPECT_GT(e_y, f.top + (f.bottom - f.top) / 2);
    EXPECT_LT(e_y, f.bottom);
    int label = 0;
    for (int y = f.top; y < e_y - 1; ++y)
        for (int x = wire_x - 14; x < wire_x - 2; ++x)
            label += dut().pixel(x, y) == clNavy ? 1 : 0;
    EXPECT_GT(label, 10) << "the \"e\" above the wire";
}

TEST_P(DecoderPicture, LampCentreLiesOnTheDetectionOutputWire) {
    const decoder::LampGeometry& g = decoder::lamp_geometry(n());
    const int cx = (g.left + g.right) / 2;
    const int cy = (g.top + g.bottom) / 2;
    EXPECT_EQ(dut().pixel(cx, cy), clNavy);
    // The wire may leave the lamp on either side. Since right is exclusive, left - 3 and right + 2
    // are both the third pixel outside the circle's box.
    EXPECT_TRUE(dut().pixel(g.left - 3, cy) == clNavy || dut().pixel(g.right + 2, cy) == clNavy)
        << "the wire runs on outside the circle";

    // The lamp fills only its own circle, whatever the picture holds around it.
    Canvas picture = dut();
    // Both looks go onto the same copy, dark first, so the check outside the box covers the two
    // together and the red part read at the end comes from the lit one.
    for (decoder::LampLook look : {decoder::LampLook::dark, decoder::LampLook::lit})
        decoder::draw_lamp(picture, decoder::LampView{n(), look, true});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (x < g.left || x >= g.right || y < g.top || y >= g.bottom) {
                ASSERT_EQ(picture.pixel(x, y), dut().pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(picture.pixel(g.left_point[0], g.left_point[1]), clRed);
}

TEST_P(DecoderPicture, IsTheSameEveryTime) {
    // Builds the picture a second time with the same number. A drawing that depended on anything
    // left over from the first build would differ here.
    const Canvas again = decoder::make_scheme_picture(n());
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x)
            ASSERT_EQ(again.pixel(x, y), dut().pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(BothDecoders, DecoderPicture, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, hence decoder1 and decoder2.
                             return "decoder" + std::to_string(param.param);
                         });

TEST(DecoderSplashPicture, BlueWithWhiteTitleLinesAndAColouredName) {
    const Canvas dut = decoder::make_splash_picture();
    ASSERT_EQ(dut.width(), 451);
    ASSERT_EQ(dut.height(), 305);
    EXPECT_EQ(dut.pixel(0, 0), platform::clBlue);
    EXPECT_EQ(dut.pixel(450, 304), platform::clBlue);
    int white_top = 0;
    // A set is enough because only the presence of a colour matters: count() gives 1 for a colour
    // found anywhere in rows 90 to 199, and 0 otherwise.
    std::set<platform::Colour> middle;
    for (int y = 0; y < dut.height(); ++y)
        for (int x = 0; x < dut.width(); ++x) {
            const platform::Colour c = dut.pixel(x, y);
            if (y < 75 && c == platform::clWhite)
                ++white_top;
            if (y >= 90 && y < 200)
                middle.insert(c);
        }
    EXPECT_GT(white_top, 300) << "two lines of white text at the top";
    for (platform::Colour c : {platform::clYellow, platform::clRed, platform::clLime})
        EXPECT_EQ(middle.count(c), 1u) << std::hex << c;
}

TEST(DecoderIcon, SquareAndNotEmpty) {
    const QImage dut = decoder::make_icon_image(32);
    ASSERT_EQ(dut.width(), 32);
    ASSERT_EQ(dut.height(), 32);
    // Collects the distinct pixel values. An image that came out blank holds a single one and
    // fails the limit of four.
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(dut.pixel(x, y));
    EXPECT_GE(colours.size(), 4u);
    EXPECT_EQ(decoder::make_icon_image(48).width(), 48);
}

}  // namespace
