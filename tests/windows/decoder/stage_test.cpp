// SPDX-License-Identifier: MIT
// The stages of the main window, the shell commands, and the input of the combination.

#include "tests/windows/decoder/morvelin_fixture.h"

#include "common/platform/help_viewer.h"
#include "tests/support/languages.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>

#include <functional>

namespace morvelin_test {
namespace {

// What a row of the stage table says about a control: unchanged/any, on, off.
enum Is { any, on, off };

// One step of the walk in EveryStageSetsItsControls: `act` brings the window to a stage and the
// other fields say how its controls must then look. The eleven `Is` values share one type and are
// filled by position, so two swapped columns still compile; keep the order here and in the table
// the same.
struct Stage {
    const char* after;
    std::function<void()> act;
    // menus "Выбор", "Настройка", "Ввод", "Моделирование"
    Is n2, n3, n4, n5;
    // Button1..3 visible
    Is b1, b2, b3;
    // Edit1..7 visible, Edit8..22 visible
    Is input_fields, register_fields;
    // Image1 visible, Image1 enabled
    Is image1_shown, image1_enabled;
    const char* prompt;  // status panel 3, nullptr: unchanged
};

}  // namespace

// Compares the whole window with one Stage row. The checks are non-fatal, so a wrong stage reports
// each control that differs instead of stopping at the first.
class StageTable : public MorvelinWindow {
  protected:
    void check(const Stage& row) {
        SCOPED_TRACE(std::string("after ") + row.after);
        // `any` skips the check; otherwise the control must match exactly, so `off` demands false
        // just as `on` demands true. For the visible columns Qt also answers false while a parent
        // is hidden, so `on` can hold only with the main window itself shown.
        auto expect = [](Is wanted, bool actual, const char* what) {
            if (wanted != any) {
                EXPECT_EQ(actual, wanted == on) << what;
            }
        };
        expect(row.n2, dut.N2->isEnabled(), "Выбор");
        expect(row.n3, dut.N3->isEnabled(), "Настройка");
        expect(row.n4, dut.N4->isEnabled(), "Ввод");
        expect(row.n5, dut.N5->isEnabled(), "Моделирование");
        expect(row.b1, dut.Button1->isVisible(), "Button1");
        expect(row.b2, dut.Button2->isVisible(), "Button2");
        expect(row.b3, dut.Button3->isVisible(), "Button3");
        for (int n = 1; n <= 7; ++n) {
            expect(row.input_fields, dut.edit(n)->isVisible(), "Edit1..7");
        }
        // One table value stands for fifteen fields here, so `on` or `off` fits only when all of
        // them agree. During a run they do not, because the code decides whether Edit8 or Edit22
        // is left out; those rows say `any`, and FieldsShownForEachCode looks at the fields one by
        // one.
        for (int n = 8; n <= 22; ++n) {
            expect(row.register_fields, dut.edit(n)->isVisible(), "Edit8..22");
        }
        expect(row.image1_shown, dut.Image1->isVisible(), "Image1 shown");
        expect(row.image1_enabled, dut.Image1->isEnabled(), "Image1 enabled");
        if (row.prompt != nullptr) {
            EXPECT_EQ(panel(3), QString::fromUtf8(row.prompt));
        }
        // Always usable.
        for (QAction* a : {dut.N1, dut.N6, dut.N7, dut.N8, dut.N74, dut.N73, dut.N9, dut.N21,
                           dut.N11, dut.N12}) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        }
        // Buttons 1 and 2 share a place: at most one button is ever shown.
        EXPECT_LE(int(dut.Button1->isVisible()) + int(dut.Button2->isVisible()) +
                      int(dut.Button3->isVisible()),
                  1);
    }
};

