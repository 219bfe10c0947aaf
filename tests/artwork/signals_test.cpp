// SPDX-License-Identifier: MIT
// The values on the wires as the layer paints them over a picture: along every wire of
// every circuit, in the middle of a run and at several scales, the pixels show the value
// the model gives its net (1 a solid magenta band, 0 black dashes, no value the picture's
// own navy wire); a prediction sees only the cells' own wires; and the bands lie on the
// device pixels of their wires at any scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/artwork/signals.h"
#include "common/artwork/splash_picture.h"
#include "common/platform/canvas/canvas.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/signals.h"
#include "decoder/model/input.h"
#include "decoder/model/net_values.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/signals.h"
#include "encoder/model/input.h"
#include "encoder/model/net_values.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace {

using artwork::SignalsShown;

// A circuit in the middle of a run: its picture, its nets with their values, and how its
// layer is painted.
struct Scene {
    std::string name;
    std::function<platform::Canvas(double)> picture;
    std::function<void(QPainter&, double, SignalsShown)> paint;
    std::function<std::vector<platform::DeviceFill>(double, SignalsShown)> fills;
    std::vector<const std::vector<Polyline>*> wires;  // per net
    std::vector<Signal> values;                       // per net
    std::vector<bool> state;                          // per net: shows the state itself
};

// Scheme n, admissible row `row`, input 1001 (or 100), after `clocks` clocks.
Scene encoder_scene(encoder::ProgramState& state, int n, int row, int clocks) {
    state.scheme_no = n;
    encoder::schems& s = *state.selected();
    const std::vector<int> placed = encoder::admissible_row(n, row);
    for (std::size_t i = 0; i < placed.size(); ++i)
        s.jumpers[i].placed = placed[i];
    const encoder::CodeSize code = encoder::begin_input(state);
    encoder::load_symbols(s, encoder::fields_with_symbols(n, code, {1, 0, 0, 1}));
    encoder::start_run(state);
    for (int i = 0; i < clocks; ++i)
        encoder::run_step(state);
    Scene scene;
    scene.name = "scheme " + std::to_string(n) + ", row " + std::to_string(row) + ", clock " +
                 std::to_string(clocks);
    scene.picture = [n](double scale) { return encoder::make_scheme_picture(n, {scale, false}); };
    scene.paint = [&s](QPainter& p, double scale, SignalsShown shown) {
        encoder::paint_signals(p, s, scale, shown);
    };
    scene.fills = [&s](double scale, SignalsShown shown) {
        return encoder::signal_fills(s, scale, shown);
    };
    scene.values = encoder::net_values(s);
    for (const encoder::Net& net : s.circuit().nets) {
        scene.wires.push_back(&net.wires);
        scene.state.push_back(shows_state(net));
    }
    return scene;
}

// Decoder d with the admissible setup of polynomial p on `received`, after `clocks` clocks.
Scene decoder_scene(decoder::ProgramState& state, int d, int p, const char* received, int clocks) {
    state.selected_decoder = d;
    state.selected_polynomial = p;
    state.selected_code = p <= 2 ? 74 : 73;
    decoder::schems& s = *state.selected();
    const decoder::AdmissibleSetup& setup = *decoder::admissible_setup(d, p);
    for (int i = 0; i < setup.jumper_count; ++i)
        s.jumpers[i].placed = setup.jumpers[static_cast<std::size_t>(i)];
    for (std::size_t i = 0; i < 4; ++i)
        s.switches[i].position = setup.switches[i];
    decoder::begin_input(state);
    decoder::ReceivedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::string(1, received[i]);
    decoder::load_received(s, texts);
    decoder::start_run(s);
    for (int i = 0; i < clocks; ++i)
        decoder::decode_step(state);
    Scene scene;
    scene.name = "decoder " + std::to_string(d) + ", polynomial " + std::to_string(p) + ", clock " +
                 std::to_string(clocks);
    scene.picture = [d](double scale) { return decoder::make_scheme_picture(d, {scale, false}); };
    const int code = state.selected_code;
    scene.paint = [&s, code](QPainter& painter, double scale, SignalsShown shown) {
        decoder::paint_signals(painter, s, code, scale, shown);
    };
    scene.fills = [&s, code](double scale, SignalsShown shown) {
        return decoder::signal_fills(s, code, scale, shown);
    };
    scene.values = decoder::net_values(s, code);
    for (const decoder::Net& net : s.circuit().nets) {
        scene.wires.push_back(&net.wires);
        scene.state.push_back(shows_state(net));
    }
    return scene;
}

QImage painted(const Scene& scene, double scale, SignalsShown shown) {
    QImage image = artwork::to_image(scene.picture(scale));
    QPainter painter(&image);
    painter.scale(scale, scale);
    scene.paint(painter, scale, shown);
    painter.end();
    return image;
}

