// SPDX-License-Identifier: MIT
#pragma once
// The windows of the decoder trainer, created once at start-up and reachable by name for
// the whole run: the main window, the setup-result dialog, the splash window and the about
// window.

#include "common/platform/command_line.h"
#include "common/platform/on_demand.h"

class QWidget;
class SplashWindow;
class TForm3;

namespace decoder {
struct ProgramState;
}  // namespace decoder

namespace morvelin {

class TForm1;
class TForm2;

// The splash window's class in this program.
using TForm4 = SplashWindow;

struct ProgramWindows {
    TForm1* Form1 = nullptr;
    // Made the first time the program shows it or anyone reaches it here.
    platform::OnDemand<TForm2> Form2;
    TForm4* Form4 = nullptr;
    // Made the first time the program shows it or anyone reaches it here.
    platform::OnDemand<TForm3> Form3;
};

// Creates Form1 and Form4 (top-level, owned by the application) over the given program
// state, which must outlive them, and shows them; Form2 and Form3 are made, hidden, the
// first time the program needs them or anyone reaches them here.
ProgramWindows create_windows(decoder::ProgramState& state);

// The program's table of options: the combination handed over, --task FILE, and the
// options every trainer has.
platform::ProgramCommandLine program_command_line();

}  // namespace morvelin
