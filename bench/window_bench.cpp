// SPDX-License-Identifier: MIT
// In-process figures of a trainer's main window (Google Benchmark), each handler timed
// together with the repaint it causes:
//   step_and_repaint          one press of the step button, over every step of every
//                             admissible run (every admissible configuration, every input);
//   jumper_click_and_repaint  one click on a jumper gap during setup, over every gap of
//                             every circuit, each toggled on and off several times; a
//                             click that does not toggle its jumper is an error;
//   step_and_repaint_signals  step_and_repaint with "Сигналы на проводах" on, on a window
//                             of its own (below);
//   help_viewer_memory        the help viewer opened (every picture of the help laid
//                             out and shown) and closed again, twice: the resident memory
//                             the second opening takes while open and what it leaves
//                             behind once closed (the first loads the help's fonts for
//                             good).
//
// Options before Google Benchmark's own: --zoom=PERCENT runs the window at that zoom (one of
// the zoom steps; 100 by default), --ratio=R checks that the screen has that device pixel
// ratio (the suite sets QT_SCALE_FACTOR for it). A window that does not take the zoom or
// ratio asked for ends the run with an error: the figures would not be what they say.
// Google Benchmark's time is the mean per press; the counters give the median, the 99th
// percentile and the maximum in milliseconds over all presses, and the median processor
// time of this thread per press (less sensitive to a loaded machine than the wall time).
//
// The repaint is the one the event loop would do next: the posted events (update
// requests, layout requests) are delivered at once, so every widget the handler marked is
// painted and the window flushed to the screen. A step that paints nothing in the window
// is an error: then the figure would not hold a repaint.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bench/driver_support.h"
#include "bench/statistics.h"
#include "bench/trainer_driver.h"
#include "common/platform/help_viewer.h"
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
            const std::size_t gap = next % points.size();
            ++next;
            const bool was_placed = driver.jumper_placed(gap);
            // A jumper taken out stays drawn until the pointer moves on, so a click that
            // takes one out may paint nothing.
            const Timing t =
                timed_with_repaint(paints, [&] { bench::click(picture, points[gap]); });
            if (driver.jumper_placed(gap) == was_placed) {
                state.SkipWithError("a click missed its jumper gap");
                return;
            }
            state.SetIterationTime(t.seconds);
            samples.add(t);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    report(state, samples);
}

// The resident memory of this process now, in MiB.
double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Lets every event that is waiting now happen, the deferred deletions too.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Opens the help in a viewer of its own, has the reader go through all of it (every picture
// laid out and painted), and closes it again: the resident memory while it is open and once
// it is closed; false when the help cannot be shown.
bool open_read_close(double& open, double& closed) {
    auto* viewer = new platform::HelpViewer;
    viewer->open(QStringLiteral("1.HLP"), QStringLiteral("beg"),
                 QStringList{QStringLiteral(PCK_BENCH_HELP_DIR)});
    if (viewer->problem() != platform::HelpProblem::none) {
        delete viewer;
        return false;
    }
    viewer->show();
    if (!wait_until_exposed(viewer)) {
        delete viewer;
        return false;
    }
    QScrollBar* bar = viewer->browser()->verticalScrollBar();
    for (int y = 0; y <= bar->maximum(); y += std::max(1, bar->pageStep())) {
        bar->setValue(y);
        repaint_now();
        QCoreApplication::processEvents();
    }
    open = resident_mib();
    viewer->close();
    settle();
    closed = resident_mib();
    delete viewer;
    settle();
    return true;
}

void help_viewer_memory(benchmark::State& state) {
    double before = 0;
    double open = 0;
    double after = 0;
    for (auto _ : state) {
        // A first reading loads for good what any text of these fonts needs (font engines,
        // glyphs): the second shows what an opening of the help takes and gives back.
        settle();
        if (!open_read_close(open, after)) {
            state.SkipWithError("the help file of the build tree cannot be shown");
            return;
        }
        before = resident_mib();
        if (!open_read_close(open, after)) {
            state.SkipWithError("the help file of the build tree cannot be shown");
            return;
        }
    }
    state.counters["open_mib"] = open - before;
    state.counters["kept_mib"] = after - before;
}

// ---- "Сигналы на проводах" ----
// The presses of step_and_repaint, every step of every admissible run, with the values on
// the wires painted over the picture after each: on a window of its own, built at the
// zoom of the run with the item on (not remembered, so no saved setting changes).
void step_and_repaint_signals(benchmark::State& state) {
    platform::set_signals_on_wires(true, false);
    try {
        const std::unique_ptr<bench::TrainerDriver> driver = bench::make_trainer_driver();
        if (!wait_until_exposed(driver->window())) {
            state.SkipWithError("the window with the signals on was never shown");
        } else if (!bench::action(*driver->window(), QStringLiteral("signals_item"))->isChecked()) {
            state.SkipWithError("the window did not start with the signals on");
        } else {
            step_and_repaint(state, *driver);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    platform::set_signals_on_wires(false, false);
}

struct Setup {
    int zoom = 100;
    double ratio = 0;  // 0: not checked
};

// Takes --zoom= and --ratio= out of the command line.
bool take_setup(int& argc, char** argv, Setup& setup) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "--zoom=", 7) == 0) {
            setup.zoom = std::atoi(a + 7);
        } else if (std::strncmp(a, "--ratio=", 8) == 0) {
            setup.ratio = std::atof(a + 8);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return setup.zoom >= 100 && setup.ratio >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Setup setup;
    if (!take_setup(argc, argv, setup)) {
        std::fprintf(stderr, "window_bench: --zoom=PERCENT (100 to 300) --ratio=R\n");
        return 2;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    platform::set_zoom_percent(setup.zoom, false);
    if (platform::zoom_percent() != setup.zoom) {
        std::fprintf(stderr, "window_bench: the zoom is %d %%, not the %d %% asked for\n",
                     platform::zoom_percent(), setup.zoom);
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
    const double ratio = driver->window()->devicePixelRatioF();
    if (setup.ratio > 0 && std::abs(ratio - setup.ratio) > 1e-6) {
        std::fprintf(stderr, "window_bench: the device pixel ratio is %g, not %g\n", ratio,
                     setup.ratio);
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
    benchmark::RegisterBenchmark("step_and_repaint_signals", step_and_repaint_signals)
        ->Iterations(total_steps(d))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("help_viewer_memory", help_viewer_memory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