struct Tally {
    int one = 0;   // magenta
    int zero = 0;  // black
    int wire = 0;  // navy, as drawn
    int all = 0;
};

// The colours at the middle of every picture pixel of the longest leg of the net's wires,
// its two ends left out (where other wires meet it).
Tally along(const QImage& image, const std::vector<Polyline>& wires, double scale) {
    PicturePoint a{0, 0};
    PicturePoint b{0, 0};
    for (const Polyline& w : wires) {
        for (std::size_t i = 1; i < w.size(); ++i) {
            const int length = std::abs(w[i].x - w[i - 1].x) + std::abs(w[i].y - w[i - 1].y);
            if (length > std::abs(b.x - a.x) + std::abs(b.y - a.y)) {
                a = w[i - 1];
                b = w[i];
            }
        }
    }
    Tally t;
    const int length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
    const int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
    const int dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
    for (int o = 3; o <= length - 3; ++o) {
        const int x = a.x + dx * o;
        const int y = a.y + dy * o;
        const int px = (platform::device_edge(scale, x) + platform::device_edge(scale, x + 1)) / 2;
        const int py = (platform::device_edge(scale, y) + platform::device_edge(scale, y + 1)) / 2;
        const QRgb c = image.pixel(px, py) & 0xffffffU;
        t.one += c == (artwork::look_of_one().colour.rgb() & 0xffffffU) ? 1 : 0;
        t.zero += c == (artwork::look_of_zero().colour.rgb() & 0xffffffU) ? 1 : 0;
        t.wire += c == platform::clNavy ? 1 : 0;
        ++t.all;
    }
    return t;
}

// Along the wires of every net, the layer shows the net's value: a 1 covers the wire but
// for the odd crossing wire, a 0 shows its dashes with the wire between them, a wire with
// no value stays navy but where a band crosses it.
void expect_values_on_wires(const Scene& scene, double scale, SignalsShown shown) {
    const QImage image = painted(scene, scale, shown);
    int seen = 0;
    for (std::size_t i = 0; i < scene.wires.size(); ++i) {
        const Tally t = along(image, *scene.wires[i], scale);
        if (t.all < 4)
            continue;  // too short to read
        ++seen;
        SCOPED_TRACE(scene.name + ", net " + std::to_string(i) + ", scale " +
                     std::to_string(scale));
        const Signal v =
            shown == SignalsShown::all || scene.state[i] ? scene.values[i] : Signal::none;
        switch (v) {
            case Signal::one:
                EXPECT_GE(t.one * 4, t.all * 3) << t.one << " of " << t.all;
                break;
            case Signal::zero:
                // Dashes of four pixels, three apart: a short leg may catch only one.
                EXPECT_GE(t.zero * (t.all >= 7 ? 3 : t.all), t.all) << t.zero << " of " << t.all;
                if (t.all >= 7) {
                    EXPECT_GT(t.wire, 0);
                }
                EXPECT_LE(t.one * 4, t.all);
                break;
            case Signal::none:
                EXPECT_GE(t.wire * 3, t.all * 2) << t.wire << " of " << t.all;
                break;
        }
    }
    EXPECT_GE(seen * 2, static_cast<int>(scene.wires.size()));
}

TEST(SignalLayer, EveryWireShowsItsNetsValueAtEveryScale) {
    for (const double scale : {1.0, 2.0, 2.5}) {
        for (int n = 1; n <= 6; ++n) {
            for (const int row : {1, 3}) {
                encoder::ProgramState state;
                const Scene scene = encoder_scene(state, n, row, 2);
                expect_values_on_wires(scene, scale, SignalsShown::all);
            }
        }
        const struct {
            int d, p;
            const char* received;
            int clocks;
        } runs[] = {
            {1, 1, "1001001", 8}, {1, 4, "1100111", 3}, {2, 3, "0011001", 9}, {2, 1, "1001001", 0}};
        for (const auto& r : runs) {
            decoder::ProgramState state;
            const Scene scene = decoder_scene(state, r.d, r.p, r.received, r.clocks);
            expect_values_on_wires(scene, scale, SignalsShown::all);
        }
    }
}

TEST(SignalLayer, APredictionSeesOnlyTheCellsOnTheirWires) {
    encoder::ProgramState encoder_state;
    expect_values_on_wires(encoder_scene(encoder_state, 3, 1, 1), 1.0,
                           SignalsShown::state_before_clock);
    decoder::ProgramState decoder_state;
    expect_values_on_wires(decoder_scene(decoder_state, 2, 3, "0011001", 9), 2.0,
                           SignalsShown::state_before_clock);
}

