// SPDX-License-Identifier: MIT
#include "decoder/model/channel.h"

#include <algorithm>
#include <cstddef>

#include "decoder/model/simulation.h"

namespace decoder {

// Makes symbols of a received combination wrong, a different one each time, and words the result
// for the student. ChannelErrors records the positions in the order they were hit, and add()
// consults that record so that no symbol is flipped back. positions() hands out a sorted copy,
// which the text functions can turn into a line of its own or append to the end-of-run message.
int ChannelErrors::add(Combination& word, std::uint32_t random) {
    if (!can_add())
        return 0;
    std::vector<int> left;
    for (int position = 1; position <= 7; ++position) {
        if (std::find(positions_.begin(), positions_.end(), position) == positions_.end())
            left.push_back(position);
    }
    // The list cannot be empty, because can_add() stops at two of the seven positions. With 3
    // already wrong and random 8, 8 % 6 = 2 picks the third of 1, 2, 4, 5, 6, 7, which is position
    // 4.
    const int position = left[random % left.size()];
    int& symbol = word[static_cast<std::size_t>(position - 1)];
    symbol = symbol == 1 ? 0 : 1;
    positions_.push_back(position);
    return position;
}

std::vector<int> ChannelErrors::positions() const {
    std::vector<int> sorted = positions_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::string channel_errors_line(const std::vector<int>& positions, const Translator& lookup) {
    if (positions.empty())
        return {};
    std::string list;
    for (std::size_t i = 0; i < positions.size(); ++i)
        list += (i > 0 ? ", " : "") + std::to_string(positions[i]);
    return fill_text(
        lookup(positions.size() == 1 ? PCK_TRANSLATABLE("model", "Ошибка внесена в разряд: %1")
                                     : PCK_TRANSLATABLE("model", "Ошибки внесены в разряды: %1")),
        {list});
}

std::string run_finished_message(const std::vector<int>& error_positions,
                                 const Translator& lookup) {
    std::string text = lookup(run_finished_text);
    if (!error_positions.empty())
        text += "\n" + channel_errors_line(error_positions, lookup);
    return text;
}

}  // namespace decoder
