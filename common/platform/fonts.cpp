// SPDX-License-Identifier: MIT
#include "common/platform/fonts.h"

#include <QStringList>

#include "common/artwork/sketch.h"

namespace platform {

QFont sans_serif_font(int pixel_height, bool bold) {
    QFont font;
    const QString family = artwork::text_family();
    if (family == QLatin1String("Sans Serif")) {
        // Not resolved to a face that writes Cyrillic: the faces that do, in turn.
        font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
    } else {
        font.setFamily(family);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_height > 0 ? pixel_height : 11);
    font.setBold(bold);
    return font;
}

}  // namespace platform
