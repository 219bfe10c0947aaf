// SPDX-License-Identifier: MIT
// tessaril_screenshots OUTDIR [--all] [--zoom PERCENT] [--lang en]
//
// Walks the encoder trainer's main window through one run of encoder 1 with parallel input
// (g(x) = x^3 + x + 1, information symbols 1 0 0 1) and writes the README's pictures into
// OUTDIR: tessaril-setup.png (the assembled circuit, the pointer over the empty spot 0),
// tessaril-run.png (after the third clock) and tessaril-end.png (the closing message over
// the code word). With --all it also writes the other stages of that run
// (tessaril-0-start.png ... tessaril-8-after.png) and every circuit in both codes four
// clocks into a run (tessaril-scheme1-74.png ... tessaril-scheme6-73.png).
//
// Then the same run in "Самопроверка": two clocks predicted right, the third with a wrong
// check cell, marked red (tessaril-selfcheck.png); with --all also the closing message
// with the score after "Показать" and the clocks to the end (tessaril-selfcheck-end.png).
//
// Then "Сигналы на проводах" on: the same run after the third clock with the value on every
// wire (tessaril-signals.png); with --all also the fourth clock predicted in "Самопроверка",
// where the wires show the state before it only (tessaril-signals-selfcheck.png).
//
// A developer's tool, not installed. It draws on the display it is started on; for the
// README's pictures that is a plain X server without a window manager:
//
//     Xvfb :97 -screen 0 1280x1024x24 &
//     DISPLAY=:97 build/dev/tessaril_screenshots docs/screenshots
//
// Without a display it draws offscreen, where the fonts may differ.

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/model/field_rules.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/zoom.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/input.h"
#include "encoder/model/self_check.h"
#include "encoder/model/setup.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/state.h"

namespace {

class Tour {
  public:
    Tour(const QDir& dir, bool all) : dir_(dir), all_(all), form_(state_) {
        // Every box is drawn into the picture that is due while it is open, then answered OK.
        platform::set_message_box_answerer([this](const platform::MessageBoxRequest& box) {
            if (!box_shot_.isEmpty()) {
                save(box_shot_, &box);
                box_shot_.clear();
            }
            return platform::IDOK;
        });
        form_.show();
    }
    ~Tour() { platform::set_message_box_answerer({}); }
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    bool ok() const { return ok_; }

    void one_run() {
        save(QStringLiteral("tessaril-0-start"));
        form_.N11->trigger();
        save(QStringLiteral("tessaril-1-chosen"));
        form_.N2->trigger();
        assemble(1);
        // The pointer over the empty spot 0 shows its dashed mark.
        form_.image_mouse_move(1, 40, 127);
        save(QStringLiteral("tessaril-setup"));
        box_shot_ = QStringLiteral("tessaril-3-accepted");
        form_.Button1->click();
        form_.N3->trigger();
        type_symbols("1001");
        save(QStringLiteral("tessaril-4-input"));
        form_.Button2->click();
        form_.N4->trigger();
        save(QStringLiteral("tessaril-5-run-start"));
        clocks(3);
        save(QStringLiteral("tessaril-run"));
        box_shot_ = QStringLiteral("tessaril-end");
        clocks(4);
        save(QStringLiteral("tessaril-8-after"));
    }

    void self_check_run() {
        form_.self_check_item->trigger();
        form_.N11->trigger();
        form_.N2->trigger();
        assemble(1);
        form_.Button1->click();
        form_.N3->trigger();
        type_symbols("1001");
        form_.Button2->click();
        form_.N4->trigger();
        for (int i = 0; i < 2; ++i) {
            predict(run_clocks::state_after(state_));
            form_.Button3->click();
        }
        // Clock 3: the feedback into the register is missed in cell 3.
        encoder::RunState guess = run_clocks::state_after(state_);
        guess.check[3] = guess.check[3] == 1 ? 0 : 1;
        predict(guess);
        form_.Button3->click();
        save(QStringLiteral("tessaril-selfcheck"));
        form_.show_button->click();
        box_shot_ = QStringLiteral("tessaril-selfcheck-end");
        while (form_.Button3->isVisible()) {
            predict(run_clocks::state_after(state_));
            form_.Button3->click();
        }
        form_.demonstration_item->trigger();
    }

    void signals_run() {
        form_.signals_item->trigger();
        form_.N11->trigger();
        form_.N2->trigger();
        assemble(1);
        form_.Button1->click();
        form_.N3->trigger();
        type_symbols("1001");
        form_.Button2->click();
        form_.N4->trigger();
        clocks(3);
        save(QStringLiteral("tessaril-signals"));
        form_.self_check_item->trigger();
        save(QStringLiteral("tessaril-signals-selfcheck"));
        while (form_.Button3->isVisible()) {
            predict(run_clocks::state_after(state_));
            form_.Button3->click();
        }
        form_.demonstration_item->trigger();
        form_.signals_item->trigger();
    }

