// SPDX-License-Identifier: MIT
#pragma once
// What every program of the package says about itself: its version with the copyright and
// the licence (--version), and where to report problems (the last line of --help).

#include <string>

namespace program_info {

// "PROGRAM (pck-trainers) VERSION", then the copyright and licence lines; ends in a newline.
std::string version_text(const std::string& program);

// The project's version, "2.0.0": what a protocol names as the program's version.
std::string version();

// "Report problems at ADDRESS", ending in a newline.
std::string report_problems_text();

}  // namespace program_info
