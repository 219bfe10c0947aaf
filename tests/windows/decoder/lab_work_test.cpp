// SPDX-License-Identifier: MIT
// Lab work in the decoder window: the worked decoder task done start to end in self-check,
// the student's answer after the 14th clock in its own dialog, the protocol in the task's
// folder graded with full marks; and, without a task, the result panel that states what
// the decoder knows and, the sent word known, what was sent and what delivered, whole in
// the status bar beside every prompt it stands with.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>

#include "common/model/lab/protocol.h"
#include "common/model/workflow.h"
#include "common/platform/translations.h"
#include "common/windows/lab_work.h"
#include "decoder/cell_fields.h"
#include "decoder/model/outcome.h"
#include "decoder/model/workflow.h"
#include "decoder/outcome_dialog.h"
#include "tests/model/decoder/worked_runs.h"
#include "tests/support/lab_folder.h"
#include "tests/support/languages.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

const QByteArray worked_task = R"({
  "format": "pck-task", "version": 1, "program": "morvelin", "variant": 2024, "exercise": 4,
  "decoder": {"decoder": 1, "code": "7,4", "polynomial": "g(X) = X^3 + X + 1",
              "received": "1001001"},
  "rules": {"mode": "self-check", "protocol_folder": "protocols"}
}
)";

class LabWork : public MorvelinWindow {
  protected:
    // The worked rows typed into the open fields, clock by clock.
    void predict_worked_run() {
        for (const decoder_test::StepRow& row : decoder_test::decoder1_code74_rows) {
            decoder::RunState cells = decoder_test::cells_of(row);
            for (int n = 1; n <= morvelin::field_count; ++n) {
                platform::KeyEdit* e = dut.edit(n);
                const cell* c = morvelin::run_cell(cells, n);
                if (c != nullptr && e->isVisible() && e->isEnabled())
                    pck_test::type_cell_text(e, QString::fromStdString(cell_text(*c)));
            }
            dut.Button3->click();
        }
    }

    pck_test::LabFolder lab;
};

TEST_F(LabWork, TheWorkedTaskFromStartToEndGradesWithFullMarks) {
    dut.take_command_line(
        {QStringLiteral("--task"), lab.write(QStringLiteral("v.task.json"), worked_task)});
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Петрова Анна"), QStringLiteral("ИВТ-21")));
    EXPECT_EQ(dut.windowTitle(), QStringLiteral("Вариант 2024, задание 4 — Программа "
                                                "моделирования работы декодеров ПЦК"));
    ASSERT_NE(dut.task_panel(), nullptr);
    EXPECT_TRUE(dut.task_panel()->isVisible());
    EXPECT_TRUE(dut.task_panel()->text().contains(QStringLiteral("2024")));
    // The code and decoder are the task's; only its polynomial can be chosen.
    EXPECT_EQ(panel(0), QStringLiteral("ПЦК ( 7, 4 )"));
    EXPECT_EQ(panel(1), QStringLiteral("Декодер 1"));
    EXPECT_FALSE(dut.N73->isEnabled());
    EXPECT_FALSE(dut.N21->isEnabled());
    open_setup_menu();
    EXPECT_EQ(std::vector<bool>({dut.X11->isEnabled(), dut.X12->isEnabled(), dut.X13->isEnabled(),
                                 dut.X14->isEnabled()}),
              std::vector<bool>({true, false, false, false}));
    choose(dut.X11);
    set_up_admissibly(1);
    dut.Button1->click();
    form2.Button1->click();
    // The task's combination in the fields, not to be edited nor spoilt by the channel.
    choose(dut.N4);
    EXPECT_EQ(fields(1, 7), QStringLiteral("1001001"));
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(dut.edit(n)->isEnabled()) << n;
    EXPECT_FALSE(dut.Button4->isEnabled());
    dut.Button2->click();
    choose(dut.N5);
    boxes.clear();
    predict_worked_run();

    // First the answer, in a dialog of its own; the result panel does not give it away.
    EXPECT_EQ(boxes.count(), 0);
    auto* answer = pck_test::open_window<morvelin::OutcomeDialog>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->windowTitle(), QStringLiteral("Результат декодирования"));
    EXPECT_EQ(dut.result_panel()->text(), QStringLiteral("Выданы 1011"));
    EXPECT_FALSE(answer->ok_button->isEnabled());
    answer->corrected->click();
    answer->digit->setCurrentIndex(5);
    EXPECT_EQ(answer->answer(), decoder::answer_code(decoder::corrected_outcome(6)));
    answer->ok_button->click();
    pck_test::run_events(0);
    EXPECT_EQ(pck_test::open_window<morvelin::OutcomeDialog>(), nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!\nСамопроверка: верно 14 "
                                                "из 14 тактов\nОтвет верный."));

    const QStringList written = lab.files(QStringLiteral("protocols"));
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[1], QStringLiteral("Петрова_Анна-ИВТ-21-variant-2024-4.protocol.json"));
    QDir().mkpath(lab.path(QStringLiteral("tasks")));
    QFile::copy(lab.path(QStringLiteral("v.task.json")),
                lab.path(QStringLiteral("tasks/v.task.json")));
    const pck_test::Run grade =
        pck_test::run(QStringLiteral(PCKTRACE_PATH),
                      {QStringLiteral("grade"), QStringLiteral("--tasks"),
                       lab.path(QStringLiteral("tasks")), lab.path(QStringLiteral("protocols"))});
    EXPECT_EQ(grade.status, 0) << grade.out.toStdString() << grade.err.toStdString();
    EXPECT_TRUE(grade.out.contains(QStringLiteral("| 14 of 14 ")));
    EXPECT_TRUE(grade.out.contains(QStringLiteral("| right ")));
    EXPECT_TRUE(grade.out.contains(QStringLiteral("| ok ")));
}

