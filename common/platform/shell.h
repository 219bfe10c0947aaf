#pragma once
// Shell services of both programs: the help viewer, the hand-over to the sibling program
// and the application start-up.

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Opens the help file (looked for next to the executable, then in the installed data
// folder) at the given topic in the built-in help viewer. A missing file is reported by
// the viewer itself.
void show_help(const QString& file_name, const QString& topic);

// Starts the sibling program detached and without a command shell: found next to the
// running executable first, on PATH second. Returns whether it was started.
bool start_sibling(const QString& program_name);

// Runs a program: builds its windows with create_windows, then the event loop. An
// exception escaping either is shown in a message box; the result is always 0.
int run_application(int argc, char** argv, const std::function<void()>& create_windows);

}  // namespace platform
