// SPDX-License-Identifier: MIT
// The encoder trainer speaks one language from start to end: a student's whole road (each
// circuit chosen, a wrong and a right assembly, a wrong and a right input, a run to its
// end, help, about, and the questions of "Декодер" and "Выход") in Russian and in English.
// At every stage the status text and the boxes are those of the table below, and nothing
// on the screen (titles, menus, buttons, labels, fields, tooltips, accessible names) and in
// no box holds a word of the other language.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/platform/help_viewer.h"
#include "tests/support/languages.h"
#include "tests/support/shown_texts.h"
#include "tests/support/window_texts.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using platform::Language;

using pck_test::Said;
using namespace pck_test::texts;  // the texts both windows show

// Every status text and message box of the encoder window: its own here, those both
// windows show in window_texts.h.
// status texts
const Said choose_type{"Выберите тип кодера", "Choose an encoder circuit"};
const Said set_up{"Настройте схему и переходите к вводу информационных символов",
                  "Set up the circuit, then enter the information symbols"};
const Said go_to_input{"Переходите к вводу информационных символов",
                       "Now enter the information symbols"};
const Said enter_symbols{"Введите информационные символы", "Enter the information symbols"};
// boxes: text, caption
const Said wrong_assembly{"\nСхема собрана неверно!\n\n     Исправьте схему.",
                          "\nThe circuit is assembled incorrectly!\n\n     Correct the circuit."};
const Said right_assembly{
    "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x + 1\n\n    собрана верно!",
    "\nThe circuit for the (7,4) code\n\n  with g(x) = x^3 + x + 1\n\n    is assembled correctly!"};
const Said to_decoder{"Вы действительно хотите перейти к декодеру?",
                      "Do you really want to switch to the decoder program?"};
// window title, buttons
const Said program_title{"Программа моделирования кодеров ПЦК",
                         "Simulation of Cyclic Code Encoders"};
const Said circuit_titles[] = {
    {"Кодер 1 с параллельным вводом", "Encoder 1 with Parallel Input"},
    {"Кодер 1 с последовательным вводом", "Encoder 1 with Serial Input"},
    {"Кодер 2 с параллельным вводом", "Encoder 2 with Parallel Input"},
    {"Кодер 2 с последовательным вводом", "Encoder 2 with Serial Input"},
    {"Кодер 3 с параллельным вводом", "Encoder 3 with Parallel Input"},
    {"Кодер 3 с последовательным вводом", "Encoder 3 with Serial Input"}};

class EncoderInOneLanguage : public pck_test::InLanguageOfParam, public TessarilWindow {
  protected:
    void TearDown() override {
        TessarilWindow::TearDown();
        EXPECT_GT(walk.looked_at(), 0u);
    }

    void expect_status(const Said& said) { EXPECT_EQ(dut->status_text(), walk.in_language(said)); }

    pck_test::OneLanguageWalk walk{GetParam(), boxes};
};

