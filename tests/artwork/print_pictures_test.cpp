// SPDX-License-Identifier: MIT
// The pictures of the printed exercise sheets (render_pictures OUTDIR --print): every
// circuit as the student first sees it and, for the answer keys, assembled for each of its
// admissible configurations or polynomials; each the screen's drawing three times as large
// each way, with its labels drawn for that size, on white paper where the screen is aqua.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/artwork/primitives.h"
#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/model/lamp.h"
#include "decoder/model/setup.h"
#include "decoder/model/state.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/shapes.h"
#include "encoder/model/setup.h"
#include "encoder/model/state.h"

namespace {

using artwork::Rendering;
using platform::Canvas;

constexpr double print_scale = 3.0;

// One print picture: its file name and how the window would draw it (the picture, then
// keys, placed jumpers, switches and the unlit lamp).
struct PrintPicture {
    std::string name;
    std::function<Canvas(const Rendering&)> draw;
};

Canvas encoder_drawing(int n, const std::vector<int>& jumpers, const Rendering& r) {
    Canvas c = encoder::make_scheme_picture(n, r);
    const auto state = std::make_unique<encoder::ProgramState>();
    const encoder::schems& s = *state->scheme(n);
    for (int k = 0; k < s.key_count(); ++k)
        artwork::draw_key(c, *s.keys[k], encoder::key_shape);
    for (std::size_t i = 0; i < jumpers.size(); ++i) {
        if (jumpers[i] == 1) {
            artwork::draw_jumper(c, s.jumpers[i], encoder::jumper_shape, platform::clBlue);
        }
    }
    return c;
}

Canvas decoder_drawing(int n, int polynomial, const Rendering& r) {
    Canvas c = decoder::make_scheme_picture(n, r);
    const auto state = std::make_unique<decoder::ProgramState>();
    decoder::schems& s = *state->scheme(n);
    decoder::draw_lamp(c, {n, decoder::LampLook::dark, false});
    for (const kluch* k : s.keys)
        artwork::draw_key(c, *k, decoder::key_shape);
    const decoder::AdmissibleSetup* setup =
        polynomial == 0 ? nullptr : decoder::admissible_setup(n, polynomial);
    for (std::size_t i = 0; i < 4; ++i) {
        if (setup != nullptr)
            s.switches[i].position = setup->switches[i];
        decoder::draw_switch(c, s.switches[i]);
    }
    for (int i = 0; setup != nullptr && i < setup->jumper_count; ++i) {
        if (setup->jumpers[static_cast<std::size_t>(i)] == 1) {
            artwork::draw_jumper(c, s.jumpers[i], decoder::jumper_shape, platform::clBlue);
        }
    }
    return c;
}

std::vector<PrintPicture> print_pictures() {
    std::vector<PrintPicture> all;
    for (int n = 1; n <= 6; ++n) {
        all.push_back({"encoder_" + std::to_string(n) + ".png",
                       [n](const Rendering& r) { return encoder_drawing(n, {}, r); }});
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            all.push_back({"encoder_" + std::to_string(n) + "_row_" + std::to_string(row) + ".png",
                           [n, row](const Rendering& r) {
                               return encoder_drawing(n, encoder::admissible_row(n, row), r);
                           }});
        }
    }
    for (int n = 1; n <= 2; ++n) {
        for (int polynomial = 0; polynomial <= 4; ++polynomial) {
            all.push_back({"decoder_" + std::to_string(n) +
                               (polynomial == 0 ? std::string()
                                                : "_polynomial_" + std::to_string(polynomial)) +
                               ".png",
                           [n, polynomial](const Rendering& r) {
                               return decoder_drawing(n, polynomial, r);
                           }});
        }
    }
    return all;
}

// A shade of the screen's aqua, as a label's edge blended into it would be.
bool aqua_tinted(QRgb p) {
    return qRed(p) < 96 && qGreen(p) > 192 && qBlue(p) > 192;
}

TEST(PrintPictures, EachIsTheDrawingEnlargedOnWhitePaper) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(RENDER_PICTURES_PATH), {out.path(), QStringLiteral("--print")});
    ASSERT_TRUE(tool.waitForFinished(120000)) << "render_pictures did not finish";
    EXPECT_EQ(tool.exitCode(), 0);

    const std::vector<PrintPicture> expected = print_pictures();
    const QDir dir(out.path());
    EXPECT_EQ(dir.entryList({QStringLiteral("*.png")}, QDir::Files).size(),
              static_cast<qsizetype>(expected.size()));
    for (const PrintPicture& p : expected) {
        SCOPED_TRACE(p.name);
        const QImage printed = QImage(dir.filePath(QString::fromStdString(p.name)))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(printed.isNull());
        const Canvas bare = p.draw({print_scale, false});
        const Canvas labelled = p.draw({print_scale, true});
        ASSERT_EQ(printed.width(), bare.device_width());
        ASSERT_EQ(printed.height(), bare.device_height());
        EXPECT_EQ(printed.width(), 2400);
        // Where no label stands, the drawing itself, white for aqua; the labels' edges are
        // blended into the white, never into the aqua.
        int wrong = 0;
        int tinted = 0;
        for (int y = 0; y < printed.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
            for (int x = 0; x < printed.width(); ++x) {
                const platform::Colour drawn = bare.device_pixel(x, y) & 0xffffffU;
                const platform::Colour colour = line[x] & 0xffffffU;
                if (labelled.device_pixel(x, y) == bare.device_pixel(x, y)) {
                    wrong +=
                        colour != (drawn == platform::clAqua ? platform::clWhite : drawn) ? 1 : 0;
                }
                tinted += aqua_tinted(line[x]) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "device pixels that are not the drawing's";
        EXPECT_EQ(tinted, 0) << "device pixels of an aqua shade";
    }
}

}  // namespace
