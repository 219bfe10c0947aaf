// SPDX-License-Identifier: MIT
// The window shows the workflow's view: along a road through every stage (the stage table
// itself is a test of the model, tests/model/encoder/workflow_test.cpp) each control reads
// back as the view says, and each box asked is the view's. The window decides nothing.

#include <QLabel>
#include <QMenu>

#include <functional>
#include <utility>

#include "encoder/cell_fields.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using workflow::Command;

// Reads the state back through Qt getters and compares it with the view the workflow computes at
// that moment, so no expected value is stored per stage. It can therefore be called after a step
// has finished or while a message box is still open.
class ViewApplied : public TessarilWindow {
  protected:
    // Every control of the window against the view of the workflow now.
    void expect_applied() {
        const encoder::View v = dut->workflow().view();
        // Pairs each menu action with the command and argument that look up its control in the
        // view. The argument matters for choose: 1 and 6 are single circuits, 0 goes with the menu
        // N1 that holds them.
        const std::pair<QAction*, std::pair<Command, int>> items[] = {
            {dut->N1->menuAction(), {Command::choose, 0}},
            {dut->N11, {Command::choose, 1}},
            {dut->N32, {Command::choose, 6}},
            {dut->N2, {Command::setup, 0}},
            {dut->N3, {Command::input, 0}},
            {dut->N4, {Command::run, 0}},
            {dut->demonstration_item, {Command::demonstration, 0}},
            {dut->self_check_item, {Command::self_check, 0}},
            {dut->N51, {Command::hint, 0}},
            {dut->N52, {Command::solution, 0}},
            {dut->N8, {Command::help, 0}},
            {dut->N9, {Command::about, 0}},
            {dut->N6, {Command::hand_over, 0}},
            {dut->N7, {Command::exit, 0}},
        };
        for (const auto& [action, command] : items) {
            const workflow::Control c = v.control(command.first, command.second);
            EXPECT_EQ(action->isEnabled(), c.enabled) << action->objectName().toStdString();
            // A QAction that is not checkable reports unchecked whatever the view holds, so the
            // mark is compared on checkable items only.
            if (action->isCheckable()) {
                EXPECT_EQ(action->isChecked(), c.checked) << action->objectName().toStdString();
            }
        }
        const std::pair<QPushButton*, Command> buttons[] = {
            {dut->Button1, Command::finish_setup}, {dut->Button2, Command::finish_input},
            {dut->Button3, Command::step},         {dut->step_back_button, Command::step_back},
            {dut->show_button, Command::show},
        };
        for (const auto& [button, command] : buttons) {
            EXPECT_EQ(button->isVisible(), v.control(command).shown)
                << button->objectName().toStdString();
            // The enabled state is compared only while the button is visible; a hidden button may
            // be in either state.
            if (button->isVisible()) {
                EXPECT_EQ(button->isEnabled(), v.control(command).enabled)
                    << button->objectName().toStdString();
            }
        }
        EXPECT_EQ(dut->Button3->text().toStdString(), v.step_caption);
        // At most one picture may show. With v.picture at 2, Image2 must be visible and the other
        // five hidden; a number outside 1 to 6 requires all six hidden.
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(dut->image(n)->isVisible(), n == v.picture) << "Image" << n;
            EXPECT_EQ(dut->image(n)->isEnabled(), n == v.picture && v.picture_takes_mouse)
                << "Image" << n;
        }
        // The view speaks of cells and the window of Edit numbers; the chosen circuit decides
        // which field stands for which cell.
        auto fields = [this](const encoder::CellSet& cells) {
            std::vector<int> out = tessaril::fields_of(state.scheme_no, cells);
            return out;
        };
        // The vectors are compared in order, and visible_edits() counts upwards, so fields_of must
        // also give ascending numbers.
        EXPECT_EQ(visible_edits(), fields(v.shown));
        const std::vector<int> editable = fields(v.editable);
        const std::vector<int> wrong = fields(v.wrong);
        // Only visible fields are checked here, because a hidden field can stay enabled, as Edit5
        // to Edit8 are at start.
        for (int n : visible_edits()) {
            EXPECT_EQ(dut->edit(n)->isEnabled(),
                      std::find(editable.begin(), editable.end(), n) != editable.end())
                << "Edit" << n;
            EXPECT_EQ(dut->field_marked(n), std::find(wrong.begin(), wrong.end(), n) != wrong.end())
                << "Edit" << n;
        }
        EXPECT_EQ(dut->status_text().toStdString(), v.prompt);
        EXPECT_EQ(dut->result_panel()->text().toStdString(), v.result);
        EXPECT_EQ(dut->result_panel()->isVisible(), !v.result.empty());
        EXPECT_EQ(dut->run_mode(), v.mode);
        EXPECT_EQ(dut->windowTitle().toStdString(),
                  v.title.empty() ? std::string("Программа моделирования кодеров ПЦК") : v.title);
    }
};

