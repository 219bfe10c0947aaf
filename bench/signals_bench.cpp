// SPDX-License-Identifier: MIT
// The signals layer (Google Benchmark): painting the values on every wire of a circuit
// over its picture, as a window paints it over the picture widget at every repaint with
// the signals on. One paint is one state of a run: the values worked out from the state
// (net_values), the bands collected and painted. Over every state of every admissible run
// of both trainers, onto a picture-sized image at 300 % zoom on a screen of device pixel
// ratio 2 (6 device pixels per picture pixel, the largest the windows show), and at 100 %
// on ratio 1.
//
// Google Benchmark's time is the mean per paint; the counters give the median, the 99th
// percentile and the maximum in milliseconds over all paints, and the median processor
// time of this thread per paint.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/admissible_runs.h"
#include "bench/statistics.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/signals.h"
#include "decoder/model/input.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/signals.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace {

using Clock = std::chrono::steady_clock;

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A picture's device image at a zoom and device pixel ratio, and a painter on it that
// speaks in picture coordinates, as a picture widget's overlay gets it.
struct Target {
    Target(int width, int height, double zoom, double ratio)
        : image(static_cast<int>(width * zoom * ratio), static_cast<int>(height * zoom * ratio),
                QImage::Format_ARGB32_Premultiplied) {
        image.fill(QColor(0, 255, 255));
        image.setDevicePixelRatio(ratio);
    }
    QImage image;
};

// Every state (loaded and after each clock) of every admissible run of both trainers,
// each given to `paint` in turn with the scale it is painted at.
struct Paints {
    std::vector<double> seconds;
    std::vector<double> cpu_seconds;
};

void time_paint(QPainter& painter, Paints& paints, const std::function<void(QPainter&)>& paint) {
    const double cpu_start = thread_cpu_seconds();
    const auto start = Clock::now();
    paint(painter);
    const auto stop = Clock::now();
    paints.seconds.push_back(std::chrono::duration<double>(stop - start).count());
    paints.cpu_seconds.push_back(thread_cpu_seconds() - cpu_start);
}

void encoder_paints(double zoom, double ratio, Paints& paints) {
    Target target(encoder::picture_width, encoder::picture_height, zoom, ratio);
    QPainter painter(&target.image);
    painter.scale(zoom, zoom);
    const double scale = zoom * ratio;
    for (const bench::EncoderRun& run : bench::encoder_runs()) {
        const auto state = std::make_unique<encoder::ProgramState>();
        state->scheme_no = run.scheme;
        encoder::schems& s = *state->selected();
        const std::vector<int> row = encoder::admissible_row(run.scheme, run.row);
        for (std::size_t i = 0; i < row.size(); ++i)
            s.jumpers[i].placed = row[i];
        const encoder::CodeSize code = encoder::begin_input(*state);
        std::vector<int> symbols;
        for (const char c : run.symbols)
            symbols.push_back(c - '0');
        encoder::load_symbols(s, encoder::fields_with_symbols(run.scheme, code, symbols));
        encoder::start_run(*state);
        for (;;) {
            time_paint(painter, paints, [&](QPainter& p) { encoder::paint_signals(p, s, scale); });
            if (encoder::run_finished(s))
                break;
            encoder::run_step(*state);
        }
    }
}

void decoder_paints(double zoom, double ratio, Paints& paints) {
    Target target(decoder::scheme_picture_width, decoder::scheme_picture_height, zoom, ratio);
    QPainter painter(&target.image);
    painter.scale(zoom, zoom);
    const double scale = zoom * ratio;
    for (const bench::DecoderRun& run : bench::decoder_runs()) {
        const auto state = std::make_unique<decoder::ProgramState>();
        state->selected_decoder = run.decoder_no;
        state->selected_polynomial = run.polynomial;
        state->selected_code = run.polynomial <= 2 ? 74 : 73;
        decoder::schems& s = *state->selected();
        const decoder::AdmissibleSetup& setup =
            *decoder::admissible_setup(run.decoder_no, run.polynomial);
        for (int i = 0; i < setup.jumper_count; ++i)
            s.jumpers[i].placed = setup.jumpers[static_cast<std::size_t>(i)];
        for (std::size_t i = 0; i < 4; ++i)
            s.switches[i].position = setup.switches[i];
        decoder::begin_input(*state);
        decoder::ReceivedTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = run.received.substr(i, 1);
        decoder::load_received(s, texts);
        decoder::start_run(s);
        for (;;) {
            time_paint(painter, paints, [&](QPainter& p) {
                decoder::paint_signals(p, s, state->selected_code, scale);
            });
            if (decoder::run_finished(s))
                break;
            decoder::decode_step(*state);
        }
    }
}

void signals_layer(benchmark::State& state, double zoom, double ratio) {
    Paints paints;
    for (auto _ : state) {
        paints = {};
        encoder_paints(zoom, ratio, paints);
        decoder_paints(zoom, ratio, paints);
        double total = 0;
        for (const double s : paints.seconds)
            total += s;
        state.SetIterationTime(total / static_cast<double>(paints.seconds.size()));
    }
    state.counters["median_ms"] = bench::median(paints.seconds) * 1e3;
    state.counters["p99_ms"] = bench::percentile(paints.seconds, 99.0) * 1e3;
    state.counters["max_ms"] = bench::percentile(paints.seconds, 100.0) * 1e3;
    state.counters["cpu_median_ms"] = bench::median(paints.cpu_seconds) * 1e3;
    state.counters["paints"] = static_cast<double>(paints.seconds.size());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("signals_layer_300_ratio_2",
                                 [](benchmark::State& s) { signals_layer(s, 3.0, 2.0); })
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("signals_layer_100_ratio_1",
                                 [](benchmark::State& s) { signals_layer(s, 1.0, 1.0); })
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
