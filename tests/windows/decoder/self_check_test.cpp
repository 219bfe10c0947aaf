// SPDX-License-Identifier: MIT
// The correction signal e, the mode menu, self-check and step back in the decoder window:
// e beside the "e" of the picture at every clock, a run with the worked rows typed as
// predictions scoring every clock, a wrong prediction marking exactly its wrong fields and
// "Показать" applying the clock, and "Шаг назад" walking back to the loaded state and
// forward again row by row, the blinking lamp of an uncorrectable error included.

#include "tests/windows/decoder/morvelin_fixture.h"

#include <QApplication>
#include <QMenuBar>

#include <map>

#include "decoder/artwork/primitives.h"
#include "decoder/cell_fields.h"
#include "decoder/model/simulation.h"
#include "tests/model/decoder/worked_runs.h"
#include "tests/support/keyboard.h"

namespace morvelin_test {
namespace {

using decoder_test::StepRow;
using decoder_test::WorkedRun;

const auto& runs = decoder_test::worked_runs;

const QString end_text = QStringLiteral("Моделирование закончено!");
const QString prompt = QStringLiteral("Самопроверка: введите состояние после такта");

class SelfCheck : public MorvelinWindow {
  protected:
    void open_run(const WorkedRun& run) {
        prepare(run.decoder_no, run.polynomial);
        enter(QString::fromLatin1(run.received));
        choose(dut.N5);
        boxes.clear();
    }

    // The text each field should hold for the row ("" for an empty cell).
    static std::map<int, QString> texts_of(const StepRow& row) {
        decoder::RunState cells = decoder_test::cells_of(row);
        std::map<int, QString> texts;
        for (int n = 1; n <= morvelin::field_count; ++n) {
            if (const cell* c = morvelin::run_cell(cells, n)) {
                texts[n] = QString::fromStdString(cell_text(*c));
            }
        }
        return texts;
    }

    std::vector<int> visible_fields() const {
        std::vector<int> out;
        for (int n = 1; n <= morvelin::field_count; ++n) {
            if (const platform::KeyEdit* e = dut.edit(n); e != nullptr && e->isVisible()) {
                out.push_back(n);
            }
        }
        return out;
    }
    std::vector<int> open_fields() const {
        std::vector<int> out;
        for (int n : visible_fields()) {
            if (const platform::KeyEdit* e = dut.edit(n); e != nullptr && e->isEnabled()) {
                out.push_back(n);
            }
        }
        return out;
    }
    // The control with the keyboard's focus, by name.
    static QString focused() {
        const QWidget* w = QApplication::focusWidget();
        return w == nullptr ? QString() : w->objectName();
    }
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int n = 1; n <= morvelin::field_count; ++n) {
            if (dut.field_marked(n)) {
                out.push_back(n);
            }
        }
        return out;
    }

    void type_into(int n, const QString& text) {
        platform::KeyEdit* e = dut.edit(n);
        ASSERT_NE(e, nullptr);
        pck_test::type_cell_text(e, text);
        ASSERT_EQ(e->text(), text) << "Edit" << n;
    }

    void predict(const StepRow& row) {
        const std::map<int, QString> texts = texts_of(row);
        for (int n : open_fields()) {
            type_into(n, texts.at(n));
        }
    }

    // Every visible field shows the row, the keys are the row's and the caption counts the
    // row's clock.
    void expect_row(const StepRow& row) {
        SCOPED_TRACE("row of clock " + std::to_string(row.step));
        for (const auto& [n, text] : texts_of(row)) {
            if (const platform::KeyEdit* e = dut.edit(n); e != nullptr && e->isVisible()) {
                EXPECT_EQ(e->text(), text) << "Edit" << n;
            }
        }
        EXPECT_EQ(decoder_test::snapshot(scheme(), row.step, row.e).keys, row.keys);
        EXPECT_EQ(dut.Button3->text().toStdString(), step_caption(row.step));
    }

    // The loaded state: the received word in its fields, every register and e empty.
    void expect_loaded(const WorkedRun& run) {
        EXPECT_EQ(fields(1, 7), QString::fromLatin1(run.received));
        EXPECT_EQ(fields(8, 23), QString(16, QChar(u'.')));
        EXPECT_EQ(dut.Button3->text(), QStringLiteral("Шаг моделирования - 0"));
        EXPECT_FALSE(dut.step_back_button->isEnabled());
    }
};

class Worked : public SelfCheck, public ::testing::WithParamInterface<WorkedRun> {};

