// SPDX-License-Identifier: MIT
// The six encoder circuit pictures, the splash picture and the icon. Every check reads the
// coordinates from the circuits' descriptions (spots, keys and the boxes of the cells), so
// a picture that does not follow a moved coordinate fails here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/artwork/primitives.h"
#include "common/platform/canvas/canvas.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/shapes.h"
#include "encoder/model/state.h"

namespace {

using platform::Canvas;

// The window shows the picture one pixel below the menu's bevel.
constexpr int picture_top = 1;

std::vector<std::uint32_t> snapshot(const Canvas& c) {
    return {c.bits(), c.bits() + static_cast<std::ptrdiff_t>(c.width()) * c.height()};
}

class EncoderPicture : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        state_ = std::make_unique<encoder::ProgramState>();
        scheme_ = state_->scheme(GetParam());
        picture_ = encoder::make_scheme_picture(GetParam());
    }
    std::unique_ptr<encoder::ProgramState> state_;
    encoder::schems* scheme_ = nullptr;
    Canvas picture_;
};

TEST_P(EncoderPicture, IsAnAquaPictureOf800By543) {
    EXPECT_EQ(picture_.width(), 800);
    EXPECT_EQ(picture_.height(), 543);
    EXPECT_EQ(picture_.pixel(0, 0), platform::clAqua);
    EXPECT_EQ(picture_.pixel(799, 542), platform::clAqua);
    // Drawn the same every time: the window may rebuild it.
    EXPECT_EQ(snapshot(encoder::make_scheme_picture(GetParam())), snapshot(picture_));
}

// The gap of every spot is background until a jumper bridges it; the jumper then fills
// exactly the gap, and erasing it gives back the picture as it was.
TEST_P(EncoderPicture, EveryGapIsOpenUntilAJumperBridgesIt) {
    for (int i = 0; i < scheme_->jumper_count(); ++i) {
        const jumper& j = scheme_->jumpers[i];
        SCOPED_TRACE(testing::Message() << "spot " << i << " at (" << j.x << "," << j.y << ")");
        Canvas dut = picture_;
        for (int d = 0; d < encoder::jumper_shape.length; ++d) {
            for (int across : {-1, 0, 1}) {
                const int x = j.horizontal == 1 ? j.x + d : j.x + across;
                const int y = j.horizontal == 1 ? j.y + across : j.y + d;
                ASSERT_EQ(dut.pixel(x, y), platform::clAqua) << "gap pixel " << d << "," << across;
            }
        }
        artwork::draw_jumper(dut, j, encoder::jumper_shape, platform::clBlue);
        for (int d = 0; d < encoder::jumper_shape.length; ++d) {
            const int x = j.horizontal == 1 ? j.x + d : j.x;
            const int y = j.horizontal == 1 ? j.y : j.y + d;
            ASSERT_EQ(dut.pixel(x, y), platform::clBlue) << d;
        }
        artwork::draw_jumper_mark(dut, j, encoder::jumper_shape, platform::clRed);
        artwork::draw_jumper(dut, j, encoder::jumper_shape, platform::clAqua);
        EXPECT_EQ(snapshot(dut), snapshot(picture_));
    }
}

// Both ends of every gap carry a teal mark, and the wire runs on beyond each mark.
TEST_P(EncoderPicture, EveryGapHasTealEndMarksAndAWireOnBothSides) {
    for (int i = 0; i < scheme_->jumper_count(); ++i) {
        const jumper& j = scheme_->jumpers[i];
        SCOPED_TRACE(testing::Message() << "spot " << i << " at (" << j.x << "," << j.y << ")");
        const int len = encoder::jumper_shape.length;
        if (j.horizontal == 1) {
            for (int across = -3; across <= 3; ++across) {
                EXPECT_EQ(picture_.pixel(j.x - 1, j.y + across), platform::clTeal) << across;
                EXPECT_EQ(picture_.pixel(j.x + len, j.y + across), platform::clTeal) << across;
            }
            EXPECT_EQ(picture_.pixel(j.x - 3, j.y), platform::clNavy);
            EXPECT_EQ(picture_.pixel(j.x + len + 2, j.y), platform::clNavy);
        } else {
            for (int across = -3; across <= 3; ++across) {
                EXPECT_EQ(picture_.pixel(j.x + across, j.y - 1), platform::clTeal) << across;
                EXPECT_EQ(picture_.pixel(j.x + across, j.y + len), platform::clTeal) << across;
            }
            EXPECT_EQ(picture_.pixel(j.x, j.y - 3), platform::clNavy);
            EXPECT_EQ(picture_.pixel(j.x, j.y + len + 2), platform::clNavy);
        }
    }
}

