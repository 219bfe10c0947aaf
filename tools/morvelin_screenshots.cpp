// SPDX-License-Identifier: MIT
// morvelin_screenshots OUTDIR [--all] [--zoom PERCENT] [--lang en]
//
// Starts the decoder trainer's windows, walks through a session the way a student does and
// saves screenshots of the whole screen at its telling moments, as PNG into OUTDIR:
//
//   morvelin-setup.png  a switch turned one terminal too far: the dialog names the switches
//   morvelin-run.png    the clock that recognises the syndrome and corrects the symbol
//   morvelin-lamp.png   the error lamp lit under the real closing message
//   morvelin-selfcheck.png  "Самопроверка": the correcting clock predicted without e, the
//                       wrong fields marked red
//   morvelin-signals.png  "Сигналы на проводах": the values on the wires before the clock
//                       that corrects the symbol, e = 1 on its way to the output adder
//
// With --all also morvelin-start.png (the splash over the first stage), morvelin-menu.png
// (the polynomials of the code (7,4) offered), morvelin-hover.png (the setup with the
// pointer over an open gap), morvelin-dialog-right.png, morvelin-mid-run.png (five
// clocks in) and morvelin-signals-selfcheck.png (the values on the wires while that clock
// is predicted: the state before it only).
//
// A developer's tool, built but not installed. It needs a real display; on a screen of
// 800 x 580 the pictures show just the main window with its dialogs, as docs/screenshots
// has them:
//
//     Xvfb :98 -screen 0 800x580x24 &
//     DISPLAY=:98 QT_QPA_PLATFORM=xcb build/dev/morvelin_screenshots docs/screenshots

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "common/model/field_rules.h"
#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "common/windows/about_window.h"
#include "common/windows/splash_window.h"
#include "decoder/cell_fields.h"
#include "decoder/form1.h"
#include "decoder/form2.h"
#include "decoder/model/codes.h"
#include "decoder/model/self_check.h"
#include "decoder/model/setup.h"
#include "decoder/model/state.h"
#include "decoder/program_windows.h"

namespace {

void run_events(int ms) {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (clock.elapsed() < ms);
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeout_ms) {
        run_events(20);
    }
    return condition();
}

class Tour {
  public:
    Tour(const QDir& dir, bool all, morvelin::TForm1& form1, morvelin::TForm2& form2)
        : dir_(dir), all_(all), dut_(form1), form2_(form2), state_(form1.state()) {}

