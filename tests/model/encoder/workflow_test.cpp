// SPDX-License-Identifier: MIT
// The encoder trainer's workflow: the stages as a table of the student's actions and what
// the window must show after each, the boxes and what a late answer does, self-check and
// step back around the end of a run, the rules beyond the stage and the observers.

#include "encoder/model/workflow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "encoder/model/input.h"
#include "encoder/model/self_check.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "tests/model/encoder/encoder_fixtures.h"
#include "tests/model/encoder/worked_tables.h"
#include "tests/model/workflow_checks.h"

namespace {

using encoder::Workflow;
using workflow::Command;
using workflow::Effect;
using Stage = Workflow::Stage;
using workflow_test::box_texts;

const std::string end_text = "Моделирование закончено!";

// The cells of a set by group, each group's flagged indices: "check 234 info 0123".
std::string cells_text(const encoder::CellSet& c) {
    std::string out;
    workflow_test::add_cells(out, "check", c.check.data(), 1, 4);
    workflow_test::add_cells(out, "info", c.info.data(), 0, 4);
    workflow_test::add_cells(out, "delay", c.delay.data(), 0, 4);
    workflow_test::add_cells(out, "code", c.code.data(), 0, 7);
    return out;
}

class EncoderWorkflow : public ::testing::Test {
  protected:
    encoder::Outcome act(Command c, int value = 0, int value2 = 0) {
        return dut.act(workflow_test::act_of<encoder::Action>(c, value, value2));
    }
    std::string answer(int answer = workflow::answer_ok) {
        return workflow_test::answer_box<encoder::Action>(dut, answer);
    }
    encoder::schems& scheme() { return *state.selected(); }

    // Presses on the spots whose flag differs from the wanted ones, at their gaps.
    void assemble(const std::vector<int>& wanted) {
        encoder::schems& s = scheme();
        for (int i = 0; i < s.jumper_count(); ++i) {
            if (s.jumpers[i].placed != wanted[static_cast<std::size_t>(i)]) {
                const PicturePoint p = gap_middle(s.jumpers[i]);
                act(Command::press, p.x, p.y);
            }
        }
    }
    encoder::Outcome finish_input(const std::vector<std::string>& texts) {
        encoder::Action a = workflow_test::act_of<encoder::Action>(Command::finish_input);
        a.texts = texts;
        return dut.act(a);
    }
    // The texts of the eight entry fields after "Ввод" and typing `symbols` on the circuit.
    std::vector<std::string> typed(const std::string& symbols) {
        const encoder::InputFields f = encoder::fields_with_symbols(
            state.scheme_no, encoder::assembled_code(state), encoder_test::symbols_of(symbols));
        return {f.begin(), f.end()};
    }
    // Circuit `scheme` assembled with admissible row `row`, checked, the symbols loaded and
    // the run started.
    void open_run(int scheme, int row, const std::string& symbols) {
        act(Command::choose, scheme);
        act(Command::setup);
        assemble(encoder::admissible_row(scheme, row));
        act(Command::finish_setup);
        answer();
        act(Command::input);
        finish_input(typed(symbols));
        act(Command::run);
    }
    // A prediction of the coming clock: the state after it, with `wrong` cells of the code
    // word flipped.
    encoder::Outcome predict(int wrong = 0) {
        encoder::Action a = workflow_test::act_of<encoder::Action>(Command::step);
        a.prediction = run_clocks::state_after(state);
        for (std::size_t i = 0; i < static_cast<std::size_t>(wrong); ++i)
            a.prediction->code[i] = a.prediction->code[i] == 1 ? 0 : 1;
        return dut.act(a);
    }