// Each key sits between its two red contacts: one touching the pivot, one touching the
// closed end, about 50 pixels apart, each reached by a wire from outside; nothing else lies
// where either blade is drawn, so the key's erasing never damages the picture.
TEST_P(EncoderPicture, EveryKeySitsBetweenItsTwoContacts) {
    for (int i = 0; i < scheme_->key_count(); ++i) {
        const kluch& k = *scheme_->keys[i];
        SCOPED_TRACE(testing::Message()
                     << "key Кл" << i + 1 << " at (" << k.x << "," << k.y << ")");
        const artwork::Point closed = artwork::key_closed_end(k, encoder::key_shape);
        // Contacts along the key's wire: find the red ring pixels nearest to the pivot.
        const int dx = k.vertical == 1 ? 0 : 1;
        const int dy = k.vertical == 1 ? -1 : 0;
        EXPECT_EQ(picture_.pixel(k.x - dx, k.y - dy), platform::clRed);  // pivot-side contact
        EXPECT_EQ(picture_.pixel(closed.x, closed.y), platform::clRed);  // closed-end contact
        // The far edges of the two rings, 11 pixels across: their centres lie 6 pixels before
        // the pivot and 5 beyond the closed end, 48 pixels apart, and are hollow.
        const int far_pivot_x = k.x - dx * 11, far_pivot_y = k.y - dy * 11;
        const int far_end_x = closed.x + dx * 10, far_end_y = closed.y + dy * 10;
        EXPECT_EQ(picture_.pixel(far_pivot_x, far_pivot_y), platform::clRed);
        EXPECT_EQ(picture_.pixel(far_end_x, far_end_y), platform::clRed);
        EXPECT_EQ(picture_.pixel(k.x - dx * 6, k.y - dy * 6), platform::clAqua);
        EXPECT_EQ(picture_.pixel(closed.x + dx * 5, closed.y + dy * 5), platform::clAqua);
        // Wires arrive at both contacts from outside.
        EXPECT_EQ(picture_.pixel(far_pivot_x - dx, far_pivot_y - dy), platform::clNavy);
        EXPECT_EQ(picture_.pixel(far_end_x + dx, far_end_y + dy), platform::clNavy);

        // Both blades lie on background only: drawing the key in either position and back
        // gives the same picture as drawing it once.
        Canvas once = picture_;
        kluch probe = k;
        probe.close();
        artwork::draw_key(once, probe, encoder::key_shape);
        Canvas cycled = picture_;
        probe.open();
        artwork::draw_key(cycled, probe, encoder::key_shape);
        probe.close();
        artwork::draw_key(cycled, probe, encoder::key_shape);
        EXPECT_EQ(snapshot(cycled), snapshot(once));
        Canvas blank(800, 543);
        artwork::draw_key(blank, probe, encoder::key_shape);
        probe.open();
        artwork::draw_key(blank, probe, encoder::key_shape);
        artwork::draw_key(blank, probe, encoder::key_shape);
        Canvas open_once = picture_;
        artwork::draw_key(open_once, probe, encoder::key_shape);
        probe.close();
        artwork::draw_key(open_once, probe, encoder::key_shape);
        EXPECT_EQ(snapshot(open_once), snapshot(once));
    }
}

