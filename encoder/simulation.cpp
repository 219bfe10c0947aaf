// The clocked run: "Моделирование" opens the register fields and the step button, every
// press of the button is one clock of the circuit, and after the last clock the code word
// stands in Edit9..Edit15 until the end of the run is acknowledged.

#include <QPushButton>
#include <QString>

#include "common/platform/message_box.h"
#include "common/platform/virtual_keys.h"
#include "encoder/form1.h"
#include "encoder/model/simulation.h"

void TForm1::N4Click() {
    const int n = state_.scheme_no;
    if (state_.scheme(n) == nullptr) {
        return;
    }
    begin_stage_action();
    // One loading allows one run.
    N4->setEnabled(false);
    set_status_text(QStringLiteral("Моделирование работы схемы"));
    Button3->show();
    Button3->setText(QString::fromUtf8(initial_step_caption));
    encoder::start_run(state_);

    // The fields show what the loading wrote; only the cells of the assembled register
    // length and the k symbols of the input row are opened.
    const int k = state_.info_count;
    const int r = state_.check_count;
    show_edits(6, 15, true);
    switch (n) {
        case 1:
        case 3:
        case 4:
            edit(5)->setVisible(k == 4);
            break;
        case 2:
            // The delay register is r cells long.
            edit(5)->setVisible(k == 3);
            edit(1)->setVisible(k == 3);
            break;
        default:
            break;
    }
    if (n == 5 || n == 6) {
        show_edits(1, 4, false);
    } else {
        // (7,4) uses three РПС cells: cell 1 is not part of the register.
        edit(1)->setVisible(r != 3);
        show_edits(2, 4, true);
    }
    if (n == 6) {
        edit(5)->setVisible(k != 3);
    }
}

void TForm1::Button3Click() {
    const int n = state_.scheme_no;
    encoder::schems* s = state_.scheme(n);
    if (s == nullptr || Button3->isHidden()) {
        return;
    }
    const std::uint64_t action = begin_stage_action();
    encoder::run_step(state_);
    refresh_scheme(n);
    Button3->setText(QString::fromStdString(step_caption(s->step - 1)));
    if (!encoder::run_finished(*s)) {
        return;
    }

    Button3->hide();
    // The box does not block the window: the code word stays readable in Edit9..Edit15
    // while it is open.
    platform::message_box(QString::fromUtf8(encoder::run_end_text),
                          QString::fromUtf8(encoder::run_end_caption), platform::Buttons::ok);
    if (!still_current(action)) {
        // The student started something else meanwhile (new input, another circuit):
        // that stage owns the circuit and the fields now.
        return;
    }
    encoder::finish_run(*s);
    refresh_scheme(n);
    set_status_text(QStringLiteral("Моделирование закончено"));
    switch (n) {
        case 1:
        case 3:
        case 4:
            show_edits(1, 15, false);
            break;
        case 2:
            show_edits(1, 19, false);
            break;
        default:
            // The serial entry row of scheme 6 stays as it was, now empty.
            show_edits(5, 15, false);
            break;
    }
}
