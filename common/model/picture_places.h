// SPDX-License-Identifier: MIT
#pragma once
// Places on a circuit picture, in picture pixels: a point to press, the box a jumper gap
// occupies, and the order in which a reader meets the things of a picture (row by row from
// the top, each row from the left), which is the order the keyboard walks them.

#include <vector>

#include "common/model/types.h"

// A point of the picture.
struct PicturePoint {
    int x;
    int y;
};

// A rectangle of the picture; right and bottom lie just outside it.
struct PictureBox {
    int left;
    int top;
    int right;
    int bottom;
};

// Both trainers' gaps are 40 pixels long, to the right of (x, y) or down from it.
constexpr int gap_length = 40;

// The middle of the jumper's gap: a press there hits that spot and no other of its circuit.
PicturePoint gap_middle(const jumper& j);

// Whether the pointer at (x, y) lies in the hit rectangle of the gap: the gap widened by
// `tolerance` on every side, all four bounds exclusive. With the trainers' tolerance of 20
// the rectangle reaches from 20 pixels before the gap's start to 59 after it along the gap,
// and 20 pixels to either side across it.
bool gap_hit(const jumper& j, int x, int y, int tolerance);

// The gap with its end marks and a margin on every side: where the keyboard's focus mark
// stands around a jumper spot.
PictureBox gap_box(const jumper& j);

// Indices into `boxes` in reading order. Boxes whose middles lie within `row_height` / 2
// of the first middle of a row belong to that row; rows run from the top, each from the
// left (ties keep the given order).
std::vector<int> reading_order(const std::vector<PictureBox>& boxes, int row_height = 40);
