// SPDX-License-Identifier: MIT
// pck_bench: the whole benchmark suite in one run, printed as one table.
//
//   - start-up of tessaril, morvelin and the bare window to the first paint of the main
//     window (PCK_EXIT_AFTER_FIRST_PAINT), each start a whole process timed from outside,
//     with its peak resident memory; the three programs take turns, round after round, in
//     a rotating order, and each round gives one ratio to the bare window;
//   - the window benchmarks of both trainers (tessaril_bench, morvelin_bench), the step
//     with "Сигналы на проводах" on also at 300 % and at device pixel ratio 2, beside the
//     step without them at 300 %;
//   - the signals layer, the values on the wires painted over a picture (signals_bench);
//   - pcktrace, a whole process for every admissible encoder run, every admissible decoder
//     run, and the sweep of every admissible decoder setup.
//
// Usage: pck_bench [--rounds N]   (N >= 10 interleaved start-up rounds, 21 by default)
// It needs a display for the windows: scripts/bench starts an X server of its own.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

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

extern char** environ;

namespace {

// ---- one whole process, timed from outside ----

struct ProcessFigures {
    bool ok = false;  // ended by itself with exit code 0
    double wall_ms = 0;
    double cpu_ms = 0;  // user and system time
    double peak_rss_mib = 0;
};

volatile sig_atomic_t watched_child = 0;

void kill_watched_child(int /*signal*/) {
    if (watched_child > 0) {
        kill(static_cast<pid_t>(watched_child), SIGKILL);
    }
}

// Runs the program with its output thrown away, as /usr/bin/time would: wall time from
// the start to the end of the process, and the peak resident set size the kernel reports.
// A process still running after `timeout_s` is killed and counts as failed.
ProcessFigures run_process(const std::vector<std::string>& args,
                           const std::vector<std::string>& extra_environment,
                           unsigned timeout_s = 60) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        envp.push_back(*e);
    }
    for (const std::string& e : extra_environment) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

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

// ---- the table ----

struct Row {
    std::string what;
    std::string count;
    std::string median;
    std::string p99;
    std::string max;
    std::string cpu;
    std::string ratio;
    std::string target;
};

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Median, 99th percentile and maximum of a sample set, in one row.
Row distribution_row(const std::string& what, const std::string& count_unit,
                     const std::vector<double>& samples, int decimals) {
    Row row;
    row.what = what;
    row.count = std::to_string(samples.size()) + " " + count_unit;
    if (samples.empty()) {
        row.median = "failed";
        return row;
    }
    row.median = fixed(bench::median(samples), decimals);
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
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", r.what.c_str(), r.count.c_str(),
                    r.median.c_str(), r.p99.c_str(), r.max.c_str(), r.ratio.c_str(), r.cpu.c_str(),
                    r.target.c_str());
    }
}

// ---- start-up ----

struct Program {
    std::string name;
    std::string path;
    std::vector<double> wall_ms;
    std::vector<double> cpu_ms;
    std::vector<double> rss_mib;
    std::vector<double> wall_ratio;  // to the bare window of the same round
    std::vector<double> cpu_ratio;
    std::vector<double> rss_ratio;
    int failures = 0;
};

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
            const std::size_t which = (i + static_cast<std::size_t>(round)) % n;
            figures[which] = run_process({programs[which].path}, exit_after_paint);
        }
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
            if (bare.ok) {
                p.wall_ratio.push_back(figures[i].wall_ms / bare.wall_ms);
                p.cpu_ratio.push_back(figures[i].cpu_ms / bare.cpu_ms);
                p.rss_ratio.push_back(figures[i].peak_rss_mib / bare.peak_rss_mib);
            }
        }
    }
    std::fprintf(stderr, "\n");
}

