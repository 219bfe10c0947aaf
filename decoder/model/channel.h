// SPDX-License-Identifier: MIT
#pragma once
// The channel between the encoder and the decoder: the received combination handed to the
// trainer at start (by the encoder trainer after a run, or typed on the command line), and
// the errors the channel puts into the combination at the student's request ("Внести
// ошибку"), named at the end of the run.

#include <cstdint>
#include <string>
#include <vector>

#include "common/model/translatable.h"
#include "decoder/model/codes.h"

namespace decoder {

// A combination handed to the trainer at start.
struct ReceivedWord {
    // Received symbols 1..7 (element i the coefficient of X^i).
    Combination symbols{};
    // The code (74, 73) and generator polynomial (1..4) it was encoded with; 0 when not
    // given.
    int code = 0;
    int polynomial = 0;
    // Handed over by the encoder trainer (rather than typed on the command line).
    bool from_encoder = false;
};

// At most this many symbols of one combination are made wrong.
constexpr int max_channel_errors = 2;

class ChannelErrors {
  public:
    bool can_add() const { return static_cast<int>(positions_.size()) < max_channel_errors; }
    bool any() const { return !positions_.empty(); }
    // Makes one symbol of `word` wrong that was not made wrong before: of the positions
    // left, the one `random` picks (random modulo their number, in the order r1..r7).
    // Returns its position 1..7 (received symbol r1..r7), or 0 when no more may be added.
    int add(Combination& word, std::uint32_t random);
    // The positions made wrong, ascending.
    std::vector<int> positions() const;
    void clear() { positions_.clear(); }

  private:
    std::vector<int> positions_;
};

// "Ошибки внесены в разряды: 3, 6" ("Ошибка внесена в разряд: 3" for one); empty for none.
std::string channel_errors_line(const std::vector<int>& positions,
                                const Translator& lookup = keep_russian);

// The end-of-run message: "Моделирование закончено!", and on a second line the symbols the
// channel made wrong, if any.
std::string run_finished_message(const std::vector<int>& error_positions,
                                 const Translator& lookup = keep_russian);

}  // namespace decoder