// The rows form one continuous session in one window: each action starts from the state the row
// before it left. A row inserted, removed or moved therefore changes what the later rows are
// checked against.
TEST_F(StageTable, EveryStageSetsItsControls) {
    // Both helpers only build an action; it runs later, when the loop reaches its row. By then the
    // helper has returned, so `n` and the action pointer have to be captured by value.
    auto press_steps = [this](int n) {
        return [this, n] {
            for (int i = 0; i < n; ++i) {
                dut.Button3->click();
            }
        };
    };
    auto item = [this](QAction* a) { return [this, a] { choose(a); }; };
    const Stage stages[] = {
        // after                         act
        //   Выбор Настр Ввод Модел  B1  B2  B3  in  reg  img  img-on  prompt
        {"start-up", [] {},  //
         off, off, off, off, off, off, off, off, off, off, any, "Выберите ПЦК"},
        {"( 7, 4 ) without a decoder", item(dut.N74), on, off, off, off, off, off, off, off, off,
         off, any, "Выберите декодер"},
        {"Декодер 1", item(dut.N9), on, on, off, off, off, off, off, off, off, on, off,
         "Переходите к настройке"},
        {"opening Настройка", [this] { open_setup_menu(); }, on, on, off, off, off, off, off, off,
         off, on, off, "Выберите порождающий многочлен"},
        {"a polynomial", item(dut.X11), on, on, off, off, on, off, off, off, off, on, on,
         "Настройте схему и переходите к вводу кодовой комбинации"},
        {"a rejected setup",
         [this] {
             // The table has placed no jumper and turned no switch yet, so this check has to
             // refuse the setup: "Ввод" stays off, while Button1 and the picture stay usable for
             // another try. The OK click closes the dialog so that it is not still open in the
             // next row.
             dut.Button1->click();
             form2.Button1->click();
         },
         on, on, off, off, on, off, off, off, off, on, on,
         "Настройте схему и переходите к вводу кодовой комбинации"},
        {"an accepted setup",
         [this] {
             // The same two clicks as in the refused row now lead on, because the setup was
             // completed first. Acceptance swaps the controls over: "Ввод" comes on, Button1 goes
             // and the picture is locked though still shown.
             set_up_admissibly(1);
             dut.Button1->click();
             form2.Button1->click();
         },
         on, on, on, off, off, off, off, off, off, on, off,
         "Переходите к вводу кодовой комбинации"},
        {"Ввод", item(dut.N4), on, on, on, off, off, on, off, on, off, on, off,
         "Введите кодовую комбинацию"},
        {"Закончить ввод", [this] { dut.Button2->click(); }, on, on, on, on, off, off, off, on, off,
         on, off, "Переходите к моделированию"},
        {"Моделирование", item(dut.N5), on, on, on, off, off, off, on, on, any, on, off,
         "Моделирование работы схемы"},
        {"13 steps", press_steps(13),  //
         on, on, on, off, off, off, on, on, any, on, off, "Моделирование работы схемы"},
        {"the last step", press_steps(1),  //
         on, on, on, off, off, off, off, off, off, on, off, "Моделирование закончено"},
        {"( 7, 3 ) with decoder 1", item(dut.N73), on, on, off, off, off, off, off, off, off, on,
         off, "Выберите декодер или переходите к настройке"},
    };
    // The action comes first, then the check, so a row describes the window after its action. The
    // 13 steps and the one last step add up to the 14 clocks of a run: after 13 Button3 is still
    // there, and the 14th press takes it and the fields away.
    for (const Stage& row : stages) {
        row.act();
        check(row);
    }
    // The code chosen again keeps the decoder in panel 1 and empties the polynomial.
    EXPECT_EQ(panel(0), QStringLiteral("ПЦК ( 7, 3 )"));
    EXPECT_EQ(panel(1), QStringLiteral("Декодер 1"));
    EXPECT_EQ(panel(2), QString());
    // The degree of g(X) is the number of check symbols. For ( 7, 3 ) that is 7 - 3 = 4, so the
    // two cubic polynomials are closed and the two of degree 4 are open; for ( 7, 4 ) it is 3.
    EXPECT_FALSE(dut.X11->isEnabled());
    EXPECT_FALSE(dut.X12->isEnabled());
    EXPECT_TRUE(dut.X13->isEnabled());
    EXPECT_TRUE(dut.X14->isEnabled());
}

