// SPDX-License-Identifier: MIT
#pragma once
// Where the edit fields of the encoder window stand on each circuit picture. The fields
// show the register cells, so the artwork draws each cell under its field, and the window
// places its fields from this same table.

#include <array>
#include <optional>

namespace encoder {

// Picture y = client y - picture_top: the picture stands one pixel below the menu's bevel.
constexpr int picture_top = 1;
constexpr int field_width = 17;
constexpr int field_height = 26;
constexpr int field_count = 19;  // Edit1..Edit19

// One edit field in client coordinates of the main window.
struct FieldPlace {
    int left;
    int top;
    int width = field_width;
    int height = field_height;
};

// Element i is the place of Edit(i+1) for scheme n (1..6). A field the scheme does not
// place is empty: it keeps the place an earlier scheme gave it. Edit9..Edit15 stand at their
// fixed places in every scheme (the code word row below the circuit at the right).
using FieldPlaces = std::array<std::optional<FieldPlace>, field_count>;
const FieldPlaces& edit_field_places(int scheme_no);

// The fixed place of Edit9..Edit15: index 0..6 for Edit9..Edit15.
FieldPlace code_field_place(int index);

}  // namespace encoder
