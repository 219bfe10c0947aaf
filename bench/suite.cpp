// SPDX-License-Identifier: MIT
// pck_bench: the whole benchmark suite in one run, printed as two tables.
//
//   - start-up of tessaril, morvelin and the bare window (a plain Qt program, no code of
//     this project) to the first paint of the main window (PCK_EXIT_AFTER_FIRST_PAINT),
//     each start a whole process timed from outside, with its processor time and peak
//     resident memory; the three programs take turns, round after round, in a rotating
//     order, and each round gives one ratio to the bare window;
//   - the window benchmarks of both trainers (tessaril_bench, morvelin_bench) at every
//     zoom step and at device pixel ratio 2, each run a whole process with its peak
//     resident memory, the step also with "Сигналы на проводах" on, and the help viewer's
//     memory while open and after it closed;
//   - the signals layer, the values on the wires painted over a picture (signals_bench);
//   - pcktrace, a whole process for every admissible encoder run, every admissible decoder
//     run, and the sweep of every admissible decoder setup.
//
// Every figure that has a target is marked: ✓ met, ✗ missed.
//
// The programs run with settings of the suite's own (an empty XDG_CONFIG_HOME of its
// own), never with the user's: a zoom saved there would change every figure.
//
// Usage: pck_bench [--rounds N] [--start-up-only]
//   --rounds N        N >= 10 interleaved start-up rounds, 21 by default
//   --start-up-only   the start-up rows alone (a quick look while working on the start)
// Exit code 0: every figure measured and every target met; 3: a target missed; 1: a
// measurement failed. It needs a display for the windows: scripts/bench starts an X
// server of its own, large enough for the window at 300 % on a screen of ratio 2.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/admissible_runs.h"
#include "bench/statistics.h"

// Starts other programs one after another and turns their figures into rows of text, which main()
// prints as a Markdown table. run_process() times the start-ups and pcktrace; the window figures
// come from JSON that the benchmark binaries print. A hanging child of run_process() is killed by
// a SIGALRM handler that learns its pid from watched_child, so main() must install the handler
// before the first start, and these children cannot run in parallel. A failed measurement does not
// stop the suite: it leaves the word "failed" in a row, from which main() derives the exit code.
extern char** environ;

namespace {

// ---- one whole process, timed from outside ----

struct ProcessFigures {
    // Stays false when the program cannot be started, is killed or returns another code; the
    // figures should then not be used.
    bool ok = false;  // ended by itself with exit code 0
    double wall_ms = 0;
    double cpu_ms = 0;  // user and system time
    double peak_rss_mib = 0;
};

// Shared with the signal handler, hence the type that a handler may access. 0 means that no child
// is being waited for.
volatile sig_atomic_t watched_child = 0;

void kill_watched_child(int /*signal*/) {
    // kill() with pid 0 would hit the suite's own process group, so 0 must never reach it. kill()
    // is among the functions a signal handler may call.
    if (watched_child > 0) {
        kill(static_cast<pid_t>(watched_child), SIGKILL);
    }
}

// Runs the program as /usr/bin/time would: wall time from the start to the end of the
// process, and the peak resident set size the kernel reports. Its standard output goes
// to `output_file` (thrown away when empty), its errors are thrown away unless
// `show_errors`. A process still running after `timeout_s` is killed and counts as failed.
ProcessFigures run_process(const std::vector<std::string>& args,
                           const std::vector<std::string>& extra_environment,
                           unsigned timeout_s = 60, const std::string& output_file = {},
                           bool show_errors = false) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    // The extra variables replace any of the same name.
    auto overridden = [&](const char* entry) {
        for (const std::string& e : extra_environment) {
            const std::size_t name = e.find('=') + 1;
            if (std::strncmp(entry, e.c_str(), name) == 0) {
                return true;
            }
        }
        return false;
    };
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!overridden(*e)) {
            envp.push_back(*e);
        }
    }
    for (const std::string& e : extra_environment) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1,
                                     output_file.empty() ? "/dev/null" : output_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!show_errors) {
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    }

    ProcessFigures figures;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        std::fprintf(stderr, "pck_bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return figures;
    }
    watched_child = pid;
    alarm(timeout_s);
    int status = 0;
    rusage usage{};
    pid_t ended = -1;
    do {
        ended = wait4(pid, &status, 0, &usage);
    } while (ended < 0 && errno == EINTR);
    const auto stop = std::chrono::steady_clock::now();
    alarm(0);
    watched_child = 0;
    figures.ok = ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    figures.wall_ms = std::chrono::duration<double, std::milli>(stop - start).count();
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    figures.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    figures.peak_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
    return figures;
}

