// SPDX-License-Identifier: MIT
// lab_protocols OUTDIR
//
// Works the task of the worked example (encoder 1 with parallel input, g(x) = x^3 + x + 1,
// information symbols 1 0 0 1, self-check) in the encoder trainer's window, as two
// students of a class would, and leaves in OUTDIR what the README's pictures of lab work
// are made from: tasks/variant-7.task.json and, in protocols/, each student's protocol
// (NAME.protocol.json and its page NAME.protocol.html). The first student predicts every
// clock right; the second first assembles the circuit for another polynomial, asks for a
// hint, predicts the third clock wrong and has it shown. The README's pictures then, on a
// plain X server, with chromium's headless screenshots of the second student's page and of
// the class's grade table:
//
//     Xvfb :97 -screen 0 1280x1024x24 &
//     DISPLAY=:97 build/dev/lab_protocols /tmp/class
//     chromium --headless --disable-gpu --window-size=900,1700
//         --screenshot=docs/screenshots/protocol-page.png
//         /tmp/class/protocols/Сидорова_Мария-ИВТ-21-variant-7.protocol.html
//     build/dev/pcktrace grade --tasks /tmp/class/tasks /tmp/class/protocols --format html
//         > /tmp/class/grade.html
//     chromium --headless --disable-gpu --window-size=1200,420
//         --screenshot=docs/screenshots/grade-table.png /tmp/class/grade.html
//
// (chromium wants --no-sandbox when it runs as root.) A developer's tool, not installed.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <cstdio>
#include <vector>

#include "common/model/field_rules.h"
#include "common/platform/message_box.h"
#include "common/platform/virtual_keys.h"
#include "common/windows/lab_work.h"
#include "common/windows/student_dialog.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/self_check.h"
#include "encoder/model/setup.h"
#include "encoder/model/state.h"

namespace {

const char* const task_text = R"({
  "format": "pck-task",
  "version": 1,
  "program": "tessaril",
  "variant": 7,
  "title": "Кодер 1 с параллельным вводом",
  "encoder": {"scheme": 1, "polynomial": "g(x) = x^3 + x + 1", "information": "1001"},
  "rules": {"mode": "self-check", "solution": false, "assembly_tries": 3,
            "protocol_folder": "../protocols"}
}
)";

void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class Student {
  public:
    explicit Student(const QString& task) : form_(state_) {
        form_.show();
        form_.take_command_line({QStringLiteral("--task"), task});
        settle();
    }

    bool sign(const QString& name, const QString& group) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<StudentDialog*>(w); dialog && dialog->isVisible()) {
                dialog->name_field->setText(name);
                dialog->group_field->setText(group);
                dialog->ok_button->click();
                settle();
                return true;
            }
        }
        return false;
    }

    // The jumpers of admissible row `row` checked with "Закончить настройку".
    void assemble(int row) {
        encoder::schems& s = *state_.selected();
        const std::vector<int> flags = encoder::admissible_row(1, row);
        for (std::size_t i = 0; i < flags.size(); ++i)
            s.jumpers[i].placed = flags[i];
        form_.image_mouse_move(1, 0, 0);
        form_.Button1->click();
    }

    // The run, every clock predicted right but `wrong`, whose first prediction misses check
    // cell 3 and which is then shown.
    void run(int wrong) {
        form_.N3->trigger();
        form_.Button2->click();
        form_.N4->trigger();
        while (form_.Button3->isVisible()) {
            encoder::RunState after = run_clocks::state_after(state_);
            if (state_.selected()->step == wrong) {
                encoder::RunState guess = after;
                guess.check[3] = guess.check[3] == 1 ? 0 : 1;
                predict(guess);
                form_.Button3->click();
                form_.show_button->click();
                continue;
            }
            predict(after);
            form_.Button3->click();
        }
    }

    void end_work() {
        form_.end_work_item->trigger();
        settle();
    }

    encoder::ProgramState state_;
    tessaril::TForm1 form_;

  private:
    void predict(encoder::RunState after) {
        for (int field = 1; field <= tessaril::field_count; ++field) {
            platform::KeyEdit* e = form_.edit(field);
            cell* c = tessaril::run_cell(after, 1, field);
            if (c != nullptr && e->isVisible() && e->isEnabled())
                e->setText(QString::fromStdString(cell_text(*c)));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lab_protocols OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("tasks"))) {
        std::fprintf(stderr, "lab_protocols: cannot create %s\n", argv[1]);
        return 1;
    }
    const QString task = out.filePath(QStringLiteral("tasks/variant-7.task.json"));
    QFile file(task);
    if (!file.open(QIODevice::WriteOnly) || file.write(task_text) < 0) {
        std::fprintf(stderr, "lab_protocols: cannot write %s\n", task.toLocal8Bit().constData());
        return 1;
    }
    file.close();
    // Every box answered as the student answers it: OK, and Yes to ending the work.
    platform::set_message_box_answerer([](const platform::MessageBoxRequest& box) {
        return box.buttons == platform::Buttons::yes_no ? platform::IDYES : platform::IDOK;
    });
    bool ok = true;
    {
        Student first(task);
        ok = first.sign(QStringLiteral("Иванов Пётр"), QStringLiteral("ИВТ-21")) && ok;
        first.form_.N2->trigger();
        first.assemble(1);
        first.run(0);
        first.end_work();
        first.form_.close();
    }
    {
        Student second(task);
        ok = second.sign(QStringLiteral("Сидорова Мария"), QStringLiteral("ИВТ-21")) && ok;
        second.form_.N2->trigger();
        second.assemble(2);  // g(x) = x^3 + x^2 + 1: not the task's
        second.form_.N51->trigger();
        second.assemble(1);
        second.run(3);
        second.end_work();
        second.form_.close();
    }
    platform::set_message_box_answerer({});
    if (!ok)
        std::fprintf(stderr, "lab_protocols: the student dialog did not open\n");
    return ok ? 0 : 1;
}
