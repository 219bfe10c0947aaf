// SPDX-License-Identifier: MIT
#pragma once
// What an HTML page written by pcktrace needs: text made safe to stand in it, and a
// picture carried inside the page.

#include <string>

namespace trace {

// The text with &, <, >, " and ' written as character references: safe as element content
// and inside a quoted attribute.
std::string escape_html(const std::string& text);

// The bytes in Base64 (RFC 4648, with padding), as a data: address carries them.
std::string base64(const std::string& bytes);

}  // namespace trace
