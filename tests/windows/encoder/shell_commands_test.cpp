// SPDX-License-Identifier: MIT
// The shell commands of the main window: the questions before leaving, the hand-over to the
// decoder trainer, exit, help and the about window.

#include <QTextBrowser>
#include <QTimer>

#include "common/platform/help_viewer.h"
#include "common/windows/splash_window.h"
#include "encoder/artwork/pictures.h"
#include "tests/support/languages.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

using ShellCommands = TessarilWindow;

TEST_F(ShellCommands, NoToExitAndToHandOverChangesNothing) {
    open_run(1, 2, "0110");
    dut->Button3->click();

    // The snapshot is taken after one clock of the run, so a refusal that sent the run back to its
    // start would show up too, not just one that closed the window.
    const std::string before_cells = texts(1, 19);
    const std::vector<int> before_visible = visible_edits();
    const int before_step = state.scheme1.step;
    const QString before_caption = dut->Button3->text();
    // Boxes shown while the run was being opened are dropped, so the count of 2 below covers just
    // the two questions.
    boxes.clear();

    // The order matters: the exit question is read back as box 0 and the hand-over question as box
    // 1.
    ASSERT_TRUE(pck_test::trigger(dut->N7));
    ASSERT_TRUE(pck_test::trigger(dut->N6));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Вы действительно хотите перейти к декодеру?"));
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.caption, QStringLiteral("Предупреждение"));
        EXPECT_EQ(box.buttons, platform::Buttons::yes_no);
    }
    EXPECT_TRUE(dut->isVisible());
    // A refused hand-over has to stop before the start of the other program is attempted.
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(texts(1, 19), before_cells);
    EXPECT_EQ(visible_edits(), before_visible);
    EXPECT_EQ(state.scheme1.step, before_step);
    EXPECT_EQ(dut->Button3->text(), before_caption);
    EXPECT_TRUE(dut->Button3->isVisible());
    EXPECT_EQ(dut->status_text(), QStringLiteral("Моделирование работы схемы"));
}

TEST_F(ShellCommands, YesToHandOverStartsTheDecoderTrainerAndCloses) {
    // The reply must be in place before the trigger, because the question is opened and answered
    // while the trigger runs.
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N6));
    // Comparing the whole list also catches a second start of the same program.
    EXPECT_EQ(started, std::vector<QString>({QStringLiteral("morvelin")}));
    EXPECT_FALSE(dut->isVisible());
}

TEST_F(ShellCommands, TheDecoderTrainerStartsInTheLanguageOfThisRun) {
    // The loop ends on Russian by itself, but a failed ASSERT in the English pass returns early;
    // the guard is for that exit.
    const pck_test::LanguageGuard russian_afterwards;
    std::vector<QStringList> handed;
    // The setter gives back the starter it replaces. It is reinstalled after the loop, since the
    // lambda refers to the local `handed`.
    const platform::SiblingStarterWithArguments before =
        platform::set_sibling_starter_with_arguments(
            [&handed](const QString&, const QStringList& arguments) {
                handed.push_back(arguments);
                // Reporting success lets the hand-over go on to close the window, which each pass
                // checks; a failed start leaves it open, as the next test shows.
                return true;
            });
    for (const platform::Language language :
         {platform::Language::english, platform::Language::russian}) {
        platform::set_language(language);
        // The English pass ends with the window closed, so it is shown again before the Russian
        // one.
        dut->show();
        boxes.answer(platform::IDYES);
        ASSERT_TRUE(pck_test::trigger(dut->N6));
        EXPECT_FALSE(dut->isVisible());
    }
    platform::set_sibling_starter_with_arguments(before);
    EXPECT_EQ(handed, (std::vector<QStringList>{{"--lang", "en"}, {"--lang", "ru"}}));
}

