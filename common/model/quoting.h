// SPDX-License-Identifier: MIT
#pragma once
// Outside text (a command-line argument) made safe to show in a one-line message, on a
// terminal or in a message box, and the strict check of a string of symbols 0/1.

#include <cstddef>
#include <string>

// The code point of the UTF-8 sequence at text[at] and its length in bytes; -1 (length 1)
// for a byte that starts no well-formed sequence (a stray continuation byte, a cut or
// overlong sequence, a surrogate, a value past U+10FFFF).
long next_code_point(const std::string& text, std::size_t at, std::size_t& length);

// What was given, fit to stand in a one-line message: line breaks (also U+2028 and
// U+2029) and other control characters, the controls of the writing direction (U+061C,
// U+200E, U+200F, U+202A..U+202E, U+2066..U+2069), which would turn the text around it on a
// terminal or in a message box, bytes that are not UTF-8, a backslash and a single quote
// are written as escapes (\n, \t, \x1b, \u0085, \u202e, \\, \'), and a text longer than
// `limit` characters is cut there and ends in "…". Russian and other printable UTF-8 text
// stays as typed.
constexpr std::size_t escaped_length_limit = 40;
std::string escaped(const std::string& text, std::size_t limit = escaped_length_limit);

// escaped(text, limit) in single quotes, as a terminal message names a bad argument.
std::string quoted(const std::string& text, std::size_t limit = escaped_length_limit);

// How long a file's path may be in a message before it is cut: long enough for any path
// of an ordinary folder, so that the file's own name shows.
constexpr std::size_t quoted_path_limit = 240;

// True when `text` has exactly `length` characters, each '0' or '1'.
bool is_bits(const std::string& text, std::size_t length);
