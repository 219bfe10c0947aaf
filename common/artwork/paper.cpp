// SPDX-License-Identifier: MIT
#include "common/artwork/paper.h"

#include <algorithm>
#include <cstdint>

#include "common/artwork/splash_picture.h"
#include "common/platform/canvas/colours.h"

namespace artwork {

// Uses the label-free canvas as a mask: where it is aqua, the labelled pixel's red is raised by
// its green; strokes elsewhere keep their colour.
QImage on_paper(const platform::Canvas& labelled, const platform::Canvas& bare) {
    QImage image = to_image(labelled);
    // The device pixels of both: at a scale the canvas keeps one colour per picture pixel.
    const QImage under = to_image(bare).convertToFormat(QImage::Format_RGB32);
    // The loop reads both images at the same x and y, so a size mismatch returns the labelled
    // image unconverted.
    if (under.size() != image.size())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // RGB32 pixels carry 0xff in the top byte, which would defeat the comparison.
            const platform::Colour background = below[x] & 0xffffffU;
            if (background != platform::clAqua)
                continue;
            const QRgb p = line[x];
            // Bare aqua (0, 255, 255) gives white; navy half blended, (0, 128, 192), gives (128,
            // 128, 192).
            line[x] = qRgb(std::min(255, qRed(p) + qGreen(p)), qGreen(p), qBlue(p));
        }
    }
    return image;
}

}  // namespace artwork
