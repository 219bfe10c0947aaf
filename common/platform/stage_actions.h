// SPDX-License-Identifier: MIT
#pragma once
// A message box does not block its window: while it is open the student may start another
// stage, and when it closes the handler that asked for it goes on. StageActions counts the
// actions that move a window to another stage; a handler takes a ticket before its box and
// checks it after. A ticket that is no longer current means the student moved on meanwhile:
// the rest of the handler no longer applies and is dropped, as the new stage owns the
// circuit, the fields and the prompt now.

#include <cstdint>

namespace platform {

class StageActions {
  public:
    using Ticket = std::uint64_t;

    // A stage action begins; its ticket stays current until the next one begins.
    Ticket begin() { return ++count_; }
    bool current(Ticket ticket) const { return ticket == count_; }
    // The ticket of the stage action under way, for a handler that is no stage action of
    // its own but asks a question first.
    Ticket now() const { return count_; }

  private:
    Ticket count_ = 0;
};

}  // namespace platform