TEST_F(MorvelinWindow, TheWindowAsLaidOut) {
    EXPECT_EQ(dut.windowTitle(), QStringLiteral("Программа моделирования работы декодеров ПЦК"));
    EXPECT_FALSE(dut.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the window cannot be resized, which is what lets
    // the positions below be checked as fixed pixels.
    EXPECT_EQ(dut.minimumSize(), dut.maximumSize());
    EXPECT_EQ(dut.centralWidget()->width(), 800);
    EXPECT_EQ(dut.Image1->geometry(), QRect(0, 1, 800, 542));
    // Both pictures fill the same rectangle, so the window depends on showing just the one of the
    // chosen decoder.
    EXPECT_EQ(dut.Image2->geometry(), QRect(0, 1, 800, 542));
    EXPECT_EQ(dut.Button1->geometry(), QRect(368, 496, 129, 25));
    EXPECT_EQ(dut.Button2->geometry(), QRect(368, 496, 129, 25));
    // Button3 is 32 pixels wider than the other two but keeps their centre: 368 + 129 / 2 and 352
    // + 161 / 2 both give 432.5.
    EXPECT_EQ(dut.Button3->geometry(), QRect(352, 496, 161, 25));
    EXPECT_EQ(dut.Timer1->interval(), 500);
    EXPECT_FALSE(dut.Timer1->isActive());
    EXPECT_EQ(dut.StatusBar1->height(), 19);
    // Panels of 70, 70 and 140 pixels, or wider where the font needs it for the longest
    // code, decoder and polynomial; the prompt takes the rest.
    const struct {
        int panel;
        int width;
        QString longest;
    } panels[] = {{0, 70, QStringLiteral("ПЦК ( 7, 4 )")},
                  {1, 70, QStringLiteral("Декодер 2")},
                  {2, 140, QStringLiteral("g(X) = X^4 + X^3 + X^2 + 1")}};
    for (const auto& p : panels) {
        QLabel* panel = dut.status_panel(p.panel);
        EXPECT_GE(panel->width(), p.width) << p.panel;
        // The text is measured against the contents rectangle, not the full width, because a frame
        // or margin takes room away and could cut the longest text in a panel that is nominally
        // wide enough.
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(p.longest))
            << p.panel;
    }
    EXPECT_GT(dut.status_panel(3)->width(), 350);

    // menu        items
    const std::vector<std::pair<QString, QStringList>> menus = {
        {QStringLiteral("ПЦК"), {QStringLiteral("( 7, 4 )"), QStringLiteral("( 7, 3 )")}},
        {QStringLiteral("Выбор"), {QStringLiteral("Декодер 1"), QStringLiteral("Декодер 2")}},
        {QStringLiteral("Настройка"),
         {QStringLiteral("для g(X) = X^3 + X + 1"), QStringLiteral("для  g(X) = X^3 + X^2 + 1"),
          QStringLiteral("для g(X) = X^4 + X^2 + X + 1"),
          QStringLiteral("для g(X) = X^4 + X^3 + X^2 + 1")}},
        {QStringLiteral("Ввод"), {}},
        {QStringLiteral("Моделирование"), {}},
        {QStringLiteral("Задание"),
         {QStringLiteral("Открыть задание…"), QStringLiteral("Сохранить протокол…"),
          QStringLiteral("Закончить работу")}},
        {QStringLiteral("Вид"),
         {QStringLiteral("Увеличить"), QStringLiteral("Уменьшить"),
          QStringLiteral("Обычный размер"), QString(), QStringLiteral("Временная диаграмма"),
          QStringLiteral("Сигналы на проводах")}},
        {QStringLiteral("Режим"), {QStringLiteral("Демонстрация"), QStringLiteral("Самопроверка")}},
        {QStringLiteral("Помощь"),
         {QStringLiteral("Подсказка"), QStringLiteral("Показать решение"),
          QStringLiteral("Справка"), QStringLiteral("О программе...")}},
        {QStringLiteral("Кодер"), {}},
        {QStringLiteral("Выход"), {}},
    };
    const QList<QAction*> bar = dut.menuBar()->actions();
    // This has to be fatal: the loop below indexes `menus` by the position in the bar, and a
    // longer bar would read past its end.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (qsizetype i = 0; i < bar.size(); ++i) {
        const auto& [caption, items] = menus[static_cast<std::size_t>(i)];
        EXPECT_EQ(bar[i]->text(), caption);
        QStringList actual;
        // An entry without a submenu leaves `actual` empty, which is what `{}` stands for in the
        // table. The lists are compared in order, so a moved item fails as a missing one does.
        if (QMenu* menu = bar[i]->menu()) {
            for (QAction* item : menu->actions()) {
                actual << item->text();
            }
        }
        EXPECT_EQ(actual, items) << caption.toStdString();
    }

    // Field sizes and fonts, placed on the cells of decoder 2 once it is chosen.
    choose(dut.N73);
    // The code has to be chosen before the decoder, since "Выбор" is disabled until then.
    choose(dut.N21);
    // The first and last field of each group are sampled. Edit1 and Edit7 lie 176 - 80 = 96 pixels
    // apart over six steps, which at an even spacing is 16 per field, one less than the width of
    // 17, so that neighbours share a border line.
    const struct {
        int n, left, top, height, font;
    } places[] = {{1, 80, 8, 26, 16},     {7, 176, 8, 26, 16},    {8, 168, 168, 19, 11},
                  {11, 656, 168, 19, 11}, {12, 240, 424, 26, 16}, {18, 336, 424, 26, 16},
                  {19, 592, 424, 26, 16}, {22, 640, 424, 26, 16}};
    for (const auto& p : places) {
        SCOPED_TRACE("Edit" + std::to_string(p.n));
        EXPECT_EQ(dut.edit(p.n)->geometry(), QRect(p.left, p.top, 17, p.height));
        EXPECT_EQ(dut.edit(p.n)->font().pixelSize(), p.font);
        // Being enabled is separate from being shown: whether or not a field is in view, Edit1..7
        // are open for typing at this stage and the later ones are not.
        EXPECT_EQ(dut.edit(p.n)->isEnabled(), p.n <= 7);
    }
    // The same field widgets serve both decoders, so choosing the other one has to move them onto
    // the cells of its picture.
    choose(dut.N9);
    EXPECT_EQ(dut.Edit1->geometry(), QRect(48, 40, 17, 26));
    EXPECT_EQ(dut.Edit10->geometry(), QRect(560, 152, 17, 19));
    EXPECT_EQ(dut.Edit22->geometry(), QRect(664, 416, 17, 26));
}

