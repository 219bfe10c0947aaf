// SPDX-License-Identifier: MIT
#pragma once
// The trainers' command line, read with one option table per program (QCommandLineParser):
// the options every trainer has, --lang, --help and --version, and each program's own on
// top (command_line::Option, kept Qt-free by the program's model). The table makes the
// program's --help, and it alone decides which argument is an option, which a value and
// which is refused.
//
// --help and --version are answered before the program starts Qt's window system, so they
// need no display. The rest is read once the application object has taken Qt's own
// options (-platform, -style and the like) out of the command line.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "common/model/command_line.h"

namespace platform {

struct ProgramCommandLine {
    const char* program = "";  // "morvelin"
    // The first lines of its --help: what the program is.
    const char* description = "";
    // Its own options, listed before the shared ones.
    std::vector<command_line::Option> options;
    // What the box about a refused argument says the program does instead (a marked text).
    const char* refused_start = command_line::usual_start;
};

// --task FILE, which both trainers have: the lab task to open at the start.
command_line::Option task_option();

// The arguments as a program's table reads them.
struct GivenArguments {
    // The value of every --lang, in order; none for one that ended the command line.
    std::vector<std::optional<std::string>> languages;
    // The program's own options in the order given, each as "--name" followed by its value
    // where it takes one; empty when an argument was refused.
    QStringList own;
    // The first argument refused, as given, and why (a marked reason, with %1 standing for
    // the program's options where it names them); empty when every argument was taken.
    // An unknown option is named first, then a word that is no option nor a value, then an
    // option lacking its value or given one it does not take.
    std::string refused;
    const char* reason = nullptr;
    bool accepted() const { return refused.empty(); }
};

// Reads the arguments after the program's name (Qt's own options taken out).
GivenArguments read_arguments(const ProgramCommandLine& program, const QStringList& arguments);

// The box that names a refused argument, in the current language: its text and caption.
QString refused_argument_text(const ProgramCommandLine& program, const GivenArguments& given);
QString refused_argument_caption();

// The program's --help (made from its table, ending with where to report problems) and its
// --version (ending with the copyright and the licence).
QString help_text(const ProgramCommandLine& program);
QString version_text(const ProgramCommandLine& program);

// When the arguments (argv[0] the program) hold --help (or -h) or --version, the first of
// them is answered on standard output. Returns the exit status then (0, or 1 after a
// message when standard output could not be written), and -1 when neither was given, so
// that the program starts as usual. Arguments after "--" are no options.
int answer_command_line(int argc, const char* const* argv, const ProgramCommandLine& program);

}  // namespace platform
