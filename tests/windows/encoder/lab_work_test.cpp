// SPDX-License-Identifier: MIT
// Lab work in the encoder window, as a student and a teacher meet it: a task opened from the
// command line asks the student once, fixes the circuit, the polynomial, the symbols and
// the rules, refuses another admissible polynomial; the worked example predicted clock by
// clock leaves a protocol in the task's folder that pcktrace grade scores with full marks.
// A bad task file is named in a box and the trainer starts as usual; a folder that cannot
// be written is said, and the protocol goes to the trainers' own folder.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <map>

#include "common/model/lab/protocol.h"
#include "common/platform/zoom.h"
#include "common/windows/lab_work.h"
#include "encoder/cell_fields.h"
#include "tests/model/encoder/worked_tables.h"
#include "tests/support/lab_folder.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

// The task of the worked example: encoder 1 with parallel input, g(x) = x^3 + x + 1, 1001.
QByteArray worked_task(const char* rules) {
    return QByteArray(R"({
  "format": "pck-task", "version": 1, "program": "tessaril", "variant": 7,
  "title": "Кодер 1 с параллельным вводом",
  "encoder": {"scheme": 1, "polynomial": "g(x) = x^3 + x + 1", "information": "1001"},
  "rules": )") +
           rules + "\n}\n";
}

const char* const self_check_rules =
    R"({"mode": "self-check", "hint": false, "assembly_tries": 3, "protocol_folder": "protocols"})";

class LabWork : public TessarilWindow {
  protected:
    // The task in the class folder, opened as `tessaril --task FILE` opens it.
    void open_task(const QByteArray& text, const QString& name = QStringLiteral("v7.task.json")) {
        dut->take_command_line({QStringLiteral("--task"), lab.write(name, text)});
    }

    // The worked table's rows typed into the open fields, clock by clock.
    void predict_worked_run() {
        const encoder_test::WorkedTable& t = encoder_test::worked_tables.front();
        for (std::size_t n = 1; n < t.rows.size(); ++n) {
            encoder::RunState cells = encoder_test::cells_of(t.rows[n].state, 1);
            for (int f = 1; f <= 19; ++f) {
                platform::KeyEdit* e = dut->edit(f);
                const cell* c = tessaril::run_cell(cells, 1, f);
                if (c != nullptr && e->isVisible() && e->isEnabled())
                    pck_test::type_cell_text(e, QString::fromStdString(cell_text(*c)));
            }
            dut->Button3->click();
        }
    }

    pck_test::LabFolder lab;
};

