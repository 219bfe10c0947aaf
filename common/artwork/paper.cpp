// SPDX-License-Identifier: MIT
#include "common/artwork/paper.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/artwork/splash_picture.h"
#include "common/platform/canvas/colours.h"

namespace artwork {

QImage on_paper(const platform::Canvas& labelled, const platform::Canvas& bare) {
    QImage image = to_image(labelled);
    const std::uint32_t* under = bare.bits();
    if (under == nullptr || bare.device_width() != image.width() ||
        bare.device_height() != image.height())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const platform::Colour background =
                under[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                      static_cast<std::size_t>(x)] &
                0xffffffU;
            if (background != platform::clAqua)
                continue;
            const QRgb p = line[x];
            line[x] = qRgb(std::min(255, qRed(p) + qGreen(p)), qGreen(p), qBlue(p));
        }
    }
    return image;
}

}  // namespace artwork