    void every_circuit() {
        QAction* choices[] = {form_.N11, form_.N12, form_.N21, form_.N22, form_.N31, form_.N32};
        for (int n = 1; n <= 6; ++n) {
            for (const bool seven_four : {true, false}) {
                choices[n - 1]->trigger();
                form_.N2->trigger();
                assemble(seven_four ? 1 : 3);
                form_.Button1->click();
                form_.N3->trigger();
                type_symbols(seven_four ? "1001" : "100");
                form_.Button2->click();
                form_.N4->trigger();
                clocks(4);
                save(QStringLiteral("tessaril-scheme%1-%2").arg(n).arg(seven_four ? 74 : 73));
            }
        }
    }

  private:
    // The jumpers of admissible configuration `row`, drawn as the picture draws jumpers
    // once the pointer moves over it.
    void assemble(int row) {
        encoder::schems& s = *state_.selected();
        const std::vector<int> flags = encoder::admissible_row(state_.scheme_no, row);
        for (std::size_t i = 0; i < flags.size(); ++i) {
            s.jumpers[i].placed = flags[i];
        }
        form_.image_mouse_move(state_.scheme_no, 0, 0);
    }

    // The symbols into the visible fields of the input row, left to right, as typed.
    void type_symbols(const std::string& symbols) {
        const int n = state_.scheme_no;
        const std::vector<int> fields = tessaril::fields_of(
            n, encoder::shown_cells(encoder::Stage::input, n, encoder::assembled_code(state_)));
        for (std::size_t i = 0; i < fields.size() && i < symbols.size(); ++i) {
            platform::KeyEdit* field = form_.edit(fields[i]);
            field->setFocus();
            field->setText(QString(QLatin1Char(symbols[i])));
        }
    }

    // The state typed into the fields that are open for a prediction.
    void predict(encoder::RunState after) {
        for (int field = 1; field <= tessaril::field_count; ++field) {
            platform::KeyEdit* e = form_.edit(field);
            cell* c = tessaril::run_cell(after, state_.scheme_no, field);
            if (c != nullptr && e->isVisible() && e->isEnabled()) {
                e->setText(QString::fromStdString(cell_text(*c)));
            }
        }
    }

    void clocks(int count) {
        for (int i = 0; i < count; ++i) {
            form_.Button3->click();
        }
    }

    static void settle() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 50) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    // The README's pictures always, the others with --all. A box that is open is drawn
    // over the middle of the window as the program builds it (no icon, the plain text with
    // its blank lines and blanks) under a title bar with its caption.
    void save(const QString& name, const platform::MessageBoxRequest* box = nullptr) {
        const bool readme =
            name == QLatin1String("tessaril-setup") || name == QLatin1String("tessaril-run") ||
            name == QLatin1String("tessaril-end") || name == QLatin1String("tessaril-selfcheck") ||
            name == QLatin1String("tessaril-signals");
        if (!readme && !all_) {
            return;
        }
        settle();
        QPixmap shot = form_.grab();
        if (box != nullptr) {
            draw_box(shot, *box);
        }
        const QString path = dir_.filePath(name + QStringLiteral(".png"));
        if (!shot.save(path)) {
            std::fprintf(stderr, "tessaril_screenshots: cannot write %s\n",
                         path.toLocal8Bit().constData());
            ok_ = false;
        }
    }

    static void draw_box(QPixmap& shot, const platform::MessageBoxRequest& box) {
        QMessageBox real;
        real.setIcon(QMessageBox::NoIcon);
        real.setTextFormat(Qt::PlainText);
        real.setText(box.text);
        if (box.buttons == platform::Buttons::ok) {
            real.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        } else {
            real.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
            real.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        }
        real.adjustSize();
        real.ensurePolished();
        const QPixmap inner = real.grab();
        constexpr int title_height = 20;
        const QSize outer = inner.size() + QSize(2, title_height + 2);
        const QPoint at((shot.width() - outer.width()) / 2, (shot.height() - outer.height()) / 2);
        QPainter painter(&shot);
        painter.fillRect(QRect(at, outer), QColor(0, 0, 128));
        painter.setPen(Qt::white);
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(at + QPoint(6, 1), QSize(outer.width() - 12, title_height)),
                         Qt::AlignLeft | Qt::AlignVCenter, box.caption);
        painter.drawPixmap(at + QPoint(1, title_height + 1), inner);
    }

    QDir dir_;
    bool all_;
    bool ok_ = true;
    QString box_shot_;  // the picture to take while the next box is open
    encoder::ProgramState state_;
    tessaril::TForm1 form_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window as built: no zoom or "Сигналы на проводах" a user has saved, and nothing
    // the tour chooses remembered for the program.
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
                     "usage: tessaril_screenshots OUTDIR [--all] [--zoom PERCENT] [--lang en]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(out));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tessaril_screenshots: cannot create %s\n", out);
        return 1;
    }
    Tour tour(dir, all);
    tour.one_run();
    tour.self_check_run();
    tour.signals_run();
    if (all) {
        tour.every_circuit();
    }
    return tour.ok() ? 0 : 1;
}
