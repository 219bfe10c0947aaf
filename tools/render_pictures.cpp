// render_pictures OUTDIR [--placed]
//
// Writes every picture of both trainers as PNG into OUTDIR, each as the window shows it
// right after its scheme is chosen at start-up: encoder_1.png .. encoder_6.png (keys in
// their default states), decoder_1.png and decoder_2.png (unlit lamp, keys and switches in
// their default states), splash_tessaril.png and splash_morvelin.png. With --placed every
// jumper spot is drawn as a placed jumper, to check that each jumper bridges its gap.
//
// A developer's tool: look at the pictures, or let a test read them.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>

#include "encoder/artwork/pictures.h"
#include "encoder/artwork/primitives.h"
#include "encoder/model/state.h"

// The decoder half joins as soon as the decoder artwork exists in the tree.
#if __has_include("decoder/artwork/pictures.h") && __has_include("decoder/artwork/primitives.h")
#define PCK_HAS_DECODER_ARTWORK 1
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/model/state.h"
#endif

namespace {

bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool render_encoder(const QDir& dir, bool placed) {
    const auto state = std::make_unique<encoder::ProgramState>();
    bool ok = true;
    for (int n = 1; n <= 6; ++n) {
        platform::Canvas canvas = encoder::make_scheme_picture(n);
        const encoder::schems& s = *state->scheme(n);
        for (int k = 0; k < s.key_count(); ++k)
            encoder::draw_key(*s.keys[k], canvas);
        if (placed) {
            for (int i = 0; i < s.jumper_count(); ++i) {
                const jumper& j = s.jumpers[i];
                encoder::draw_jumper(j.x, j.y, j.horizontal, platform::clBlue, canvas);
            }
        }
        ok = save(encoder::to_image(canvas), dir, QStringLiteral("encoder_%1.png").arg(n)) && ok;
    }
    ok = save(encoder::to_image(encoder::make_splash_picture()), dir,
              QStringLiteral("splash_tessaril.png")) &&
         ok;
    return ok;
}

#ifdef PCK_HAS_DECODER_ARTWORK
bool render_decoder(const QDir& dir, bool placed) {
    const auto state = std::make_unique<decoder::ProgramState>();
    bool ok = true;
    for (int n = 1; n <= 2; ++n) {
        platform::Canvas canvas = decoder::make_scheme_picture(n);
        state->selected_decoder = n;
        decoder::schems& s = *state->scheme(n);
        decoder::draw_error_lamp(canvas, *state, [](bool) {});
        for (kluch* k : s.keys) {
            if (k != nullptr)
                decoder::draw_key(*k, canvas);
        }
        for (const decoder::syndrome_switch& sw : s.switches)
            decoder::draw_switch(canvas, sw);
        if (placed) {
            for (const jumper& j : s.jumpers) {
                // Decoder 2 leaves its last two entries zero: they are no spots.
                if (j.x == 0 && j.y == 0)
                    continue;
                decoder::draw_jumper(j.x, j.y, j.horizontal, canvas, platform::clBlue);
            }
        }
        ok = save(decoder::to_image(canvas), dir, QStringLiteral("decoder_%1.png").arg(n)) && ok;
    }
    ok = save(decoder::to_image(decoder::make_splash_picture()), dir,
              QStringLiteral("splash_morvelin.png")) &&
         ok;
    return ok;
}
#else
bool render_decoder(const QDir&, bool) {
    std::fprintf(stderr, "render_pictures: built without the decoder artwork\n");
    return false;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the pictures' text needs the font database
    const char* out = nullptr;
    bool placed = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--placed") == 0) {
            placed = true;
        } else if (out == nullptr && argv[i][0] != '-') {
            out = argv[i];
        } else {
            out = nullptr;
            break;
        }
    }
    if (out == nullptr) {
        std::fprintf(stderr, "usage: render_pictures OUTDIR [--placed]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(out));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_pictures: cannot create %s\n", out);
        return 1;
    }
    const bool encoder_ok = render_encoder(dir, placed);
    const bool decoder_ok = render_decoder(dir, placed);
    return encoder_ok && decoder_ok ? 0 : 1;
}
