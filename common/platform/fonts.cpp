// SPDX-License-Identifier: MIT
#include "common/platform/fonts.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include "common/artwork/sketch.h"

namespace platform {

namespace {

// The windows' texts at every zoom on every screen come from Qt's glyph cache: the fields'
// 16-pixel digits at 300 % on a screen of ratio 2 are 96 device pixels high, above the
// 64 pixels up to which Qt caches glyphs by default, and would be filled as outlines at
// every repaint of a field (the better part of a clock's time there). Set once, before
// any text is drawn; a value given in the environment stays.
void cache_glyphs_of_every_zoom() {
    static const bool done = [] {
        if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")) {
            qputenv("QT_MAX_CACHED_GLYPH_SIZE", "128");
        }
        return true;
    }();
    (void)done;
}

}  // namespace

QFont sans_serif_font(int pixel_height, bool bold) {
    cache_glyphs_of_every_zoom();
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
