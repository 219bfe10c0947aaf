// SPDX-License-Identifier: MIT
// The mode menu, self-check and step back in the encoder window: a run with the worked
// table's rows typed as predictions scores every clock, a wrong prediction marks exactly
// its wrong fields and "Показать" applies the clock, and "Шаг назад" walks back to the
// loaded state (also from under the closing message) and forward again row by row.

#include <QMenuBar>
#include <QPixmap>

#include "encoder/cell_fields.h"
#include "encoder/model/snapshot.h"
#include "tests/model/encoder/worked_tables.h"
#include "tests/windows/encoder/tessaril_fixture.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tessaril_test {
namespace {

using encoder_test::Row;
using encoder_test::WorkedTable;

const QString end_text = QStringLiteral("Моделирование закончено!");

class SelfCheck : public TessarilWindow {
  protected:
    // The table's circuit assembled with its spots, its symbols typed and the run started.
    void open_table_run(const WorkedTable& t) {
        choose(t.scheme);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        std::vector<int> flags(static_cast<std::size_t>(scheme().jumper_count()), 0);
        for (int spot : encoder_test::example_spots(t.scheme, t.k)) {
            flags[static_cast<std::size_t>(spot)] = 1;
        }
        assemble(flags);
        dut->Button1->click();
        ASSERT_TRUE(pck_test::trigger(dut->N3));
        type_symbols(t.input);
        dut->Button2->click();
        ASSERT_TRUE(pck_test::trigger(dut->N4));
        boxes.clear();
    }

    // The text each field on a cell of the row should hold, field by field ("" for empty).
    std::map<int, QString> texts_of(const Row& row) {
        encoder::RunState cells = encoder_test::cells_of(row.state, state.scheme_no);
        std::map<int, QString> texts;
        for (int n = 1; n <= 19; ++n) {
            if (const cell* c = tessaril::run_cell(cells, state.scheme_no, n)) {
                texts[n] = QString::fromStdString(cell_text(*c));
            }
        }
        return texts;
    }

    // The fields open for a prediction now.
    std::vector<int> open_fields() const {
        std::vector<int> open;
        for (int n = 1; n <= 19; ++n) {
            if (dut->edit(n)->isVisible() && dut->edit(n)->isEnabled()) {
                open.push_back(n);
            }
        }
        return open;
    }

    void type_into(int n, const QString& text) {
        pck_test::type_cell_text(dut->edit(n), text);
        ASSERT_EQ(dut->edit(n)->text(), text) << "Edit" << n;
    }

    // Types the row into every open field.
    void predict(const Row& row) {
        const std::map<int, QString> texts = texts_of(row);
        for (int n : open_fields()) {
            type_into(n, texts.at(n));
        }
    }

    // Every visible field on a cell shows the row, the keys are the row's and the caption
    // counts `clock` clocks.
    void expect_row(const Row& row, int clock) {
        SCOPED_TRACE("row " + row.step);
        EXPECT_EQ(encoder::table_row(scheme()), row.state);
        for (const auto& [n, text] : texts_of(row)) {
            if (dut->edit(n)->isVisible()) {
                EXPECT_EQ(dut->edit(n)->text(), text) << "Edit" << n;
            }
        }
        EXPECT_EQ(dut->Button3->text(), clock == 0 ? QStringLiteral("Шаг моделирования - 0")
                                                   : QString::fromStdString(step_caption(clock)));
    }

