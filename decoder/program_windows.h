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
    // Made once the main window has been painted, or when reached here before that.
    platform::OnDemand<TForm4> Form4;
    // Made the first time the program shows it or anyone reaches it here.
    platform::OnDemand<TForm3> Form3;
};

// Creates Form1 (top-level, owned by the application) over the given program state, which
// must outlive the windows, and shows it; Form4 is made and shown once Form1 has been
// painted; Form2 and Form3 are made, hidden, the first time the program needs them. Any of
// them reached here before is made then.
ProgramWindows create_windows(decoder::ProgramState& state);

// The program's table of options: the combination handed over, --task FILE, and the
// options every trainer has.
platform::ProgramCommandLine program_command_line();

}  // namespace morvelin