    // Saves the screen as `name`.png; extra pictures only with --all.
    void shot(const char* name, bool extra = false) {
        if (extra && !all_) {
            return;
        }
        run_events(150);
        const QString path = dir_.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(path, "PNG")) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "morvelin_screenshots: cannot write %s\n", qPrintable(path));
            failed_ = true;
        }
    }

    // Code, decoder, the menu "Настройка" opened and the polynomial chosen.
    void select(int decoder_no, int polynomial) {
        (decoder::code_of_polynomial(polynomial) == 74 ? dut_.N74 : dut_.N73)->trigger();
        (decoder_no == 1 ? dut_.N9 : dut_.N21)->trigger();
        dut_.N3Click();
        QAction* const items[] = {dut_.X11, dut_.X12, dut_.X13, dut_.X14};
        items[polynomial - 1]->trigger();
    }

    // The pointer moved onto each spot that differs from the admissible setup, and pressed.
    void set_up_admissibly(int polynomial) {
        const int n = state_.selected_decoder;
        const decoder::AdmissibleSetup* wanted = decoder::admissible_setup(n, polynomial);
        decoder::schems& s = *state_.selected();
        for (int j = 0; j < wanted->jumper_count; ++j) {
            if (s.jumpers[j].placed != wanted->jumpers[static_cast<std::size_t>(j)]) {
                press(n, decoder::gap_middle(s.jumpers[j]));
            }
        }
        for (int row = 0; row < 4; ++row) {
            while (s.switches[row].position != wanted->switches[static_cast<std::size_t>(row)]) {
                press(n, decoder::switch_middle(s.switches[row]));
            }
        }
        dut_.image_mouse_move(n, 5, 5);
    }

    void press(int n, decoder::PicturePoint at) {
        dut_.image_mouse_move(n, at.x, at.y);
        dut_.image_mouse_down(n, at.x, at.y);
    }

    // "Ввод", the symbols into Edit1..Edit7, "Закончить ввод".
    void enter(const char* seven) {
        dut_.N4->trigger();
        for (int n = 1; n <= 7; ++n) {
            dut_.edit(n)->setText(QString(QChar::fromLatin1(seven[n - 1])));
        }
        dut_.Button2->click();
    }

    // The state typed into the fields that are open for a prediction.
    void predict(decoder::RunState after) {
        for (int field = 1; field <= morvelin::field_count; ++field) {
            platform::KeyEdit* e = dut_.edit(field);
            cell* c = morvelin::run_cell(after, field);
            if (c != nullptr && e->isVisible() && e->isEnabled()) {
                e->setText(QString::fromStdString(cell_text(*c)));
            }
        }
    }

    void clocks(int count) {
        for (int i = 0; i < count; ++i) {
            dut_.Button3->click();
        }
    }

    void run() {
        // Every box of the tour is answered at once, but the last one.
        platform::set_message_box_answerer(
            [](const platform::MessageBoxRequest&) { return platform::IDOK; });

        // The polynomials of the code (7,4) offered in "Настройка".
        dut_.N74->trigger();
        dut_.N9->trigger();
        if (all_) {
            const QRect item = dut_.menuBar()->actionGeometry(dut_.N3);
            dut_.MainMenu_N3->popup(dut_.menuBar()->mapToGlobal(item.bottomLeft()));
            shot("morvelin-menu", true);
            dut_.MainMenu_N3->hide();
        }

        // Setup of decoder 1 for X^3 + X + 1, the pointer over the open gap of g0.
        select(1, 1);
        set_up_admissibly(1);
        const decoder::PicturePoint g0 = decoder::gap_middle(state_.scheme1.jumpers[0]);
        dut_.image_mouse_move(1, g0.x, g0.y);
        shot("morvelin-hover", true);

        // A switch turned one terminal too far: the dialog names the switches.
        const decoder::PicturePoint row2 = decoder::switch_middle(state_.scheme1.switches[1]);
        press(1, row2);
        dut_.image_mouse_move(1, 5, 5);
        dut_.Button1->click();
        shot("morvelin-setup");
        press(1, row2);
        dut_.Button1->click();
        shot("morvelin-dialog-right", true);
        form2_.Button1->click();

        // The received word 1001001 (an error in received symbol 6), five clocks in; then
        // the clock that recognises the syndrome and corrects the symbol.
        enter("1001001");
        dut_.N5->trigger();
        clocks(5);
        shot("morvelin-mid-run", true);
        clocks(4);
        shot("morvelin-run");
        clocks(5);

        // The same word in "Самопроверка": eight clocks predicted right, then the clock that
        // corrects received symbol 6 predicted as if the КЛС block stayed silent.
        dut_.self_check_item->trigger();
        enter("1001001");
        dut_.N5->trigger();
        for (int i = 0; i < 8; ++i) {
            predict(run_clocks::state_after(state_));
            dut_.Button3->click();
        }
        decoder::RunState guess = run_clocks::state_after(state_);
        guess.correction = 0;
        guess.output[0] = state_.selected()->buffer_cells[6];
        predict(guess);
        dut_.Button3->click();
        shot("morvelin-selfcheck");
        dut_.show_button->click();
        while (dut_.Button3->isVisible()) {
            predict(run_clocks::state_after(state_));
            dut_.Button3->click();
        }
        dut_.demonstration_item->trigger();
        signals_on_the_wires();

        // Decoder 2, (7,3), two errors: the lamp blinks under the real closing message.
        select(2, 3);
        set_up_admissibly(3);
        dut_.Button1->click();
        form2_.Button1->click();
        enter("0001001");
        dut_.N5->trigger();
        clocks(13);
        platform::set_message_box_answerer({});
        bool grabbed = false;
        QTimer watcher;
        watcher.setInterval(50);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || !box->isVisible()) {
                    continue;
                }
                // Phase 0 comes right after a lit phase was drawn: keep the picture, then
                // close the message.
                if (state_.lamp_phase == 0 && !grabbed) {
                    shot("morvelin-lamp");
                    grabbed = true;
                }
                if (grabbed) {
                    watcher.stop();
                    box->buttons().first()->click();
                }
            }
        });
        watcher.start();
        // The box does not block: the click returns with it open, and the watcher answers
        // it once the lamp has been drawn lit.
        dut_.Button3->click();
        QElapsedTimer waited;
        waited.start();
        while (watcher.isActive() && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!grabbed) {
            std::fprintf(stderr, "morvelin_screenshots: the closing message never showed\n");
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

  private:
    // The same word with "Сигналы на проводах" on: the wires before the correcting clock
    // while it is watched, then while it is predicted in "Самопроверка".
    void signals_on_the_wires() {
        dut_.signals_item->trigger();
        enter("1001001");
        dut_.N5->trigger();
        clocks(8);
        shot("morvelin-signals");
        clocks(6);
        dut_.self_check_item->trigger();
        enter("1001001");
        dut_.N5->trigger();
        for (int i = 0; i < 8; ++i) {
            predict(run_clocks::state_after(state_));
            dut_.Button3->click();
        }
        shot("morvelin-signals-selfcheck", true);
        while (dut_.Button3->isVisible()) {
            predict(run_clocks::state_after(state_));
            dut_.Button3->click();
        }
        dut_.demonstration_item->trigger();
        dut_.signals_item->trigger();
    }

    QDir dir_;
    bool all_;
    morvelin::TForm1& dut_;
    morvelin::TForm2& form2_;
    decoder::ProgramState& state_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // The windows as built: no zoom or "Сигналы на проводах" a user has saved, and nothing
    // the tour chooses remembered for the programs.
    QTemporaryDir settings;
    if (settings.isValid())
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const char* out = nullptr;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all") == 0) {
            all = true;
        } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc &&
                   std::strcmp(argv[i + 1], "en") == 0) {
            // The windows in English. Without it they are Russian whatever the desktop's
            // language: the README's pictures show the programs in their own language.
            platform::set_language(platform::Language::english);
            ++i;
        } else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            // The windows zoomed, as Ctrl++ does, without remembering it for the programs.
            platform::set_zoom_percent(std::atoi(argv[++i]), false);
        } else if (out == nullptr && argv[i][0] != '-') {
            out = argv[i];
        } else {
            out = nullptr;
            break;
        }
    }
    if (out == nullptr) {
        std::fprintf(stderr,
                     "usage: morvelin_screenshots OUTDIR [--all] [--zoom PERCENT] [--lang en]\n");
        return 2;
    }
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        std::fprintf(stderr, "morvelin_screenshots: needs a real display, not offscreen\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(out));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "morvelin_screenshots: cannot create %s\n", out);
        return 1;
    }

    decoder::ProgramState state;
    const morvelin::ProgramWindows w = morvelin::create_windows(state);
    Tour tour(dir, all, *w.Form1, *w.Form2);
    // The program as it starts: the splash in front of the main window in its first stage.
    run_events(600);
    tour.shot("morvelin-start", true);
    wait_until([&] { return !w.Form4->isVisible(); }, 10000);
    tour.run();
    w.Form1->close();
    delete w.Form1;
    delete w.Form2;
    delete w.Form4;
    delete w.Form3;
    return tour.failed() ? 1 : 0;
}
