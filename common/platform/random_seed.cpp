// SPDX-License-Identifier: MIT
#include "common/platform/random_seed.h"

#include <cstdlib>
#include <random>

namespace platform {

std::optional<std::uint32_t> seed_from_text(const char* text) {
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        // Checking after each digit keeps the 64-bit value from wrapping, however long the text:
        // 4294967296 is refused at its last digit.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t random_seed() {
    // The condition tests presence, not value, so "0" still fixes the seed; an unset variable
    // arrives as null and falls through to the device.
    if (const std::optional<std::uint32_t> fixed = seed_from_text(std::getenv("PCK_RANDOM_SEED")))
        return *fixed;
    std::random_device device;
    return device();
}

}  // namespace platform