    encoder::ProgramState state;
    Workflow dut{state};
};

struct Row {
    const char* after;
    std::function<void()> action;
    const char* menu;     // setup input run timing_diagram enabled
    const char* buttons;  // finish_setup finish_input step shown
    char picture;         // '-' none, '0' on view, '1' taking the mouse
    const char* cells;    // the cells shown
    const char* box;      // the box the action asked, answered OK; nullptr: none
    const char* prompt;
    const char* step;  // the step button's caption while it is shown
};

TEST_F(EncoderWorkflow, EveryActionLeavesTheViewOfItsRow) {
    const char* const setup = "Настройте схему и переходите к вводу информационных символов";
    const char* const input = "Введите информационные символы";
    const char* const running = "Моделирование работы схемы";
    const char* const run_cells = "check 234 info 0123 code 0123456";
    std::vector<int> wrong = encoder::admissible_row(1, 1);
    wrong[0] = 1 - wrong[0];
    std::vector<std::string> bad = typed("1001");
    bad[1] = "";

    // after / action                 menu  buttons picture cells box prompt step
    const Row rows[] = {
        {"start-up", [] {}, "0000", "000", '-', "", nullptr, "Выберите тип кодера", nullptr},
        {"Кодер 1 с параллельным вводом", [&] { act(Command::choose, 1); }, "1001", "000", '0', "",
         nullptr, "Переходите к настройке", nullptr},
        {"Настройка", [&] { act(Command::setup); }, "1001", "100", '1', "", nullptr, setup,
         nullptr},
        {"Закончить настройку, assembly wrong",
         [&] {
             assemble(wrong);
             act(Command::finish_setup);
         },
         "1001", "100", '1', "", encoder::rejection_text, setup, nullptr},
        {"Закончить настройку, assembly correct",
         [&] {
             assemble(encoder::admissible_row(1, 1));
             act(Command::finish_setup);
         },
         "1101", "000", '0', "",
         "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x + 1\n\n    собрана верно!",
         "Переходите к вводу информационных символов", nullptr},
        {"Ввод", [&] { act(Command::input); }, "1101", "010", '0', "info 0123", nullptr, input,
         nullptr},
        {"Закончить ввод, input invalid", [&] { finish_input(bad); }, "1101", "010", '0',
         "info 0123", "Ввод некорректен!", input, nullptr},
        {"Закончить ввод, input valid", [&] { finish_input(typed("1001")); }, "1111", "000", '0',
         "info 0123", nullptr, "Переходите к моделированию", nullptr},
        {"Моделирование", [&] { act(Command::run); }, "1101", "001", '0', run_cells, nullptr,
         running, "Шаг моделирования - 0"},
        {"a step", [&] { act(Command::step); }, "1101", "001", '0', run_cells, nullptr, running,
         "Шаг моделирования - 1 "},
        {"the last step",
         [&] {
             for (int s = 2; s <= 7; ++s)
                 act(Command::step);
         },
         "1101", "000", '0', "", end_text.c_str(), "Моделирование закончено", nullptr},
    };

    EXPECT_EQ(dut.view().title, "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.after);
        row.action();
        const std::string asked = answer();
        const encoder::View v = dut.view();
        EXPECT_EQ(workflow_test::enabled(
                      v, {Command::setup, Command::input, Command::run, Command::timing_diagram}),
                  row.menu)
            << "setup input run timing_diagram";
        EXPECT_EQ(
            workflow_test::shown(v, {Command::finish_setup, Command::finish_input, Command::step}),
            row.buttons)
            << "finish_setup finish_input step";
        // "Выбор", "Помощь", "Декодер" and "Выход" always work.
        for (Command c : {Command::help, Command::about, Command::hand_over, Command::exit}) {
            EXPECT_TRUE(v.control(c).enabled);
        }
        for (int n = 0; n <= 6; ++n) {
            EXPECT_TRUE(v.control(Command::choose, n).enabled) << n;
        }
        EXPECT_EQ(v.picture == 0 ? '-' : v.picture_takes_mouse ? '1' : '0', row.picture);
        EXPECT_EQ(cells_text(v.shown), row.cells);
        EXPECT_EQ(asked, row.box == nullptr ? "" : row.box);
        EXPECT_TRUE(v.boxes.empty());
        EXPECT_EQ(v.prompt, row.prompt);
        if (row.step != nullptr) {
            EXPECT_EQ(v.step_caption, row.step);
        }
    }
    EXPECT_EQ(dut.view().title, "Кодер 1 с параллельным вводом");
}

// What the view shows while a box is open, and what its answer does once the student has
// moved on.
TEST_F(EncoderWorkflow, AnAnswerToABoxLeftBehindChangesNothing) {
    act(Command::choose, 3);
    act(Command::setup);
    assemble(encoder::admissible_row(3, 1));
    // The verdict open: the picture no longer takes the mouse, the stage is still setup,
    // and a second press asks nothing more.
    const int check = act(Command::finish_setup).box;
    EXPECT_EQ(dut.stage(), Stage::checking);
    EXPECT_FALSE(dut.view().picture_takes_mouse);
    EXPECT_TRUE(dut.view().control(Command::finish_setup).shown);
    EXPECT_FALSE(act(Command::finish_setup).accepted);
    ASSERT_EQ(dut.view().boxes.size(), 1u);

    // Another circuit chosen under it: the verdict closes, and its OK accepts nothing.
    act(Command::choose, 1);
    EXPECT_TRUE(dut.view().boxes.empty());
    EXPECT_FALSE(act(Command::answer, check, workflow::answer_ok).accepted);
    EXPECT_EQ(dut.stage(), Stage::chosen);
    EXPECT_FALSE(dut.view().control(Command::input).enabled);

    // The questions of leaving stay across stages; a hint goes with its stage.
    act(Command::hint);
    act(Command::exit);
    act(Command::setup);
    ASSERT_EQ(dut.view().boxes.size(), 1u);
    EXPECT_EQ(dut.view().boxes[0].question, workflow::Question::exit);
    // Asked again, a question replaces its box: one box per question.
    const int first = dut.view().boxes[0].id;
    act(Command::exit);
    ASSERT_EQ(dut.view().boxes.size(), 1u);
    EXPECT_NE(dut.view().boxes[0].id, first);
    EXPECT_FALSE(act(Command::answer, first, workflow::answer_yes).accepted);
    EXPECT_TRUE(
        act(Command::answer, dut.view().boxes[0].id, workflow::answer_yes).has(Effect::close));
}

// The closing message of a run and "Шаг назад": the box closes with the clock taken back,
// the result goes with it, and the next last clock asks one box again.
TEST_F(EncoderWorkflow, StepBackUnderTheClosingMessageTakesTheRunBack) {
    open_run(1, 1, "1001");
    for (int s = 1; s <= 7; ++s)
        act(Command::step);
    encoder::View v = dut.view();
    EXPECT_EQ(dut.stage(), Stage::run_end);
    EXPECT_EQ(box_texts(v), std::vector<std::string>{end_text});
    const int end_box = v.boxes[0].id;
    EXPECT_EQ(v.result, "Кодовая комбинация: 0111001");
    EXPECT_FALSE(v.control(Command::step).shown);
    EXPECT_TRUE(v.control(Command::step_back).enabled);
    EXPECT_EQ(cells_text(v.shown), "check 234 info 0123 code 0123456");

    const encoder::Outcome back = act(Command::step_back);
    EXPECT_TRUE(back.has(Effect::refresh));
    v = dut.view();
    EXPECT_EQ(dut.stage(), Stage::run);
    EXPECT_TRUE(v.boxes.empty());
    EXPECT_EQ(v.result, "");
    EXPECT_TRUE(v.control(Command::step).shown);
    EXPECT_EQ(v.step_caption, "Шаг моделирования - 6 ");
    EXPECT_EQ(v.prompt, "Моделирование работы схемы");
    // The old box's OK, arriving late, ends nothing.
    EXPECT_FALSE(act(Command::answer, end_box, workflow::answer_ok).accepted);
    EXPECT_EQ(dut.stage(), Stage::run);

    act(Command::step);
    EXPECT_EQ(box_texts(dut.view()), std::vector<std::string>{end_text});
    EXPECT_EQ(dut.view().result, "Кодовая комбинация: 0111001");
    answer();
    EXPECT_EQ(dut.stage(), Stage::ended);
    EXPECT_EQ(dut.view().result, "Кодовая комбинация: 0111001");
    EXPECT_EQ(dut.view().prompt, "Моделирование закончено");
    // Another stage takes the result away.
    act(Command::input);
    EXPECT_EQ(dut.view().result, "");
}

TEST_F(EncoderWorkflow, SelfCheckedClocksAndTheLastOneShown) {
    act(Command::self_check);
    open_run(1, 1, "1001");
    encoder::View v = dut.view();
    EXPECT_TRUE(v.predicting);
    EXPECT_EQ(v.prompt, "Самопроверка: введите состояние после такта");
    EXPECT_EQ(cells_text(v.editable), cells_text(v.shown));
    EXPECT_TRUE(dut.view().control(Command::self_check).checked);

    EXPECT_TRUE(predict().clock);
    EXPECT_EQ(dut.view().prompt, "Верно");
    const encoder::Outcome wrong = predict(2);
    EXPECT_FALSE(wrong.clock);
    ASSERT_TRUE(wrong.prediction);
    EXPECT_EQ(wrong.prediction->wrong_count, 2);
    EXPECT_TRUE(wrong.first_try);
    EXPECT_FALSE(predict(2).first_try);  // the same clock tried again
    v = dut.view();
    EXPECT_EQ(v.prompt, "Неверно: 2 ошибки. Исправьте или нажмите «Показать»");
    EXPECT_EQ(cells_text(v.wrong), "code 01");
    EXPECT_TRUE(v.control(Command::show).shown);
    EXPECT_TRUE(act(Command::show).clock);
    EXPECT_FALSE(dut.view().control(Command::show).shown);
    EXPECT_EQ(dut.view().prompt, "Самопроверка: введите состояние после такта");

    // The last clock shown after a wrong prediction: no verdict stays under the message.
    for (int s = 3; s <= 6; ++s)
        predict();
    predict(6);
    EXPECT_EQ(dut.view().prompt, "Неверно: 6 ошибок. Исправьте или нажмите «Показать»");
    act(Command::show);
    v = dut.view();
    EXPECT_EQ(dut.stage(), Stage::run_end);
    EXPECT_EQ(v.prompt, "Моделирование работы схемы");
    EXPECT_EQ(cells_text(v.wrong), "");
    EXPECT_FALSE(v.predicting);
    EXPECT_EQ(box_texts(v),
              std::vector<std::string>{end_text + "\nСамопроверка: верно 5 из 7 тактов"});
}

// A mode chosen during a run applies at once: an open prediction closes, and the press
// just steps, as watched.
TEST_F(EncoderWorkflow, AModeSwitchAppliesToTheStepThatIsOpen) {
    act(Command::self_check);
    open_run(1, 1, "1001");
    predict(1);
    ASSERT_TRUE(dut.view().control(Command::show).shown);
    const encoder::Outcome switched = act(Command::demonstration);
    EXPECT_TRUE(switched.has(Effect::refresh)) << "the typed guesses give way to the cells";
    encoder::View v = dut.view();
    EXPECT_FALSE(v.predicting);
    EXPECT_EQ(cells_text(v.editable), "");
    EXPECT_EQ(cells_text(v.wrong), "");
    EXPECT_FALSE(v.control(Command::show).shown);
    EXPECT_EQ(v.prompt, "Моделирование работы схемы");
    const encoder::Outcome press = act(Command::step);
    EXPECT_TRUE(press.clock);
    EXPECT_FALSE(press.prediction);

    // Back to self-check: the open step becomes a prediction at once.
    act(Command::self_check);
    EXPECT_TRUE(dut.view().predicting);
    EXPECT_TRUE(predict().prediction->right());
    for (int s = 3; s <= 7; ++s)
        predict();
    // Clock 1 missed at its first try and then watched, the other six predicted right.
    EXPECT_EQ(box_texts(dut.view()),
              std::vector<std::string>{end_text + "\nСамопроверка: верно 6 из 7 тактов"});
}

TEST_F(EncoderWorkflow, TheSolutionUnderAnOpenVerdictKeepsTheSetupGoing) {
    act(Command::choose, 1);
    act(Command::setup);
    assemble({0, 1, 1, 1, 0, 1, 1});
    const int check = act(Command::finish_setup).box;
    EXPECT_TRUE(dut.view().control(Command::solution).enabled);
    const int question = act(Command::solution).box;
    EXPECT_EQ(dut.view().boxes.size(), 2u);
    const encoder::Outcome yes = act(Command::answer, question, workflow::answer_yes);
    EXPECT_TRUE(yes.has(Effect::redraw_setup));
    EXPECT_EQ(encoder::matching_row(scheme()), 1);
    EXPECT_EQ(dut.stage(), Stage::setup);
    EXPECT_TRUE(dut.view().boxes.empty()) << "the verdict on the old jumpers closes";
    EXPECT_FALSE(act(Command::answer, check, workflow::answer_ok).accepted);
    EXPECT_TRUE(dut.view().picture_takes_mouse);
    EXPECT_FALSE(dut.view().control(Command::input).enabled);
}

// A rule beyond the stage disables its item and refuses the action; an observer hears of
// every action taken, with what it did, and of none refused.
TEST_F(EncoderWorkflow, RulesAndObservers) {
    std::vector<std::pair<Command, encoder::Outcome>> heard;
    dut.add_observer([&heard](const encoder::Action& a, const encoder::Outcome& o) {
        heard.emplace_back(a.command, o);
    });
    dut.add_rule([](Command c, int) { return c != Command::step_back && c != Command::hint; });
    dut.add_rule([](Command c, int value) { return c != Command::choose || value != 2; });

    EXPECT_FALSE(dut.view().control(Command::choose, 2).enabled);
    EXPECT_FALSE(act(Command::choose, 2).accepted);
    open_run(1, 1, "1001");
    EXPECT_FALSE(dut.view().control(Command::hint).enabled);
    EXPECT_FALSE(act(Command::hint).accepted);
    act(Command::step);
    EXPECT_TRUE(dut.view().control(Command::step_back).shown);
    EXPECT_FALSE(dut.view().control(Command::step_back).enabled);
    EXPECT_FALSE(act(Command::step_back).accepted);

    std::vector<Command> commands;
    for (const auto& [c, o] : heard)
        commands.push_back(c);
    const std::vector<Command> expected = {Command::choose,       Command::setup,  Command::press,
                                           Command::press,        Command::press,  Command::press,
                                           Command::finish_setup, Command::answer, Command::input,
                                           Command::finish_input, Command::run,    Command::step};
    EXPECT_EQ(commands, expected);
    const encoder::Outcome& check = heard[6].second;
    ASSERT_TRUE(check.check);
    EXPECT_TRUE(check.check->accepted);
    EXPECT_EQ(check.check->jumpers, encoder::admissible_row(1, 1));
    EXPECT_EQ(heard[2].second.jumpers, std::vector<int>{1});
    EXPECT_EQ(heard[6].second.question, workflow::Question::setup_check);
    EXPECT_EQ(heard[7].second.question, workflow::Question::setup_check);
    EXPECT_EQ(heard[7].second.box, check.box);
    EXPECT_TRUE(heard.back().second.clock);
}

// "Сигналы на проводах": off at start; while chosen, every wire's value during a run from
// "Моделирование" until its closing message is answered, only the state before the clock
// while a prediction is open; a rule against it disables the item and takes the values
// off, and lifted gives them back as chosen.
TEST_F(EncoderWorkflow, TheSignalsOnTheWiresFollowTheRunThePredictionAndTheRules) {
    using workflow::SignalView;
    bool forbidden = false;
    dut.add_rule([&forbidden](Command c, int) { return !forbidden || c != Command::signal_view; });
    const struct {
        const char* after;
        std::function<void()> action;
        const char* item;  // shown enabled checked
        SignalView signals;
    } rows[] = {
        {"start-up", [] {}, "110", SignalView::off},
        {"turned on before a circuit", [&] { act(Command::signal_view); }, "111", SignalView::off},
        {"Моделирование", [&] { open_run(1, 1, "1001"); }, "111", SignalView::all},
        {"a step", [&] { act(Command::step); }, "111", SignalView::all},
        {"Самопроверка: a prediction open", [&] { act(Command::self_check); }, "111",
         SignalView::state_before_clock},
        {"predicted right", [&] { predict(); }, "111", SignalView::state_before_clock},
        {"predicted wrong", [&] { predict(1); }, "111", SignalView::state_before_clock},
        {"Показать: the next prediction open", [&] { act(Command::show); }, "111",
         SignalView::state_before_clock},
        {"Шаг назад", [&] { act(Command::step_back); }, "111", SignalView::state_before_clock},
        {"Демонстрация", [&] { act(Command::demonstration); }, "111", SignalView::all},
        {"turned off", [&] { act(Command::signal_view); }, "110", SignalView::off},
        {"turned on again", [&] { act(Command::signal_view); }, "111", SignalView::all},
        {"a rule forbids it", [&] { forbidden = true; }, "100", SignalView::off},
        {"... and refuses it", [&] { EXPECT_FALSE(act(Command::signal_view).accepted); }, "100",
         SignalView::off},
        {"the rule lifted", [&] { forbidden = false; }, "111", SignalView::all},
        {"the last clock in self-check, closing message open",
         [&] {
             act(Command::self_check);
             while (dut.stage() == Stage::run)
                 predict();
         },
         "111", SignalView::all},
        {"Шаг назад under the closing message", [&] { act(Command::step_back); }, "111",
         SignalView::state_before_clock},
        {"the closing message answered",
         [&] {
             predict();
             answer();
         },
         "111", SignalView::off},
        {"Ввод", [&] { act(Command::input); }, "111", SignalView::off},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.after);
        row.action();
        const encoder::View v = dut.view();
        const workflow::Control c = v.control(Command::signal_view);
        EXPECT_EQ(std::string({c.shown ? '1' : '0', c.enabled ? '1' : '0', c.checked ? '1' : '0'}),
                  row.item);
        EXPECT_EQ(v.signal_view, row.signals);
    }
    EXPECT_TRUE(dut.signals_chosen());
}