// "Шаг назад" under the question takes it back with the clock; the dialog cannot be put
// away without an answer.
TEST_F(LabWork, TheQuestionGoesWithTheClockTakenBack) {
    dut.take_command_line({QStringLiteral("--task"),
                           lab.write(QStringLiteral("v.task.json"),
                                     QByteArray(worked_task).replace("self-check", "free"))});
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Петрова Анна"), QStringLiteral("ИВТ-21")));
    open_setup_menu();
    choose(dut.X11);
    set_up_admissibly(1);
    dut.Button1->click();
    form2.Button1->click();
    choose(dut.N4);
    dut.Button2->click();
    choose(dut.N5);
    for (int i = 0; i < 14; ++i)
        dut.Button3->click();
    auto* answer = pck_test::open_window<morvelin::OutcomeDialog>();
    ASSERT_NE(answer, nullptr);
    answer->reject();
    EXPECT_TRUE(answer->isVisible());
    dut.step_back_button->click();
    pck_test::run_events(0);
    EXPECT_EQ(pck_test::open_window<morvelin::OutcomeDialog>(), nullptr);
    dut.Button3->click();
    answer = pck_test::open_window<morvelin::OutcomeDialog>();
    ASSERT_NE(answer, nullptr);
    boxes.clear();
    answer->choose(decoder::answer_code(decoder::no_error_outcome()));
    answer->ok_button->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Моделирование закончено!\nОтвет неверный. Декодер исправил ошибку в "
                             "разряде 6."));
}

// Without a task: a code word handed over by the encoder trainer, and the student makes two
// of its symbols wrong in the fields. The decoder of (7,4) "corrects" one of them, and the
// panel says what was sent and what delivered.
TEST_F(LabWork, WithoutATaskTheResultPanelComparesWithTheSentWord) {
    dut.take_command_line({QStringLiteral("--received"), QStringLiteral("1001011"),
                           QStringLiteral("--code"), QStringLiteral("7,4"),
                           QStringLiteral("--polynomial"), QStringLiteral("1"),
                           QStringLiteral("--from-encoder")});
    prepare(1, 1);
    enter(QStringLiteral("1001000"));  // r6 and r7 wrong
    choose(dut.N5);
    boxes.clear();
    for (int i = 0; i < 14; ++i)
        dut.Button3->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Моделирование закончено!"));
    const QLabel* result = dut.result_panel();
    EXPECT_EQ(result->text(), QStringLiteral("Выданы 1000 вместо 1011: две ошибки"));
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
    // Whole, beside a whole prompt, inside the window.
    EXPECT_GE(result->width(), result->sizeHint().width());
    EXPECT_GE(dut.status_panel(3)->width(), dut.status_panel(3)->sizeHint().width());
    EXPECT_LE(result->mapTo(&dut, QPoint(result->width(), 0)).x(), dut.width());

    // "Внести ошибку" twice into a typed code word: the sent word is known as well.
    choose(dut.N4);
    type_combination(QStringLiteral("1001011"));
    dut.Button4->click();
    dut.Button4->click();
    const std::vector<int> errors = state.channel.positions();
    ASSERT_EQ(errors.size(), 2u);
    dut.Button2->click();
    choose(dut.N5);
    QString delivered;
    QString text;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        delivered = fields(19, 22);
        text = result->text();
        return platform::IDOK;
    });
    for (int i = 0; i < 14; ++i)
        dut.Button3->click();
    EXPECT_TRUE(text == QStringLiteral("Выданы %1 вместо 1011: две ошибки").arg(delivered) ||
                text == QStringLiteral("Выданы 1011 верно при 2 ошибках"))
        << text.toStdString() << " " << delivered.toStdString();
}

