// SPDX-License-Identifier: MIT
// The pictures drawn for a screen of device pixel ratio 2 (or 1.5, or zoomed): every line
// of the picture at ratio 1 covers the block of device pixels at the scaled coordinates,
// the labels are drawn at the scaled size rather than enlarged, and the run-time drawing
// (keys, jumpers, hover marks, switches, the lamp) lands on the same blocks and is erased
// exactly by drawing it again in aqua.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cstring>

#include <functional>
#include <memory>
#include <vector>

#include "common/artwork/primitives.h"
#include "common/artwork/sketch.h"
#include "common/artwork/splash_picture.h"
#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/model/lamp.h"
#include "decoder/model/state.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/shapes.h"
#include "encoder/model/state.h"
#include "tests/support/enlarged.h"

namespace {

using artwork::Rendering;
using platform::Canvas;

// The erasing test below reads the trainer from the first letter of the name and the picture
// number from its last character, so a new entry must keep that form and a one-digit number.
struct Picture {
    const char* name;
    std::function<Canvas(const Rendering&)> draw;
    // The run-time drawing of the window over it: keys, placed jumpers, a hover mark, and
    // the decoder's switches and lit lamp.
    std::function<void(Canvas&)> run_time;
};

std::vector<Picture> pictures() {
    std::vector<Picture> all;
    static const char* const encoder_names[] = {"encoder 1", "encoder 2", "encoder 3",
                                                "encoder 4", "encoder 5", "encoder 6"};
    for (int n = 1; n <= 6; ++n) {
        // The lambdas capture n by value because they are called after the loop that made them has
        // ended.
        all.push_back({encoder_names[n - 1],
                       [n](const Rendering& r) { return encoder::make_scheme_picture(n, r); },
                       [n](Canvas& c) {
                           // A fresh model for each call, so every scale is drawn from the same
                           // starting state. It owns the scheme s refers to and must live until
                           // the drawing is done.
                           const auto state = std::make_unique<encoder::ProgramState>();
                           const encoder::schems& s = *state->scheme(n);
                           for (int k = 0; k < s.key_count(); ++k)
                               artwork::draw_key(c, *s.keys[k], encoder::key_shape);
                           // Stops one short: the last spot is kept for the hover mark, which
                           // would otherwise be drawn over a blue jumper.
                           for (int i = 0; i + 1 < s.jumper_count(); ++i)
                               artwork::draw_jumper(c, s.jumpers[i], encoder::jumper_shape,
                                                    platform::clBlue);
                           artwork::draw_jumper_mark(c, s.jumpers[s.jumper_count() - 1],
                                                     encoder::jumper_shape, platform::clRed);
                       }});
    }
    static const char* const decoder_names[] = {"decoder 1", "decoder 2"};
    for (int n = 1; n <= 2; ++n) {
        all.push_back(
            {decoder_names[n - 1],
             [n](const Rendering& r) { return decoder::make_scheme_picture(n, r); },
             [n](Canvas& c) {
                 const auto state = std::make_unique<decoder::ProgramState>();
                 decoder::schems& s = *state->scheme(n);
                 for (const kluch* k : s.keys)
                     artwork::draw_key(c, *k, decoder::key_shape);
                 for (decoder::syndrome_switch& sw : s.switches) {
                     sw.position = 1;
                     decoder::draw_switch(c, sw);
                 }
                 artwork::draw_jumper(c, s.jumpers[0], decoder::jumper_shape, platform::clBlue);
                 artwork::draw_jumper_mark(c, s.jumpers[1], decoder::jumper_shape, platform::clRed);
                 decoder::draw_lamp(c, {n, decoder::LampLook::lit, true});
             }});
    }
    return all;
}

// The picture pixels the labels paint, and their neighbours, where text antialiasing at
// another size may differ.
std::vector<bool> label_pixels(const Canvas& with, const Canvas& without) {
    const int w = with.width();
    const int h = with.height();
    // One flag per picture pixel, row by row, at index y * w + x; the tests look it up with the
    // same formula.
    std::vector<bool> near(static_cast<std::size_t>(w * h), false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            // A pixel that differs marks itself and its eight neighbours: a difference at (5, 5)
            // sets x and y from 4 to 6. At the picture's rim the neighbours outside are skipped.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h)
                        near[static_cast<std::size_t>(ny * w + nx)] = true;
                }
            }
        }
    }
    return near;
}