// "Временная диаграмма" opens the diagram of the circuit on view; a run begun, a clock done
// and a clock taken back change what it shows, and nothing else does: the closing message
// answered clears the run's record, and the finished run stays on the diagram.
TEST_F(EncoderWorkflow, TheTimingDiagramOfTheCircuitOnView) {
    EXPECT_FALSE(act(Command::timing_diagram).accepted);
    act(Command::choose, 1);
    const encoder::Outcome opened = act(Command::timing_diagram);
    EXPECT_TRUE(opened.accepted);
    EXPECT_EQ(opened.effects, std::vector<Effect>{Effect::open_timing});
    // Each action's mark: 'b' a run begun, 'c' a clock done or taken back, '.' neither.
    open_run(1, 1, "1001");
    EXPECT_EQ(dut.stage(), Stage::run);
    std::string changed;
    auto note = [&changed](const encoder::Outcome& o) {
        changed += o.run_begun ? 'b' : o.clock ? 'c' : '.';
    };
    note(act(Command::step));
    note(act(Command::step_back));
    note(act(Command::demonstration));
    for (int s = 1; s <= 7; ++s)
        note(act(Command::step));
    note(dut.act(workflow_test::act_of<encoder::Action>(Command::answer, dut.view().boxes[0].id,
                                                        workflow::answer_ok)));
    note(act(Command::input));
    note(finish_input(typed("1011")));
    note(act(Command::run));
    EXPECT_EQ(changed, "cc.ccccccc...b");
    // A task may keep the diagram closed.
    dut.add_rule([](Command c, int) { return c != Command::timing_diagram; });
    EXPECT_FALSE(dut.view().control(Command::timing_diagram).enabled);
    EXPECT_FALSE(act(Command::timing_diagram).accepted);
}

