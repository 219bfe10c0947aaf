// SPDX-License-Identifier: MIT
#pragma once
// What the trainers answer on the command line before any window exists: --help and
// --version, printed on standard output without a connection to the display.

namespace platform {

// When the arguments hold --help (or -h) or --version, the first of them is answered: the
// usage with `description`, or "PROGRAM (pck-trainers) VERSION". Returns the exit status
// then (0, or 1 after a message when standard output could not be written), and -1 when
// neither was given, so that the program starts as usual. Arguments after "--" are not
// looked at; all others are left to Qt.
int answer_command_line(int argc, const char* const* argv, const char* program,
                        const char* description, const char* options = "");

}  // namespace platform
