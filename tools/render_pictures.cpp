// SPDX-License-Identifier: MIT
// render_pictures OUTDIR [--placed] [--fields]
//
// Writes every picture of both trainers as PNG into OUTDIR, each as the window shows it
// right after its scheme is chosen at start-up: encoder_1.png .. encoder_6.png (keys in
// their default states), decoder_1.png and decoder_2.png (unlit lamp, keys and switches in
// their default states), splash_tessaril.png and splash_morvelin.png. With --placed every
// jumper spot is drawn as a placed jumper, to check that each jumper bridges its gap; with
// --fields the edit fields are drawn as white boxes where the window places them.
//
// A developer's tool: look at the pictures, or let a test read them.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/artwork/primitives.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/model/lamp.h"
#include "decoder/model/state.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/shapes.h"
#include "encoder/model/state.h"

namespace {

struct Options {
    bool placed = false;
    bool fields = false;
};

// An edit field as a white box with a grey frame, over the box of the cell it shows.
void draw_field(platform::Canvas& canvas, const PictureBox& box) {
    canvas.set_brush_colour(platform::clGray);
    canvas.fill_rect(box.left, box.top, box.right, box.bottom);
    canvas.set_brush_colour(platform::clWhite);
    canvas.fill_rect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
}

bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool render_encoder(const QDir& dir, const Options& options) {
    const auto state = std::make_unique<encoder::ProgramState>();
    bool ok = true;
    for (int n = 1; n <= 6; ++n) {
        platform::Canvas canvas = encoder::make_scheme_picture(n);
        const encoder::schems& s = *state->scheme(n);
        for (int k = 0; k < s.key_count(); ++k)
            artwork::draw_key(canvas, *s.keys[k], encoder::key_shape);
        if (options.placed) {
            for (int i = 0; i < s.jumper_count(); ++i) {
                artwork::draw_jumper(canvas, s.jumpers[i], encoder::jumper_shape, platform::clBlue);
            }
        }
        if (options.fields) {
            for (const encoder::CircuitCell& c : s.circuit().cells)
                draw_field(canvas, c.box);
        }
        ok = save(encoder::to_image(canvas), dir, QStringLiteral("encoder_%1.png").arg(n)) && ok;
    }
    ok = save(encoder::to_image(encoder::make_splash_picture()), dir,
              QStringLiteral("splash_tessaril.png")) &&
         ok;
    return ok;
}

bool render_decoder(const QDir& dir, const Options& options) {
    const auto state = std::make_unique<decoder::ProgramState>();
    bool ok = true;
    for (int n = 1; n <= 2; ++n) {
        platform::Canvas canvas = decoder::make_scheme_picture(n);
        decoder::schems& s = *state->scheme(n);
        decoder::draw_lamp(canvas, decoder::LampView{n, decoder::LampLook::dark, false});
        for (kluch* k : s.keys) {
            if (k != nullptr)
                artwork::draw_key(canvas, *k, decoder::key_shape);
        }
        for (const decoder::syndrome_switch& sw : s.switches)
            decoder::draw_switch(canvas, sw);
        if (options.fields) {
            for (const decoder::CircuitCell& c : s.circuit().cells)
                draw_field(canvas, c.box);
        }
        if (options.placed) {
            for (const CircuitSpot& spot : s.circuit().spots)
                artwork::draw_jumper(canvas, spot.gap(), decoder::jumper_shape, platform::clBlue);
        }
        ok = save(decoder::to_image(canvas), dir, QStringLiteral("decoder_%1.png").arg(n)) && ok;
    }
    ok = save(decoder::to_image(decoder::make_splash_picture()), dir,
              QStringLiteral("splash_morvelin.png")) &&
         ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the pictures' text needs the font database
    const char* out = nullptr;
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--placed") == 0) {
            options.placed = true;
        } else if (std::strcmp(argv[i], "--fields") == 0) {
            options.fields = true;
        } else if (out == nullptr && argv[i][0] != '-') {
            out = argv[i];
        } else {
            out = nullptr;
            break;
        }
    }
    if (out == nullptr) {
        std::fprintf(stderr, "usage: render_pictures OUTDIR [--placed] [--fields]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(out));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_pictures: cannot create %s\n", out);
        return 1;
    }
    const bool encoder_ok = render_encoder(dir, options);
    const bool decoder_ok = render_decoder(dir, options);
    return encoder_ok && decoder_ok ? 0 : 1;
}
