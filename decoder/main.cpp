// SPDX-License-Identifier: MIT
// morvelin: the decoder trainer for the cyclic codes (7,4) and (7,3).

#include <QCoreApplication>
#include <QGuiApplication>

#include "common/platform/command_line.h"
#include "common/platform/shell.h"
#include "decoder/form1.h"
#include "decoder/model/state.h"
#include "decoder/program_windows.h"

int main(int argc, char** argv) {
    const platform::ProgramCommandLine command_line = morvelin::program_command_line();
    // --help and --version are answered before Qt starts: no window, no display needed.
    const int answered = platform::answer_command_line(argc, argv, command_line);
    if (answered >= 0)
        return answered;
    // Both decoder circuits exist before any window is built, and outlive all of them.
    decoder::ProgramState state;
    return platform::run_application(
        argc, argv, command_line, [&state](const QStringList& own_options) {
            QCoreApplication::setApplicationName(QStringLiteral("morvelin"));
            // The desktop finds the program's entry (name, icon) by this id.
            QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pck_trainers.morvelin"));
            morvelin::create_windows(state).Form1->take_command_line(own_options);
        });
}
