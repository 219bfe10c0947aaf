// SPDX-License-Identifier: MIT
// The sketch's register frames in both styles the trainers use: where the dashes fall
// along each side, and whether a frame passes over or behind a wire it crosses.
#include "common/artwork/sketch.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <string>

#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/shapes.h"

namespace {

using artwork::FrameStyle;
using platform::Canvas;

// Purple pixels of one side as a string: '#' painted, '.' not.
std::string side(const Canvas& c, int x, int y, int step_x, int step_y, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += c.pixel(x + step_x * i, y + step_y * i) == artwork::frame_colour ? '#' : '.';
    return s;
}

artwork::SketchStyle style_with(FrameStyle frame) {
    return {decoder::key_shape, decoder::jumper_shape, platform::clGreen, 2, 9, 5, 5, 1, frame};
}

TEST(SketchFrame, DashesFollowTheStyleAlongEverySide) {
    struct Case {
        const char* name;
        FrameStyle frame;
        // Top left to right, right top to bottom, bottom left to right, left top to bottom.
        std::string top, right, bottom, left;
    };
    const Case cases[] = {
        // Clockwise from each corner, the next corner left to the next side: the bottom
        // side starts at the right, the left side at the bottom.
        {"clockwise 6-3",
         {6, 3, true, false},
         "######...#######",
         "######...#####",
         "#######...######",
         "#####...######"},
        // Top and bottom from the left, both sides from the top, every corner included (the
        // bottom corners come from the bottom side).
        {"from the top left 4-3",
         {4, 3, false, true},
         "####...####...##",
         "####...####..#",
         "####...####...##",
         "####...####..#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas dut(40, 30);
        artwork::Sketch sk(dut, style_with(c.frame));
        sk.frame({5, 5, 21, 19});  // 16 x 14, corners (5, 5) and (20, 18)
        EXPECT_EQ(side(dut, 5, 5, 1, 0, 16), c.top);
        EXPECT_EQ(side(dut, 20, 5, 0, 1, 14), c.right);
        EXPECT_EQ(side(dut, 5, 18, 1, 0, 16), c.bottom);
        EXPECT_EQ(side(dut, 5, 5, 0, 1, 14), c.left);
    }
}

TEST(SketchFrame, PassesBehindTheWiresOnlyWhenTheStyleSaysSo) {
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind" : "over");
        Canvas dut(40, 30);
        artwork::Sketch sk(dut, style_with({4, 3, false, behind}));
        sk.wire({{2, 2}, {2, 25}});  // crosses the frame's top side in its first dash
        sk.frame({0, 10, 30, 20});
        EXPECT_EQ(dut.pixel(2, 10), behind ? platform::clNavy : artwork::frame_colour);
        EXPECT_EQ(dut.pixel(1, 10), artwork::frame_colour);
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------
// Labels at a scale

TEST(SketchLabels, AtEveryScaleTheGlyphsOfThePictureDrawnWhole) {
    // Each label is painted at the device's resolution on its own part of the picture; the
    // pixels must be those of the same labels painted over the whole picture at once.
    struct Text {
        artwork::Point at;
        const char* text;
        platform::Colour colour;
        int size;
        artwork::Weight weight;
        artwork::Align align;
    };
    const Text texts[] = {
        {{3, 2}, "РПС", platform::clBlack, 12, artwork::Weight::normal, artwork::Align::left},
        {{61, 17}, "Кл1", platform::clRed, 11, artwork::Weight::bold, artwork::Align::centre},
        {{119, 30},
         "g0 … g3",
         platform::clNavy,
         13,
         artwork::Weight::normal,
         artwork::Align::right},
        {{100, 48},
         "ПЦК (7,4)",
         platform::clBlack,
         14,
         artwork::Weight::bold,
         artwork::Align::left},
    };
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 6.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        Canvas dut(120, 60, platform::clAqua, scale);
        dut.set_pen_colour(platform::clNavy);
        dut.move_to(0, 20);
        dut.line_to(120, 20);
        Canvas whole = dut;
        artwork::Sketch sk(dut, style_with({6, 3, true, false}));
        for (const Text& t : texts) {
            sk.text(t.at, QString::fromUtf8(t.text), t.colour, t.size, t.weight, t.align);
        }
        sk.finish();

        QImage image(whole.device_width(), whole.device_height(), QImage::Format_RGB32);
        whole.copy_device(0, 0, image.width(), image.height(),
                          reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4);
        image.setDevicePixelRatio(scale);
        {
            QPainter painter(&image);
            for (const Text& t : texts) {
                const QFont font = artwork::label_font(t.size, t.weight == artwork::Weight::bold);
                const QFontMetrics metrics(font);
                const QString text = QString::fromUtf8(t.text);
                const int w = metrics.horizontalAdvance(text);
                const int x = t.align == artwork::Align::left     ? t.at.x
                              : t.align == artwork::Align::centre ? t.at.x - w / 2
                                                                  : t.at.x - w;
                painter.setFont(font);
                painter.setPen(QColor::fromRgb(t.colour));
                painter.drawText(x, t.at.y + metrics.ascent(), text);
            }
        }
        int differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFFu) != dut.device_pixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
