// SPDX-License-Identifier: MIT
#pragma once
// Elements shared by every circuit of both trainers: register cells, jumper spots and
// keys, and the modulo-2 arithmetic the clocked rules are built from.

#include <cstdint>

// One register cell: -1 while empty, otherwise the held symbol 0 or 1.
using cell = std::int32_t;

constexpr cell empty_cell = -1;

// A simulation rule reads an empty cell as 0.
constexpr int symbol_of(cell c) {
    return c == 1 ? 1 : 0;
}

// Modulo-2 sum of two symbols.
constexpr int mod2(int a, int b) {
    return (a != 0) != (b != 0) ? 1 : 0;
}

// One jumper spot: the gap in a wire that the student may bridge. (x, y) is the start of
// the gap in picture pixels; the gap runs right when horizontal is 1, down when 0.
struct jumper {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t placed = 0;
    std::int32_t horizontal = 0;
};

// One key (Кл1, Кл2, Кл3 on the pictures). (x, y) is the pivot; a vertical key lies on a
// vertical wire, a horizontal one on a horizontal wire.
class kluch {
  public:
    kluch(std::int32_t x_, std::int32_t y_, std::int32_t vertical_, std::int32_t closed_)
        : x(x_), y(y_), vertical(vertical_), closed(closed_) {}

    void close() { closed = 1; }
    void open() { closed = 0; }

    std::int32_t x;
    std::int32_t y;
    std::int32_t vertical;
    std::int32_t closed;
};