// Both questions are asked in the middle of a run, one clock in, where there is the most to lose.
// The button caption and all 22 fields are recorded beforehand and compared afterwards, so a
// refusal that restarted, advanced or cleared the run would show.
TEST_F(MorvelinWindow, NoToExitOrHandOverChangesNothing) {
    prepare(2, 2);
    enter(QStringLiteral("1010011"));
    choose(dut.N5);
    dut.Button3->click();
    const QString caption = dut.Button3->text();
    const QString registers = fields(1, 22);

    boxes.answer(platform::IDNO).answer(platform::IDNO);
    choose(dut.N8);
    choose(dut.N7);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Вы действительно хотите перейти к кодеру?"));
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.caption, QStringLiteral("Предупреждение"));
        EXPECT_EQ(box.buttons, platform::Buttons::yes_no);
    }
    EXPECT_TRUE(dut.isVisible());
    // Not even an attempt to start the encoder may be made before the answer is yes.
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(dut.Button3->isVisible());
    EXPECT_EQ(dut.Button3->text(), caption);
    EXPECT_EQ(fields(1, 22), registers);
    EXPECT_EQ(panel(3), QStringLiteral("Моделирование работы схемы"));
}

// All three windows are open together, which works because neither dialog blocks the main window.
// Closing the main window alone would not be enough: a dialog left visible would outlive the
// program's own window.
TEST_F(MorvelinWindow, YesToExitClosesTheProgramWindows) {
    choose(dut.N12);
    EXPECT_TRUE(form3.isVisible());
    select(1, 2);
    dut.Button1->click();
    EXPECT_TRUE(form2.isVisible());
    boxes.answer(platform::IDYES);
    choose(dut.N8);
    EXPECT_FALSE(dut.isVisible());
    EXPECT_FALSE(form2.isVisible());
    EXPECT_FALSE(form3.isVisible());
}