// ---- the tables ----

// A figure with its target: "0.265 ✓", "1.21 ✗".
struct Marks {
    int met = 0;
    int missed = 0;

    std::string operator()(const std::string& figure, bool met_target) {
        ++(met_target ? met : missed);
        return figure + (met_target ? " ✓" : " ✗");
    }
};

struct Row {
    // Every cell is finished text, and an empty string prints as a blank cell. `median` and
    // `count` also carry the word "failed", which main() searches for, so its wording must not
    // change in one place alone.
    std::string what;
    std::string count;
    std::string median;
    std::string p99;
    std::string max;
    std::string cpu;
    std::string ratio;
    // Printed for the reader; no figure is compared with it, and missing it does not change the
    // exit code.
    std::string target;
};

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A figure held against an upper bound, with as many decimals as it takes for the figure
// shown to be on the side of the bound the figure is (1.104 is not shown as 1.10 against
// a bound of 1.10).
std::string against(double value, double bound, int decimals) {
    for (int d = decimals; d < 6; ++d) {
        const std::string text = fixed(value, d);
        if ((std::stod(text) <= bound) == (value <= bound))
            return text;
    }
    return fixed(value, 6);
}

// Median, 99th percentile and maximum of a sample set, in one row.
Row distribution_row(const std::string& what, const std::string& count_unit,
                     const std::vector<double>& samples, int decimals) {
    Row row;
    row.what = what;
    row.count = std::to_string(samples.size()) + " " + count_unit;
    // Without samples the median function would return 0, which would read like a very good
    // result.
    if (samples.empty()) {
        row.median = "failed";
        return row;
    }
    row.median = fixed(bench::median(samples), decimals);
    // With fewer than 100 samples the nearest-rank 99th percentile is the largest one, so this
    // cell then equals the maximum.
    row.p99 = fixed(bench::percentile(samples, 99.0), decimals);
    row.max = fixed(bench::percentile(samples, 100.0), decimals);
    return row;
}

void print_table(const std::vector<Row>& rows) {
    std::printf(
        "| what | count | median | p99 | max | × bare window | CPU time, median (ms) | target "
        "|\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        // The arguments follow the header, where the ratio stands before the CPU time, and not the
        // order of the fields in Row.
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", r.what.c_str(), r.count.c_str(),
                    r.median.c_str(), r.p99.c_str(), r.max.c_str(), r.ratio.c_str(), r.cpu.c_str(),
                    r.target.c_str());
    }
}

bool failed(const Row& r) {
    return r.median.rfind("failed", 0) == 0 || r.count.find("failed") != std::string::npos;
}

// ---- start-up ----

constexpr double start_up_target = 1.10;  // wall and processor time, × the bare window
constexpr double start_up_memory_target = 1.10;

struct Program {
    std::string name;
    std::string path;
    // One entry for each successful counted start. The ratio vectors can be shorter, since a round
    // in which the bare window failed adds none, so equal indices need not mean the same round.
    std::vector<double> wall_ms;
    std::vector<double> cpu_ms;
    std::vector<double> rss_mib;
    std::vector<double> wall_ratio;  // to the bare window of the same round
    std::vector<double> cpu_ratio;
    std::vector<double> rss_ratio;
    int failures = 0;
};

