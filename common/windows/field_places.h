// SPDX-License-Identifier: MIT
#pragma once
// Where the edit fields of a trainer's main window stand: on the cells they show. A circuit's
// description gives the box of every cell on its picture (encoder/model/circuit.h,
// decoder/model/circuit.h); the window's own map (cell_fields.h of each program) says which
// field shows which cell, and puts the field over the cell's box.

#include "common/model/picture_places.h"

// The picture stands at client (0, picture_top), one pixel below the menu's bevel: a field
// stands picture_top lower in the client area than its cell's box on the picture.
constexpr int picture_top = 1;

// Where field number `field` stands in the client area, at 100 %.
struct FieldPlace {
    int field;
    int left;
    int top;
    int width;
    int height;
};

// Field `field` over a cell whose box on the picture is `box`.
inline FieldPlace field_over(int field, const PictureBox& box) {
    return {field, box.left, box.top + picture_top, box.right - box.left, box.bottom - box.top};
}
