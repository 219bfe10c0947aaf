// SPDX-License-Identifier: MIT
// The stages of the main window as a clocked truth table: each row is one action of the
// student and the state of the workflow controls it leaves, read back from the window.

#include <QMenu>

#include <functional>

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

struct StageRow {
    const char* after;
    std::function<void()> action;
    const char* menu;     // N2 N3 N4 enabled, as 0/1
    const char* buttons;  // Button1 Button2 Button3 visible, as 0/1
    char picture;         // the chosen circuit's picture: '-' none, '0' disabled, '1' enabled
    const char* fields;   // the visible fields, as runs of Edit numbers
    const char* box;      // the message box the action showed; nullptr: none
    const char* status;
    const char* step;  // caption of the visible step button; nullptr while it is hidden
};

using StageTable = TessarilWindow;

TEST_F(StageTable, EveryActionLeavesTheControlsOfItsRow) {
    auto trigger = [](QAction* item) { ASSERT_TRUE(pck_test::trigger(item)); };
    const char* const setup_hint = "Настройте схему и переходите к вводу информационных символов";
    const char* const input_hint = "Введите информационные символы";
    const char* const running = "Моделирование работы схемы";
    std::vector<int> wrong = encoder::admissible_row(1, 1);
    wrong[0] = 1 - wrong[0];

    // after / action                    menu   buttons  picture  fields  box  status  step
    const StageRow rows[] = {
        {"start-up", [] {}, "000", "000", '-', "", nullptr, "Выберите тип кодера", nullptr},
        {"Кодер 1 с параллельным вводом", [&] { choose(1); }, "100", "000", '0', "", nullptr,
         "Переходите к настройке", nullptr},
        {"Настройка", [&] { trigger(dut->N2); }, "100", "100", '1', "", nullptr, setup_hint,
         nullptr},
        {"Закончить настройку, assembly wrong",
         [&] {
             assemble(wrong);
             dut->Button1->click();
         },
         "100", "100", '1', "", encoder::rejection_text, setup_hint, nullptr},
        // The acceptance text to the letter, as the student reads it; elsewhere the window
        // tests take it from the model.
        {"Закончить настройку, assembly correct",
         [&] {
             assemble_row(1);
             dut->Button1->click();
         },
         "110", "000", '0', "",
         "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x + 1\n\n    собрана верно!",
         "Переходите к вводу информационных символов", nullptr},
        {"Ввод", [&] { trigger(dut->N3); }, "110", "010", '0', "5-8", nullptr, input_hint, nullptr},
        {"Закончить ввод, input invalid",
         [&] {
             dut->Edit6->setFocus();
             pck_test::type_key(dut->Edit6, Qt::Key_Backspace);
             dut->Button2->click();
         },
         "110", "010", '0', "5-8", "Ввод некорректен!", input_hint, nullptr},
        {"Закончить ввод, input valid",
         [&] {
             type_symbols("1001");
             dut->Button2->click();
         },
         "111", "000", '0', "5-8", nullptr, "Переходите к моделированию", nullptr},
        {"Моделирование", [&] { trigger(dut->N4); }, "110", "001", '0', "2-15", nullptr, running,
         "Шаг моделирования - 0"},
        {"a step", [&] { dut->Button3->click(); }, "110", "001", '0', "2-15", nullptr, running,
         "Шаг моделирования - 1 "},
        {"the last step",
         [&] {
             for (int s = 2; s <= 7; ++s) {
                 dut->Button3->click();
             }
         },
         "110", "000", '0', "", "Моделирование закончено!", "Моделирование закончено", nullptr},
    };

    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Программа моделирования кодеров ПЦК"));
    for (const StageRow& row : rows) {
        SCOPED_TRACE(row.after);
        boxes.clear();
        row.action();
        ASSERT_FALSE(HasFatalFailure());

        const std::string menu = {dut->N2->isEnabled() ? '1' : '0',
                                  dut->N3->isEnabled() ? '1' : '0',
                                  dut->N4->isEnabled() ? '1' : '0'};
        EXPECT_EQ(menu, row.menu) << "N2 N3 N4";
        const std::string buttons = {dut->Button1->isVisible() ? '1' : '0',
                                     dut->Button2->isVisible() ? '1' : '0',
                                     dut->Button3->isVisible() ? '1' : '0'};
        EXPECT_EQ(buttons, row.buttons) << "Button1 Button2 Button3";
        // "Выбор", "Помощь", "Декодер" and "Выход" always work.
        for (QAction* always : {dut->N1->menuAction(), dut->N5->menuAction(), dut->N6, dut->N7,
                                dut->N8, dut->N9, dut->N11, dut->N32}) {
            EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
        }
        for (int n = 1; n <= 6; ++n) {
            const bool shown = n == state.scheme_no;
            EXPECT_EQ(dut->image(n)->isVisible(), shown) << "Image" << n;
            if (shown) {
                EXPECT_EQ(dut->image(n)->isEnabled(), row.picture == '1');
            }
        }
        EXPECT_EQ(state.scheme_no == 0, row.picture == '-');
        EXPECT_EQ(visible_ranges(), row.fields);
        if (row.box == nullptr) {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QString::fromUtf8(row.box));
        }
        EXPECT_EQ(dut->status_text(), QString::fromUtf8(row.status));
        if (row.step != nullptr) {
            EXPECT_EQ(dut->Button3->text(), QString::fromUtf8(row.step));
        }
    }
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Кодер 1 с параллельным вводом"));
}

}  // namespace
}  // namespace tessaril_test