void add_start_up_rows(const std::vector<Program>& programs, std::vector<Row>& rows) {
    for (const Program& p : programs) {
        Row row = distribution_row(p.name + ": start-up to the first painted main window (ms)",
                                   "starts", p.wall_ms, 1);
        row.ratio = p.wall_ratio.empty() ? "" : fixed(bench::median(p.wall_ratio), 2);
        if (!p.cpu_ms.empty()) {
            row.cpu = fixed(bench::median(p.cpu_ms), 1) + " (" +
                      fixed(bench::median(p.cpu_ratio), 2) + "×)";
        }
        row.target = &p == &programs.front() ? "" : "≤ 1.15×";
        if (p.failures > 0) {
            row.count += " (" + std::to_string(p.failures) + " failed)";
        }
        rows.push_back(row);
    }
    for (const Program& p : programs) {
        Row row = distribution_row(p.name + ": peak RSS of the same starts (MiB)", "starts",
                                   p.rss_mib, 1);
        row.ratio = p.rss_ratio.empty() ? "" : fixed(bench::median(p.rss_ratio), 2);
        row.target = &p == &programs.front() ? "" : "≤ 1.2×";
        rows.push_back(row);
    }
}

// ---- the window benchmarks and the signals layer ----

// A figure a benchmark binary reports: its benchmark's name, the row's words, what it
// counts (the counter `counter`, in `unit`) and the target.
struct Figure {
    const char* name;
    const char* what;
    const char* counter;
    const char* unit;
    const char* target;
};

// Runs one benchmark binary (with `arguments` and `environment` besides) and turns each of
// its figures into a row.
void add_benchmark_rows(const std::string& label, const std::string& path,
                        const std::vector<Figure>& figures, std::vector<Row>& rows,
                        const QStringList& arguments = {}, const QStringList& environment = {}) {
    std::fprintf(stderr, "%s: benchmarks\n", label.c_str());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!environment.isEmpty()) {
        QStringList all = QProcess::systemEnvironment();
        all << environment;
        child.setEnvironment(all);
    }
    child.start(QString::fromStdString(path),
                QStringList{QStringLiteral("--benchmark_format=json")} + arguments);
    const bool finished = child.waitForFinished(-1);
    const QJsonDocument json = QJsonDocument::fromJson(child.readAllStandardOutput());
    for (const Figure& f : figures) {
        Row row;
        row.what = label + ": " + f.what;
        row.target = f.target;
        row.median = "failed";
        for (const QJsonValue& b : json.object().value(QStringLiteral("benchmarks")).toArray()) {
            const QJsonObject o = b.toObject();
            // "step_and_repaint/iterations:…", not "step_and_repaint_zoom/…".
            const QString name = o.value(QStringLiteral("name")).toString();
            const QString wanted = QString::fromUtf8(f.name);
            if (name != wanted && !name.startsWith(wanted + QLatin1Char('/'))) {
                continue;
            }
            if (o.value(QStringLiteral("error_occurred")).toBool()) {
                row.median =
                    "failed: " + o.value(QStringLiteral("error_message")).toString().toStdString();
                break;
            }
            row.count = std::to_string(o.value(QLatin1String(f.counter)).toInt()) + " " + f.unit;
            row.median = fixed(o.value(QStringLiteral("median_ms")).toDouble(), 3);
            row.p99 = fixed(o.value(QStringLiteral("p99_ms")).toDouble(), 3);
            row.max = fixed(o.value(QStringLiteral("max_ms")).toDouble(), 3);
            row.cpu = fixed(o.value(QStringLiteral("cpu_median_ms")).toDouble(), 3);
        }
        if (!finished || child.exitCode() != 0) {
            row.median = "failed";
        }
        rows.push_back(row);
    }
}

void add_window_rows(const std::string& program, const std::string& path, std::vector<Row>& rows) {
    add_benchmark_rows(
        program, path,
        {{"step_and_repaint", "step + repaint, every step of every admissible run (ms)", "presses",
          "steps", "median ≤ 1 ms"},
         {"jumper_click_and_repaint", "jumper click + repaint, every gap of every circuit (ms)",
          "presses", "clicks", ""}},
        rows, {QStringLiteral("--benchmark_filter=-step_and_repaint_zoom")});
}

