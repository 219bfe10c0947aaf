// SPDX-License-Identifier: MIT
#include "common/model/picture_places.h"

#include <algorithm>
#include <cstddef>

namespace {

// Margin of the focus mark around a gap: along the wire it takes in the teal end marks,
// across it the three lines of a placed jumper.
constexpr int along_margin = 5;
constexpr int across_margin = 9;

int middle(int from, int to) {
    return (from + to) / 2;
}

}  // namespace

PicturePoint gap_middle(const jumper& j) {
    if (j.horizontal == 1)
        return {j.x + gap_length / 2, j.y};
    return {j.x, j.y + gap_length / 2};
}

bool gap_hit(const jumper& j, int x, int y, int tolerance) {
    const int right = j.horizontal == 1 ? j.x + gap_length : j.x;
    const int bottom = j.horizontal == 1 ? j.y : j.y + gap_length;
    return j.x - tolerance < x && x < right + tolerance && j.y - tolerance < y &&
           y < bottom + tolerance;
}

PictureBox gap_box(const jumper& j) {
    if (j.horizontal == 1) {
        return {j.x - along_margin, j.y - across_margin, j.x + gap_length + along_margin,
                j.y + across_margin + 1};
    }
    return {j.x - across_margin, j.y - along_margin, j.x + across_margin + 1,
            j.y + gap_length + along_margin};
}

std::vector<int> reading_order(const std::vector<PictureBox>& boxes, int row_height) {
    std::vector<int> order(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        order[i] = static_cast<int>(i);
    auto box = [&boxes](int i) -> const PictureBox& { return boxes[static_cast<std::size_t>(i)]; };
    auto middle_y = [&box](int i) { return middle(box(i).top, box(i).bottom); };
    auto middle_x = [&box](int i) { return middle(box(i).left, box(i).right); };

    std::stable_sort(order.begin(), order.end(),
                     [&middle_y](int a, int b) { return middle_y(a) < middle_y(b); });
    // Each row starts at the highest box not yet placed and takes every box whose middle
    // lies less than half a row below it; then the row is read from the left.
    auto row_start = order.begin();
    while (row_start != order.end()) {
        const int top_middle = middle_y(*row_start);
        auto row_end = std::find_if(row_start, order.end(), [&](int i) {
            return middle_y(i) - top_middle >= row_height / 2;
        });
        std::stable_sort(row_start, row_end,
                         [&middle_x](int a, int b) { return middle_x(a) < middle_x(b); });
        row_start = row_end;
    }
    return order;
}
