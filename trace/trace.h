#pragma once
// pcktrace: clock-by-clock tables of the encoder and decoder circuits.

#include <ostream>
#include <string>
#include <vector>

// Each takes the arguments after its sub-command and returns the exit status:
// 0 success, 1 a rejected configuration, 2 bad arguments.
int encoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int decoder_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
