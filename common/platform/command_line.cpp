// SPDX-License-Identifier: MIT
#include "common/platform/command_line.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#ifndef PCK_VERSION
// Scans the arguments for the first help or version request, builds the whole reply as one string
// and writes it with plain stdio, so no Qt object is needed. A string left empty means that
// nothing was asked for. The version reply falls back to the value below when the build defines
// none.
#define PCK_VERSION "unknown"
#endif

namespace platform {

namespace {

std::string usage(const char* program, const char* description, const char* options) {
    const std::string name = program;
    return "Usage: " + name + " [--lang en|ru] [--help | --version]\n\n" + description +
           "\n\n"
           "  --lang en|ru  the language of the window: English or Russian\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n" +
           options +
           "\n"
           "Without --lang the window is in English when the desktop's language is\n"
           "English, and in Russian otherwise. Other arguments go to Qt (for example\n"
           "-platform offscreen). The menu \"Помощь\" (Help) opens the help.\n"
           "See also: " +
           name + "(1), pcktrace(1).\n";
}

}  // namespace

int answer_command_line(int argc, const char* const* argv, const char* program,
                        const char* description, const char* options) {
    std::string text;
    // The loop ends once text is filled, so "--version --help" prints only the version.
    for (int i = 1; i < argc && text.empty(); ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h")
            text = usage(program, description, options);
        else if (arg == "--version")
            text = std::string(program) + " (pck-trainers) " + PCK_VERSION + "\n";
    }
    if (text.empty())
        return -1;
    // A closed pipe is a failed write to report, not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Cleared so that an older error is not reported below; if the failed write sets none, EIO
    // stands in.
    errno = 0;
    // stdout may be buffered, so a full disk can show only at the flush; without it the failure
    // would be returned as 0.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
                     std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }
    return 0;
}

}  // namespace platform
