// SPDX-License-Identifier: MIT
#pragma once
// The seed of a program's random choices (the channel errors of the decoder trainer).

#include <cstdint>
#include <optional>

namespace platform {

// The whole decimal number 0..4294967295 in `text`, nothing else around it; empty for
// anything else (also a null pointer).
std::optional<std::uint32_t> seed_from_text(const char* text);

// PCK_RANDOM_SEED when it holds such a number, so that a test run replays the same
// choices; otherwise a fresh seed from the system.
std::uint32_t random_seed();

}  // namespace platform
