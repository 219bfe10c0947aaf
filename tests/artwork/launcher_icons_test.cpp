// SPDX-License-Identifier: MIT
// The launcher icons of the small sizes are drawn pixel by pixel for their size, in the
// colours of the circuit pictures: no pixel is a blend of two colours (as a scaled-down
// picture's are) and none is half transparent, so that they stay sharp in a menu or a
// panel.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

namespace {

TEST(LauncherIcons, SmallSizesAreDrawnInTheCircuitColoursWithoutBlends) {
    // aqua, navy, silver, red, yellow, green: the colours of the circuit pictures
    const QSet<QRgb> palette = {qRgb(0, 255, 255), qRgb(0, 0, 128),   qRgb(192, 192, 192),
                                qRgb(255, 0, 0),   qRgb(255, 255, 0), qRgb(0, 128, 0)};
    for (const char* program : {"tessaril", "morvelin"}) {
        for (const int size : {16, 24, 32}) {
            const QString path = QStringLiteral(PCK_SOURCE_DIR "/packaging/icons/%1x%1/%2.png")
                                     .arg(size)
                                     .arg(QString::fromLatin1(program));
            SCOPED_TRACE(path.toStdString());
            const QImage icon(path);
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.size(), QSize(size, size));
            const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
            int off_palette = 0;
            int half_transparent = 0;
            QSet<QRgb> used;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb p = pixels.pixel(x, y);
                    if (qAlpha(p) == 0)
                        continue;
                    half_transparent += qAlpha(p) != 255 ? 1 : 0;
                    off_palette += palette.contains(p | 0xff000000u) ? 0 : 1;
                    used.insert(p);
                }
            }
            EXPECT_EQ(off_palette, 0);
            EXPECT_EQ(half_transparent, 0);
            // The rounded frame leaves the corners clear; the circuit shows more than the
            // frame and its background.
            EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
            EXPECT_GE(used.size(), 4);
        }
    }
}

}  // namespace
