// SPDX-License-Identifier: MIT
// In-process figures of a trainer's main window (Google Benchmark), each handler timed
// together with the repaint it causes:
//   step_and_repaint          one press of the step button, over every step of every
//                             admissible run (every admissible configuration, every input);
//   jumper_click_and_repaint  one click on a jumper gap during setup, over every gap of
//                             every circuit, each toggled on and off several times;
//   step_and_repaint_zoom/zoom:Z/signals:S  step_and_repaint on a window of its own at
//                             zoom Z % with "Сигналы на проводах" on (S 1) or off (S 0):
//                             100 % and 300 % on, 300 % off (below).
// Google Benchmark's time is the mean per press; the counters give the median, the 99th
// percentile and the maximum in milliseconds over all presses, and the median processor
// time of this thread per press (less sensitive to a loaded machine than the wall time).
//
// The repaint is the one the event loop would do next: the posted events (update
// requests, layout requests) are delivered at once, so every widget the handler marked is
// painted and the window flushed to the screen. A step that paints nothing in the window
// is an error: then the figure would not hold a repaint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bench/driver_support.h"
#include "bench/statistics.h"
#include "bench/trainer_driver.h"
#include "common/platform/picture_widget.h"
#include "common/platform/signals_setting.h"
#include "common/platform/zoom.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == window_) {
                ++count_;
            }
        }
        return false;
    }

    int take() { return std::exchange(count_, 0); }

  private:
    QWidget* window_;
    int count_ = 0;
};

void repaint_now() {
    QCoreApplication::sendPostedEvents();
}

// Waits until the window system shows the window, so that it paints at all.
bool wait_until_exposed(QWidget* window) {
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
        if (Clock::now() > give_up) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
    return true;
}

struct Timing {
    double seconds;
    double cpu_seconds;  // of this thread
    int paints;          // paint events of the window's widgets
};

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The samples of one benchmark.
struct Samples {
    std::vector<double> seconds;
    std::vector<double> cpu_seconds;

    void add(const Timing& t) {
        seconds.push_back(t.seconds);
        cpu_seconds.push_back(t.cpu_seconds);
    }
};

// Times `action` with the repaint it causes; anything pending before is delivered first.
Timing timed_with_repaint(PaintCounter& paints, const std::function<void()>& action) {
    repaint_now();
    paints.take();
    const double cpu_start = thread_cpu_seconds();
    const auto start = Clock::now();
    action();
    repaint_now();
    const auto stop = Clock::now();
    const double cpu_stop = thread_cpu_seconds();
    return {std::chrono::duration<double>(stop - start).count(), cpu_stop - cpu_start,
            paints.take()};
}

void report(benchmark::State& state, const Samples& samples) {
    state.counters["median_ms"] = bench::median(samples.seconds) * 1e3;
    state.counters["p99_ms"] = bench::percentile(samples.seconds, 99.0) * 1e3;
    state.counters["max_ms"] = bench::percentile(samples.seconds, 100.0) * 1e3;
    state.counters["cpu_median_ms"] = bench::median(samples.cpu_seconds) * 1e3;
    state.counters["presses"] = static_cast<double>(samples.seconds.size());
}

int total_steps(const bench::TrainerDriver& driver) {
    int total = 0;
    for (int run = 0; run < driver.run_count(); ++run) {
        total += driver.step_count(run);
    }
    return total;
}

void step_and_repaint(benchmark::State& state, bench::TrainerDriver& driver) {
    PaintCounter paints(driver.window());
    Samples samples;
    int run = -1;
    int steps_left = 0;
    try {
        for (auto _ : state) {
            if (steps_left == 0) {
                ++run;
                driver.begin_run(run);
                steps_left = driver.step_count(run);
            }
            const Timing t = timed_with_repaint(paints, [&] { driver.step(); });
            if (t.paints == 0) {
                state.SkipWithError("a step painted nothing");
                return;
            }
            state.SetIterationTime(t.seconds);
            samples.add(t);
            if (--steps_left == 0 && !driver.run_finished()) {
                state.SkipWithError("a run did not end after its last step");
                return;
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["runs"] = run + 1;
    report(state, samples);
}

constexpr int click_rounds = 20;  // even: every jumper ends as it started

int total_clicks(bench::TrainerDriver& driver) {
    int total = 0;
    for (int c = 1; c <= driver.circuit_count(); ++c) {
        driver.begin_setup(c);
        total += click_rounds * static_cast<int>(driver.jumper_points().size());
    }
    return total;
}

void jumper_click_and_repaint(benchmark::State& state, bench::TrainerDriver& driver) {
    PaintCounter paints(driver.window());
    Samples samples;
    std::vector<QPoint> points;
    int circuit = 0;
    std::size_t next = 0;
    try {
        for (auto _ : state) {
            if (next == points.size() * click_rounds) {
                driver.begin_setup(++circuit);
                points = driver.jumper_points();
                next = 0;
            }
            platform::PictureWidget* picture = driver.picture();
            const QPoint at = points[next % points.size()];
            ++next;
            // A jumper taken out stays drawn until the pointer moves on, so a click that
            // takes one out may paint nothing.
            const Timing t = timed_with_repaint(paints, [&] { bench::click(picture, at); });
            state.SetIterationTime(t.seconds);
            samples.add(t);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    report(state, samples);
}

// ---- "Сигналы на проводах" ----
// The presses of step_and_repaint, every step of every admissible run, on a window of its
// own built at the zoom of the first argument (percent) with "Сигналы на проводах" on or
// off as the second says (1, 0), neither remembered: with the values on the wires painted
// over the picture after each step, and without them at the same zoom for the yardstick.
// Run the binary with QT_SCALE_FACTOR=2 for a screen of device pixel ratio 2.
void step_and_repaint_zoom(benchmark::State& state) {
    const int zoom_before = platform::zoom_percent();
    const bool signals_on = state.range(1) != 0;
    platform::set_zoom_percent(static_cast<int>(state.range(0)), false);
    platform::set_signals_on_wires(signals_on, false);
    try {
        const std::unique_ptr<bench::TrainerDriver> driver = bench::make_trainer_driver();
        QWidget* window = driver->window();
        if (!wait_until_exposed(window)) {
            state.SkipWithError("the window was never shown");
        } else if (bench::action(*window, QStringLiteral("signals_item"))->isChecked() !=
                   signals_on) {
            state.SkipWithError("the window did not start with the signals as asked");
        } else {
            step_and_repaint(state, *driver);
            state.counters["ratio"] = window->devicePixelRatioF();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    platform::set_signals_on_wires(false, false);
    platform::set_zoom_percent(zoom_before, false);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The values on the wires only where a benchmark asks for them, whatever a user saved.
    platform::set_signals_on_wires(false, false);
    std::unique_ptr<bench::TrainerDriver> driver;
    try {
        driver = bench::make_trainer_driver();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
    if (!wait_until_exposed(driver->window())) {
        std::fprintf(stderr, "window_bench: the main window was never shown\n");
        return 1;
    }
    bench::TrainerDriver& d = *driver;
    benchmark::RegisterBenchmark("step_and_repaint",
                                 [&d](benchmark::State& s) { step_and_repaint(s, d); })
        ->Iterations(total_steps(d))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("jumper_click_and_repaint",
                                 [&d](benchmark::State& s) { jumper_click_and_repaint(s, d); })
        ->Iterations(total_clicks(d))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("step_and_repaint_zoom", step_and_repaint_zoom)
        ->ArgNames({"zoom", "signals"})
        ->Args({100, 1})
        ->Args({300, 0})
        ->Args({300, 1})
        ->Iterations(total_steps(d))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
