// SPDX-License-Identifier: MIT
#pragma once
// The windows of the decoder trainer, created once at start-up and reachable by name for
// the whole run: the main window, the setup-result dialog, the splash window and the about
// window.

#include "common/platform/command_line.h"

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
    TForm2* Form2 = nullptr;
    TForm4* Form4 = nullptr;
    TForm3* Form3 = nullptr;
};

// Creates Form1, Form2, Form4 and Form3 in this order (top-level, owned by the
// application) over the given program state, which must outlive them. The main window and
// the splash window are shown; the other two wait hidden until they are asked for.
ProgramWindows create_windows(decoder::ProgramState& state);

// The program's table of options: the combination handed over, --task FILE, and the
// options every trainer has.
platform::ProgramCommandLine program_command_line();

}  // namespace morvelin
