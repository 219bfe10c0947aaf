// SPDX-License-Identifier: MIT
#include "common/platform/fonts.h"

#include <QStringList>

namespace platform {

// Builds a font from a list of fallback families, sized in pixels rather than points; a height of
// zero or less becomes 11.
QFont sans_serif_font(int pixel_height, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_height > 0 ? pixel_height : 11);
    font.setBold(bold);
    return font;
}

}  // namespace platform