// Walks one continuous session: each step starts from the stage the previous one left, so the
// order of the road matters.
TEST_F(ViewApplied, EveryControlAsTheViewSaysAlongEveryStage) {
    auto trigger = [](QAction* item) { ASSERT_TRUE(pck_test::trigger(item)); };
    // Each box is the newest box of the view while it is open, and the window under it
    // shows that view.
    int asked = 0;
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        const encoder::View v = dut->workflow().view();
        EXPECT_FALSE(v.boxes.empty());
        // EXPECT_FALSE does not stop the callback, and back() on an empty vector is undefined,
        // hence the guard.
        if (!v.boxes.empty()) {
            EXPECT_EQ(box.text.toStdString(), v.boxes.back().text);
            EXPECT_EQ(box.caption.toStdString(), v.boxes.back().caption);
        }
        expect_applied();
        ++asked;
        // Answering no to yes/no boxes keeps the window open at "Выход", so the road can go on to
        // another circuit.
        return box.buttons == platform::Buttons::yes_no ? platform::IDNO : platform::IDOK;
    });
    // Differs from admissible row 1 in spot 0 alone: a flag of 0 becomes 1, and 1 becomes 0.
    std::vector<int> wrong = encoder::admissible_row(2, 1);
    wrong[0] = 1 - wrong[0];
    const std::pair<const char*, std::function<void()>> road[] = {
        {"start-up", [] {}},
        {"a circuit", [&] { choose(2); }},
        {"Настройка", [&] { trigger(dut->N2); }},
        {"a hint", [&] { trigger(dut->N51); }},
        {"a wrong assembly checked",
         [&] {
             assemble(wrong);
             dut->Button1->click();
         }},
        {"a right one",
         [&] {
             assemble_row(1);
             dut->Button1->click();
         }},
        {"Ввод", [&] { trigger(dut->N3); }},
        {"an empty field",
         [&] {
             pck_test::type_key(dut->Edit17, Qt::Key_Backspace);
             dut->Button2->click();
         }},
        {"the symbols",
         [&] {
             type_symbols("1001");
             dut->Button2->click();
         }},
        {"Моделирование", [&] { trigger(dut->N4); }},
        {"self-check", [&] { trigger(dut->self_check_item); }},
        {"a wrong prediction",
         [&] {
             pck_test::type_key(dut->Edit2, Qt::Key_1);
             dut->Button3->click();
         }},
        {"Показать", [&] { dut->show_button->click(); }},
        {"Шаг назад", [&] { dut->step_back_button->click(); }},
        {"the demonstration", [&] { trigger(dut->demonstration_item); }},
        {"to the end",
         [&] {
             // Clicks until the step button hides, so the number of clocks is not written here.
             while (dut->Button3->isVisible()) {
                 dut->Button3->click();
             }
         }},
        {"Выход, no", [&] { trigger(dut->N7); }},
        {"another circuit", [&] { choose(5); }},
    };
    for (const auto& [after, action] : road) {
        SCOPED_TRACE(after);
        action();
        // A failed ASSERT inside a helper or lambda leaves only that function; this check ends the
        // test before later steps run on a wrong stage.
        ASSERT_FALSE(HasFatalFailure());
        expect_applied();
    }
    // Proves that the checks inside the box callback really ran, six times over the whole road.
    EXPECT_EQ(asked, 6);
}

}  // namespace
}  // namespace tessaril_test
