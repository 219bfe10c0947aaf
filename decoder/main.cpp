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
    // --help and --version are answered before Qt starts: no window, no display needed.
    const int answered = platform::answer_command_line(
        argc, argv, "morvelin",
        "morvelin, the trainer for the syndrome decoders of the cyclic codes (7,4) and (7,3):\n"
        "two decoders to set up with jumpers and switches and run clock by clock on a\n"
        "received combination.",
        "  --received SEVEN  start with a received combination r1..r7 (7 characters 0/1)\n"
        "                    that fills the input fields at \"Ввод\"; --code 7,4|7,3 and\n"
        "                    --polynomial P say what it was encoded with (see morvelin(1))\n");
    if (answered >= 0)
        return answered;
    // Both decoder circuits exist before any window is built, and outlive all of them.
    decoder::ProgramState state;
    return platform::run_application(argc, argv, [&state] {
        QCoreApplication::setApplicationName(QStringLiteral("morvelin"));
        // The desktop finds the program's entry (name, icon) by this id.
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pck_trainers.morvelin"));
        morvelin::create_windows(state).Form1->take_command_line();
    });
}