// The first program must be the bare window, because the ratios of every round are taken against
// index 0.
void measure_start_ups(std::vector<Program>& programs, int rounds) {
    const std::vector<std::string> exit_after_paint = {"PCK_EXIT_AFTER_FIRST_PAINT=1"};
    // One start of each first, not counted: the files the programs read are in the page
    // cache from then on for all of them alike.
    for (const Program& p : programs) {
        run_process({p.path}, exit_after_paint);
    }
    const std::size_t n = programs.size();
    for (int round = 0; round < rounds; ++round) {
        std::fprintf(stderr, "\rstart-up round %d of %d", round + 1, rounds);
        std::vector<ProcessFigures> figures(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The starting program moves on by one each round: with three programs the orders are
            // 0 1 2, then 1 2 0, then 2 0 1. No program keeps the advantage or burden of a fixed
            // place.
            const std::size_t which = (i + static_cast<std::size_t>(round)) % n;
            figures[which] = run_process({programs[which].path}, exit_after_paint);
        }
        // Evaluated after the whole round, since in rotated rounds the bare window may run last.
        // `figures` is indexed by program, not by order of start.
        const ProcessFigures& bare = figures[0];
        for (std::size_t i = 0; i < n; ++i) {
            Program& p = programs[i];
            if (!figures[i].ok) {
                ++p.failures;
                continue;
            }
            p.wall_ms.push_back(figures[i].wall_ms);
            p.cpu_ms.push_back(figures[i].cpu_ms);
            p.rss_mib.push_back(figures[i].peak_rss_mib);
            // A failed bare start costs the others their ratio for this round but not their own
            // times. The bare window's ratio to itself is 1.
            if (bare.ok) {
                p.wall_ratio.push_back(figures[i].wall_ms / bare.wall_ms);
                p.cpu_ratio.push_back(figures[i].cpu_ms / bare.cpu_ms);
                p.rss_ratio.push_back(figures[i].peak_rss_mib / bare.peak_rss_mib);
            }
        }
    }
    std::fprintf(stderr, "\n");
}

void add_start_up_rows(const std::vector<Program>& programs, std::vector<Row>& rows, Marks& mark) {
    for (const Program& p : programs) {
        const bool bare = &p == &programs.front();
        Row row = distribution_row(p.name + ": start-up to the first painted main window (ms)",
                                   "starts", p.wall_ms, 1);
        if (!p.wall_ratio.empty()) {
            const double wall = bench::median(p.wall_ratio);
            row.ratio = bare ? fixed(wall, 2)
                             : mark(against(wall, start_up_target, 2), wall <= start_up_target);
        }
        if (!p.cpu_ms.empty() && !p.cpu_ratio.empty()) {
            const double cpu = bench::median(p.cpu_ratio);
            const std::string ratio =
                (bare ? fixed(cpu, 2) : against(cpu, start_up_target, 2)) + "×";
            row.cpu = fixed(bench::median(p.cpu_ms), 1) + " (" +
                      (bare ? ratio : mark(ratio, cpu <= start_up_target)) + ")";
        }
        row.target = bare ? "" : "≤ " + fixed(start_up_target, 2) + "× (wall and CPU)";
        if (p.failures > 0) {
            row.count += " (" + std::to_string(p.failures) + " failed)";
        }
        rows.push_back(row);
    }
    for (const Program& p : programs) {
        const bool bare = &p == &programs.front();
        Row row = distribution_row(p.name + ": peak RSS of the same starts (MiB)", "starts",
                                   p.rss_mib, 1);
        if (!p.rss_ratio.empty()) {
            const double rss = bench::median(p.rss_ratio);
            row.ratio =
                bare ? fixed(rss, 2)
                     : mark(against(rss, start_up_memory_target, 2), rss <= start_up_memory_target);
        }
        row.target = bare ? "" : "≤ " + fixed(start_up_memory_target, 2) + "×";
        rows.push_back(row);
    }
}

// ---- the window benchmarks ----

constexpr double step_target_ms = 1.0;      // median of step + repaint, at every setup
constexpr double zoom_memory_target = 1.5;  // peak RSS at 300 % × that at 100 %
constexpr double help_kept_target = 0.1;    // memory kept after closing × memory open

// A screen the window benchmarks run on: a zoom and a device pixel ratio.
struct Setup {
    int zoom;
    int ratio;  // QT_SCALE_FACTOR
    std::string name() const {
        return std::to_string(zoom) + " %" +
               (ratio == 1 ? "" : " at ratio " + std::to_string(ratio));
    }
};

const Setup setups[] = {{100, 1}, {125, 1}, {150, 1}, {175, 1}, {200, 1},
                        {250, 1}, {300, 1}, {100, 2}, {300, 2}};

// One benchmark's figures out of Google Benchmark's JSON.
struct WindowFigures {
    std::string error;  // empty: measured
    int presses = 0;
    double median_ms = 0;
    double p99_ms = 0;
    double max_ms = 0;
    double cpu_median_ms = 0;
    double open_mib = 0;
    double kept_mib = 0;
};

