// SPDX-License-Identifier: MIT
#pragma once
// The decoder trainer's program state: the two circuits and the selections every stage
// shares. One object per program run, built before the main window and handed to it.

#include <optional>

#include "common/model/self_check.h"
#include "decoder/model/channel.h"
#include "decoder/model/run_state.h"
#include "decoder/model/schemes.h"

namespace decoder {

struct ProgramState {
    decoder1 scheme1;
    decoder2 scheme2;

    // 0 none, 74 for the code (7,4), 73 for the code (7,3).
    int selected_code = 0;
    // 0 none, 1 or 2: the circuit scheme1 / scheme2, each on its own picture.
    int selected_decoder = 0;
    // 0 none; 1 X^3+X+1, 2 X^3+X^2+1, 3 X^4+X^2+X+1, 4 X^4+X^3+X^2+1.
    int selected_polynomial = 0;
    // 1 while the error-detection lamp is to blink.
    int error_detected = 0;
    // Blink phase of the lamp, toggled by each lamp redraw.
    int lamp_phase = 0;
    // Half-size in pixels of the mouse hit rectangles.
    int hit_tolerance = 20;
    // The combination handed over at start, pre-filled at every "Ввод".
    std::optional<ReceivedWord> received_word;
    // The symbols the channel made wrong in the combination now being entered.
    ChannelErrors channel;
    // The run in progress: the states before its clocks and the first try at each clock.
    RunRecord<RunState> run_record;
    // True from an accepted check of the setup until the code, the decoder or the
    // polynomial is chosen again or a jumper or switch is moved: only a checked setup runs.
    bool setup_checked = false;
    // True from an accepted input until its run starts, another input begins or the code
    // or the decoder is chosen again: the combination a run would decode.
    bool combination_waiting = false;

    // The circuit of decoder n, nullptr outside 1..2.
    schems* scheme(int n);
    const schems* scheme(int n) const;
    // The circuit of selected_decoder, nullptr while none is selected.
    schems* selected() { return scheme(selected_decoder); }
    const schems* selected() const { return scheme(selected_decoder); }
};

}  // namespace decoder