    std::vector<int> marked() const {
        std::vector<int> out;
        for (int n = 1; n <= 19; ++n) {
            if (dut->field_marked(n)) {
                out.push_back(n);
            }
        }
        return out;
    }
};

TEST_F(SelfCheck, ModeMenuBeforeHelpWithDemonstrationChecked) {
    const QList<QAction*> bar = dut->menuBar()->actions();
    const auto help = std::find(bar.begin(), bar.end(), dut->N5->menuAction());
    ASSERT_NE(help, bar.begin());
    EXPECT_EQ(*(help - 1), dut->mode_menu->menuAction());
    EXPECT_EQ(dut->mode_menu->title(), QStringLiteral("Режим"));
    EXPECT_EQ(dut->mode_menu->actions(),
              QList<QAction*>({dut->demonstration_item, dut->self_check_item}));
    EXPECT_EQ(dut->demonstration_item->text(), QStringLiteral("Демонстрация"));
    EXPECT_EQ(dut->self_check_item->text(), QStringLiteral("Самопроверка"));
    EXPECT_TRUE(dut->demonstration_item->isChecked());
    EXPECT_EQ(dut->run_mode(), RunMode::demonstration);
    // Radio items, usable in any stage.
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    EXPECT_FALSE(dut->demonstration_item->isChecked());
    EXPECT_EQ(dut->run_mode(), RunMode::self_check);
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    EXPECT_TRUE(dut->self_check_item->isChecked());
    EXPECT_FALSE(dut->step_back_button->isVisible());
    EXPECT_FALSE(dut->show_button->isVisible());
}

// Every worked table typed as predictions, field by field with real keys.
class WorkedSelfCheck : public SelfCheck, public ::testing::WithParamInterface<WorkedTable> {};

TEST_P(WorkedSelfCheck, TheTableTypedScoresEveryClock) {
    const WorkedTable& t = GetParam();
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    open_table_run(t);
    expect_row(t.rows.front(), 0);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Самопроверка: введите состояние после такта"));
    EXPECT_FALSE(dut->step_back_button->isEnabled());
    const int clocks = static_cast<int>(t.rows.size()) - 1;
    for (int n = 1; n <= clocks; ++n) {
        SCOPED_TRACE("clock " + std::to_string(n));
        // Exactly the fields of the run are open, each holding its cell.
        std::vector<int> visible = visible_edits();
        EXPECT_EQ(open_fields(), visible);
        expect_row(t.rows[static_cast<std::size_t>(n - 1)], n - 1);
        predict(t.rows[static_cast<std::size_t>(n)]);
        dut->Button3->click();
        ASSERT_TRUE(marked().empty());
        if (n < clocks) {
            EXPECT_EQ(dut->status_text(), QStringLiteral("Верно"));
            expect_row(t.rows[static_cast<std::size_t>(n)], n);
            EXPECT_TRUE(dut->step_back_button->isEnabled());
        }
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              end_text + QStringLiteral("\nСамопроверка: верно %1 из %1 тактов").arg(clocks));
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
    EXPECT_FALSE(dut->step_back_button->isVisible());
    EXPECT_TRUE(open_fields().empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, WorkedSelfCheck, ::testing::ValuesIn(encoder_test::worked_tables),
                         [](const ::testing::TestParamInfo<WorkedTable>& p) {
                             return "scheme" + std::to_string(p.param.scheme) + "_k" +
                                    std::to_string(p.param.k);
                         });

const WorkedTable& scheme1_74() {
    return encoder_test::worked_tables.front();
}

TEST_F(SelfCheck, AWrongPredictionMarksExactlyItsWrongFieldsAndShowApplies) {
    const WorkedTable& t = scheme1_74();
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    open_table_run(t);
    const Row& loaded = t.rows[0];
    const Row& first = t.rows[1];  // CCO | ·010 | ·100 | 1······
    // The fields keep the loaded state: the student changes the code field and one check
    // cell, both wrongly, and leaves the information register as it was (also wrong).
    predict(first);
    type_into(9, QStringLiteral("0"));  // code cell 0: 1 is right
    type_into(3, QStringLiteral("0"));  // check cell 3: 1 is right
    dut->Button3->click();
    EXPECT_EQ(marked(), std::vector<int>({3, 9}));
    EXPECT_EQ(dut->status_text(),
              QStringLiteral("Неверно: 2 ошибки. Исправьте или нажмите «Показать»"));
    EXPECT_TRUE(dut->show_button->isVisible());
    // Nothing applied: the circuit and the caption stay, the fields keep the guesses.
    EXPECT_EQ(encoder::table_row(scheme()), loaded.state);
    EXPECT_EQ(dut->Button3->text(), QStringLiteral("Шаг моделирования - 0"));
    EXPECT_EQ(dut->Edit9->text(), QStringLiteral("0"));
    // A marked field is red.
    const QImage field = dut->Edit9->grab().toImage();
    EXPECT_EQ(QColor(field.pixel(3, field.height() / 2)), QColor(0xe0, 0x20, 0x20));

    // One field corrected: the step button checks again.
    type_into(9, QStringLiteral("1"));
    dut->Button3->click();
    EXPECT_EQ(marked(), std::vector<int>({3}));
    EXPECT_EQ(dut->status_text(),
              QStringLiteral("Неверно: 1 ошибка. Исправьте или нажмите «Показать»"));

    // "Показать" applies the clock and shows the right values; the next step opens.
    dut->show_button->click();
    expect_row(first, 1);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(dut->show_button->isVisible());
    EXPECT_EQ(open_fields(), visible_edits());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Самопроверка: введите состояние после такта"));
    EXPECT_EQ(state.run_record.right(), 0);
}

// A run taken back to the loaded state and forward again, in the demonstration, with the
// last clock taken back from under the closing message: scheme 2, (7,4), ten clocks.
TEST_F(SelfCheck, StepBackToTheLoadedStateAndForwardAgainGivesEveryRow) {
    const WorkedTable& t = encoder_test::worked_tables[1];
    ASSERT_EQ(t.scheme, 2);
    open_table_run(t);
    const int clocks = static_cast<int>(t.rows.size()) - 1;
    EXPECT_TRUE(dut->step_back_button->isVisible());
    EXPECT_FALSE(dut->step_back_button->isEnabled());
    EXPECT_TRUE(open_fields().empty());  // the demonstration opens no field

    bool taken_back_under_the_box = false;
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, end_text);  // no score in the demonstration
        if (!taken_back_under_the_box) {
            EXPECT_TRUE(dut->step_back_button->isVisible());
            dut->step_back_button->click();
            taken_back_under_the_box = true;
        }
        return platform::IDOK;
    });
    for (int n = 1; n <= clocks; ++n) {
        dut->Button3->click();
    }
    // The closing message was answered after the last clock was taken back: the run goes
    // on one clock before its end.
    ASSERT_TRUE(taken_back_under_the_box);
    EXPECT_TRUE(dut->Button3->isVisible());
    expect_row(t.rows[static_cast<std::size_t>(clocks - 1)], clocks - 1);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование работы схемы"));
    EXPECT_EQ(visible_ranges(), "2-4 6-19");

    for (int n = clocks - 2; n >= 0; --n) {
        ASSERT_TRUE(dut->step_back_button->isEnabled());
        dut->step_back_button->click();
        expect_row(t.rows[static_cast<std::size_t>(n)], n);
    }
    EXPECT_FALSE(dut->step_back_button->isEnabled());
    for (int n = 1; n < clocks; ++n) {
        dut->Button3->click();
        expect_row(t.rows[static_cast<std::size_t>(n)], n);
    }
    dut->Button3->click();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(dut->Button3->isVisible());
    EXPECT_FALSE(dut->step_back_button->isVisible());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
}

