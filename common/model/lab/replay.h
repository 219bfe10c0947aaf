// SPDX-License-Identifier: MIT
#pragma once
// A recorded work done again with the program's model, step by step: every assembly check
// judged anew, every run started on its word with the assembly accepted before it, every
// clock applied, predicted or stepped back as recorded, every verdict, result and answer
// compared with what the model says, and the whole compared with the task (the circuit,
// the polynomial, the word). What does not agree is listed, so that a protocol edited by
// hand or written by a faulty program is never scored silently. The same replay gives the
// protocol's page its table of states.

#include <optional>
#include <string>
#include <vector>

#include "common/model/lab/protocol.h"

namespace lab {

// One clock of the task's run: the state after it as the model has it (the cells the run
// shows) and how the student met it first.
struct ClockLine {
    int step = 0;
    Cells state;
    bool met = false;
    ClockHow how = ClockHow::watched;
    Cells prediction;                // the first prediction, when it was predicted first
    std::vector<std::string> wrong;  // its wrong cells
};

struct Replay {
    // What does not agree, each a line in English naming the step of the record
    // ("event 12 (clock 3): recorded wrong cells check2, the model finds none"); empty when
    // the record, the model and the task agree.
    std::vector<std::string> disagreements;
    // The task's run clock by clock, with the first try at each.
    std::vector<ClockLine> clocks;
    // The result of the task's run by the model: the code word c0..c6 or the delivered
    // symbols, the lamp and the decoder's outcome.
    std::string result;
    bool lamp = false;
    std::optional<decoder::RunOutcome> outcome;
    // The decoder's first answer, if there was one.
    std::optional<decoder::RunOutcome> answer;
    // The assembly of the first accepted check (jumpers, switches), for the page's picture.
    std::string jumpers;
    std::string switches;
};

// Replays the record against its task.
Replay replay(const Record& record);

// replay(), and the protocol's written summary compared with the record's.
Replay check_protocol(const Protocol& protocol);

}  // namespace lab
