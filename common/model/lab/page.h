// SPDX-License-Identifier: MIT
#pragma once
// The protocol's printable page: one A4 HTML page in the program's language, for the
// student to hand in and the teacher to file. It shows the student, group, date, variant and
// task, the circuit picture with the student's jumpers and switches (the window renders it
// and passes the PNG bytes), the summary (tries, hints, solution, clocks right at the first
// try, the decoder's verdict, time spent), the task's run clock by clock with the state
// after each clock and the student's first prediction with its wrong cells marked, and a
// place for a timing diagram the window may pass.

#include <string>

#include "common/model/lab/protocol.h"

namespace lab {

// The pictures are drawn at twice their size, for print: the page shows them at their size
// (at most as wide as its text), with two of their pixels to a pixel of the page.
struct PageInputs {
    // The circuit picture as assembled, PNG bytes; none when empty.
    std::string circuit_png;
    // The timing diagram of the run, PNG bytes; none when empty.
    std::string timing_png;
};

// The page. Its texts are Russian, or as `lookup` translates them (the window passes its
// translation for an English run).
std::string protocol_page(const Protocol& protocol, const PageInputs& inputs,
                          const Translator& lookup = keep_russian);

// Text made safe to stand in HTML, and bytes in Base64 (RFC 4648).
std::string html_escaped(const std::string& text);
std::string base64_of(const std::string& bytes);

}  // namespace lab
