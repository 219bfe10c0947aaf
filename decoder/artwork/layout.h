// SPDX-License-Identifier: MIT
#pragma once
// Where the 22 edit fields of the decoder window stand for each decoder picture. The
// fields show the register cells, so the artwork draws each cell (or the wire a register
// is drawn as) under its field, and the window places its fields from this same table.

#include <array>

namespace decoder {

// Picture y = client y - picture_top: the picture stands one pixel below the menu's bevel.
constexpr int picture_top = 1;

// One edit field in client coordinates of the main window.
struct FieldPlace {
    int left;
    int top;
    int width;
    int height;
};

// Edit1..Edit7 received combination (input_cells 0..6), Edit8..Edit11 syndrome cells 1..4,
// Edit12..Edit18 buffer register РПК (buffer_cells 0..6), Edit19..Edit22 information
// symbols (output_cells 0..3); the 23rd field shows the correction signal e beside the "e"
// at the output of the КЛС block.
constexpr int field_count = 23;
constexpr int first_input_field = 0;     // Edit1
constexpr int first_syndrome_field = 7;  // Edit8
constexpr int first_buffer_field = 11;   // Edit12
constexpr int first_output_field = 18;   // Edit19
constexpr int correction_field = 22;

// Element i is the place of Edit(i+1) for decoder n (1 or 2; any other n gives decoder 1's).
const std::array<FieldPlace, field_count>& edit_field_places(int decoder_no);

// Font height in pixels of field i+1: the syndrome cells and e use the small font.
int edit_field_font_height(int field_index);

}  // namespace decoder