TEST_F(MorvelinWindow, YesToHandOverStartsTheEncoderAndCloses) {
    boxes.answer(platform::IDYES);
    choose(dut.N7);
    EXPECT_EQ(started, std::vector<QString>({QStringLiteral("tessaril")}));
    EXPECT_FALSE(dut.isVisible());
}

TEST_F(MorvelinWindow, TheEncoderTrainerStartsInTheLanguageOfThisRun) {
    const pck_test::LanguageGuard russian_afterwards;
    std::vector<QStringList> handed;
    // The new starter writes into the local `handed` through a reference, so the previous one must
    // be put back before the test returns. Keep the checks in between non-fatal: an early return
    // would skip that step.
    const platform::SiblingStarterWithArguments before =
        platform::set_sibling_starter_with_arguments(
            [&handed](const QString&, const QStringList& arguments) {
                handed.push_back(arguments);
                return true;
            });
    for (const platform::Language language :
         {platform::Language::english, platform::Language::russian}) {
        platform::set_language(language);
        // The accepted hand-over of the first pass has closed the window, so it must be shown
        // again before the second language is tried.
        dut.show();
        boxes.answer(platform::IDYES);
        choose(dut.N7);
        EXPECT_FALSE(dut.isVisible());
    }
    platform::set_sibling_starter_with_arguments(before);
    EXPECT_EQ(handed, (std::vector<QStringList>{{"--lang", "en"}, {"--lang", "ru"}}));
}

TEST_F(MorvelinWindow, WithoutTheEncoderTheHandOverSaysSoAndTheProgramStays) {
    prepare(1, 2);
    // The start is still attempted and its name recorded in `started`, but it fails. That gives
    // two boxes, the question and then the error, and the window must close only after a
    // successful start, not on the answer yes.
    sibling_installed = false;
    boxes.answer(platform::IDYES);
    choose(dut.N7);
    EXPECT_EQ(started, std::vector<QString>({QStringLiteral("tessaril")}));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Программа tessaril не найдена"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
    EXPECT_TRUE(dut.isVisible());
    // The student goes on where the question was asked.
    EXPECT_EQ(panel(3), QStringLiteral("Переходите к вводу кодовой комбинации"));
    // The prompt alone could be right while the stage is lost, so the input is actually opened:
    // the setup accepted before the question still counts.
    choose(dut.N4);
    EXPECT_TRUE(dut.Button2->isVisible());
}

TEST_F(MorvelinWindow, AboutIsShownWithoutBlocking) {
    choose(dut.N12);
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(pck_test::cut_labels(&form3), QStringList());
    choose(dut.N74);  // the main window goes on working
    EXPECT_EQ(panel(0), QStringLiteral("ПЦК ( 7, 4 )"));
    // Choosing the item again while the dialog is already open must leave it open, not toggle it
    // away.
    choose(dut.N12);
    EXPECT_TRUE(form3.isVisible());
    form3.OK->click();
    EXPECT_FALSE(form3.isVisible());
}

TEST_F(MorvelinWindow, HelpOpensTheHelpFileAtItsFirstTopic) {
    choose(dut.N11);
    platform::HelpViewer* viewer = platform::help_viewer();
    // Fatal, because the viewer is dereferenced straight after.
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // Found or not, the viewer names the file the trainer asked for.
    if (!viewer->file_missing()) {
        EXPECT_TRUE(viewer->current_path().endsWith(QStringLiteral("1.HLP")));
    }
    // The viewer comes from a global function and not from this test, so it is hidden here rather
    // than left open for whatever runs next.
    viewer->hide();
}

// Input of the received combination

