// SPDX-License-Identifier: MIT
// tessaril, the encoder trainer: the six circuits are built first, then the main window and
// the splash window, which shows while the program starts; the about window waits until it
// is asked for.

#include <QApplication>
#include <QPoint>
#include <QString>

#include "common/platform/command_line.h"
#include "common/platform/first_paint.h"
#include "common/platform/program_icon.h"
#include "common/platform/shell.h"
#include "common/windows/about_window.h"
#include "common/windows/splash_window.h"
#include "encoder/artwork/pictures.h"
#include "encoder/form1.h"
#include "encoder/model/state.h"

int main(int argc, char** argv) {
    const platform::ProgramCommandLine command_line{
        "tessaril",
        "tessaril, the trainer for the encoders of the cyclic codes (7,4) and (7,3): six\n"
        "encoder circuits to assemble with jumpers on their pictures and run clock by clock.",
        {platform::task_option()}};
    // --help and --version are answered before Qt starts: no window, no display needed.
    const int answered = platform::answer_command_line(argc, argv, command_line);
    if (answered >= 0)
        return answered;
    // The circuits live as long as the program and exist before any window.
    encoder::ProgramState state;
    return platform::run_application(argc, argv, command_line, [&state](const QStringList& own) {
        QApplication::setApplicationName(QStringLiteral("tessaril"));
        // The desktop finds the program's entry (name, icon) by this id.
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pck_trainers.tessaril"));
        auto* form1 = new tessaril::TForm1(state);
        // The program's own icon (the main window's), then the launcher's from the icon theme
        // where installed.
        platform::set_program_icon(QStringLiteral("tessaril"), form1->windowIcon());
        // The about window is made when the student first asks for it.
        form1->set_about_window([] { return new TForm3(QPoint(336, 208)); });
        form1->show();
        // The splash is made and shows itself once the main window has been painted and
        // that paint's round is through, so that the first look at the main window waits
        // for none of it; shown after the main window, it stands in front of it also where
        // no window manager keeps it on top.
        platform::after_first_paint_settled(form1, [] {
            auto* form2 =
                new SplashWindow([](double scale) { return encoder::make_splash_picture(scale); },
                                 QPoint(202, 153), QStringLiteral("TForm2"));
            form2->raise();
        });
        form1->take_command_line(own);
    });
}
