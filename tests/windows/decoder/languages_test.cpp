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
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

using pck_test::Said;
using platform::Language;

// Every status text and message box of the decoder window.
// prompts (the fourth status panel)
const Said choose_code{"Выберите ПЦК", "Choose the code"};
const Said choose_decoder{"Выберите декодер", "Choose the decoder"};
const Said decoder_or_setup{"Выберите декодер или переходите к настройке",
                            "Choose the decoder or go on to the setup"};
const Said go_to_setup{"Переходите к настройке", "Go on to the setup"};
const Said choose_polynomial{"Выберите порождающий многочлен", "Choose the generator polynomial"};
const Said set_up{"Настройте схему и переходите к вводу кодовой комбинации",
                  "Set up the circuit, then go on to the input of the received word"};
const Said go_to_input{"Переходите к вводу кодовой комбинации",
                       "Go on to the input of the received word"};
const Said enter_word{"Введите кодовую комбинацию", "Enter the received word"};
const Said go_to_run{"Переходите к моделированию", "Go on to the simulation"};
const Said running{"Моделирование работы схемы", "Simulating the circuit"};
const Said run_over{"Моделирование закончено", "Simulation finished"};
// the code and the decoder (the first two panels)
const Said code_74{"ПЦК ( 7, 4 )", "Code ( 7, 4 )"};
const Said code_73{"ПЦК ( 7, 3 )", "Code ( 7, 3 )"};
const Said decoder_1{"Декодер 1", "Decoder 1"};
const Said decoder_2{"Декодер 2", "Decoder 2"};
// boxes: text, caption
const Said wrong_input{"Ввод некорректен!", "Invalid input!"};
const Said error{"Ошибка", "Error"};
const Said run_end{"Моделирование закончено!", "Simulation finished!"};
const Said message{"Сообщение", "Message"};
const Said to_encoder{"Вы действительно хотите перейти к кодеру?",
                      "Do you really want to go over to the encoder?"};
const Said quit{"Вы действительно хотите выйти из программы?",
                "Do you really want to quit the program?"};
const Said warning{"Предупреждение", "Warning"};
// the setup-result window
const Said setup_result{"Результат настройки", "Setup Result"};
const Said jumpers_row{"Перемычки многочлена g(x) - ", "Jumpers of the polynomial g(x) - "};
const Said switches_row{"Переключатели синдрома    - ", "Switches of the syndrome          - "};
const Said right{"верно", "correct"};
const Said wrong{"неверно!", "wrong!"};
// window title, menu, buttons
const Said program_title{"Программа моделирования работы декодеров ПЦК",
                         "Simulation of Cyclic Code Decoders"};
const Said polynomial_item{"для g(X) = X^3 + X + 1", "for g(X) = X^3 + X + 1"};
const Said finish_setup{"Закончить настройку", "Finish Setup"};
const Said finish_input{"Закончить ввод", "Finish Input"};
const Said first_step{"Шаг моделирования - 0", "Simulation step - 0"};
const Said step_one{"Шаг моделирования - 1 ", "Simulation step - 1 "};

class DecoderInOneLanguage : public pck_test::InLanguageOfParam, public MorvelinWindow {
  protected:
    void TearDown() override {
        MorvelinWindow::TearDown();
        EXPECT_GT(looked_at, 0u);
    }

    QString in_language(const Said& said) const { return said.in(GetParam()); }

    // Everything on the screen now and every box not yet checked, in the language.
    void look(const char* stage) {
        SCOPED_TRACE(stage);
        looked_at += pck_test::expect_only(GetParam(), boxes.shown());
    }

    void expect_prompt(const Said& said) { EXPECT_EQ(panel(3), in_language(said)); }