TEST_F(LabWork, TheWorkedTaskFromStartToEndGradesWithFullMarks) {
    open_task(worked_task(self_check_rules));
    // Asked first; nothing of the task before the student has signed.
    EXPECT_TRUE(pck_test::open_window<QDialog>() != nullptr);
    EXPECT_EQ(dut->task_panel(), nullptr);
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Иванов Пётр"), QStringLiteral("ИВТ-21")));

    // The variant in the title bar and the status bar; the task's circuit chosen, the
    // others, the hint and the demonstration closed.
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Вариант 7 — Кодер 1 с параллельным вводом"));
    ASSERT_NE(dut->task_panel(), nullptr);
    EXPECT_EQ(dut->task_panel()->text(), QStringLiteral("Вариант 7"));
    EXPECT_TRUE(dut->task_panel()->isVisible());
    EXPECT_EQ(state.scheme_no, 1);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Переходите к настройке"));
    const std::map<QAction*, bool> items = {
        {dut->N11, true},
        {dut->N12, false},
        {dut->N21, false},
        {dut->N22, false},
        {dut->N31, false},
        {dut->N32, false},
        {dut->N51, false},
        {dut->demonstration_item, false},
        {dut->open_task_item, false},
        {dut->end_work_item, true},
    };
    for (const auto& [item, enabled] : items)
        EXPECT_EQ(item->isEnabled(), enabled) << item->objectName().toStdString();
    EXPECT_TRUE(dut->self_check_item->isChecked());
    // The protocol is in the task's folder from the start.
    const QStringList written = {QStringLiteral("Иванов_Пётр-ИВТ-21-variant-7.protocol.html"),
                                 QStringLiteral("Иванов_Пётр-ИВТ-21-variant-7.protocol.json")};
    EXPECT_EQ(lab.files(QStringLiteral("protocols")), written);

    // g(x) = x^3 + x^2 + 1 is assembled right, but it is not the task's polynomial.
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    EXPECT_TRUE(dut->N52->isEnabled());
    assemble_row(2);
    boxes.clear();
    dut->Button1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Схема собрана верно, но для другого многочлена: "
                                                "в задании g(x) = x^3 + x + 1"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_FALSE(dut->N3->isEnabled());
    assemble_row(1);
    dut->Button1->click();
    EXPECT_EQ(boxes.last().text, acceptance_message(1, 1));

    // The task's symbols stand in the input fields, not to be edited.
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    EXPECT_EQ(texts(5, 8), "1001");
    for (int f = 5; f <= 8; ++f)
        EXPECT_FALSE(dut->edit(f)->isEnabled()) << f;
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    boxes.clear();
    predict_worked_run();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Моделирование закончено!\nСамопроверка: верно 7 из 7 тактов"));

    // Written again by itself after the run: the teacher's grade gives full marks.
    QFile json(lab.path(QStringLiteral("protocols/") + written[1]));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const lab::ProtocolReading read = lab::read_protocol(json.readAll().toStdString(), "p");
    ASSERT_TRUE(read.protocol.has_value()) << read.error.message;
    EXPECT_EQ(read.protocol->summary.clocks_right, 7);
    EXPECT_EQ(read.protocol->summary.assembly_tries, 2);
    EXPECT_EQ(read.protocol->student.name, "Иванов Пётр");
    QDir().mkpath(lab.path(QStringLiteral("tasks")));
    QFile::copy(lab.path(QStringLiteral("v7.task.json")),
                lab.path(QStringLiteral("tasks/v7.task.json")));
    const pck_test::Run grade =
        pck_test::run(QStringLiteral(PCKTRACE_PATH),
                      {QStringLiteral("grade"), QStringLiteral("--tasks"),
                       lab.path(QStringLiteral("tasks")), lab.path(QStringLiteral("protocols"))});
    EXPECT_EQ(grade.status, 0) << grade.out.toStdString() << grade.err.toStdString();
    EXPECT_TRUE(grade.out.contains(QStringLiteral("| 7 of 7 ")));
    EXPECT_TRUE(grade.out.contains(QStringLiteral("| ok ")));

    // "Закончить работу", answered Yes: the protocol says so, and the trainer is free again.
    boxes.clear();
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->end_work_item));
    pck_test::run_events(0);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Закончить работу над заданием? Протокол "
                                                    "будет записан, задание закрыто."));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Протокол записан в папку")));
    EXPECT_FALSE(dut->task_panel()->isVisible());
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Кодер 1 с параллельным вводом"));
    EXPECT_TRUE(dut->N51->isEnabled());
    EXPECT_TRUE(dut->N31->isEnabled());
    EXPECT_TRUE(dut->open_task_item->isEnabled());
    EXPECT_TRUE(dut->save_protocol_item->isEnabled());
    EXPECT_FALSE(dut->end_work_item->isEnabled());
    QFile ended(json.fileName());
    ASSERT_TRUE(ended.open(QIODevice::ReadOnly));
    const lab::ProtocolReading last = lab::read_protocol(ended.readAll().toStdString(), "p");
    ASSERT_TRUE(last.protocol.has_value()) << last.error.message;
    EXPECT_TRUE(last.protocol->summary.ended);
}