// "Сигналы на проводах" on: step + repaint at 100 % and 300 %, and off at 300 % for the
// yardstick, on a screen of device pixel ratio 1 and 2.
void add_signals_window_rows(const std::string& program, const std::string& path,
                             std::vector<Row>& rows) {
    for (const int ratio : {1, 2}) {
        const std::string what = "step + repaint, every step of every admissible run, ";
        const std::string at = ratio == 1 ? " (ms)" : ", device pixel ratio 2 (ms)";
        const std::string on_100 = what + "signals on the wires at 100 %" + at;
        const std::string off_300 = what + "signals off at 300 %" + at;
        const std::string on_300 = what + "signals on the wires at 300 %" + at;
        add_benchmark_rows(program, path,
                           {{"step_and_repaint_zoom/zoom:100/signals:1", on_100.c_str(), "presses",
                             "steps", "median ≤ 1 ms"},
                            {"step_and_repaint_zoom/zoom:300/signals:0", off_300.c_str(), "presses",
                             "steps", "median ≤ 1 ms"},
                            {"step_and_repaint_zoom/zoom:300/signals:1", on_300.c_str(), "presses",
                             "steps", "median ≤ 1 ms"}},
                           rows, {QStringLiteral("--benchmark_filter=step_and_repaint_zoom")},
                           {QStringLiteral("QT_SCALE_FACTOR=%1").arg(ratio)});
    }
}

// The values on the wires painted over a picture, one state of a run per paint.
void add_signals_rows(const std::string& path, std::vector<Row>& rows) {
    add_benchmark_rows(
        "signals on the wires", path,
        {{"signals_layer_300_ratio_2",
          "one state painted at 300 % zoom, device pixel ratio 2, every state of every "
          "admissible run of both trainers (ms)",
          "paints", "paints", "median well under 1 ms"},
         {"signals_layer_100_ratio_1", "the same at 100 %, ratio 1 (ms)", "paints", "paints", ""}},
        rows);
}

// ---- pcktrace ----

void add_pcktrace_rows(const std::string& pcktrace, std::vector<Row>& rows) {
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
    std::map<std::pair<int, int>, bool> setups;
    for (const bench::DecoderRun& r : bench::decoder_runs()) {
        decoder_calls.push_back({"decoder", "--decoder", std::to_string(r.decoder_no),
                                 "--polynomial", std::to_string(r.polynomial), "--received",
                                 r.received});
        if (!setups[{r.decoder_no, r.polynomial}]) {
            setups[{r.decoder_no, r.polynomial}] = true;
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
        if (!cpu.empty()) {
            row.cpu = fixed(bench::median(cpu), 1);
        }
        if (failures > 0) {
            row.count += " (" + std::to_string(failures) + " failed)";
        }
        row.target = "≤ 50 ms";
        rows.push_back(row);
    }
}

std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    file >> one;
    return one.empty() ? "?" : one;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: pck_bench [--rounds N]   (N >= 10)\n");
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
    std::vector<Row> rows;
    measure_start_ups(programs, rounds);
    add_start_up_rows(programs, rows);
    add_window_rows("tessaril", PCK_BENCH_TESSARIL_WINDOWS, rows);
    add_window_rows("morvelin", PCK_BENCH_MORVELIN_WINDOWS, rows);
    add_signals_window_rows("tessaril", PCK_BENCH_TESSARIL_WINDOWS, rows);
    add_signals_window_rows("morvelin", PCK_BENCH_MORVELIN_WINDOWS, rows);
    add_signals_rows(PCK_BENCH_SIGNALS, rows);
    add_pcktrace_rows(PCK_BENCH_PCKTRACE, rows);

    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::localtime(&now));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf(
        "%s, %s build, Qt platform %s, %ld cores, load average %s before and %s after; "
        "start-up: %d interleaved rounds after one warm-up start of each, × bare "
        "window = median of the per-round ratios\n\n",
        date, PCK_BENCH_BUILD_TYPE,
        platform.isEmpty() ? ("xcb on " + qgetenv("DISPLAY")).constData() : platform.constData(),
        sysconf(_SC_NPROCESSORS_ONLN), load_before.c_str(), load_average().c_str(), rounds);
    print_table(rows);
    bool all_ok = true;
    for (const Row& r : rows) {
        all_ok = all_ok && r.median.rfind("failed", 0) != 0 &&
                 r.count.find("failed") == std::string::npos;
    }
    return all_ok ? 0 : 1;
}