// Where the keyboard goes in a run: the step button in a demonstration, the prediction in
// self-check (its first wrong field after a wrong one), nowhere new at "Шаг назад".
TEST_F(EncoderWorkflow, TheKeyboardGoesWhereTheNextKeyIsTyped) {
    auto focus = [](const encoder::Outcome& o) {
        return o.has(Effect::focus_prediction) ? 'p' : o.has(Effect::focus_step) ? 's' : '.';
    };
    act(Command::self_check);
    open_run(1, 1, "1001");
    std::string seen;
    // predicted right, wrong, right; back; a demonstration's clock; self-check again, wrong,
    // "Показать"
    seen += focus(predict());
    seen += focus(predict(1));
    seen += focus(predict());
    seen += focus(act(Command::step_back));
    seen += focus(act(Command::demonstration));
    seen += focus(act(Command::step));
    seen += focus(act(Command::self_check));
    seen += focus(predict(2));
    seen += focus(act(Command::show));
    EXPECT_EQ(seen, "ppp.s.ppp");
    // A run begun in self-check opens on its prediction, in a demonstration on the button.
    act(Command::input);
    finish_input(typed("1011"));
    EXPECT_EQ(focus(act(Command::run)), 'p');
    act(Command::demonstration);
    act(Command::input);
    finish_input(typed("1011"));
    EXPECT_EQ(focus(act(Command::run)), 's');
}

