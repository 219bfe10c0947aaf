// SPDX-License-Identifier: MIT
#pragma once
// Shell services of both programs: the help viewer, the hand-over to the sibling program
// and the application start-up.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

// Opens the help file (looked for next to the executable, then in the installed data
// folder) at the given topic in the built-in help viewer. A missing file is reported by
// the viewer itself. Under English the English help ("1.en.HLP" for "1.HLP") is opened
// where it is found, the file as named otherwise.
void show_help(const QString& file_name, const QString& topic);

// What became of a start of the sibling program.
struct SiblingStart {
    enum class Outcome {
        started,
        not_found,       // neither in the folders searched nor on PATH
        not_executable,  // in a folder searched, but no executable file (PATH is not tried)
        failed,          // found, but the system could not start it (`reason` says why)
    };
    Outcome outcome = Outcome::not_found;
    QString path;    // the file started or tried
    QString reason;  // the system's reason for a failed start ("Exec format error")
};

// Starts the sibling program detached and without a command shell: looked for in the given
// folders (in order) first, on PATH second. A file of that name in one of the folders is the
// one started, or the one reported; no other version on PATH takes its place. The name is
// the bare program name ("morvelin"); ".exe" is added on Windows and ignored elsewhere. Each
// argument reaches it as one argument, exactly as given (no command interpreter splits,
// expands or runs anything in them).
SiblingStart start_sibling_program(const QString& program_name, const QStringList& arguments,
                                   const QStringList& search_dirs);

// start_sibling_program next to the running executable, then on PATH; returns whether the
// sibling was started.
bool start_sibling(const QString& program_name);
// The same, looking in the given folders (in order) in place of the executable's folder
// before PATH.
bool start_sibling(const QString& program_name, const QStringList& search_dirs);
// The same, handing the sibling `arguments`: each reaches it as one argument, exactly as
// given (no command interpreter splits, expands or runs anything in them).
bool start_sibling(const QString& program_name, const QStringList& arguments,
                   const QStringList& search_dirs);

// The hand-over itself: starts the sibling in the language of this run (--lang before the
// other arguments), next to the running executable or on PATH, then closes the calling
// program's main window. When the sibling could not be started, a box says so ("Программа
// <name> не найдена", or which file could not be started and why) and the calling program
// stays open. Returns whether the sibling was started.
bool hand_over(const QString& program_name, QWidget* main_window);
// The same, handing the sibling `arguments` (as start_sibling does).
bool hand_over(const QString& program_name, const QStringList& arguments, QWidget* main_window);

// What hand_over calls to start the sibling: start_sibling, unless a window test has put a
// recorder here to see the hand-over without starting a program. Returns the starter it
// replaces (empty for start_sibling); an empty starter puts start_sibling back.
using SiblingStarter = std::function<bool(const QString& program_name)>;
SiblingStarter set_sibling_starter(SiblingStarter starter);
// The same for a recorder that also sees the arguments of the hand-over; it is asked before
// a SiblingStarter.
using SiblingStarterWithArguments =
    std::function<bool(const QString& program_name, const QStringList& arguments)>;
SiblingStarterWithArguments set_sibling_starter_with_arguments(SiblingStarterWithArguments starter);

// Shows a window if hidden and brings it in front of the others (where the windowing system
// lets a program do so).
void bring_to_front(QWidget* window);

// Runs a program: reads its command line with the program's table (command_line.h),
// builds its windows with create_windows, handing it the program's own options, then runs
// the event loop. An argument the table refuses is named in a message box once the windows
// are made, and the program starts as without arguments. An exception escaping the windows'
// creation or the loop (also one thrown from an event handler) is shown in a message box
// and ends the program; the result is 0.
//
// The windows belong to the application: create them with new (top-level, no parent) and
// keep plain pointers or QPointer to them, never delete them yourself. When the event loop
// ends, every top-level window still there is deleted while the application object exists.
//
// Before the windows are made, the language of the run is chosen from the command line
// (--lang en|ru) and the environment, and its translations installed (translations.h).
//
// With PCK_EXIT_AFTER_FIRST_PAINT set, the event loop ends once the main window has been
// painted for the first time (first_paint_exit.h): a start timed from outside.
struct ProgramCommandLine;
int run_application(int argc, char** argv, const ProgramCommandLine& program,
                    const std::function<void(const QStringList& own_options)>& create_windows);
// The same for a program that has only the options every trainer has.
int run_application(int argc, char** argv, const std::function<void()>& create_windows);

}  // namespace platform
