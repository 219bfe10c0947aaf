// SPDX-License-Identifier: MIT
// timing_screenshots OUTDIR [--zoom PERCENT] [--lang en] [--hold SECONDS]
//
// Shows the timing diagram's window for a whole run of encoder 1 with parallel input
// ((7,4), g(x) = x^3 + x + 1, information symbols 1 0 0 1) and of decoder 1 ((7,4),
// g(X) = X^3 + X + 1, the code word 1001011 received with symbol 6 wrong), and writes into
// OUTDIR each window as the screen shows it (timing-encoder.png, timing-decoder.png) and
// each diagram as "Сохранить как…" saves it (timing-encoder.svg, timing-decoder.svg and the
// PNG of the protocol, timing-encoder-protocol.png). With --hold both windows stay open
// that many seconds, for a screenshot of the whole screen or a screen reader.
//
// A developer's tool, not installed; it draws on the display it is started on:
//
//     Xvfb :97 -screen 0 1280x1024x24 &
//     DISPLAY=:97 build/dev/timing_screenshots /tmp/timing --zoom 200

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/platform/translations.h"
#include "common/platform/zoom.h"
#include "common/windows/timing_diagram.h"
#include "common/windows/timing_window.h"
#include "decoder/model/codes.h"
#include "decoder/model/input.h"
#include "decoder/model/self_check.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/timing_table.h"
#include "encoder/model/input.h"
#include "encoder/model/self_check.h"
#include "encoder/model/simulation.h"
#include "encoder/model/timing_table.h"

namespace {

timing::Table encoder_run() {
    encoder::ProgramState state;
    state.scheme_no = 1;
    for (int spot : {1, 2, 5, 6})
        state.selected()->jumpers[spot].placed = 1;
    const encoder::CodeSize c = encoder::begin_input(state);
    encoder::load_symbols(*state.selected(), encoder::fields_with_symbols(1, c, {1, 0, 0, 1}));
    encoder::start_run(state);
    while (encoder::has_clock(state))
        run_clocks::clock(state);
    return encoder::timing_table(state, platform::model_piece);
}

timing::Table decoder_run() {
    decoder::ProgramState state;
    state.selected_decoder = 1;
    state.selected_polynomial = 1;
    state.selected_code = decoder::code_of_polynomial(1);
    const decoder::AdmissibleSetup& setup = *decoder::admissible_setup(1, 1);
    for (int i = 0; i < setup.jumper_count; ++i)
        state.selected()->jumpers[i].placed = setup.jumpers[static_cast<std::size_t>(i)];
    decoder::begin_input(state);
    decoder::load_received(*state.selected(), {"1", "0", "0", "1", "0", "0", "1"});
    decoder::start_run(state);
    while (decoder::has_clock(state))
        run_clocks::clock(state);
    return decoder::timing_table(state, platform::model_piece);
}

void run_events(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < ms);
}

bool write(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* out = nullptr;
    int hold = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc &&
            std::strcmp(argv[i + 1], "en") == 0) {
            platform::set_language(platform::Language::english);
            ++i;
        } else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            platform::set_zoom_percent(std::atoi(argv[++i]), false);
        } else if (std::strcmp(argv[i], "--hold") == 0 && i + 1 < argc) {
            hold = std::atoi(argv[++i]);
        } else if (out == nullptr && argv[i][0] != '-') {
            out = argv[i];
        } else {
            out = nullptr;
            break;
        }
    }
    if (out == nullptr) {
        std::fprintf(stderr,
                     "usage: timing_screenshots OUTDIR [--zoom PERCENT] [--lang en] "
                     "[--hold SECONDS]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(out));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "timing_screenshots: cannot make %s\n", out);
        return 1;
    }
    const timing::Table encoder_table = encoder_run();
    const timing::Table decoder_table = decoder_run();
    platform::TimingWindow encoder_window;
    encoder_window.show_table(encoder_table);
    encoder_window.open_beside_main_window();
    platform::TimingWindow decoder_window;
    decoder_window.show_table(decoder_table);
    decoder_window.open_beside_main_window();
    decoder_window.move(encoder_window.frameGeometry().right() + 8, 0);
    run_events(500);
    bool ok =
        encoder_window.grab().save(dir.filePath(QStringLiteral("timing-encoder.png"))) &&
        decoder_window.grab().save(dir.filePath(QStringLiteral("timing-decoder.png"))) &&
        write(dir, QStringLiteral("timing-encoder.svg"), platform::timing_svg(encoder_table)) &&
        write(dir, QStringLiteral("timing-decoder.svg"), platform::timing_svg(decoder_table)) &&
        write(dir, QStringLiteral("timing-encoder-protocol.png"),
              platform::timing_png(encoder_table));
    if (hold > 0)
        run_events(hold * 1000);
    if (!ok) {
        std::fprintf(stderr, "timing_screenshots: cannot write into %s\n", out);
        return 1;
    }
    return 0;
}