// The correction signal of each clock stands beside the "e" of the picture, in the
// demonstration as in self-check; it is empty before the first clock and after the run.
TEST_P(Worked, TheCorrectionSignalIsShownAtEveryClock) {
    const WorkedRun& run = GetParam();
    open_run(run);
    const morvelin::FieldPlace place =
        morvelin::field_place(run.decoder_no, morvelin::correction_field);
    EXPECT_EQ(dut.Edit23->geometry(), QRect(place.left, place.top, place.width, place.height));
    EXPECT_TRUE(dut.Edit23->isVisible());
    EXPECT_FALSE(dut.Edit23->isEnabled());
    EXPECT_EQ(dut.Edit23->text(), QString());
    std::string shown;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        shown += dut.Edit23->text().toStdString();
        return platform::IDOK;
    });
    for (int n = 1; n <= decoder::run_steps; ++n) {
        dut.Button3->click();
        if (n < decoder::run_steps) {
            shown += dut.Edit23->text().toStdString();
        }
    }
    std::string worked;
    for (const StepRow& row : *run.rows) {
        worked += std::to_string(row.e);
    }
    EXPECT_EQ(shown, worked);
    EXPECT_FALSE(dut.Edit23->isVisible());
    EXPECT_EQ(dut.Edit23->text(), QString());
}

TEST_P(Worked, TheRowsTypedScoreEveryClock) {
    const WorkedRun& run = GetParam();
    choose(dut.self_check_item);
    open_run(run);
    expect_loaded(run);
    EXPECT_EQ(panel(3), prompt);
    for (int n = 1; n <= decoder::run_steps; ++n) {
        SCOPED_TRACE("clock " + std::to_string(n));
        EXPECT_EQ(open_fields(), visible_fields());
        predict(run.rows->at(static_cast<std::size_t>(n - 1)));
        dut.Button3->click();
        ASSERT_TRUE(marked().empty());
        if (n < decoder::run_steps) {
            EXPECT_EQ(panel(3), QStringLiteral("Верно"));
            expect_row(run.rows->at(static_cast<std::size_t>(n - 1)));
        }
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              end_text + QStringLiteral("\nСамопроверка: верно 14 из 14 тактов"));
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
    EXPECT_FALSE(dut.step_back_button->isVisible());
}

TEST_P(Worked, StepBackToTheLoadedStateAndForwardAgainGivesEveryRow) {
    const WorkedRun& run = GetParam();
    open_run(run);
    for (int n = 1; n < decoder::run_steps; ++n) {
        dut.Button3->click();
    }
    for (int n = decoder::run_steps - 2; n >= 1; --n) {
        dut.step_back_button->click();
        expect_row(run.rows->at(static_cast<std::size_t>(n - 1)));
    }
    dut.step_back_button->click();
    expect_loaded(run);
    for (int n = 1; n < decoder::run_steps; ++n) {
        dut.Button3->click();
        expect_row(run.rows->at(static_cast<std::size_t>(n - 1)));
    }
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование работы схемы"));
}

INSTANTIATE_TEST_SUITE_P(Runs, Worked, ::testing::ValuesIn(runs),
                         [](const ::testing::TestParamInfo<WorkedRun>& p) {
                             return std::string(p.param.name);
                         });

// The clock that corrects received symbol 6 predicted as if the КЛС block stayed silent:
// e and the first delivered symbol are wrong, and only they are marked.
TEST_F(SelfCheck, AWrongPredictionMarksExactlyItsWrongFieldsAndShowApplies) {
    const WorkedRun& run = runs[0];
    choose(dut.self_check_item);
    open_run(run);
    for (int n = 1; n <= 8; ++n) {
        predict(run.rows->at(static_cast<std::size_t>(n - 1)));
        dut.Button3->click();
    }
    const StepRow& ninth = run.rows->at(8);  // e = 1, output 11··
    predict(ninth);
    type_into(morvelin::correction_field, QStringLiteral("0"));
    type_into(morvelin::output_row, QStringLiteral("0"));
    const QString before = fields(1, 23);
    dut.Button3->click();
    EXPECT_EQ(marked(), std::vector<int>({19, 23}));
    EXPECT_EQ(panel(3), QStringLiteral("Неверно: 2 ошибки. Исправьте или нажмите «Показать»"));
    EXPECT_TRUE(dut.show_button->isVisible());
    EXPECT_EQ(fields(1, 23), before);
    EXPECT_EQ(scheme().step, 9);
    EXPECT_EQ(dut.Button3->text().toStdString(), step_caption(8));

    dut.show_button->click();
    expect_row(ninth);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(dut.show_button->isVisible());
    EXPECT_EQ(panel(3), prompt);

    // The clock shown counts as missed, the rest predicted right.
    for (int n = 10; n <= decoder::run_steps; ++n) {
        predict(run.rows->at(static_cast<std::size_t>(n - 1)));
        dut.Button3->click();
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              end_text + QStringLiteral("\nСамопроверка: верно 13 из 14 тактов"));
}

