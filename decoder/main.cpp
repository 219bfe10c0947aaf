// morvelin: the decoder trainer for the cyclic codes (7,4) and (7,3).

#include <QCoreApplication>
#include <QStringList>

#include "common/platform/shell.h"
#include "decoder/form1.h"
#include "decoder/model/state.h"
#include "decoder/program_windows.h"

int main(int argc, char** argv) {
    // Both decoder circuits exist before any window is built, and outlive all of them.
    decoder::ProgramState state;
    return platform::run_application(argc, argv, [&state] {
        QCoreApplication::setApplicationName(QStringLiteral("morvelin"));
        const morvelin::ProgramWindows windows = morvelin::create_windows(state);
        // The arguments Qt has not taken for itself.
        windows.Form1->take_command_line(QCoreApplication::arguments().mid(1));
    });
}