TEST_P(EncoderInOneLanguage, WholeRoadSpeaksOnlyTheLanguageOfTheRun) {
    // A help viewer made in another language by an earlier test would keep its texts.
    delete platform::help_viewer();

    EXPECT_EQ(dut->windowTitle(), walk.in_language(program_title));
    expect_status(choose_type);
    ASSERT_TRUE(pck_test::open_menu(dut->N1));
    walk.look("start");

    for (int n = 6; n >= 1; --n) {
        SCOPED_TRACE(n);
        choose(n);
        EXPECT_EQ(dut->windowTitle(), walk.in_language(circuit_titles[n - 1]));
        expect_status(go_to_setup);
        walk.look("circuit chosen");
    }
    choose(2);  // serial input: the entry row and the delay register are shown too

    ASSERT_TRUE(pck_test::trigger(dut->N2));
    expect_status(set_up);
    EXPECT_EQ(dut->Button1->text(), walk.in_language(finish_setup));
    walk.look("setup");
    dut->Button1->click();
    walk.expect_box(wrong_assembly, error);
    expect_status(set_up);
    walk.look("wrong assembly");
    assemble_row(1);
    dut->Button1->click();
    walk.expect_box(right_assembly, message);
    expect_status(go_to_input);
    walk.look("assembly accepted");

    ASSERT_TRUE(pck_test::trigger(dut->N3));
    expect_status(enter_symbols);
    EXPECT_EQ(dut->Button2->text(), walk.in_language(finish_input));
    walk.look("input");
    input_row().front()->setText(QString());
    dut->Button2->click();
    walk.expect_box(wrong_input, error);
    walk.look("wrong input");
    type_symbols("1001");
    dut->Button2->click();
    expect_status(go_to_run);
    walk.look("input accepted");

    ASSERT_TRUE(pck_test::trigger(dut->N4));
    expect_status(running);
    EXPECT_EQ(dut->Button3->text(), walk.in_language(first_step));
    walk.look("run");
    for (int step = 1; !dut->Button3->isHidden(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_LE(step, 20);  // serial input: the symbols come in first
        dut->Button3->click();
        if (step == 1) {
            EXPECT_EQ(dut->Button3->text(), walk.in_language(step_one));
        }
        walk.look("step");
    }
    walk.expect_box(run_end, message);
    expect_status(run_over);
    walk.look("run over");

    ASSERT_TRUE(pck_test::trigger(dut->N9));
    walk.look("about");
    about->hide();
    ASSERT_TRUE(pck_test::trigger(dut->N8));
    ASSERT_NE(platform::help_viewer(), nullptr);
    walk.look("help");
    platform::help_viewer()->hide();

    boxes.answer(platform::IDNO).answer(platform::IDNO);
    ASSERT_TRUE(pck_test::trigger(dut->N6));
    walk.expect_box(to_decoder, warning);
    walk.look("decoder asked for");
    ASSERT_TRUE(pck_test::trigger(dut->N7));
    walk.expect_box(quit, warning);
    walk.look("exit asked for");
    EXPECT_TRUE(started.empty());
}

// The walk knows no control by name: a menu, submenu item, button, tooltip or accessible
// name that a later change brings with a Russian text and no translation is found in the
// English run, open or closed, and a word of English in the Russian run.
TEST(ShownTexts, FindEveryTextAddedToAWindowInTheWrongLanguage) {
    pck_test::LanguageGuard guard;
    platform::set_language(Language::english);
    encoder::ProgramState state;
    tessaril::TForm1 window(state);
    window.show();
    QMenu* mode = window.menuBar()->addMenu(QStringLiteral("Режим"));
    mode->addAction(QStringLiteral("Самопроверка"));
    auto* hint = new QPushButton(QStringLiteral("Hint"), window.centralWidget());
    hint->setToolTip(QStringLiteral("Показать решение"));
    hint->show();
    window.Image1->setAccessibleName(QStringLiteral("Схема кодера 1"));
    window.Image1->show();

    const QStringList wrong =
        pck_test::in_wrong_language(pck_test::shown_texts(), Language::english);
    for (const char* word : {"Режим", "Самопроверка", "Показать", "Схема"}) {
        EXPECT_TRUE(wrong.join(QLatin1Char(' ')).contains(QString::fromUtf8(word)))
            << word << " not found in:\n"
            << wrong.join(QLatin1Char('\n')).toStdString();
    }
    // The circuit's part names stay as the pictures write them; in Russian the only
    // Latin words allowed are "OK" and key names.
    EXPECT_EQ(pck_test::foreign_words(QStringLiteral("Key Кл2 of РПС, cell 3"), Language::english),
              QStringList());
    EXPECT_EQ(pck_test::foreign_words(QStringLiteral("g(X) = X^3 + X + 1, OK, Ctrl+F, Hint"),
                                      Language::russian),
              QStringList{QStringLiteral("Hint")});
    window.close();
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, EncoderInOneLanguage, pck_test::both_languages,
                         pck_test::language_name);

}  // namespace
}  // namespace tessaril_test
