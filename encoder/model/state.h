// SPDX-License-Identifier: MIT
#pragma once
// The encoder trainer's program state: the six circuits and the counts every stage
// shares. One object per program run, built before the main window and handed to it.

#include <optional>

#include "common/model/self_check.h"
#include "encoder/model/hand_over.h"
#include "encoder/model/run_state.h"
#include "encoder/model/schemes.h"

namespace encoder {

struct ProgramState {
    coder1 scheme1;
    coder2 scheme2;
    coder3 scheme3;
    coder4 scheme4;
    coder5 scheme5;
    coder6 scheme6;

    // Selected scheme 1..6; 0 until a scheme is chosen.
    int scheme_no = 0;
    // k and r of the assembled code, set when input starts: (4, 3) or (3, 4).
    int info_count = 0;
    int check_count = 0;
    // Half-width of the hit rectangle around a jumper spot, in pixels.
    int hit_tolerance = 20;
    // The code word of the last run that reached its end, for the decoder trainer.
    std::optional<ProducedWord> produced_word;
    // The run in progress: the states before its clocks and the first try at each clock.
    RunRecord<RunState> run_record;

    // The circuit of scheme number n, nullptr outside 1..6.
    schems* scheme(int n);
    const schems* scheme(int n) const;
    // The circuit of scheme_no, nullptr while none is selected.
    schems* selected() { return scheme(scheme_no); }
};

}  // namespace encoder