// The box of every cell of the scheme, where its field stands, is silver: a register cell
// (with a navy cell border around it) or the strip of an entry row or of the code word.
TEST_P(EncoderPicture, EveryCellsFieldStandsOnItsCell) {
    int placed = 0;
    for (const encoder::CircuitCell& cell : scheme_->circuit().cells) {
        ++placed;
        const PictureBox& b = cell.box;
        SCOPED_TRACE(testing::Message()
                     << "cell " << static_cast<int>(cell.cell.group) << "/" << cell.cell.index);
        const int top = b.top;
        const int width = b.right - b.left;
        const int height = b.bottom - b.top;
        for (int y = top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) {
                ASSERT_EQ(picture_.pixel(x, y), platform::clSilver) << x << "," << y;
            }
        }
        // The silver reaches beyond the field on every side and ends in a navy border.
        const int mid_y = top + height / 2;
        const int mid_x = b.left + width / 2;
        auto border_reached = [&](int x, int y, int step_x, int step_y) {
            for (int n = 0; n < 128; ++n, x += step_x, y += step_y) {
                const platform::Colour c = picture_.pixel(x, y);
                if (c == platform::clNavy)
                    return n >= 2;
                if (c != platform::clSilver)
                    return false;
            }
            return false;
        };
        EXPECT_TRUE(border_reached(b.left - 1, mid_y, -1, 0));
        EXPECT_TRUE(border_reached(b.right, mid_y, 1, 0));
        EXPECT_TRUE(border_reached(mid_x, top - 1, 0, -1));
        EXPECT_TRUE(border_reached(mid_x, b.bottom, 0, 1));
    }
    // Every cell group of the refresh table is placed, plus the code word.
    const int expected[] = {0, 15, 19, 15, 15, 11, 15};
    EXPECT_EQ(placed, expected[GetParam()]);
}

TEST_P(EncoderPicture, HasTheElementsItsDescriptionLists) {
    auto has = [&](platform::Colour c) {
        for (int y = 0; y < picture_.height(); ++y) {
            for (int x = 0; x < picture_.width(); ++x) {
                if (picture_.pixel(x, y) == c)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has(platform::clNavy));    // wires
    EXPECT_TRUE(has(platform::clSilver));  // cells and adders
    EXPECT_TRUE(has(platform::clTeal));    // junctions and gap marks
    EXPECT_TRUE(has(platform::clRed));     // key contacts and labels
    // Schemes 1..4 have register frames with purple labels; 5 and 6 have no frame.
    EXPECT_EQ(has(platform::clPurple), GetParam() <= 4);
}

// Button1..Button3 stand at client (320, 448) .. (473, 473) over the picture: nothing of the
// circuit may hide under them.
TEST_P(EncoderPicture, LeavesTheButtonPlaceEmpty) {
    for (int y = 448 - picture_top; y < 473 - picture_top; ++y) {
        for (int x = 320; x < 473; ++x)
            ASSERT_EQ(picture_.pixel(x, y), platform::clAqua) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, EncoderPicture, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& param_info) {
                             return "scheme" + std::to_string(param_info.param);
                         });

TEST(EncoderPictureOutOfRange, IsEmptyAqua) {
    const Canvas dut = encoder::make_scheme_picture(0);
    EXPECT_EQ(dut.width(), 800);
    EXPECT_EQ(dut.height(), 543);
    for (int y = 0; y < dut.height(); y += 7) {
        for (int x = 0; x < dut.width(); x += 7)
            ASSERT_EQ(dut.pixel(x, y), platform::clAqua);
    }
}

TEST(EncoderSplash, BlueWithWhiteTitleAndColouredName) {
    const Canvas dut = encoder::make_splash_picture();
    EXPECT_EQ(dut.width(), 451);
    EXPECT_EQ(dut.height(), 305);
    EXPECT_EQ(dut.pixel(0, 0), platform::clBlue);
    EXPECT_EQ(dut.pixel(450, 304), platform::clBlue);
    // The progress bar's band (24, 248) 409 x 21 stays plain blue.
    for (int y = 248; y < 269; ++y) {
        for (int x = 24; x < 433; ++x)
            ASSERT_EQ(dut.pixel(x, y), platform::clBlue);
    }
    auto count_in = [&](int y0, int y1, platform::Colour c) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < dut.width(); ++x)
                n += dut.pixel(x, y) == c ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(count_in(0, 70, platform::clWhite), 200);  // the two title lines
    // The name in the middle, in several colours.
    int colours = 0;
    for (platform::Colour c : {platform::clYellow, platform::clRed, platform::clLime,
                               platform::clAqua, platform::clFuchsia, platform::clWhite}) {
        colours += count_in(80, 240, c) > 50 ? 1 : 0;
    }
    EXPECT_GE(colours, 4);
    EXPECT_GT(count_in(272, 305, platform::clWhite) + count_in(272, 305, 0xF0F0F0), 0);
}

TEST(EncoderIcon, IsDrawnAtTheAskedSize) {
    for (int size : {16, 32, 64}) {
        const QImage dut = encoder::make_icon_image(size);
        EXPECT_EQ(dut.width(), size);
        EXPECT_EQ(dut.height(), size);
        EXPECT_NE(dut.pixel(size / 2, size / 2), 0u);
    }
}

}  // namespace