TEST(SignalLayer, TheLampStaysInViewOverItsWire) {
    // Decoder 2 after two errors and 14 clocks: the line to the lamp carries 1, and the
    // lamp's circle, which the window draws over that line, is left unpainted.
    decoder::ProgramState state;
    const Scene scene = decoder_scene(state, 2, 3, "0001001", 14);
    const QImage image = painted(scene, 1.0, SignalsShown::all);
    const decoder::LampGeometry& lamp = decoder::lamp_geometry(2);
    const QRgb one = artwork::look_of_one().colour.rgb() & 0xffffffU;
    const int y = (lamp.top + lamp.bottom) / 2;
    for (int x = lamp.left; x <= lamp.right; ++x)
        EXPECT_NE(image.pixel(x, y) & 0xffffffU, one) << x;
    EXPECT_EQ(image.pixel(lamp.right + 5, y) & 0xffffffU, one);
}

// A window composing a picture on its device pixels lays the layer's fills into them
// instead of painting it: pixel for pixel the same picture, the lamp left clear too.
TEST(SignalLayer, ItsDeviceFillsShowWhatItPaints) {
    const auto laid = [](const Scene& scene, double scale, SignalsShown shown) {
        QImage image = artwork::to_image(scene.picture(scale));
        for (const platform::DeviceFill& f : scene.fills(scale, shown)) {
            for (int y = std::max(0, f.area.top); y < std::min(f.area.bottom, image.height());
                 ++y) {
                for (int x = std::max(0, f.area.left); x < std::min(f.area.right, image.width());
                     ++x)
                    image.setPixel(x, y, 0xff000000U | f.colour);
            }
        }
        return image;
    };
    for (const double scale : {1.25, 2.0, 6.0}) {
        SCOPED_TRACE(scale);
        for (const SignalsShown shown : {SignalsShown::all, SignalsShown::state_before_clock}) {
            encoder::ProgramState encoder_state;
            const Scene encoder = encoder_scene(encoder_state, 2, 1, 3);
            EXPECT_TRUE(painted(encoder, scale, shown) == laid(encoder, scale, shown))
                << encoder.name;
            decoder::ProgramState decoder_state;
            const Scene decoder = decoder_scene(decoder_state, 2, 3, "0001001", 14);
            EXPECT_TRUE(painted(decoder, scale, shown) == laid(decoder, scale, shown))
                << decoder.name;
        }
    }
}

TEST(SignalLayer, BandsCoverWholeDevicePixelsOfTheirWires) {
    // A horizontal wire at picture row 10 from x 5 to 20, at a scale that is no whole
    // number: the band of a 1 covers the device rows of picture rows 9..11 exactly, the
    // dashes of a 0 start on a device column of their picture pixel.
    for (const double scale : {1.0, 1.25, 2.5, 6.0}) {
        SCOPED_TRACE(scale);
        const auto edge = [scale](int v) { return platform::device_edge(scale, v); };
        QImage image(edge(40), edge(30), QImage::Format_RGB32);
        image.fill(Qt::white);
        artwork::SignalLayer layer(scale);
        layer.add({{{5, 10}, {20, 10}}}, Signal::one);
        layer.add({{{5, 20}, {20, 20}}}, Signal::zero);
        layer.add({{{5, 25}, {20, 25}}}, Signal::none);
        QPainter painter(&image);
        painter.scale(scale, scale);
        layer.paint(painter);
        painter.end();
        const QRgb one = artwork::look_of_one().colour.rgb();
        const QRgb zero = artwork::look_of_zero().colour.rgb();
        const int x = (edge(12) + edge(13)) / 2;
        EXPECT_EQ(image.pixel(x, edge(9)), one);
        EXPECT_EQ(image.pixel(x, edge(12) - 1), one);
        EXPECT_NE(image.pixel(x, edge(9) - 1), one);
        EXPECT_NE(image.pixel(x, edge(12)), one);
        EXPECT_EQ(image.pixel(edge(5), edge(10)), one);
        EXPECT_NE(image.pixel(edge(5) - 1, edge(10)), one);
        EXPECT_EQ(image.pixel(edge(21) - 1, edge(10)), one);
        EXPECT_NE(image.pixel(edge(21), edge(10)), one);
        // 0: dashes of four pixels, three apart, from the start of the wire.
        EXPECT_EQ(image.pixel(edge(5), edge(20)), zero);
        EXPECT_EQ(image.pixel(edge(9) - 1, edge(20)), zero);
        EXPECT_NE(image.pixel(edge(9), edge(20)), zero);
        EXPECT_EQ(image.pixel(edge(12), edge(20)), zero);
        // No value: nothing painted.
        EXPECT_EQ(image.pixel(x, edge(25)), qRgb(255, 255, 255));
    }
}

}  // namespace
