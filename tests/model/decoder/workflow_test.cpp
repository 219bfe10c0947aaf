// SPDX-License-Identifier: MIT
// The decoder trainer's workflow: the stages as a table of the student's actions and what
// the window must show after each, the prompt of the opened menu "Настройка", the channel,
// the closing message and "Шаг назад", and answers to boxes left behind.

#include "decoder/model/workflow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "decoder/model/self_check.h"
#include "decoder/model/setup.h"
#include "tests/model/workflow_checks.h"

namespace {

using decoder::Workflow;
using workflow::Command;
using workflow::Effect;
using Stage = Workflow::Stage;
using workflow_test::box_texts;

// Shared by the table and the step-back test. The table keeps a bare pointer from c_str(), so this
// string has to outlive the rows and stay unchanged while they run.
const std::string end_text = "Моделирование закончено!";

// Flattens a cell set into one line so that a whole picture compares as a string. The groups come
// in a fixed order, which the expected texts must follow. Syndrome cells are numbered from 1 and
// the other groups from 0. The correction mark is appended last with its own leading space, as in
// "output 0123 e".
std::string cells_text(const decoder::CellSet& c) {
    std::string out;
    workflow_test::add_cells(out, "input", c.input.data(), 0, 7);
    workflow_test::add_cells(out, "syndrome", c.syndrome.data(), 1, 4);
    workflow_test::add_cells(out, "buffer", c.buffer.data(), 0, 7);
    workflow_test::add_cells(out, "output", c.output.data(), 0, 4);
    if (c.correction)
        out += " e";
    return out;
}

class DecoderWorkflow : public ::testing::Test {
  protected:
    // The meaning of the two numbers depends on the command: x and y for a press, the box id and
    // the answer for Command::answer, the chosen number for the menu choices. Commands that also
    // carry typed symbols go through with_texts.
    decoder::Outcome act(Command c, int value = 0, int value2 = 0) {
        return dut.act(workflow_test::act_of<decoder::Action>(c, value, value2));
    }
    // Gives back the text of the answered box, or an empty string when none is open, which lets a
    // test compare the question and close it in one call.
    std::string answer(int answer = workflow::answer_ok) {
        return workflow_test::answer_box<decoder::Action>(dut, answer);
    }
    // Dereferences the selected circuit directly, so a decoder must have been chosen before this
    // is called.
    decoder::schems& scheme() { return *state.selected(); }
    // Turns each character into the text of one input field. The input row has seven fields, so
    // "1001001" fills them, while "100100" yields six texts and stands for a field left empty.
    decoder::Outcome with_texts(Command c, const std::string& combination, int value = 0) {
        decoder::Action a = workflow_test::act_of<decoder::Action>(c, value);
        for (char ch : combination)
            a.texts.emplace_back(1, ch);
        return dut.act(a);
    }
    // Presses that bring the jumpers and switches to the admissible setup of polynomial p.
    void set_up_admissibly(int p) {
        // The row is looked up for the decoder selected at this moment, so the choice of decoder
        // comes first, and p must be a polynomial that has a row for it.
        const decoder::AdmissibleSetup& row = *decoder::admissible_setup(state.selected_decoder, p);
        for (int j = 0; j < row.jumper_count; ++j) {
            // Only jumpers that differ from the row are pressed. This lets the helper start from
            // any placement, including one that is already right.
            if (scheme().jumpers[j].placed != row.jumpers[static_cast<std::size_t>(j)]) {
                const PicturePoint at = gap_middle(scheme().jumpers[j]);
                act(Command::press, at.x, at.y);
            }
        }
        for (std::size_t r = 0; r < 4; ++r) {
            // A switch may need several presses, so its position is read again after each one. The
            // loop ends only when the position matches, therefore the helper must run while the
            // picture takes the mouse, that is after choose_polynomial and before the setup is
            // accepted.
            while (scheme().switches[r].position != row.switches[r]) {
                const PicturePoint at = decoder::switch_middle(scheme().switches[r]);
                act(Command::press, at.x, at.y);
            }
        }
    }
    // Takes the workflow from the first choice to a started run, in the order in which each step
    // opens the next menu. The code is derived from the polynomial, so the two cannot disagree:
    // polynomial 1 belongs to ( 7, 4 ) and 3 to ( 7, 3 ). Intermediate outcomes are not checked
    // here; a refused step shows in the expectations of the calling test.
    void open_run(int decoder_no, int polynomial, const std::string& combination) {
        act(Command::choose_code, decoder::code_of_polynomial(polynomial));
        act(Command::choose_decoder, decoder_no);
        act(Command::choose_polynomial, polynomial);
        set_up_admissibly(polynomial);
        act(Command::finish_setup);
        act(Command::input);
        with_texts(Command::finish_input, combination);
        act(Command::run);
    }