TEST_F(MorvelinWindow, KeyReleasesNormaliseTheFields) {
    prepare(1, 1);
    choose(dut.N4);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(dut.edit(n)->text(), QStringLiteral("0"));
        EXPECT_TRUE(dut.edit(n)->isEnabled());
    }
    // key                                     modifiers        text after
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* before;
        const char* after;
    } keys[] = {
        {Qt::Key_1, {}, "0", "1"},
        {Qt::Key_0, {}, "1", "0"},
        {Qt::Key_1, Qt::KeypadModifier, "0", "1"},  // the keypad's 0 and 1 count too
        {Qt::Key_0, Qt::KeypadModifier, "1", "0"},
        {Qt::Key_1, Qt::KeypadModifier, "0", "1"},
        {Qt::Key_7, Qt::KeypadModifier, "1", "0"},  // its other digits do not
        {Qt::Key_1, {}, "0", "1"},
        {Qt::Key_Tab, {}, "1", "1"},
        {Qt::Key_Return, {}, "1", "1"},
        {Qt::Key_Shift, {}, "1", "0"},
        {Qt::Key_1, {}, "0", "1"},
        {Qt::Key_Delete, {}, "1", "0"},
        {Qt::Key_A, {}, "0", "0"},
        {Qt::Key_Backspace, {}, "0", ""},
    };
    // The rows are a chain on one field: `before` must equal `after` of the row above, and the
    // assertion stops the test if the chain breaks. A released 0 or 1 replaces the content, so 1
    // on "0" gives "1" and not two digits. Tab and Return leave the field alone, Backspace empties
    // it, and the other keys tried put it back to "0", as Shift does on "1".
    for (const auto& k : keys) {
        SCOPED_TRACE(std::string("key ") + std::to_string(k.key) + " on \"" + k.before + "\"");
        ASSERT_EQ(dut.Edit3->text(), QString::fromLatin1(k.before));
        pck_test::type_key(dut.Edit3, k.key, k.modifiers);
        EXPECT_EQ(dut.Edit3->text(), QString::fromLatin1(k.after));
    }
    // No other field was touched.
    EXPECT_EQ(fields(1, 7), QStringLiteral("00.0000"));

    // The emptied field is refused; nothing is loaded and the input goes on.
    dut.Button2->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ввод некорректен!"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
    EXPECT_TRUE(dut.Button2->isVisible());
    EXPECT_TRUE(dut.Edit3->isEnabled());
    EXPECT_FALSE(dut.N5->isEnabled());
    for (int i = 0; i < 7; ++i) {
        // -1 marks a cell that holds nothing. All seven are checked because six of the fields were
        // valid, and loading those before finding the empty one would leave half a word in the
        // scheme.
        EXPECT_EQ(scheme().input_cells[i], -1);
    }

    pck_test::type_key(dut.Edit3, Qt::Key_1);
    dut.Button2->click();
    EXPECT_EQ(boxes.count(), 1);
    // Cells count from 0 and fields from 1, so Edit3 lands in cell 2. The word loaded is 0010000,
    // and the box count still at 1 shows that accepting it raises no message.
    EXPECT_EQ(scheme().input_cells[2], 1);
    EXPECT_EQ(scheme().input_cells[6], 0);
    EXPECT_TRUE(dut.N5->isEnabled());
    EXPECT_FALSE(dut.Edit3->isEnabled());
    EXPECT_TRUE(dut.Edit3->isVisible());
}

