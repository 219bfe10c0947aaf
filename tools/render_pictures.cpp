// SPDX-License-Identifier: MIT
// render_pictures OUTDIR [--placed] [--fields]
// render_pictures OUTDIR --print
// render_pictures OUTDIR --signals [--scale S]
//
// Writes every picture of both trainers as PNG into OUTDIR, each as the window shows it
// right after its scheme is chosen at start-up: encoder_1.png .. encoder_6.png (keys in
// their default states), decoder_1.png and decoder_2.png (unlit lamp, keys and switches in
// their default states), splash_tessaril.png and splash_morvelin.png. With --placed every
// jumper spot is drawn as a placed jumper, to check that each jumper bridges its gap; with
// --fields the edit fields are drawn as white boxes where the window places them.
//
// With --print it writes the pictures of the printed exercise sheets instead (pcktrace
// exercise --format html), drawn at print_scale device pixels per picture pixel and on
// white paper in place of the aqua screen background: the circuits as the student first
// sees them (encoder_1.png .. decoder_2.png) and, for the answer keys, every circuit
// assembled: encoder_N_row_R.png with the jumpers of admissible configuration R of scheme
// N, decoder_D_polynomial_P.png with the jumpers and switches of the admissible setup of
// decoder D for polynomial P.
//
// With --signals it writes every circuit assembled and in the middle of a run, with the
// values on its wires painted over it as the window's layer paints them, at S device pixels
// per picture pixel (1 by default): encoder_N_signals_K.png after clock K of scheme N
// (admissible row 1, input 1001), decoder_D_signals_K.png after clock K of decoder D
// (polynomial 1 with 1001001, polynomial 3 with 0011001), K = 0 before the first clock.
//
// The build draws the help's pictures and the print pictures with it; a developer uses it
// to look at the pictures, and the tests read them.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/artwork/paper.h"
#include "common/artwork/primitives.h"
#include "common/artwork/signals.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/artwork/signals.h"
#include "decoder/model/input.h"
#include "decoder/model/lamp.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/shapes.h"
#include "encoder/artwork/signals.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace {

// Device pixels per picture pixel of a print picture: 2400 pixels across the 800 of the
// screen, 400 dpi at the 150 mm a sheet prints it at (300 dpi needs 1772).
constexpr double print_scale = 3.0;

struct Options {
    bool placed = false;
    bool fields = false;
    bool print = false;
    bool with_signals = false;
    double scale = 1.0;
};

// How one circuit picture is drawn: the screen's options, the rendering, and the jumpers
// (and for a decoder the switch positions) of an assembled circuit, if it is one.
struct Drawing {
    Options options;
    artwork::Rendering rendering;
    std::vector<int> jumpers;   // placed flags, spot 0 first; empty: none placed
    std::vector<int> switches;  // positions of switch rows 1..4; empty: the defaults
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

platform::Canvas encoder_picture(int n, const Drawing& d) {
    platform::Canvas canvas = encoder::make_scheme_picture(n, d.rendering);
    const auto state = std::make_unique<encoder::ProgramState>();
    encoder::schems& s = *state->scheme(n);
    for (int k = 0; k < s.key_count(); ++k)
        artwork::draw_key(canvas, *s.keys[k], encoder::key_shape);
    for (int i = 0; i < s.jumper_count(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (d.options.placed || (at < d.jumpers.size() && d.jumpers[at] == 1))
            artwork::draw_jumper(canvas, s.jumpers[i], encoder::jumper_shape, platform::clBlue);
    }
    if (d.options.fields) {
        for (const encoder::CircuitCell& c : s.circuit().cells)
            draw_field(canvas, c.box);
    }
    return canvas;
}

platform::Canvas decoder_picture(int n, const Drawing& d) {
    platform::Canvas canvas = decoder::make_scheme_picture(n, d.rendering);
    const auto state = std::make_unique<decoder::ProgramState>();
    decoder::schems& s = *state->scheme(n);
    decoder::draw_lamp(canvas, decoder::LampView{n, decoder::LampLook::dark, false});
    for (kluch* k : s.keys) {
        if (k != nullptr)
            artwork::draw_key(canvas, *k, decoder::key_shape);
    }
    for (std::size_t i = 0; i < std::size(s.switches); ++i) {
        if (i < d.switches.size())
            s.switches[i].position = d.switches[i];
        decoder::draw_switch(canvas, s.switches[i]);
    }
    if (d.options.fields) {
        for (const decoder::CircuitCell& c : s.circuit().cells)
            draw_field(canvas, c.box);
    }
    const std::vector<CircuitSpot>& spots = s.circuit().spots;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (d.options.placed || (i < d.jumpers.size() && d.jumpers[i] == 1))
            artwork::draw_jumper(canvas, spots[i].gap(), decoder::jumper_shape, platform::clBlue);
    }
    return canvas;
}

// The picture in at most 256 colours, which a palette PNG stores in well under the bytes
// of the full colours: its colours are counted, the 256 commonest kept (the drawing's own
// and the commonest shades of the labels' edges), and every rarer shade of an edge drawn in
// the nearest of them.
QImage with_palette(const QImage& image) {
    std::map<QRgb, long> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000U];
    }
    std::vector<std::pair<long, QRgb>> by_count;
    for (const auto& [colour, count] : counts)
        by_count.emplace_back(-count, colour);
    std::sort(by_count.begin(), by_count.end());
    QList<QRgb> palette;
    for (std::size_t i = 0; i < by_count.size() && i < 256; ++i)
        palette.push_back(by_count[i].second);
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b);
        const int g = qGreen(a) - qGreen(b);
        const int bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    std::map<QRgb, uchar> index;
    for (const auto& [colour, count] : counts) {
        int best = 0;
        for (int i = 1; i < palette.size(); ++i) {
            if (distance(colour, palette[i]) < distance(colour, palette[best]))
                best = i;
        }
        index[colour] = static_cast<uchar>(best);
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            to[x] = index[from[x] | 0xff000000U];
    }
    return indexed;
}