    // Declared before the workflow because members are initialised in declaration order and dut is
    // built from it. Tests read this object directly to see what the actions did to the model.
    decoder::ProgramState state;
    Workflow dut{state};
};

// One step of a continuous session: the action runs on whatever the rows above left behind, and
// the other fields are what must hold afterwards. Inserting, removing or moving a row therefore
// changes the starting point of those below it.
struct Row {
    const char* after;
    std::function<void()> action;
    const char* menu;  // "Выбор" "Настройка" "Ввод" "Моделирование" enabled
    const char* buttons;  // finish_setup finish_input step add_error shown
    char picture;         // '-' none, '0' on view, '1' taking the mouse
    const char* cells;    // the cells shown
    const char* box;      // the box asked, answered OK; nullptr: none
    const char* prompt;
};

TEST_F(DecoderWorkflow, EveryActionLeavesTheViewOfItsRow) {
    const char* const setup = "Настройте схему и переходите к вводу кодовой комбинации";
    const char* const running = "Моделирование работы схемы";
    // With polynomial 1 of the ( 7, 4 ) code the syndrome register shows cells 2 to 4, so cell 1
    // is absent from the expected text.
    const char* const run_cells = "input 0123456 syndrome 234 buffer 0123456 output 0123 e";
    // after / action                      menu  buttons picture cells box prompt
    const Row rows[] = {
        {"start-up", [] {}, "0000", "0000", '-', "", nullptr, "Выберите ПЦК"},
        {"( 7, 4 ) without a decoder", [&] { act(Command::choose_code, 74); }, "1000", "0000", '-',
         "", nullptr, "Выберите декодер"},
        {"Декодер 1", [&] { act(Command::choose_decoder, 1); }, "1100", "0000", '0', "", nullptr,
         "Переходите к настройке"},
        {"opening Настройка", [&] { act(Command::open_polynomials); }, "1100", "0000", '0', "",
         nullptr, "Выберите порождающий многочлен"},
        {"a polynomial", [&] { act(Command::choose_polynomial, 1); }, "1100", "1000", '1', "",
         nullptr, setup},
        {"a rejected setup", [&] { act(Command::finish_setup); }, "1100", "1000", '1', "", nullptr,
         setup},
        {"an accepted setup",
         [&] {
             set_up_admissibly(1);
             act(Command::finish_setup);
         },
         "1110", "0000", '0', "", nullptr, "Переходите к вводу кодовой комбинации"},
        {"Ввод", [&] { act(Command::input); }, "1110", "0101", '0', "input 0123456", nullptr,
         "Введите кодовую комбинацию"},
        {"Закончить ввод, a field empty", [&] { with_texts(Command::finish_input, "100100"); },
         "1110", "0101", '0', "input 0123456", "Ввод некорректен!", "Введите кодовую комбинацию"},
        {"Закончить ввод", [&] { with_texts(Command::finish_input, "1001001"); }, "1111", "0000",
         '0', "input 0123456", nullptr, "Переходите к моделированию"},
        {"Моделирование", [&] { act(Command::run); }, "1110", "0010", '0', run_cells, nullptr,
         running},
        {"13 steps",
         [&] {
             for (int i = 0; i < 13; ++i)
                 act(Command::step);
         },
         "1110", "0010", '0', run_cells, nullptr, running},
        {"the last step", [&] { act(Command::step); }, "1110", "0000", '0', "", end_text.c_str(),
         "Моделирование закончено"},
        {"( 7, 3 ) with decoder 1", [&] { act(Command::choose_code, 73); }, "1100", "0000", '0', "",
         nullptr, "Выберите декодер или переходите к настройке"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.after);
        row.action();
        // The box is answered before the view is read, so a row describes the window after OK. For
        // the last step this means the cells are already gone and the closing prompt stands.
        const std::string asked = answer();
        const decoder::View v = dut.view();
        // Builds the four flags in the column order of Row::menu. After a decoder is chosen,
        // "1100" means the decoder choice and "Настройка" are open while input and run are still
        // closed.
        const std::string menu = {v.control(Command::choose_decoder).enabled ? '1' : '0',
                                  v.control(Command::open_polynomials).enabled ? '1' : '0',
                                  v.control(Command::input).enabled ? '1' : '0',
                                  v.control(Command::run).enabled ? '1' : '0'};
        EXPECT_EQ(menu, row.menu) << "Выбор Настройка Ввод Моделирование";
        EXPECT_EQ(workflow_test::shown(v, {Command::finish_setup, Command::finish_input,
                                           Command::step, Command::add_error}),
                  row.buttons)
            << "finish_setup finish_input step add_error";
        // Changing the code or the decoder must stay possible at every stage, so these controls
        // are checked in each row instead of having a column.
        for (int value : {0, 74, 73})
            EXPECT_TRUE(v.control(Command::choose_code, value).enabled);
        for (int n : {1, 2})
            EXPECT_TRUE(v.control(Command::choose_decoder, n).enabled);
        EXPECT_EQ(v.picture == 0 ? '-' : v.picture_takes_mouse ? '1' : '0', row.picture);
        EXPECT_EQ(cells_text(v.shown), row.cells);
        EXPECT_EQ(asked, row.box == nullptr ? "" : row.box);
        EXPECT_EQ(v.prompt, row.prompt);
    }
    // The last row changed the code after a finished run. The decoder survives, but the polynomial
    // panel is empty, and only polynomials 3 and 4, those of ( 7, 3 ), can be chosen.
    const decoder::View v = dut.view();
    EXPECT_EQ(v.panels[0], "ПЦК ( 7, 3 )");
    EXPECT_EQ(v.panels[1], "Декодер 1");
    EXPECT_EQ(v.panels[2], "");
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(v.control(Command::choose_polynomial, p).enabled, p >= 3) << p;
}

TEST_F(DecoderWorkflow, TheSetupCheckShowsItsVerdictsWithoutABox) {
    act(Command::choose_code, 73);
    act(Command::choose_decoder, 2);
    act(Command::choose_polynomial, 4);
    EXPECT_EQ(dut.view().panels[2], "g(X) = X^4 + X^3 + X^2 + 1");
    // Opening the menu again changes the prompt from the one the chosen polynomial gave, which
    // makes it visible below whether the rejected check touched it.
    act(Command::open_polynomials);
    const decoder::Outcome rejected = act(Command::finish_setup);
    // An assertion, since the next line dereferences the verdict.
    ASSERT_TRUE(rejected.check);
    EXPECT_FALSE(rejected.check->accepted);
    EXPECT_TRUE(rejected.has(Effect::show_setup_result));
    EXPECT_TRUE(dut.view().boxes.empty());
    // A rejected check leaves everything, the prompt of the opened menu too.
    EXPECT_EQ(dut.view().prompt, "Выберите порождающий многочлен");
    set_up_admissibly(4);
    const decoder::Outcome accepted = act(Command::finish_setup);
    EXPECT_TRUE(accepted.check->jumpers_right && accepted.check->switches_right);
    EXPECT_EQ(accepted.check->switches, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(dut.stage(), Stage::set_up);
    EXPECT_EQ(dut.view().prompt, "Переходите к вводу кодовой комбинации");
}

// "Внести ошибку": the channel makes a symbol wrong, the fields take the word and no more
// typing, and after two errors the button stays but does nothing.
TEST_F(DecoderWorkflow, TheChannelMakesUpToTwoErrors) {
    act(Command::choose_code, 74);
    act(Command::choose_decoder, 1);
    act(Command::choose_polynomial, 1);
    set_up_admissibly(1);
    act(Command::finish_setup);
    act(Command::input);
    EXPECT_EQ(cells_text(dut.view().editable), "input 0123456");
    EXPECT_TRUE(dut.view().control(Command::add_error).enabled);
    // Not a whole combination: refused with the input's box.
    EXPECT_EQ(with_texts(Command::add_error, "10010", 3).channel_error, 0);
    EXPECT_EQ(answer(), "Ввод некорректен!");

    // Traced through: "1001011" comes back as 0 0 0 1 0 1 1, so the first symbol is inverted and
    // the other six stand. The next call passes that returned word on, as the fields would.
    const decoder::Outcome first = with_texts(Command::add_error, "1001011", 0);
    EXPECT_EQ(first.channel_error, 1);
    EXPECT_TRUE(first.has(Effect::fill_input));
    EXPECT_EQ(first.texts, (std::vector<std::string>{"0", "0", "0", "1", "0", "1", "1"}));
    EXPECT_EQ(cells_text(dut.view().editable), "");
    EXPECT_EQ(dut.view().prompt, "Ошибка внесена. Закончите ввод или внесите ещё одну ошибку");
    const decoder::Outcome second = with_texts(Command::add_error, "0001011", 0);
    EXPECT_EQ(second.channel_error, 2);
    EXPECT_FALSE(dut.view().control(Command::add_error).enabled);
    EXPECT_TRUE(dut.view().control(Command::add_error).shown);
    EXPECT_EQ(dut.view().prompt, "Ошибки внесены. Закончите ввод");
    EXPECT_FALSE(with_texts(Command::add_error, "0101011", 0).accepted);
    // "Ввод" again: a fresh combination, the channel may err again.
    act(Command::input);
    EXPECT_TRUE(dut.view().control(Command::add_error).enabled);
}

// The closing message with the lamp blinking, "Шаг назад" under it, and the result panel.
TEST_F(DecoderWorkflow, StepBackUnderTheClosingMessageTakesTheRunBack) {
    open_run(1, 3, "0001001");
    // Fourteen steps make a whole run, the same count as the table's 13 steps and the last one.
    for (int i = 0; i < 14; ++i)
        act(Command::step);
    decoder::View v = dut.view();
    EXPECT_EQ(dut.stage(), Stage::run_end);
    ASSERT_EQ(v.boxes.size(), 1u);
    // The id is kept because stepping back removes the box, and the late answer below must still
    // name it.
    const int end_box = v.boxes[0].id;
    EXPECT_EQ(state.error_detected, 1);
    EXPECT_FALSE(v.result.empty());
    act(Command::step_back);
    v = dut.view();
    EXPECT_TRUE(v.boxes.empty());
    EXPECT_EQ(v.result, "");
    EXPECT_EQ(state.error_detected, 0);
    EXPECT_TRUE(v.control(Command::step).shown);
    EXPECT_FALSE(act(Command::answer, end_box, workflow::answer_ok).accepted);
    // Thirteen steps remain done after the step back, and the counter reads 14, the step to be
    // made next. The refused answer must not move it.
    EXPECT_EQ(scheme().step, 14);

    act(Command::step);
    EXPECT_EQ(box_texts(dut.view()), std::vector<std::string>{end_text});
    // No box could be shown: the final state stays.
    act(Command::answer, dut.view().boxes[0].id, workflow::no_answer);
    EXPECT_EQ(dut.stage(), Stage::run_end);
    EXPECT_EQ(state.error_detected, 1);
}

TEST_F(DecoderWorkflow, TheSolutionIsNotPlacedOnASetupLeftMeanwhile) {
    act(Command::choose_code, 74);
    act(Command::choose_decoder, 1);
    act(Command::choose_polynomial, 2);
    // The question is asked for polynomial 2. Choosing polynomial 1 closes it, so a yes to the old
    // id must place nothing on the new setup.
    const int question = act(Command::solution).box;
    act(Command::choose_polynomial, 1);
    EXPECT_TRUE(dut.view().boxes.empty());
    EXPECT_FALSE(act(Command::answer, question, workflow::answer_yes).accepted);
    EXPECT_FALSE(decoder::check_setup(state).jumpers);

    // The inner call runs first and supplies the id of the fresh question, which the outer call
    // answers while the setup is still the one asked about.
    const decoder::Outcome yes =
        act(Command::answer, act(Command::solution).box, workflow::answer_yes);
    EXPECT_TRUE(yes.has(Effect::redraw_setup));
    EXPECT_TRUE(decoder::check_setup(state).accepted());
}

TEST_F(DecoderWorkflow, ARefusedArgumentIsABoxOfItsOwn) {
    dut.refuse_argument("--received 12");
    // The box has to outlast this choice, unlike the solution question, which closes when another
    // polynomial is chosen.
    act(Command::choose_code, 74);
    ASSERT_EQ(box_texts(dut.view()), std::vector<std::string>{"--received 12"});
    EXPECT_EQ(dut.view().boxes[0].caption, "Ошибка");
    EXPECT_EQ(answer(), "--received 12");
}

// The decoder's run shows the values on the wires as the encoder's does: every wire while
// watched, the state before the clock while a prediction is open, none once the closing
// message is answered.
TEST_F(DecoderWorkflow, TheSignalsOnTheWiresFollowTheRun) {
    using workflow::SignalView;
    // Switching the signals on before a run shows nothing yet; the setting takes effect once the
    // run opens.
    act(Command::signal_view);
    EXPECT_EQ(dut.view().signal_view, SignalView::off);
    open_run(1, 1, "0111001");
    EXPECT_EQ(dut.view().signal_view, SignalView::all);
    act(Command::self_check);
    EXPECT_EQ(dut.view().signal_view, SignalView::state_before_clock);
    // Leaves the prediction mode before the loop, which has no count of its own and ends only when
    // the steps carry the stage out of the run.
    act(Command::demonstration);
    while (dut.stage() == Stage::run)
        act(Command::step);
    EXPECT_EQ(dut.view().signal_view, SignalView::all);
    answer();
    EXPECT_EQ(dut.view().signal_view, SignalView::off);
    // The wires go blank with the answered box, but the student's setting stays switched on.
    EXPECT_TRUE(dut.view().control(Command::signal_view).checked);
}

}  // namespace