// Runs a window benchmark binary and reads the figures of each benchmark it ran.
std::map<std::string, WindowFigures> run_window_bench(const std::string& path,
                                                      const std::vector<std::string>& args,
                                                      const std::vector<std::string>& env,
                                                      ProcessFigures& process) {
    std::map<std::string, WindowFigures> out;
    QTemporaryDir dir;
    const std::string json = (dir.path() + QStringLiteral("/figures.json")).toStdString();
    std::vector<std::string> call = {path, "--benchmark_format=json"};
    call.insert(call.end(), args.begin(), args.end());
    process = run_process(call, env, 600, json, true);
    QFile file(QString::fromStdString(json));
    const QJsonDocument doc =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    for (const QJsonValue& b : doc.object().value(QStringLiteral("benchmarks")).toArray()) {
        const QJsonObject o = b.toObject();
        const std::string name = o.value(QStringLiteral("name"))
                                     .toString()
                                     .section(QLatin1Char('/'), 0, 0)
                                     .toStdString();
        WindowFigures f;
        if (o.value(QStringLiteral("error_occurred")).toBool()) {
            f.error = o.value(QStringLiteral("error_message")).toString().toStdString();
        }
        f.presses = o.value(QStringLiteral("presses")).toInt();
        f.median_ms = o.value(QStringLiteral("median_ms")).toDouble();
        f.p99_ms = o.value(QStringLiteral("p99_ms")).toDouble();
        f.max_ms = o.value(QStringLiteral("max_ms")).toDouble();
        f.cpu_median_ms = o.value(QStringLiteral("cpu_median_ms")).toDouble();
        f.open_mib = o.value(QStringLiteral("open_mib")).toDouble();
        f.kept_mib = o.value(QStringLiteral("kept_mib")).toDouble();
        out[name] = f;
    }
    if (!process.ok) {
        for (auto& entry : out) {
            if (entry.second.error.empty()) {
                entry.second.error = "the benchmark program failed";
            }
        }
    }
    return out;
}

struct ZoomRow {
    std::string program;
    std::string setup;
    std::string steps;
    std::string step_median;
    std::string step_p99;
    std::string step_cpu;
    std::string signals_median;
    std::string signals_p99;
    std::string click_median;
    std::string rss;
    std::string rss_ratio;
    bool failed = false;
};

void print_zoom_table(const std::vector<ZoomRow>& rows) {
    std::printf(
        "| program | zoom | steps | step + repaint, median (ms) | p99 | CPU time, median (ms) "
        "| with the signals on the wires, median (ms) | p99 "
        "| jumper click + repaint, median (ms) | peak RSS (MiB) | × 100 %% |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const ZoomRow& r : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", r.program.c_str(),
                    r.setup.c_str(), r.steps.c_str(), r.step_median.c_str(), r.step_p99.c_str(),
                    r.step_cpu.c_str(), r.signals_median.c_str(), r.signals_p99.c_str(),
                    r.click_median.c_str(), r.rss.c_str(), r.rss_ratio.c_str());
    }
}