TEST(ScaledPictures, WithoutLabelsEveryScaleIsThePictureEnlarged) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name);
        // Labels are left out because their glyphs are redrawn at each size and would not match an
        // enlarged copy. The picture at ratio 1, with its run-time drawing, serves as the model
        // for each scale.
        Canvas one = p.draw({1.0, false});
        p.run_time(one);
        // The fractional scales give blocks of unequal size: at 1.5 two picture pixels share three
        // device pixels, so one of them gets a single device column and the other two.
        for (double scale : {1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale);
            Canvas scaled = p.draw({scale, false});
            EXPECT_EQ(scaled.scale(), scale);
            EXPECT_EQ(scaled.device_width(), scaled.device_edge(scaled.width()));
            p.run_time(scaled);
            EXPECT_EQ(pck_test::first_enlargement_error(one, scaled), "");
        }
    }
}

TEST(ScaledPictures, AtRatioTwoEveryLineCoversItsBlockAndTheLabelsAreDrawnLarger) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name);
        const Canvas one = p.draw({1.0, true});
        const Canvas two = p.draw({2.0, true});
        // The mask comes from the two pictures at ratio 1, which differ only by their labels, and
        // so is addressed in picture coordinates even when the larger picture is examined.
        const std::vector<bool> labels = label_pixels(one, p.draw({1.0, false}));
        const int w = one.width();
        EXPECT_EQ(pck_test::first_enlargement_error(
                      one, two,
                      [&](int x, int y) { return labels[static_cast<std::size_t>(y * w + x)]; }),
                  "");
        // An enlarged label would fill every 2x2 block with one colour; glyphs drawn at
        // twice the size have edges that run through blocks.
        int finer = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < w; ++x) {
                if (!labels[static_cast<std::size_t>(y * w + x)])
                    continue;
                // Pixel (10, 4) owns the device pixels 20 and 21 across, 8 and 9 down. The other
                // three are compared with the top left one, and a block counts once however many
                // of them differ.
                const platform::Colour c = two.device_pixel(2 * x, 2 * y);
                finer += two.device_pixel(2 * x + 1, 2 * y) != c ||
                                 two.device_pixel(2 * x, 2 * y + 1) != c ||
                                 two.device_pixel(2 * x + 1, 2 * y + 1) != c
                             ? 1
                             : 0;
            }
        }
        EXPECT_GT(finer, 100);
    }
}

TEST(ScaledPictures, JumpersAndKeysAreErasedExactlyAtEveryScale) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name);
        for (double scale : {1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale);
            Canvas base = p.draw({scale, true});
            const bool encoder_picture = p.name[0] == 'e';
            // The digit's character code less that of 0: encoder 3 gives 3.
            const int n = p.name[std::strlen(p.name) - 1] - '0';
            std::vector<jumper> spots;
            std::vector<kluch> keys;
            artwork::JumperShape jumper_shape = decoder::jumper_shape;
            artwork::KeyShape key_shape = decoder::key_shape;
            if (encoder_picture) {
                const auto state = std::make_unique<encoder::ProgramState>();
                const encoder::schems& s = *state->scheme(n);
                // Spots and keys are copied, since the model they come from is destroyed at the
                // end of this branch.
                spots.assign(s.jumpers, s.jumpers + s.jumper_count());
                for (int k = 0; k < s.key_count(); ++k)
                    keys.push_back(*s.keys[k]);
                jumper_shape = encoder::jumper_shape;
                key_shape = encoder::key_shape;
            } else {
                const auto state = std::make_unique<decoder::ProgramState>();
                const decoder::schems& s = *state->scheme(n);
                for (int j = 0; j < decoder::jumper_count(n); ++j)
                    spots.push_back(s.jumpers[j]);
                for (const kluch* k : s.keys)
                    keys.push_back(*k);
            }
            // Each key ends in the state it began in, so its blade belongs in the reference. The
            // jumpers end taken out, so the reference has none.
            for (const kluch& k : keys)
                artwork::draw_key(base, k, key_shape);
            Canvas dut = base;
            // Every jumper put in and taken out, every key turned over and back.
            for (platform::Colour c : {platform::clBlue, platform::clAqua}) {
                for (const jumper& j : spots)
                    artwork::draw_jumper(dut, j, jumper_shape, c);
            }
            // The loop works on a copy of the key. 1 - closed swaps 0 and 1, and each draw_key has
            // to erase the blade left by the one before.
            for (kluch k : keys) {
                k.closed = 1 - k.closed;
                artwork::draw_key(dut, k, key_shape);
                k.closed = 1 - k.closed;
                artwork::draw_key(dut, k, key_shape);
            }
            EXPECT_EQ(dut.drawn_over(base), std::vector<platform::PaintRun>{});
        }
    }
}

