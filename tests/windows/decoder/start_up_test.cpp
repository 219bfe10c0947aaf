// SPDX-License-Identifier: MIT
// Start-up of the program: its four windows and how each one begins.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPoint>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>

#include "common/platform/picture_widget.h"
#include "common/windows/about_window.h"
#include "common/windows/splash_window.h"
#include "decoder/form1.h"
#include "decoder/form2.h"
#include "decoder/model/state.h"
#include "decoder/program_windows.h"
#include "tests/support/ui_helpers.h"

namespace {

TEST(MorvelinStartUp, FourWindowsEachAsItBegins) {
    decoder::ProgramState state;
    const morvelin::ProgramWindows w = morvelin::create_windows(state);
    std::unique_ptr<morvelin::TForm1> form1(w.Form1);
    std::unique_ptr<morvelin::TForm2> form2(w.Form2);
    std::unique_ptr<morvelin::TForm4> form4(w.Form4);
    std::unique_ptr<TForm3> form3(w.Form3);

    // The main window in the start stage.
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form1->status_panel(3)->text(), QStringLiteral("Выберите ПЦК"));
    EXPECT_FALSE(form1->Image1->isVisible());
    EXPECT_FALSE(form1->Image2->isVisible());
    EXPECT_EQ(&form1->state(), &state);
    EXPECT_FALSE(form1->windowIcon().isNull());

    // The splash window of this program, in front, its bar just starting.
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(form4->objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(form4->class_name(), QStringLiteral("TForm4"));
    EXPECT_EQ(form4->pos(), QPoint(190, 147));

    // The setup-result dialog and the about window wait hidden, at their places.
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(form2->objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Результат настройки"));
    EXPECT_EQ(form2->pos(), QPoint(239, 173));
    EXPECT_GE(form2->width(), 322);
    EXPECT_EQ(form2->height(), 112);
    EXPECT_FALSE(form2->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(form2->Button1->text(), QStringLiteral("OK"));
    EXPECT_FALSE(form3->isVisible());
    EXPECT_EQ(form3->pos(), QPoint(240, 185));

    // The splash hides itself once its bar is full, and the program goes on.
    EXPECT_TRUE(pck_test::wait_until([&] { return !form4->isVisible(); }));
    EXPECT_EQ(form4->ProgressBar1->value(), 100);
    EXPECT_TRUE(form1->isVisible());

    // Closing the main window takes every other window with it.
    form1->N12Click();
    EXPECT_TRUE(form3->isVisible());
    form1->close();
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

// The splash waits for the main window's first paint: the first look at the main window
// waits for none of it.
TEST(MorvelinStartUp, TheSplashComesOnceTheMainWindowIsPainted) {
    decoder::ProgramState state;
    const morvelin::ProgramWindows w = morvelin::create_windows(state);
    std::unique_ptr<morvelin::TForm1> form1(w.Form1);
    const auto splash = [] {
        SplashWindow* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<SplashWindow*>(top))
                found = s;
        }
        return found;
    };
    EXPECT_EQ(splash(), nullptr);
    // Whether the main window had been painted when the splash was made.
    struct PaintWatch : QObject {
        bool painted_before = false;
        std::function<SplashWindow*()> splash;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && splash() == nullptr)
                painted_before = true;
            return false;
        }
    } watch;
    watch.splash = splash;
    form1->installEventFilter(&watch);
    ASSERT_TRUE(pck_test::wait_until([&] { return splash() != nullptr; }));
    form1->removeEventFilter(&watch);
    EXPECT_TRUE(watch.painted_before) << "the main window is painted before the splash is made";
    std::unique_ptr<morvelin::TForm4> form4(w.Form4);
    EXPECT_EQ(form4.get(), splash()) << "the program's Form4 is the splash it made";
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(form4->pos(), QPoint(190, 147));
}

}  // namespace