// Every text the result panel can take, in both languages, stands whole beside every prompt
// it stands with (the run's end under the closing message, and after it), and the window
// keeps its width.
TEST_F(LabWork, EveryResultFitsBesideItsPrompt) {
    const int width = dut.width();
    pck_test::LanguageGuard guard;
    for (const platform::Language language :
         {platform::Language::russian, platform::Language::english}) {
        platform::set_language(language);
        const Translator& lookup = platform::model_piece;
        std::set<std::string> results;
        // A code word of each code (polynomials 1 and 3), every set of its symbols changed,
        // with what the decoder of that code can know of it (the lamp with (7,3) only),
        // delivered right and wrong.
        const struct {
            int polynomial;
            decoder::Combination sent;
            std::vector<decoder::RunOutcome> outcomes;
            std::vector<std::vector<int>> delivered;
        } codes[] = {
            {1,
             {1, 0, 0, 1, 0, 1, 1},
             {decoder::no_error_outcome(), decoder::corrected_outcome(7)},
             {{1, 0, 1, 1}, {0, 1, 0, 0}}},
            {3,
             {0, 0, 1, 1, 1, 0, 1},
             {decoder::no_error_outcome(), decoder::corrected_outcome(7),
              decoder::uncorrectable_outcome()},
             {{1, 0, 1}, {0, 1, 0}}},
        };
        for (const auto& c : codes) {
            for (const decoder::RunOutcome& o : c.outcomes) {
                for (const std::vector<int>& got : c.delivered) {
                    results.insert(decoder::result_panel_text(o, got, std::nullopt, lookup));
                    results.insert(decoder::delivered_text(got, lookup));
                    for (unsigned mask = 0; mask < 128; ++mask) {
                        decoder::Combination received = c.sent;
                        for (std::size_t i = 0; i < 7; ++i)
                            received[i] ^= static_cast<int>((mask >> i) & 1u);
                        results.insert(decoder::result_panel_text(
                            o, got,
                            decoder::compare_delivery(c.sent, received, got, o, c.polynomial),
                            lookup));
                    }
                }
            }
        }
        const QString prompts[] = {platform::model_text(workflow::ended_text),
                                   platform::model_text(workflow::running_text),
                                   platform::model_text(prediction_right_text)};
        for (const std::string& r : results) {
            for (const QString& prompt : prompts) {
                dut.status_panel(3)->setText(prompt);
                dut.result_panel()->setText(QString::fromStdString(r));
                dut.result_panel()->show();
                pck_test::run_events(0);
                SCOPED_TRACE(r + " / " + prompt.toStdString());
                EXPECT_GE(dut.result_panel()->width(), dut.result_panel()->sizeHint().width());
                EXPECT_GE(dut.status_panel(3)->width(), dut.status_panel(3)->sizeHint().width());
                EXPECT_EQ(dut.width(), width);
            }
        }
    }
    dut.result_panel()->hide();
}

// The variant's panel leaves the prompt its room, however long the variant: the longest
// prompts and the run's end stand whole beside it, and the window keeps its width.
TEST_F(LabWork, TheVariantLeavesThePromptItsRoom) {
    const int width = dut.width();
    dut.take_command_line({QStringLiteral("--task"),
                           lab.write(QStringLiteral("v.task.json"),
                                     QByteArray(worked_task)
                                         .replace("\"variant\": 2024, \"exercise\": 4",
                                                  "\"variant\": 3141592653, \"exercise\": 12"))});
    ASSERT_TRUE(pck_test::sign(QStringLiteral("Петрова Анна"), QStringLiteral("ИВТ-21")));
    EXPECT_TRUE(dut.task_panel()->text().contains(QStringLiteral("3141592653/12")));
    EXPECT_TRUE(dut.windowTitle().startsWith(QStringLiteral("Вариант 3141592653, задание 12 — ")));
    const QString prompts[] = {
        platform::model_text(decoder::set_up_text),
        QString::fromStdString(prediction_wrong_text(11, platform::model_piece)),
        platform::model_text(workflow::ended_text)};
    for (const QString& prompt : prompts) {
        SCOPED_TRACE(prompt.toStdString());
        dut.status_panel(3)->setText(prompt);
        dut.result_panel()->setText(prompt == prompts[2] ? QStringLiteral("Выданы 1011")
                                                         : QString());
        dut.result_panel()->setVisible(prompt == prompts[2]);
        pck_test::run_events(0);
        EXPECT_GE(dut.status_panel(3)->width(), dut.status_panel(3)->sizeHint().width());
        EXPECT_GE(dut.task_panel()->width(), dut.task_panel()->sizeHint().width());
        EXPECT_GE(dut.result_panel()->width(), dut.result_panel()->sizeHint().width());
        EXPECT_EQ(dut.width(), width);
    }
}

}  // namespace
}  // namespace morvelin_test