// A change of mode during a run applies at once, to the step that is open too: an open
// prediction closes (its fields show the cells again) and the next press just steps,
// unscored; a demonstration step becomes a prediction.
TEST_F(SelfCheck, AModeChangeDuringARunAppliesAtOnce) {
    const WorkedTable& t = scheme1_74();
    open_table_run(t);
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    EXPECT_EQ(open_fields(), visible_edits());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Самопроверка: введите состояние после такта"));
    predict(t.rows[1]);
    dut->Button3->click();
    expect_row(t.rows[1], 1);
    EXPECT_EQ(dut->status_text(), QStringLiteral("Верно"));
    EXPECT_EQ(open_fields(), visible_edits());

    // The prediction of clock 2 half typed, and wrong: "Демонстрация" closes it at once.
    type_into(9, QStringLiteral("1"));
    ASSERT_TRUE(pck_test::trigger(dut->demonstration_item));
    EXPECT_TRUE(open_fields().empty());
    expect_row(t.rows[1], 1);  // the fields show the cells again
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование работы схемы"));
    dut->Button3->click();
    expect_row(t.rows[2], 2);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(dut->show_button->isVisible());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование работы схемы"));

    // The run had a self-checked clock: its end gives the score, the watched clocks missed.
    const int clocks = static_cast<int>(t.rows.size()) - 1;
    for (int n = 3; n <= clocks; ++n) {
        dut->Button3->click();
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              end_text + QStringLiteral("\nСамопроверка: верно 1 из %1 тактов").arg(clocks));
}

// "Показать" on the last clock: the closing message opens over the run's prompt, not over
// the verdict on the prediction it answered.
TEST_F(SelfCheck, TheLastClockShownLeavesNoVerdictUnderTheClosingMessage) {
    const WorkedTable& t = scheme1_74();
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    open_table_run(t);
    const int clocks = static_cast<int>(t.rows.size()) - 1;
    for (int n = 1; n < clocks; ++n) {
        predict(t.rows[static_cast<std::size_t>(n)]);
        dut->Button3->click();
    }
    dut->Button3->click();  // the loaded cells typed for the last clock: wrong
    ASSERT_TRUE(dut->show_button->isVisible());
    ASSERT_TRUE(dut->status_text().startsWith(QStringLiteral("Неверно")));
    QString under_box;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        under_box = dut->status_text();
        return platform::IDOK;
    });
    dut->show_button->click();
    EXPECT_EQ(under_box, QStringLiteral("Моделирование работы схемы"));
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование закончено"));
}

// Leaving a self-checked run for another stage takes its controls away, and the next run
// in the demonstration looks as it always did.
TEST_F(SelfCheck, LeavingARunClosesItsFieldsAndButtons) {
    const WorkedTable& t = scheme1_74();
    ASSERT_TRUE(pck_test::trigger(dut->self_check_item));
    open_table_run(t);
    type_into(9, QStringLiteral("0"));
    dut->Button3->click();
    ASSERT_TRUE(dut->show_button->isVisible());
    ASSERT_TRUE(pck_test::trigger(dut->N3));  // "Ввод" again
    EXPECT_FALSE(dut->step_back_button->isVisible());
    EXPECT_FALSE(dut->show_button->isVisible());
    EXPECT_TRUE(marked().empty());
    for (int n : {1, 2, 3, 4, 9, 10, 15}) {
        EXPECT_FALSE(dut->edit(n)->isEnabled()) << "Edit" << n;
        EXPECT_EQ(dut->edit(n)->maxLength(), 32767) << "Edit" << n;
    }
    ASSERT_TRUE(pck_test::trigger(dut->demonstration_item));
    type_symbols(t.input);
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    EXPECT_TRUE(open_fields().empty());
    dut->Button3->click();
    expect_row(t.rows[1], 1);
}

}  // namespace
}  // namespace tessaril_test