TEST_F(ShellCommands, WithoutTheDecoderTrainerTheHandOverSaysSoAndTheRunGoesOn) {
    open_run(1, 2, "0110");
    dut->Button3->click();
    const std::string cells = texts(1, 19);
    boxes.clear();
    sibling_installed = false;

    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N6));
    // The name is recorded although the start fails: the program attempts the start and learns
    // from its result that the trainer is absent.
    EXPECT_EQ(started, std::vector<QString>({QStringLiteral("morvelin")}));
    // The question comes first and the error second, so last() is the error.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Программа morvelin не найдена"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
    EXPECT_TRUE(dut->isVisible());
    EXPECT_TRUE(dut->Button3->isVisible());
    EXPECT_EQ(texts(1, 19), cells);
    // One clock was made before the failed hand-over, so this click must give step 2; a restarted
    // run would give another number.
    dut->Button3->click();
    EXPECT_EQ(dut->Button3->text(), QStringLiteral("Шаг моделирования - 2 "));
}

TEST_F(ShellCommands, YesToExitCloses) {
    boxes.answer(platform::IDYES);
    ASSERT_TRUE(pck_test::trigger(dut->N7));
    EXPECT_FALSE(dut->isVisible());
    EXPECT_TRUE(started.empty());
}

TEST_F(ShellCommands, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen) {
    // The about window, the help viewer and a splash still showing do not keep the program
    // running once its main window has closed: none of them counts as a window the
    // program lives for.
    SplashWindow splash(encoder::make_splash_picture(), QPoint(202, 153), QStringLiteral("TForm2"));
    // With its timer stopped, the splash is shown and hidden by this test alone.
    splash.Timer1->stop();
    struct Way {
        const char* what;
        QAction* item;  // answered Yes; nullptr: the window's close box
    };
    const Way ways[] = {{"Выход", dut->N7}, {"Декодер", dut->N6}, {"close box", nullptr}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        splash.show();
        ASSERT_TRUE(pck_test::trigger(dut->N9));
        ASSERT_TRUE(pck_test::trigger(dut->N8));
        ASSERT_NE(platform::help_viewer(), nullptr);
        if (way.item != nullptr) {
            boxes.answer(platform::IDYES);
            ASSERT_TRUE(pck_test::trigger(way.item));
        } else {
            dut->close();
        }
        EXPECT_FALSE(dut->isVisible());
        // Qt quits by default when the last visible primary window with WA_QuitOnClose is closed.
        // Checking that attribute on the windows still visible therefore tests the program's end
        // without running its event loop.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                EXPECT_FALSE(w->testAttribute(Qt::WA_QuitOnClose))
                    << w->objectName().toStdString() << " keeps the program running";
            }
        }
        // Each way starts from the same state: the secondary windows hidden and the main window,
        // closed by the way before, on screen again.
        splash.hide();
        about->hide();
        platform::help_viewer()->hide();
        dut->show();
    }
}

TEST_F(ShellCommands, HelpOpensTheHelpFileAtItsFirstTopic) {
    ASSERT_TRUE(pck_test::trigger(dut->N8));
    platform::HelpViewer* viewer = platform::help_viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // Found or not (the viewer says which), it is the file "1.HLP" that was asked for.
    if (!viewer->file_missing()) {
        EXPECT_TRUE(viewer->current_path().endsWith(QStringLiteral("1.HLP")));
        EXPECT_EQ(viewer->browser()->source().fragment(), QStringLiteral("beg"));
    }
    // The viewer is still open here, so a main window blocked by it would fail this check.
    EXPECT_TRUE(pck_test::trigger(dut->N11));  // the main window stays usable
    viewer->close();
}

TEST_F(ShellCommands, AboutWindowIsShownWithoutBlockingAndReused) {
    ASSERT_TRUE(pck_test::trigger(dut->N9));
    // Getting here with the window still open shows that the command returned at once; a blocking
    // dialog would hold the trigger until it was closed.
    EXPECT_TRUE(about->isVisible());
    ASSERT_TRUE(pck_test::trigger(dut->N9));
    EXPECT_TRUE(about->isVisible());
    choose(2);  // the main window stays usable
    EXPECT_EQ(state.scheme_no, 2);
    about->OK->click();
    EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace tessaril_test
