// SPDX-License-Identifier: MIT
#include "common/model/program_info.h"

// The build names them (from the project's version, its LICENSE and its home page).
#ifndef PCK_VERSION
#define PCK_VERSION "unknown"
#endif
#ifndef PCK_COPYRIGHT
#define PCK_COPYRIGHT "the PCK trainers authors"
#endif
#ifndef PCK_BUG_REPORTS
#define PCK_BUG_REPORTS "the project's issue tracker"
#endif

namespace program_info {

std::string version_text(const std::string& program) {
    // The neighbouring literals and macros join into one literal at compile time, so PCK_VERSION
    // and PCK_COPYRIGHT must each expand to a string literal; a variable there would not compile.
    // Only `program` is joined at run time.
    return program + " (pck-trainers) " PCK_VERSION
                     "\n"
                     "Copyright (c) " PCK_COPYRIGHT
                     "\n"
                     "Licence: MIT <https://opensource.org/licenses/MIT>\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string version() {
    return PCK_VERSION;
}

std::string report_problems_text() {
    // One literal again, turned into a std::string on return, so PCK_BUG_REPORTS has to be a
    // string literal too.
    return "Report problems at " PCK_BUG_REPORTS "\n";
}

}  // namespace program_info