using Draw = platform::Canvas (*)(int, const Drawing&);

// One circuit picture: as on screen, or for print from a labelled and a bare drawing.
QImage picture(Draw draw, int n, Drawing d) {
    if (!d.options.print)
        return artwork::to_image(draw(n, d));
    d.rendering.scale = print_scale;
    d.rendering.labels = true;
    const platform::Canvas labelled = draw(n, d);
    d.rendering.labels = false;
    return with_palette(artwork::on_paper(labelled, draw(n, d)));
}

bool render_encoder(const QDir& dir, const Options& options) {
    bool ok = true;
    for (int n = 1; n <= 6; ++n) {
        const Drawing plain{options, {}, {}, {}};
        ok = save(picture(encoder_picture, n, plain), dir,
                  QStringLiteral("encoder_%1.png").arg(n)) &&
             ok;
        if (!options.print)
            continue;
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            const Drawing assembled{options, {}, encoder::admissible_row(n, row), {}};
            ok = save(picture(encoder_picture, n, assembled), dir,
                      QStringLiteral("encoder_%1_row_%2.png").arg(n).arg(row)) &&
                 ok;
        }
    }
    if (!options.print) {
        ok = save(encoder::to_image(encoder::make_splash_picture()), dir,
                  QStringLiteral("splash_tessaril.png")) &&
             ok;
    }
    return ok;
}

bool render_decoder(const QDir& dir, const Options& options) {
    bool ok = true;
    for (int n = 1; n <= 2; ++n) {
        const Drawing plain{options, {}, {}, {}};
        ok = save(picture(decoder_picture, n, plain), dir,
                  QStringLiteral("decoder_%1.png").arg(n)) &&
             ok;
        if (!options.print)
            continue;
        for (int polynomial = 1; polynomial <= 4; ++polynomial) {
            const decoder::AdmissibleSetup& setup = *decoder::admissible_setup(n, polynomial);
            const Drawing assembled{
                options,
                {},
                std::vector<int>(setup.jumpers.begin(), setup.jumpers.begin() + setup.jumper_count),
                std::vector<int>(setup.switches.begin(), setup.switches.end())};
            ok = save(picture(decoder_picture, n, assembled), dir,
                      QStringLiteral("decoder_%1_polynomial_%2.png").arg(n).arg(polynomial)) &&
                 ok;
        }
    }
    if (!options.print) {
        ok = save(decoder::to_image(decoder::make_splash_picture()), dir,
                  QStringLiteral("splash_morvelin.png")) &&
             ok;
    }
    return ok;
}

// The picture of the run's state with its signals: keys as the run set them, the jumpers
// placed, the values painted over the picture as the window paints its layer.
QImage with_signals(const platform::Canvas& picture, double scale,
                    const std::function<void(QPainter&)>& paint) {
    QImage image = artwork::to_image(picture);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    return image;
}