// Every setup of one trainer's window benchmarks: the rows of the zoom table, the 100 %
// figures and the help viewer's memory in the main table.
void add_window_rows(const std::string& program, const std::string& path, std::vector<Row>& rows,
                     std::vector<ZoomRow>& zoom_rows, Marks& mark) {
    double rss_at_100 = 0;
    for (const Setup& setup : setups) {
        std::fprintf(stderr, "%s: window benchmarks at %s\n", program.c_str(),
                     setup.name().c_str());
        // The window with the signals on runs in a process of its own: the peak RSS is
        // that of one main window, as a student has it.
        const std::vector<std::string> at = {"--zoom=" + std::to_string(setup.zoom),
                                             "--ratio=" + std::to_string(setup.ratio)};
        const std::vector<std::string> scale = {"QT_SCALE_FACTOR=" + std::to_string(setup.ratio)};
        auto with = [&at](const char* filter) {
            std::vector<std::string> args = at;
            args.push_back(std::string("--benchmark_filter=") + filter);
            return args;
        };
        ProcessFigures process;
        std::map<std::string, WindowFigures> figures = run_window_bench(
            path, with("^(step_and_repaint|jumper_click_and_repaint)(/|$)"), scale, process);
        ProcessFigures signals_process;
        std::map<std::string, WindowFigures> signals_figures =
            run_window_bench(path, with("^step_and_repaint_signals(/|$)"), scale, signals_process);
        const WindowFigures& step = figures["step_and_repaint"];
        const WindowFigures& with_signals = signals_figures["step_and_repaint_signals"];
        const WindowFigures& click = figures["jumper_click_and_repaint"];
        ZoomRow z;
        z.program = program;
        z.setup = setup.name();
        if (!process.ok || !step.error.empty() || !click.error.empty() || step.presses == 0) {
            z.failed = true;
            z.step_median = "failed: " + (!step.error.empty()    ? step.error
                                          : !click.error.empty() ? click.error
                                                                 : std::string("no figures"));
        } else {
            z.steps = std::to_string(step.presses);
            z.step_median =
                mark(against(step.median_ms, step_target_ms, 3), step.median_ms <= step_target_ms);
            z.step_p99 = fixed(step.p99_ms, 3);
            z.step_cpu = fixed(step.cpu_median_ms, 3);
            z.click_median = fixed(click.median_ms, 3);
        }
        if (!with_signals.error.empty() || with_signals.presses == 0) {
            z.failed = true;
            z.signals_median = "failed: " + (with_signals.error.empty() ? std::string("no figures")
                                                                        : with_signals.error);
        } else {
            z.signals_median = mark(against(with_signals.median_ms, step_target_ms, 3),
                                    with_signals.median_ms <= step_target_ms);
            z.signals_p99 = fixed(with_signals.p99_ms, 3);
        }
        if (process.ok) {
            z.rss = fixed(process.peak_rss_mib, 1);
            if (setup.zoom == 100 && setup.ratio == 1) {
                rss_at_100 = process.peak_rss_mib;
            }
            if (rss_at_100 > 0) {
                const double ratio = process.peak_rss_mib / rss_at_100;
                z.rss_ratio =
                    setup.zoom == 300 && setup.ratio == 1
                        ? mark(against(ratio, zoom_memory_target, 2), ratio <= zoom_memory_target)
                        : fixed(ratio, 2);
            }
        }
        zoom_rows.push_back(z);

        if (setup.zoom == 100 && setup.ratio == 1) {
            const struct {
                const WindowFigures& f;
                const char* what;
                const char* unit;
                bool target;
            } kinds[] = {
                {step, "step + repaint, every step of every admissible run (ms)", "steps", true},
                {with_signals,
                 "step + repaint with the signals on the wires, every step of every admissible "
                 "run (ms)",
                 "steps", true},
                {click, "jumper click + repaint, every gap of every circuit (ms)", "clicks", false},
            };
            for (const auto& k : kinds) {
                Row row;
                row.what = program + ": " + k.what;
                if (z.failed) {
                    row.median = "failed";
                } else {
                    row.count = std::to_string(k.f.presses) + " " + k.unit;
                    row.median =
                        k.target ? mark(fixed(k.f.median_ms, 3), k.f.median_ms <= step_target_ms)
                                 : fixed(k.f.median_ms, 3);
                    row.p99 = fixed(k.f.p99_ms, 3);
                    row.max = fixed(k.f.max_ms, 3);
                    row.cpu = fixed(k.f.cpu_median_ms, 3);
                }
                row.target = k.target ? "median ≤ 1 ms (at every zoom)" : "";
                rows.push_back(row);
            }
        }
    }

    std::fprintf(stderr, "%s: the help viewer's memory\n", program.c_str());
    ProcessFigures process;
    std::map<std::string, WindowFigures> figures =
        run_window_bench(path, {"--benchmark_filter=help_viewer_memory"}, {}, process);
    const WindowFigures& help = figures["help_viewer_memory"];
    Row open;
    open.what = program + ": help viewer opened again, every picture shown: memory it takes (MiB)";
    Row kept;
    kept.what = program + ": help viewer closed again: memory it keeps of that (MiB)";
    kept.target = "≤ 1/10 of what it takes";
    if (!process.ok || !help.error.empty()) {
        open.median = "failed";
        kept.median = "failed";
    } else {
        open.count = "1 opening";
        kept.count = "1 closing";
        open.median = fixed(help.open_mib, 1);
        kept.median =
            mark(fixed(help.kept_mib, 1), help.kept_mib <= help_kept_target * help.open_mib);
    }
    rows.push_back(open);
    rows.push_back(kept);
}

