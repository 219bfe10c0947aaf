// SPDX-License-Identifier: MIT
#include "common/model/quoting.h"

namespace {

// prefix followed by value in `digits` lowercase hex digits ("\x1b", "\u0085").
std::string hex_escape(const char* prefix, long value, int digits) {
    static const char hex[] = "0123456789abcdef";
    std::string escape = prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        escape += hex[(value >> shift) & 0xf];
    return escape;
}

// How a code point (-1: a byte that is no UTF-8) is shown by escaped(), or empty when it shows as
// itself.
std::string escape_of(long code, unsigned char byte) {
    switch (code) {
        case -1:
            return hex_escape("\\x", byte, 2);
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        case '\'':
            return "\\'";
        default:
            break;
    }
    if (code < 0x20 || code == 0x7f)
        return hex_escape("\\x", code, 2);
    // The C1 controls: some terminals act on them as on the start of an escape sequence.
    if (code >= 0x80 && code <= 0x9f)
        return hex_escape("\\u", code, 4);
    // The controls of the writing direction: the Arabic letter mark, the left-to-right and
    // right-to-left marks, the embeddings, overrides and their end, the isolates and theirs.
    // Shown as themselves they turn the text after them around, the message's own words
    // included; the line and paragraph separators break the line.
    if (code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
        (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029)
        return hex_escape("\\u", code, 4);
    return {};
}

}  // namespace

// The code point of the UTF-8 sequence at text[at] and its length in bytes; -1 (length 1)
// for a byte that starts no well-formed sequence (a stray continuation byte, a cut or
// overlong sequence, a surrogate, a value past U+10FFFF).
long next_code_point(const std::string& text, std::size_t at, std::size_t& length) {
    length = 1;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return lead;
    // Lead byte ranges of the 2-, 3- and 4-byte forms, the bits they carry and the lowest
    // code point each form may hold.
    struct Form {
        unsigned char first, last, bits;
        std::size_t count;
        long lowest;
    };
    static const Form forms[] = {
        {0xc2, 0xdf, 0x1f, 2, 0x80}, {0xe0, 0xef, 0x0f, 3, 0x800}, {0xf0, 0xf4, 0x07, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : forms) {
        if (lead >= f.first && lead <= f.last)
            form = &f;
    }
    if (form == nullptr)
        return -1;
    const std::size_t count = form->count;
    long code = lead & form->bits;
    if (at + count > text.size())
        return -1;
    for (std::size_t k = 1; k < count; ++k) {
        if ((byte(at + k) & 0xc0) != 0x80)
            return -1;
        code = (code << 6) | (byte(at + k) & 0x3f);
    }
    if (code < form->lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return -1;
    length = count;
    return code;
}

bool is_bits(const std::string& text, std::size_t length) {
    if (text.size() != length)
        return false;
    for (char c : text) {
        if (c != '0' && c != '1')
            return false;
    }
    return true;
}

std::string escaped(const std::string& text, std::size_t limit) {
    std::string shown;
    std::size_t shown_length = 0;  // in characters on the terminal
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        const long code = next_code_point(text, i, length);
        const std::string piece = escape_of(code, static_cast<unsigned char>(text[i]));
        const std::size_t piece_length = piece.empty() ? 1 : piece.size();
        if (shown_length + piece_length > limit) {
            shown += "\u2026";  // …
            break;
        }
        shown += piece.empty() ? text.substr(i, length) : piece;
        shown_length += piece_length;
        i += length;
    }
    return shown;
}

std::string quoted(const std::string& text, std::size_t limit) {
    return "'" + escaped(text, limit) + "'";
}
