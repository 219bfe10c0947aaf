// SPDX-License-Identifier: MIT
// Outside text in a one-line message (pcktrace's bad arguments, the argument box of the
// decoder trainer): the controls of the writing direction are shown as escapes like every
// other control, so that no argument turns the message around it on a terminal or in a
// box.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/model/quoting.h"
#include "decoder/model/command_line.h"
#include "tests/trace/run_pcktrace.h"

namespace {

// The UTF-8 form of a code point below U+10000.
std::string utf8(long code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xe0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
    return text;
}

TEST(Quoting, DirectionControlsAndLineSeparatorsAreEscaped) {
    // The Arabic letter mark, the left-to-right and right-to-left marks, the embeddings and
    // overrides and their end, the isolates and theirs; the line and paragraph separators.
    const long escaped_codes[] = {0x061c, 0x200e, 0x200f, 0x202a, 0x202b, 0x202c, 0x202d,
                                  0x202e, 0x2066, 0x2067, 0x2068, 0x2069, 0x2028, 0x2029};
    for (long code : escaped_codes) {
        SCOPED_TRACE(code);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04lx", code);
        EXPECT_EQ(escaped("a" + utf8(code) + "b"), std::string("a") + escape + "b");
    }
    // Their neighbours and the letters of right-to-left scripts stay as typed: they turn
    // nothing around that is not theirs.
    for (long code : {0x061b, 0x0627, 0x05d0, 0x200d, 0x2027, 0x202f, 0x2065, 0x206a}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(escaped("a" + utf8(code) + "b"), "a" + utf8(code) + "b");
    }
    // An escape counts as the characters it shows as when a long text is cut.
    const std::string overrides = utf8(0x202e) + utf8(0x202e) + utf8(0x202e);
    EXPECT_EQ(escaped(overrides, 13), "\\u202e\\u202e…");
    EXPECT_EQ(quoted(std::string(300, '7'), quoted_path_limit),
              "'" + std::string(quoted_path_limit, '7') + "…'");
}

TEST(Quoting, AReversingArgumentIsShownAsTyped) {
    const std::string reversed = utf8(0x202e) + "1 emehcs";
    // On the terminal, from pcktrace.
    const trace_test::Outcome o = trace_test::run_pcktrace("encoder --scheme '" + reversed + "'");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "pcktrace encoder: --scheme must be a number from 1 to 6, got '\\u202e1 emehcs'\n");
    // In the decoder trainer's box for a refused argument.
    decoder::CommandLine line = decoder::read_command_line({"--received", reversed});
    ASSERT_FALSE(line.accepted());
    const std::string box = decoder::rejected_argument_text(line);
    EXPECT_NE(box.find("«--received \\u202e1 emehcs»"), std::string::npos) << box;
    EXPECT_EQ(box.find(utf8(0x202e)), std::string::npos) << box;
    // An isolate is as good as an override at turning text around.
    line = decoder::read_command_line({"--code", utf8(0x2067) + "7,4" + utf8(0x2069)});
    EXPECT_NE(decoder::rejected_argument_text(line).find("«--code \\u20677,4\\u2069»"),
              std::string::npos)
        << decoder::rejected_argument_text(line);
}

}  // namespace