// ---- the signals layer ----

// The values on the wires painted over a picture, one state of a run per paint (the
// signals_bench program, every state of every admissible run of both trainers).
void add_signals_rows(const std::string& path, std::vector<Row>& rows, Marks& mark) {
    std::fprintf(stderr, "signals on the wires: benchmarks\n");
    ProcessFigures process;
    const std::map<std::string, WindowFigures> figures = run_window_bench(path, {}, {}, process);
    const struct {
        const char* name;
        const char* what;
    } cases[] = {
        {"signals_layer_300_ratio_2",
         "signals on the wires: one state painted at 300 % zoom, device pixel ratio 2 (ms)"},
        {"signals_layer_100_ratio_1", "signals on the wires: one state painted at 100 % (ms)"},
    };
    for (const auto& c : cases) {
        Row row;
        row.what = c.what;
        row.target = "median ≤ " + fixed(step_target_ms, 0) + " ms";
        row.median = "failed";
        const auto it = figures.find(c.name);
        if (it == figures.end()) {
            rows.push_back(row);
            continue;
        }
        const WindowFigures& f = it->second;
        if (!f.error.empty()) {
            row.median = "failed: " + f.error;
            rows.push_back(row);
            continue;
        }
        row.median = mark(against(f.median_ms, step_target_ms, 3), f.median_ms <= step_target_ms);
        row.p99 = fixed(f.p99_ms, 3);
        row.max = fixed(f.max_ms, 3);
        row.cpu = fixed(f.cpu_median_ms, 3);
        rows.push_back(row);
    }
}

// ---- pcktrace ----

constexpr double pcktrace_target_ms = 50.0;

void add_pcktrace_rows(const std::string& pcktrace, std::vector<Row>& rows, Marks& mark) {
    auto run_all = [&](const char* label, const std::vector<std::vector<std::string>>& calls,
                       std::vector<double>& samples, std::vector<double>& cpu) {
        int failures = 0;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (i % 64 == 0) {
                std::fprintf(stderr, "\rpcktrace %s: %zu of %zu", label, i, calls.size());
            }
            std::vector<std::string> args = {pcktrace};
            args.insert(args.end(), calls[i].begin(), calls[i].end());
            const ProcessFigures f = run_process(args, {});
            if (f.ok) {
                samples.push_back(f.wall_ms);
                cpu.push_back(f.cpu_ms);
            } else {
                ++failures;
            }
        }
        std::fprintf(stderr, "\rpcktrace %s: %zu of %zu\n", label, calls.size(), calls.size());
        return failures;
    };

    std::vector<std::vector<std::string>> encoder_calls;
    for (const bench::EncoderRun& r : bench::encoder_runs()) {
        encoder_calls.push_back({"encoder", "--scheme", std::to_string(r.scheme), "--row",
                                 std::to_string(r.row), "--input", r.symbols});
    }
    std::vector<std::vector<std::string>> decoder_calls;
    std::vector<std::vector<std::string>> sweep_calls;
    std::map<std::pair<int, int>, bool> setups_seen;
    for (const bench::DecoderRun& r : bench::decoder_runs()) {
        decoder_calls.push_back({"decoder", "--decoder", std::to_string(r.decoder_no),
                                 "--polynomial", std::to_string(r.polynomial), "--received",
                                 r.received});
        if (!setups_seen[{r.decoder_no, r.polynomial}]) {
            setups_seen[{r.decoder_no, r.polynomial}] = true;
            sweep_calls.push_back({"decoder", "--decoder", std::to_string(r.decoder_no),
                                   "--polynomial", std::to_string(r.polynomial), "--sweep"});
        }
    }
    const struct {
        const char* label;
        const char* what;
        const std::vector<std::vector<std::string>>& calls;
    } groups[] = {
        {"encoder", "pcktrace encoder, every admissible run, whole process (ms)", encoder_calls},
        {"decoder", "pcktrace decoder, every admissible run, whole process (ms)", decoder_calls},
        {"sweeps", "pcktrace decoder --sweep, every admissible setup, whole process (ms)",
         sweep_calls},
    };
    for (const auto& g : groups) {
        std::vector<double> samples;
        std::vector<double> cpu;
        const int failures = run_all(g.label, g.calls, samples, cpu);
        Row row = distribution_row(g.what, "runs", samples, 1);
        if (!samples.empty()) {
            const double m = bench::median(samples);
            row.median = mark(against(m, pcktrace_target_ms, 1), m <= pcktrace_target_ms);
        }
        if (!cpu.empty()) {
            row.cpu = fixed(bench::median(cpu), 1);
        }
        if (failures > 0) {
            row.count += " (" + std::to_string(failures) + " failed)";
        }
        row.target = "median ≤ " + fixed(pcktrace_target_ms, 0) + " ms";
        rows.push_back(row);
    }
}