// Five clocks leave values in the registers and may have moved the keys. Going back to the input
// must undo all of that, down to the starting position of the keys, while the jumpers and switches
// stay as they were set.
TEST_F(MorvelinWindow, InputInTheMiddleOfARunStartsAfresh) {
    prepare(1, 3);
    enter(QStringLiteral("1111111"));
    choose(dut.N5);
    for (int i = 0; i < 5; ++i) {
        dut.Button3->click();
    }
    choose(dut.N4);
    EXPECT_FALSE(dut.Button3->isVisible());
    EXPECT_TRUE(dut.Button2->isVisible());
    EXPECT_FALSE(dut.N5->isEnabled());
    EXPECT_EQ(fields(1, 7), QStringLiteral("0000000"));
    // An empty field reads as a dot, and Edit8..22 are 22 - 8 + 1 = 15 fields.
    EXPECT_EQ(fields(8, 22), QString(15, QChar(u'.')));
    EXPECT_EQ(scheme().keys[0]->closed, 1);
    EXPECT_EQ(scheme().keys[1]->closed, 0);
    EXPECT_EQ(scheme().keys[2]->closed, 0);
    EXPECT_TRUE(decoder::check_setup(state).accepted());  // the setup survives

    // At once "Закончить ввод": the all-zero word, which runs to an all-zero output.
    dut.Button2->click();
    choose(dut.N5);
    QString delivered;
    // The fields are read while the closing message is up, because the last step takes them off
    // the window once it is answered. The handler keeps references to locals of this test, so it
    // is good only for boxes raised within it.
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        delivered = fields(8, 21);
        return platform::IDOK;
    });
    for (int i = 0; i < 14; ++i) {
        dut.Button3->click();
    }
    // Edit8..21 are 14 fields: four zeros in Edit8..11, seven empty ones in Edit12..18 as the word
    // has been shifted out, and three zeros in Edit19..21 for the three information symbols of (
    // 7, 3 ).
    EXPECT_EQ(delivered, QStringLiteral("0000") + QString(7, QChar(u'.')) + QStringLiteral("000"));
}

// Polynomial 1 belongs to ( 7, 4 ) and 4 to ( 7, 3 ). Each code uses 14 of the 15 fields:
// Edit9..22 for the first, Edit8..21 for the second.
TEST_F(MorvelinWindow, FieldsShownForEachCode) {
    for (int polynomial : {1, 4}) {
        SCOPED_TRACE("polynomial " + std::to_string(polynomial));
        prepare(2, polynomial);
        enter(QStringLiteral("0000000"));
        choose(dut.N5);
        EXPECT_EQ(dut.Edit8->isVisible(), polynomial == 4);
        for (int n = 9; n <= 21; ++n) {
            EXPECT_TRUE(dut.edit(n)->isVisible()) << n;
        }
        EXPECT_EQ(dut.Edit22->isVisible(), polynomial == 1);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_FALSE(dut.edit(n)->isEnabled());
            EXPECT_TRUE(dut.edit(n)->isVisible());
        }
    }
}

// A setup is accepted for one polynomial only. Changing it must close both the input and the run,
// even though a valid combination is already loaded, or the run would use jumpers that were never
// checked against the new g(X).
TEST_F(MorvelinWindow, APolynomialAfterAcceptedInputWaitsForANewCheckBeforeTheRun) {
    prepare(1, 1);
    enter(QStringLiteral("0000000"));
    ASSERT_TRUE(dut.N5->isEnabled());
    open_setup_menu();
    choose(dut.X12);
    EXPECT_FALSE(dut.N4->isEnabled());
    EXPECT_FALSE(dut.N5->isEnabled());
    for (int n = 1; n <= 22; ++n) {
        EXPECT_FALSE(dut.edit(n)->isVisible());
    }
    EXPECT_EQ(panel(2), QStringLiteral("g(X) = X^3 + X^2 + 1"));

    // Once the setup for the new polynomial is accepted, the loaded combination runs: the
    // setup closed, one button, the received combination back in view.
    set_up_admissibly(2);
    dut.Button1->click();
    form2.Button1->click();
    EXPECT_TRUE(dut.N4->isEnabled());
    // On a first pass an accepted setup opens "Ввод" alone. Here "Моделирование" opens with it,
    // because the combination entered earlier is still loaded; both polynomials belong to ( 7, 4
    // ).
    EXPECT_TRUE(dut.N5->isEnabled());
    choose(dut.N5);
    EXPECT_FALSE(dut.Button1->isVisible());
    EXPECT_TRUE(dut.Button3->isVisible());
    EXPECT_FALSE(dut.Image1->isEnabled());
    EXPECT_EQ(fields(1, 7), QStringLiteral("0000000"));
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(dut.edit(n)->isVisible());
        EXPECT_FALSE(dut.edit(n)->isEnabled());
    }
}

}  // namespace morvelin_test