    void expect_box(const Said& text, const Said& caption) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, in_language(text));
        EXPECT_EQ(boxes.last().caption, in_language(caption));
        boxes.clear();
    }

    void expect_verdicts(const Said& jumpers, const Said& switches) {
        ASSERT_TRUE(form2.isVisible());
        EXPECT_EQ(form2.windowTitle(), in_language(setup_result));
        EXPECT_EQ(form2.Label2->text(), in_language(jumpers_row));
        EXPECT_EQ(form2.Label3->text(), in_language(switches_row));
        EXPECT_EQ(form2.Label5->text(), in_language(jumpers));
        EXPECT_EQ(form2.Label6->text(), in_language(switches));
    }

    std::size_t looked_at = 0;
};

TEST_P(DecoderInOneLanguage, WholeRoadSpeaksOnlyTheLanguageOfTheRun) {
    // A help viewer made in another language by an earlier test would keep its texts.
    delete platform::help_viewer();

    EXPECT_EQ(dut.windowTitle(), in_language(program_title));
    expect_prompt(choose_code);
    look("start");

    choose(dut.N74);
    EXPECT_EQ(panel(0), in_language(code_74));
    expect_prompt(choose_decoder);
    look("code chosen");
    choose(dut.N21);
    EXPECT_EQ(panel(1), in_language(decoder_2));
    expect_prompt(go_to_setup);
    look("decoder 2 chosen");
    choose(dut.N73);
    EXPECT_EQ(panel(0), in_language(code_73));
    expect_prompt(decoder_or_setup);
    look("code changed");
    choose(dut.N74);
    choose(dut.N9);
    EXPECT_EQ(panel(1), in_language(decoder_1));
    expect_prompt(go_to_setup);
    look("decoder 1 chosen");

    open_setup_menu();
    expect_prompt(choose_polynomial);
    EXPECT_EQ(dut.X11->text(), in_language(polynomial_item));
    look("setup menu");
    choose(dut.X11);
    EXPECT_EQ(panel(2), QStringLiteral("g(X) = X^3 + X + 1"));
    expect_prompt(set_up);
    EXPECT_EQ(dut.Button1->text(), in_language(finish_setup));
    look("polynomial chosen");
    dut.Button1->click();
    expect_verdicts(wrong, wrong);
    expect_prompt(set_up);
    look("wrong setup");
    form2.Button1->click();
    set_up_admissibly(1);
    dut.Button1->click();
    expect_verdicts(right, right);
    expect_prompt(go_to_input);
    look("setup accepted");
    form2.Button1->click();

    choose(dut.N4);
    expect_prompt(enter_word);
    EXPECT_EQ(dut.Button2->text(), in_language(finish_input));
    look("input");
    dut.edit(3)->setText(QString());
    dut.Button2->click();
    expect_box(wrong_input, error);
    look("wrong input");
    type_combination(QStringLiteral("1001001"));
    dut.Button2->click();
    expect_prompt(go_to_run);
    look("input accepted");

    choose(dut.N5);
    expect_prompt(running);
    EXPECT_EQ(dut.Button3->text(), in_language(first_step));
    look("run");
    for (int step = 1; !dut.Button3->isHidden(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_LE(step, 14);
        dut.Button3->click();
        if (step == 1) {
            EXPECT_EQ(dut.Button3->text(), in_language(step_one));
        }
        look("step");
    }
    expect_box(run_end, message);
    expect_prompt(run_over);
    look("run over");

    choose(dut.N12);
    look("about");
    form3.hide();
    choose(dut.N11);
    ASSERT_NE(platform::help_viewer(), nullptr);
    look("help");
    platform::help_viewer()->hide();

    boxes.answer(platform::IDNO).answer(platform::IDNO);
    choose(dut.N7);
    expect_box(to_encoder, warning);
    look("encoder asked for");
    choose(dut.N8);
    expect_box(quit, warning);
    look("exit asked for");
    EXPECT_TRUE(started.empty());
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, DecoderInOneLanguage, pck_test::both_languages,
                         pck_test::language_name);

}  // namespace
}  // namespace morvelin_test