// The rules the task sets, each shown as the items the student can use.
TEST_F(LabWork, TheTasksRulesOpenAndCloseTheItems) {
    open_task(worked_task(R"({"mode": "free", "hint": true, "solution": false, "step_back": false,
                         "signals": false})"));
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Петрова Анна"), QStringLiteral("ИВТ-21")));
    EXPECT_FALSE(dut->signals_item->isEnabled());
    EXPECT_FALSE(pck_test::trigger(dut->signals_item));
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    EXPECT_TRUE(dut->N51->isEnabled());
    EXPECT_FALSE(dut->N52->isEnabled());
    EXPECT_TRUE(dut->demonstration_item->isEnabled());
    EXPECT_TRUE(dut->demonstration_item->isChecked());
    assemble_row(1);
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    dut->Button3->click();
    EXPECT_TRUE(dut->step_back_button->isVisible());
    EXPECT_FALSE(dut->step_back_button->isEnabled());
    // Without a protocol folder the protocol goes to the trainers' own.
    EXPECT_EQ(lab.files(lab.own_protocols().mid(lab.path().size() + 1)).size(), 2);
}

// A file that is no task the trainer can open: its box says what is wrong, and the trainer
// starts as it does without a task, no student asked.
TEST_F(LabWork, ABadTaskFileIsNamedAndTheStartIsNormal) {
    QDir().mkpath(lab.path(QStringLiteral("folder.task.json")));
    struct Case {
        const char* file;
        QByteArray text;  // nothing written when empty
        const char* message;
    };
    // file  text  message (the end of it)
    const Case cases[] = {
        {"missing.task.json", {}, "missing.task.json» не найден."},
        {"folder.task.json", {}, "folder.task.json» не читается: это папка, а не файл."},
        {"broken.task.json", "{\"format\": \"pck-task\",", "— не JSON: строка 1, столбец 23:"},
        {"newer.task.json", R"({"format": "pck-task", "version": 2})",
         "записано в версии 2 формата, а эта программа читает версию 1. Нужна более новая "
         "программа."},
        {"range.task.json", worked_task("{}").replace("\"scheme\": 1", "\"scheme\": 7"),
         "поле «encoder.scheme» = 7, а допустимо: целое число от 1 до 6."},
        {"decoder.task.json",
         R"({"format": "pck-task", "version": 1, "program": "morvelin", "variant": 8,
             "decoder": {"decoder": 1, "polynomial": "g(X) = X^3 + X + 1", "received": "1001001"}})",
         "— задание для программы morvelin, а это программа tessaril."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.clear();
        const QString path = lab.path(QString::fromUtf8(c.file));
        if (!c.text.isEmpty())
            lab.write(QString::fromUtf8(c.file), c.text);
        dut->take_command_line({QStringLiteral("--task"), path});
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(c.message)))
            << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
        EXPECT_EQ(pck_test::open_window<QDialog>(), nullptr);
        EXPECT_EQ(dut->windowTitle(), QStringLiteral("Программа моделирования кодеров ПЦК"));
        EXPECT_EQ(dut->status_text(), QStringLiteral("Выберите тип кодера"));
        EXPECT_TRUE(dut->N32->isEnabled());
        EXPECT_TRUE(dut->open_task_item->isEnabled());
        EXPECT_FALSE(dut->save_protocol_item->isEnabled());
        EXPECT_FALSE(dut->end_work_item->isEnabled());
    }
    EXPECT_TRUE(lab.files(QStringLiteral("protocols")).isEmpty());
}

