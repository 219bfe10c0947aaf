// SPDX-License-Identifier: MIT
#include "trace/html.h"

#include <algorithm>
#include <cstdint>

namespace trace {

// Prepares text and pictures for embedding in an HTML page: one function replaces the five markup
// characters by entities, the other encodes bytes as Base64. Both build a new string, and empty
// input gives an empty result. Escaping goes through the source once, so the '&' of a new entity
// isn't escaped again, and UTF-8 bytes pass unchanged.
std::string escape_html(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string base64(const std::string& bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Reads past the end give zero, which fills up a short last group. The unsigned cast keeps
    // bytes from 0x80 up from becoming negative and spoiling the group.
    const auto byte = [&bytes](std::size_t i) -> std::uint32_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U;
    };
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t group = (byte(i) << 16U) | (byte(i + 1) << 8U) | byte(i + 2);
        // Three bytes make four characters; a last group of one or two bytes makes two or
        // three, padded with '='.
        const std::size_t present = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t c = 0; c < 4; ++c) {
            // Takes six bits at a time from the top, with shifts 18, 12, 6 and 0. For the bytes
            // "Ma" present is 2, so three characters and one '=' give "TWE=".
            encoded += c <= present ? alphabet[(group >> (18U - 6U * c)) & 0x3fU] : '=';
        }
    }
    return encoded;
}

}  // namespace trace