std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    // The first field of the file is the load average over one minute. If the file cannot be read
    // the string stays empty and "?" is shown.
    file >> one;
    return one.empty() ? "?" : one;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    bool start_up_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (a == "--start-up-only") {
            start_up_only = true;
        } else {
            std::fprintf(stderr, "usage: pck_bench [--rounds N] [--start-up-only]   (N >= 10)\n");
            return 2;
        }
    }
    if (rounds < 10) {
        std::fprintf(stderr, "pck_bench: at least 10 start-up rounds, for a median worth it\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "pck_bench: no display; scripts/bench starts an X server of its own\n");
        return 2;
    }
    // Settings of the suite's own, empty: every program starts at 100 % as on a new account.
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        std::fprintf(stderr, "pck_bench: cannot make a folder for the programs' settings\n");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    unsetenv("QT_SCALE_FACTOR");
    struct sigaction on_alarm {};
    on_alarm.sa_handler = kill_watched_child;
    sigaction(SIGALRM, &on_alarm, nullptr);

    const std::string load_before = load_average();
    std::vector<Program> programs(3);
    programs[0].name = "bare window";
    programs[0].path = PCK_BENCH_BARE_WINDOW;
    programs[1].name = "tessaril";
    programs[1].path = PCK_BENCH_TESSARIL;
    programs[2].name = "morvelin";
    programs[2].path = PCK_BENCH_MORVELIN;
    Marks mark;
    std::vector<Row> rows;
    std::vector<ZoomRow> zoom_rows;
    measure_start_ups(programs, rounds);
    add_start_up_rows(programs, rows, mark);
    const std::string load_after_start_up = load_average();
    if (!start_up_only) {
        add_window_rows("tessaril", PCK_BENCH_TESSARIL_WINDOWS, rows, zoom_rows, mark);
        add_window_rows("morvelin", PCK_BENCH_MORVELIN_WINDOWS, rows, zoom_rows, mark);
        add_signals_rows(PCK_BENCH_SIGNALS, rows, mark);
        add_pcktrace_rows(PCK_BENCH_PCKTRACE, rows, mark);
    }

    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::localtime(&now));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf(
        "%s, %s build, Qt platform %s, %ld cores, load average %s before, %s after the "
        "start-ups and %s at the end; start-up: %d interleaved rounds after one warm-up start "
        "of each, × bare window = median of the per-round ratios; ✓ target met, ✗ missed\n\n",
        date, PCK_BENCH_BUILD_TYPE,
        platform.isEmpty() ? ("xcb on " + qgetenv("DISPLAY")).constData() : platform.constData(),
        sysconf(_SC_NPROCESSORS_ONLN), load_before.c_str(), load_after_start_up.c_str(),
        load_average().c_str(), rounds);
    print_table(rows);
    if (!start_up_only) {
        std::printf(
            "\nThe window benchmarks at every zoom step and at device pixel ratio 2 (step + "
            "repaint median ≤ %.0f ms everywhere, with the signals on the wires too; peak RSS "
            "at 300 %% ≤ %.1f× that at 100 %%):\n\n",
            step_target_ms, zoom_memory_target);
        print_zoom_table(zoom_rows);
    }
    bool all_measured = true;
    for (const Row& r : rows) {
        all_measured = all_measured && !failed(r);
    }
    for (const ZoomRow& z : zoom_rows) {
        all_measured = all_measured && !z.failed;
    }
    std::printf("\nTargets: %d met, %d missed.\n", mark.met, mark.missed);
    if (!all_measured) {
        return 1;
    }
    return mark.missed > 0 ? 3 : 0;
}