TEST(SplashPicture, TheBigWordFitsFromOneMeasurement) {
    // The largest size up to 64 at which the word fits, as trying every size from 64 down
    // finds it.
    auto tried_down = [](const QString& word, int room) {
        QFont font = artwork::label_font(64, true);
        int size = 64;
        // Going down, the first size that fits is the largest. If none from 64 to 13 does, the
        // loop ends with 12.
        for (; size > 12; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).horizontalAdvance(word) <= room)
                break;
        }
        // Lifts that 12 to 13, the smallest size, which is then returned although the word is
        // wider than the room, as for the long phrase in 10 pixels.
        return std::max(size, 13);
    };
    const QString words[] = {QStringLiteral("КОДЕРЫ ПЦК"), QStringLiteral("ДЕКОДЕРЫ ПЦК"),
                             QStringLiteral("Ж"), QStringLiteral("ОЧЕНЬ ДЛИННОЕ СЛОВО ЗАСТАВКИ")};
    for (const QString& word : words) {
        for (int room : {10, 120, 250, 403, 1000}) {
            SCOPED_TRACE(testing::Message() << word.toStdString() << " in " << room);
            EXPECT_EQ(artwork::fitting_pixel_size(word, room), tried_down(word, room));
        }
    }
}

TEST(SplashPicture, AtRatioTwoTheSamePictureFiner) {
    for (const QString& word : {QStringLiteral("КОДЕРЫ ПЦК"), QStringLiteral("ДЕКОДЕРЫ ПЦК")}) {
        SCOPED_TRACE(word.toStdString());
        const Canvas one = artwork::make_splash_picture(word);
        const Canvas two = artwork::make_splash_picture(word, 2.0);
        // The sizes are asserted, not just expected: the loops below read device pixels at twice
        // the coordinates of the first picture.
        ASSERT_EQ(two.device_width(), 2 * one.width());
        ASSERT_EQ(two.device_height(), 2 * one.height());
        // Where the picture at ratio 1 is plain blue all around, the finer one is too:
        // titles, word and version stand where they stood.
        int drawn_beside = 0;
        // The outermost rows and columns are left out so that the 3x3 neighbourhood stays inside
        // the picture.
        for (int y = 1; y + 1 < one.height(); ++y) {
            for (int x = 1; x + 1 < one.width(); ++x) {
                bool blue = true;
                for (int dy = -1; dy <= 1 && blue; ++dy)
                    for (int dx = -1; dx <= 1 && blue; ++dx)
                        blue = one.pixel(x + dx, y + dy) == platform::clBlue;
                if (!blue)
                    continue;
                // Blue all around leaves glyph edges one picture pixel, or two device pixels, of
                // play before a finer pixel counts as drawn beside.
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        drawn_beside +=
                            two.device_pixel(2 * x + dx, 2 * y + dy) != platform::clBlue ? 1 : 0;
            }
        }
        EXPECT_EQ(drawn_beside, 0);
    }
}

}  // namespace