// From the keyboard and for a screen reader: the run opens with the focus in the first field
// of the prediction, a clock done puts it back there, a wrong prediction puts it on the
// first field marked wrong, and a marked field says "неверно".
TEST_F(SelfCheck, TheFocusGoesToThePredictionAndAWrongFieldSaysSo) {
    const WorkedRun& run = runs[0];
    choose(dut.self_check_item);
    const pck_test::Keyboard keys(&dut);
    open_run(run);
    // The received symbols still to come, top left of the picture.
    EXPECT_EQ(focused(), QStringLiteral("Edit1"));
    for (int n = 1; n <= 8; ++n) {
        predict(run.rows->at(static_cast<std::size_t>(n - 1)));
        dut.Button3->click();
        EXPECT_EQ(focused(), QStringLiteral("Edit1")) << "clock " << n;
    }
    predict(run.rows->at(8));
    type_into(morvelin::correction_field, QStringLiteral("0"));
    type_into(morvelin::output_row, QStringLiteral("0"));
    dut.Button3->click();
    ASSERT_EQ(marked(), std::vector<int>({19, 23}));
    EXPECT_EQ(focused(), QStringLiteral("Edit23"));
    EXPECT_EQ(dut.Edit23->accessibleDescription(), QStringLiteral("неверно"));
    EXPECT_EQ(dut.Edit19->accessibleDescription(), QStringLiteral("неверно"));
    EXPECT_EQ(dut.Edit12->accessibleDescription(), QString());
    dut.show_button->click();
    EXPECT_EQ(dut.Edit23->accessibleDescription(), QString());
}

// Two errors under the code (7,3): the last clock taken back while the closing message is
// open puts the blinking lamp out and stops its timer; the clock again lights it.
TEST_F(SelfCheck, StepBackFromUnderTheClosingMessageTakesTheLampBack) {
    prepare(2, 3);
    enter(QStringLiteral("0001001"));
    choose(dut.N5);
    const decoder::LampGeometry& g = decoder::lamp_geometry(2);
    auto lamp_left = [&] { return picture()->canvas().pixel(g.left_point[0], g.left_point[1]); };
    int box = 0;
    boxes.on_box([&](const platform::MessageBoxRequest& request) {
        ++box;
        EXPECT_EQ(request.text, end_text);
        EXPECT_TRUE(dut.Timer1->isActive());
        EXPECT_EQ(state.error_detected, 1);
        if (box == 1) {
            dut.step_back_button->click();
            EXPECT_FALSE(dut.Timer1->isActive());
            EXPECT_EQ(state.error_detected, 0);
            dut.Timer1Timer();  // a tick already due
            EXPECT_EQ(lamp_left(), platform::clWhite);
            EXPECT_TRUE(dut.Button3->isVisible());
            EXPECT_EQ(dut.Button3->text().toStdString(), step_caption(13));
        }
        return platform::IDOK;
    });
    for (int n = 1; n <= decoder::run_steps; ++n) {
        dut.Button3->click();
    }
    // The first message closed on a run that went on.
    ASSERT_EQ(box, 1);
    EXPECT_TRUE(dut.Button3->isVisible());
    EXPECT_EQ(fields(8, 11), QStringLiteral("1111"));  // the register after clock 13
    dut.Button3->click();
    EXPECT_EQ(box, 2);
    EXPECT_FALSE(dut.Timer1->isActive());
    EXPECT_FALSE(dut.step_back_button->isVisible());
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование закончено"));
}

// The mode can be changed in any stage; choosing the code again takes the run's controls.
TEST_F(SelfCheck, ModeMenuBeforeHelpAndLeavingARun) {
    EXPECT_TRUE(dut.demonstration_item->isChecked());
    EXPECT_EQ(dut.menuBar()->actions().indexOf(dut.mode_menu->menuAction()) + 1,
              dut.menuBar()->actions().indexOf(dut.N6));
    choose(dut.self_check_item);
    open_run(runs[0]);
    type_into(12, QStringLiteral("0"));
    dut.Button3->click();
    ASSERT_TRUE(dut.show_button->isVisible());
    choose(dut.N74);
    EXPECT_FALSE(dut.step_back_button->isVisible());
    EXPECT_FALSE(dut.show_button->isVisible());
    EXPECT_TRUE(marked().empty());
    for (int n = 8; n <= morvelin::field_count; ++n) {
        const platform::KeyEdit* e = dut.edit(n);
        EXPECT_TRUE(e != nullptr && !e->isEnabled()) << "Edit" << n;
    }
}

}  // namespace
}  // namespace morvelin_test
