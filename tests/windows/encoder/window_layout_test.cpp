// SPDX-License-Identifier: MIT
// The main window as its resource lays it out: sizes and places of the controls, the menu in
// its order, and the fields moved onto the cells of the chosen circuit.

#include <QMenuBar>
#include <QStatusBar>

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using WindowLayout = TessarilWindow;

TEST_F(WindowLayout, WindowLayoutFollowsTheResource) {
    // The client area is 800 wide with the picture one pixel below the bevel line.
    EXPECT_EQ(dut->centralWidget()->width(), 800);
    EXPECT_EQ(dut->width(), 800);
    EXPECT_EQ(dut->minimumSize(), dut->maximumSize());
    EXPECT_FALSE(dut->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dut->Bevel1->geometry(), QRect(0, 0, 800, 1));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(dut->image(n)->geometry(), QRect(0, 1, 800, 543)) << "Image" << n;
    }
    EXPECT_EQ(dut->Button1->geometry(), QRect(328, 448, 129, 25));
    EXPECT_EQ(dut->Button2->geometry(), QRect(328, 448, 129, 25));
    EXPECT_EQ(dut->Button3->geometry(), QRect(320, 448, 153, 25));
    EXPECT_EQ(dut->Button1->text(), QStringLiteral("Закончить настройку"));
    EXPECT_EQ(dut->Button2->text(), QStringLiteral("Закончить ввод"));
    EXPECT_EQ(dut->StatusBar1->height(), 19);
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE("Edit" + std::to_string(n));
        const bool input = (n >= 5 && n <= 8) || n >= 16;
        EXPECT_EQ(dut->edit(n)->size(), QSize(17, 26));
        EXPECT_EQ(dut->edit(n)->font().pixelSize(), 16);
        EXPECT_EQ(dut->edit(n)->maxLength(), input ? 1 : 32767);
        EXPECT_EQ(dut->edit(n)->isEnabled(), n >= 5 && n <= 8);
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dut->edit(9 + i)->pos(), QPoint(592 + 16 * i, 424));
    }

    // The menu bar in its order, with the items of "Выбор", "Вид" and "Помощь".
    QStringList bar;
    for (QAction* a : dut->menuBar()->actions()) {
        bar << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(bar, QStringList({"N1=Выбор", "N2=Настройка", "N3=Ввод", "N4=Моделирование",
                                "task_menu=Задание", "view_menu=Вид", "mode_menu=Режим",
                                "N5=Помощь", "N6=Декодер", "N7=Выход"}));
    QStringList choices;
    for (QAction* a : dut->N1->actions()) {
        choices << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(choices,
              QStringList(
                  {"N11=Кодер 1 с параллельным вводом", "N12=Кодер 1 с последовательным вводом",
                   "N21=Кодер 2 с параллельным вводом", "N22=Кодер 2 с последовательным вводом",
                   "N31=Кодер 3 с параллельным вводом", "N32=Кодер 3 с последовательным вводом"}));
    // The zoom's items show their keys; "Сигналы на проводах" is a check item, off at start.
    QStringList view;
    for (QAction* a : dut->view_menu->actions()) {
        view << a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char(' ') +
                    a->shortcut().toString(QKeySequence::NativeText) +
                    (a->isCheckable() ? (a->isChecked() ? "[x]" : "[ ]") : "");
    }
    EXPECT_EQ(view, QStringList({"zoom_in=Увеличить Ctrl++", "zoom_out=Уменьшить Ctrl+-",
                                 "zoom_reset=Обычный размер Ctrl+0", "= ",
                                 "timing_item=Временная диаграмма ",
                                 "signals_item=Сигналы на проводах [ ]"}));
    EXPECT_EQ(dut->N8->text(), QStringLiteral("Справка"));
    EXPECT_EQ(dut->N9->text(), QStringLiteral("О программе..."));
}

TEST_F(WindowLayout, ChoosingAPlacesTheFieldsAndUnplacedFieldsKeepTheirPlaces) {
    choose(2);
    EXPECT_EQ(dut->Edit1->pos(), QPoint(192, 168));
    EXPECT_EQ(dut->Edit8->pos(), QPoint(608, 296));
    EXPECT_EQ(dut->Edit16->pos(), QPoint(16, 96));
    EXPECT_EQ(dut->Edit19->pos(), QPoint(64, 96));
    choose(5);
    EXPECT_EQ(dut->Edit5->pos(), QPoint(160, 232));
    EXPECT_EQ(dut->Edit8->pos(), QPoint(664, 232));
    // Scheme 5 has no РПС and no entry row: those fields stay where scheme 2 put them.
    EXPECT_EQ(dut->Edit1->pos(), QPoint(192, 168));
    EXPECT_EQ(dut->Edit16->pos(), QPoint(16, 96));
    EXPECT_TRUE(visible_edits().empty());
    choose(4);
    EXPECT_EQ(dut->Edit4->pos(), QPoint(528, 216));
    EXPECT_EQ(dut->Edit5->pos(), QPoint(424, 320));
    EXPECT_EQ(dut->windowTitle(), QStringLiteral("Кодер 2 с последовательным вводом"));
}

}  // namespace
}  // namespace tessaril_test