// Every worked table predicted clock by clock scores every clock; the fields a prediction
// covers are the fields the run shows.
TEST(EncoderWorkflowTables, EveryWorkedTablePredictedScoresEveryClock) {
    for (const encoder_test::WorkedTable& t : encoder_test::worked_tables) {
        SCOPED_TRACE("scheme " + std::to_string(t.scheme) + " k " + std::to_string(t.k));
        encoder::ProgramState state;
        Workflow flow(state);
        auto act = [&flow](Command c, int value = 0) {
            return flow.act(workflow_test::act_of<encoder::Action>(c, value));
        };
        act(Command::self_check);
        act(Command::choose, t.scheme);
        act(Command::setup);
        encoder_test::place_only(*state.selected(), encoder_test::example_spots(t.scheme, t.k));
        act(Command::finish_setup);
        workflow_test::answer_box<encoder::Action>(flow);
        act(Command::input);
        encoder::Action load = workflow_test::act_of<encoder::Action>(Command::finish_input);
        const encoder::InputFields f = encoder::fields_with_symbols(
            t.scheme, encoder::assembled_code(state), encoder_test::symbols_of(t.input));
        load.texts.assign(f.begin(), f.end());
        flow.act(load);
        act(Command::run);
        const int clocks = static_cast<int>(t.rows.size()) - 1;
        for (int n = 1; n <= clocks; ++n) {
            EXPECT_EQ(cells_text(flow.view().editable), cells_text(flow.view().shown));
            encoder::Action a = workflow_test::act_of<encoder::Action>(Command::step);
            a.prediction = run_clocks::state_after(state);
            ASSERT_TRUE(flow.act(a).clock) << "clock " << n;
        }
        EXPECT_EQ(
            box_texts(flow.view()),
            std::vector<std::string>{end_text + "\nСамопроверка: верно " + std::to_string(clocks) +
                                     " из " + std::to_string(clocks) + " тактов"});
    }
}

}  // namespace