// "Открыть задание…" opens a file dialog that does not block; the student is asked once
// for the program's run, and an empty name is not taken.
TEST_F(LabWork, TheMenuOpensATaskAndTheStudentIsAskedOnce) {
    const QString task = lab.write(QStringLiteral("v7.task.json"), worked_task(self_check_rules));
    ASSERT_TRUE(pck_test::trigger(dut->open_task_item));
    pck_test::run_events(0);
    auto* files = pck_test::open_window<QFileDialog>();
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(files->isModal() && files->windowModality() == Qt::ApplicationModal);
    pck_test::choose_file(files, task);
    pck_test::run_events(0);
    EXPECT_FALSE(pck_test::sign(QStringLiteral("   "), QStringLiteral("ИВТ-21")));
    EXPECT_FALSE(pck_test::sign(QStringLiteral("Иванов Пётр"), QString()));
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Иванов Пётр"), QStringLiteral("ИВТ-21")));
    EXPECT_EQ(dut->lab()->student()->name, "Иванов Пётр");
    EXPECT_EQ(dut->task_panel()->text(), QStringLiteral("Вариант 7"));

    // The work ended, the next task opens without asking again.
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->end_work_item));
    pck_test::run_events(0);
    dut->take_command_line(
        {QStringLiteral("--task"),
         lab.write(QStringLiteral("v9.task.json"),
                   worked_task(self_check_rules).replace("\"variant\": 7", "\"variant\": 9"))});
    EXPECT_EQ(pck_test::open_window<QDialog>(), nullptr);
    EXPECT_EQ(dut->task_panel()->text(), QStringLiteral("Вариант 9"));
    EXPECT_EQ(lab.files(QStringLiteral("protocols")).size(), 4);
}

// A protocol folder that cannot be written: said once, the protocol goes to the trainers'
// own folder, the work goes on, and "Сохранить протокол…" writes it wherever the student
// chooses.
TEST_F(LabWork, AFolderThatCannotBeWrittenLosesNothing) {
    lab.write(QStringLiteral("protocols"), "a file where the folder should be");
    open_task(worked_task(self_check_rules));
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Иванов Пётр"), QStringLiteral("ИВТ-21")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Протокол не записан в папку «")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("— не папка, а файл.")));
    EXPECT_TRUE(boxes.last().text.contains(QDir::toNativeSeparators(lab.own_protocols())));
    const QString own = lab.own_protocols().mid(lab.path().size() + 1);
    EXPECT_EQ(lab.files(own).size(), 2);
    // The work goes on; the next save into the same folder says nothing new.
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble_row(1);
    dut->Button1->click();
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    boxes.clear();
    predict_worked_run();
    EXPECT_EQ(boxes.count(), 1);  // the closing message alone

    ASSERT_TRUE(pck_test::trigger(dut->save_protocol_item));
    pck_test::run_events(0);
    auto* files = pck_test::open_window<QFileDialog>();
    ASSERT_NE(files, nullptr);
    QDir().mkpath(lab.path(QStringLiteral("stick")));
    pck_test::choose_file(files, lab.path(QStringLiteral("stick/ivanov.protocol.json")));
    pck_test::run_events(0);
    EXPECT_EQ(lab.files(QStringLiteral("stick")),
              QStringList({QStringLiteral("ivanov.protocol.html"),
                           QStringLiteral("ivanov.protocol.json")}));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Протокол записан в папку")));
    const pck_test::Run grade =
        pck_test::run(QStringLiteral(PCKTRACE_PATH),
                      {QStringLiteral("grade"), lab.path(QStringLiteral("stick"))});
    EXPECT_EQ(grade.status, 0) << grade.out.toStdString();
    EXPECT_TRUE(grade.out.contains(QStringLiteral("| 7 of 7 ")));
}

// The variant's panel is readable at every zoom, opened at 200 % as at 100 %.
TEST_F(LabWork, TheVariantStandsWholeAtEveryZoom) {
    platform::set_zoom_percent(200, false);
    open_task(worked_task(self_check_rules).replace("\"variant\": 7", "\"variant\": 2024"));
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Иванов Пётр"), QStringLiteral("ИВТ-21")));
    for (int percent : {200, 100, 300, 100}) {
        SCOPED_TRACE(percent);
        platform::set_zoom_percent(percent, false);
        pck_test::run_events(0);
        const QLabel* p = dut->task_panel();
        EXPECT_GE(p->width(), p->sizeHint().width());
        EXPECT_LE(p->mapTo(dut.get(), QPoint(p->width(), 0)).x(), dut->width());
    }
}

}  // namespace
}  // namespace tessaril_test
