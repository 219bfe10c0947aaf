// SPDX-License-Identifier: MIT
// The decoder trainer speaks one language from start to end: a student's whole road (code,
// both decoders, the polynomial, a wrong and a right setup with the setup-result window, a
// wrong and a right input, a run to its end, help, about, and the questions of "Кодер" and
// "Выход") in Russian and in English. At every stage the status texts and the boxes are
// those of the table below, and nothing on the screen (titles, menus, buttons, labels,
// fields, tooltips, accessible names) and in no box holds a word of the other language.

#include <QLabel>

#include "common/platform/help_viewer.h"
#include "tests/support/languages.h"
#include "tests/support/shown_texts.h"
#include "tests/support/window_texts.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

using pck_test::Said;
using namespace pck_test::texts;  // the texts both windows show
using platform::Language;

// Every status text and message box of the decoder window: its own here, those both
// windows show in window_texts.h.
// prompts (the fourth status panel)
const Said choose_code{"Выберите ПЦК", "Choose a code"};
const Said choose_decoder{"Выберите декодер", "Choose a decoder"};
const Said decoder_or_setup{"Выберите декодер или переходите к настройке",
                            "Choose a decoder or set up the circuit"};
const Said choose_polynomial{"Выберите порождающий многочлен", "Choose a generator polynomial"};
const Said set_up{"Настройте схему и переходите к вводу кодовой комбинации",
                  "Set up the circuit, then enter the received word"};
const Said go_to_input{"Переходите к вводу кодовой комбинации", "Now enter the received word"};
const Said enter_word{"Введите кодовую комбинацию", "Enter the received word"};
// the code and the decoder (the first two panels)
const Said code_74{"ПЦК ( 7, 4 )", "Code ( 7, 4 )"};
const Said code_73{"ПЦК ( 7, 3 )", "Code ( 7, 3 )"};
const Said decoder_1{"Декодер 1", "Decoder 1"};
const Said decoder_2{"Декодер 2", "Decoder 2"};
// boxes: text, caption
const Said to_encoder{"Вы действительно хотите перейти к кодеру?",
                      "Do you really want to switch to the encoder program?"};
// the setup-result window
const Said setup_result{"Результат настройки", "Setup Result"};
const Said jumpers_row{"Перемычки многочлена g(x) - ", "Jumpers of the polynomial g(x) - "};
const Said switches_row{"Переключатели синдрома    - ", "Switches of the syndrome logic - "};
const Said right{"верно", "correct"};
const Said wrong{"неверно!", "wrong!"};
// window title, menu, buttons
const Said program_title{"Программа моделирования работы декодеров ПЦК",
                         "Simulation of Cyclic Code Decoders"};
const Said polynomial_item{"для g(X) = X^3 + X + 1", "g(X) = X^3 + X + 1"};

class DecoderInOneLanguage : public pck_test::InLanguageOfParam, public MorvelinWindow {
  protected:
    void TearDown() override {
        MorvelinWindow::TearDown();
        EXPECT_GT(walk.looked_at(), 0u);
    }

    void expect_prompt(const Said& said) { EXPECT_EQ(panel(3), walk.in_language(said)); }

    void expect_verdicts(const Said& jumpers, const Said& switches) {
        ASSERT_TRUE(form2.isVisible());
        EXPECT_EQ(form2.windowTitle(), walk.in_language(setup_result));
        EXPECT_EQ(form2.Label2->text(), walk.in_language(jumpers_row));
        EXPECT_EQ(form2.Label3->text(), walk.in_language(switches_row));
        EXPECT_EQ(form2.Label5->text(), walk.in_language(jumpers));
        EXPECT_EQ(form2.Label6->text(), walk.in_language(switches));
    }

    pck_test::OneLanguageWalk walk{GetParam(), boxes};
};

TEST_P(DecoderInOneLanguage, WholeRoadSpeaksOnlyTheLanguageOfTheRun) {
    // A help viewer made in another language by an earlier test would keep its texts.
    delete platform::help_viewer();

    EXPECT_EQ(dut.windowTitle(), walk.in_language(program_title));
    expect_prompt(choose_code);
    walk.look("start");

    choose(dut.N74);
    EXPECT_EQ(panel(0), walk.in_language(code_74));
    expect_prompt(choose_decoder);
    walk.look("code chosen");
    choose(dut.N21);
    EXPECT_EQ(panel(1), walk.in_language(decoder_2));
    expect_prompt(go_to_setup);
    walk.look("decoder 2 chosen");
    choose(dut.N73);
    EXPECT_EQ(panel(0), walk.in_language(code_73));
    expect_prompt(decoder_or_setup);
    walk.look("code changed");
    choose(dut.N74);
    choose(dut.N9);
    EXPECT_EQ(panel(1), walk.in_language(decoder_1));
    expect_prompt(go_to_setup);
    walk.look("decoder 1 chosen");

    open_setup_menu();
    expect_prompt(choose_polynomial);
    EXPECT_EQ(dut.X11->text(), walk.in_language(polynomial_item));
    walk.look("setup menu");
    choose(dut.X11);
    EXPECT_EQ(panel(2), QStringLiteral("g(X) = X^3 + X + 1"));
    expect_prompt(set_up);
    EXPECT_EQ(dut.Button1->text(), walk.in_language(finish_setup));
    walk.look("polynomial chosen");
    dut.Button1->click();
    expect_verdicts(wrong, wrong);
    expect_prompt(set_up);
    walk.look("wrong setup");
    form2.Button1->click();
    set_up_admissibly(1);
    dut.Button1->click();
    expect_verdicts(right, right);
    expect_prompt(go_to_input);
    walk.look("setup accepted");
    form2.Button1->click();

    choose(dut.N4);
    expect_prompt(enter_word);
    EXPECT_EQ(dut.Button2->text(), walk.in_language(finish_input));
    walk.look("input");
    dut.edit(3)->setText(QString());
    dut.Button2->click();
    walk.expect_box(wrong_input, error);
    walk.look("wrong input");
    type_combination(QStringLiteral("1001001"));
    dut.Button2->click();
    expect_prompt(go_to_run);
    walk.look("input accepted");

    choose(dut.N5);
    expect_prompt(running);
    EXPECT_EQ(dut.Button3->text(), walk.in_language(first_step));
    walk.look("run");
    for (int step = 1; !dut.Button3->isHidden(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_LE(step, 14);
        dut.Button3->click();
        if (step == 1) {
            EXPECT_EQ(dut.Button3->text(), walk.in_language(step_one));
        }
        walk.look("step");
    }
    walk.expect_box(run_end, message);
    expect_prompt(run_over);
    walk.look("run over");

    choose(dut.N12);
    walk.look("about");
    form3.hide();
    choose(dut.N11);
    ASSERT_NE(platform::help_viewer(), nullptr);
    walk.look("help");
    platform::help_viewer()->hide();

    boxes.answer(platform::IDNO).answer(platform::IDNO);
    choose(dut.N7);
    walk.expect_box(to_encoder, warning);
    walk.look("encoder asked for");
    choose(dut.N8);
    walk.expect_box(quit, warning);
    walk.look("exit asked for");
    EXPECT_TRUE(started.empty());
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, DecoderInOneLanguage, pck_test::both_languages,
                         pck_test::language_name);

}  // namespace
}  // namespace morvelin_test
