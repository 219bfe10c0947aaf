// SPDX-License-Identifier: MIT
#pragma once
// Whether a canvas held at a scale shows the same picture as a canvas at scale 1, enlarged:
// every picture pixel's block of device pixels in the colour of that picture pixel.
//
//     EXPECT_EQ(pck_test::first_enlargement_error(one, two), "");

#include <functional>
#include <string>

#include "common/platform/canvas/canvas.h"

namespace pck_test {

// "" when the picture pixels of `one` (those for which `skip` is false, all without it)
// cover their blocks in `scaled` exactly; otherwise the first picture pixel that does not.
inline std::string first_enlargement_error(const platform::Canvas& one,
                                           const platform::Canvas& scaled,
                                           const std::function<bool(int, int)>& skip = nullptr) {
    if (scaled.width() != one.width() || scaled.height() != one.height())
        return "size";
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (skip && skip(x, y))
                continue;
            for (int dy = scaled.device_edge(y); dy < scaled.device_edge(y + 1); ++dy) {
                for (int dx = scaled.device_edge(x); dx < scaled.device_edge(x + 1); ++dx) {
                    if (scaled.device_pixel(dx, dy) != one.pixel(x, y))
                        return "picture pixel " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return "";
}

}  // namespace pck_test
