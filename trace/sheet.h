// SPDX-License-Identifier: MIT
#pragma once
// An exercise sheet or its answer key as both formats write it, and the writers.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "trace/table_format.h"

namespace trace {

// One exercise: a heading, the picture, paragraphs before the table, the table, paragraphs
// after it, and for the answer key the command that checks it. Paragraphs are plain text;
// a power is written "x^3", which HTML raises.
struct SheetBlock {
    std::string heading;
    std::string picture;  // file name among the print pictures
    std::string picture_caption;
    std::vector<std::string> before;
    TableRow header;
    std::vector<TableRow> rows;
    std::vector<std::string> after;
    std::string check_command;
};

struct Sheet {
    std::string title;
    std::vector<std::string> intro;
    std::vector<SheetBlock> blocks;
    bool answers = false;
};

// A PNG picture read for a sheet: its bytes and its size in pixels.
struct SheetPicture {
    std::string bytes;
    int width = 0;
    int height = 0;
};

// How wide a picture prints on A4, in millimetres.
constexpr int printed_picture_width_mm = 150;

void write_markdown_sheet(std::ostream& out, const Sheet& sheet);

// A page that prints on A4, one exercise a page. Every distinct picture is carried once,
// at the top of the page, and shown by reference wherever an exercise needs it.
// `pictures` holds every picture the blocks name.
void write_html_sheet(std::ostream& out, const Sheet& sheet,
                      const std::map<std::string, SheetPicture>& pictures);

// Plain text as HTML: escaped, and every "^" followed by digits a superscript
// ("x^3 + 1" -> "x<sup>3</sup> + 1").
std::string html_paragraph_text(const std::string& text);

}  // namespace trace