bool render_signals(const QDir& dir, double scale) {
    bool ok = true;
    for (int n = 1; n <= 6; ++n) {
        encoder::ProgramState state;
        state.scheme_no = n;
        encoder::schems& s = *state.selected();
        const std::vector<int> row = encoder::admissible_row(n, 1);
        for (std::size_t i = 0; i < row.size(); ++i)
            s.jumpers[i].placed = row[i];
        const encoder::CodeSize code = encoder::begin_input(state);
        encoder::load_symbols(s, encoder::fields_with_symbols(n, code, {1, 0, 0, 1}));
        encoder::start_run(state);
        const int last = s.step_count;
        for (int clock = 0; clock <= last; ++clock) {
            if (clock > 0)
                encoder::run_step(state);
            if (clock != 1 && clock != last / 2 + 1)
                continue;
            platform::Canvas canvas = encoder::make_scheme_picture(n, {scale, true});
            for (int k = 0; k < s.key_count(); ++k)
                artwork::draw_key(canvas, *s.keys[k], encoder::key_shape);
            for (int i = 0; i < s.jumper_count(); ++i) {
                if (s.jumpers[i].placed == 1)
                    artwork::draw_jumper(canvas, s.jumpers[i], encoder::jumper_shape,
                                         platform::clBlue);
            }
            const QImage image = with_signals(
                canvas, scale, [&](QPainter& p) { encoder::paint_signals(p, s, scale); });
            ok = save(image, dir, QStringLiteral("encoder_%1_signals_%2.png").arg(n).arg(clock)) &&
                 ok;
        }
    }
    const struct {
        int polynomial;
        const char* received;
    } runs[] = {{1, "1001001"}, {3, "0011001"}};
    for (int d = 1; d <= 2; ++d) {
        decoder::ProgramState state;
        state.selected_decoder = d;
        state.selected_polynomial = runs[d - 1].polynomial;
        state.selected_code = state.selected_polynomial <= 2 ? 74 : 73;
        decoder::schems& s = *state.selected();
        const decoder::AdmissibleSetup& setup =
            *decoder::admissible_setup(d, state.selected_polynomial);
        for (int i = 0; i < setup.jumper_count; ++i)
            s.jumpers[i].placed = setup.jumpers[static_cast<std::size_t>(i)];
        for (std::size_t i = 0; i < 4; ++i)
            s.switches[i].position = setup.switches[i];
        decoder::begin_input(state);
        decoder::ReceivedTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = std::string(1, runs[d - 1].received[i]);
        decoder::load_received(s, texts);
        decoder::start_run(s);
        for (int clock = 0; clock <= 14; ++clock) {
            if (clock > 0)
                decoder::decode_step(state);
            if (clock != 3 && clock != 8)
                continue;
            platform::Canvas canvas = decoder::make_scheme_picture(d, {scale, true});
            decoder::draw_lamp(canvas, decoder::LampView{d, decoder::LampLook::dark, false});
            for (kluch* k : s.keys)
                artwork::draw_key(canvas, *k, decoder::key_shape);
            for (const decoder::syndrome_switch& sw : s.switches)
                decoder::draw_switch(canvas, sw);
            const std::vector<CircuitSpot>& spots = s.circuit().spots;
            for (std::size_t i = 0; i < spots.size(); ++i) {
                if (s.jumpers[i].placed == 1)
                    artwork::draw_jumper(canvas, spots[i].gap(), decoder::jumper_shape,
                                         platform::clBlue);
            }
            const QImage image = with_signals(canvas, scale, [&](QPainter& p) {
                decoder::paint_signals(p, s, state.selected_code, scale);
            });
            ok = save(image, dir, QStringLiteral("decoder_%1_signals_%2.png").arg(d).arg(clock)) &&
                 ok;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the pictures' text needs the font database
    const char* out = nullptr;
    Options options;
    bool bad = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--placed") == 0) {
            options.placed = true;
        } else if (std::strcmp(argv[i], "--fields") == 0) {
            options.fields = true;
        } else if (std::strcmp(argv[i], "--print") == 0) {
            options.print = true;
        } else if (std::strcmp(argv[i], "--signals") == 0) {
            options.with_signals = true;
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            options.scale = std::atof(argv[++i]);
            bad = bad || !(options.scale >= 1.0 && options.scale <= 8.0);
        } else if (out == nullptr && argv[i][0] != '-') {
            out = argv[i];
        } else {
            bad = true;
        }
    }
    const bool plain_options = options.placed || options.fields || options.print;
    if (out == nullptr || bad || (options.print && (options.placed || options.fields)) ||
        (options.with_signals && plain_options) ||
        (options.scale != 1.0 && !options.with_signals)) {
        std::fprintf(stderr,
                     "usage: render_pictures OUTDIR [--placed] [--fields]\n"
                     "       render_pictures OUTDIR --print\n"
                     "       render_pictures OUTDIR --signals [--scale S]   (S from 1 to 8)\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(out));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_pictures: cannot create %s\n", out);
        return 1;
    }
    if (options.with_signals)
        return render_signals(dir, options.scale) ? 0 : 1;
    const bool encoder_ok = render_encoder(dir, options);
    const bool decoder_ok = render_decoder(dir, options);
    return encoder_ok && decoder_ok ? 0 : 1;
}
