// SPDX-License-Identifier: MIT
#pragma once
// pcktrace: clock-by-clock tables of the encoder and decoder circuits, and exercise sheets.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Each takes the arguments after its sub-command, writes its result on `out` and its
// messages on `err`, and returns the exit status: 0 success, 1 a rejected configuration,
// 2 bad arguments, 3 a file that could not be read.
int encoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int decoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// pcktrace grade: 0 every protocol ok, 1 one does not agree, 2 bad arguments, 3 a file
// could not be read.
int grade_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// `fresh_seed` is the seed of a sheet whose seed is not given.
int exercise_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   std::uint32_t fresh_seed);
