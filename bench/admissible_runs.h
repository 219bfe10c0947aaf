// SPDX-License-Identifier: MIT
#pragma once
// Every admissible run of both trainers, as the student types it: every admissible
// configuration of a circuit with every input its code takes. The window benchmarks step
// through them in the windows, the suite runs pcktrace on each.

#include <string>
#include <vector>

namespace bench {

struct EncoderRun {
    int scheme;  // 1..6
    int row;     // admissible configuration 1..4
    int k;       // information symbols of the code the configuration realises
    int steps;   // presses of the step button the run takes
    // The symbols typed into the visible input fields, left to right ("1001").
    std::string symbols;
};

struct DecoderRun {
    int decoder_no;  // 1..2
    int polynomial;  // 1..4, each in its admissible setup
    // The received combination as typed into Edit1..Edit7 ("1001001").
    std::string received;
};

std::vector<EncoderRun> encoder_runs();
std::vector<DecoderRun> decoder_runs();

}  // namespace bench
