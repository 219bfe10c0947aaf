// SPDX-License-Identifier: MIT
#include "common/artwork/splash_picture.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/artwork/sketch.h"

namespace artwork {

namespace {

// The two title lines, in the bold face the big word uses too.
constexpr int title_pixel_size = 19;

}  // namespace

int fitting_pixel_size(const QString& word, int room);

namespace {

// The titles, the big word letter by letter and the version, on the blue picture.
void draw_splash_texts(QImage& image, const QString& big_word) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setFont(label_font(title_pixel_size, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 14, splash_width, 26), Qt::AlignCenter,
               QCoreApplication::translate("artwork::Splash", "Программа моделирования работы"));
    p.drawText(QRect(0, 40, splash_width, 26), Qt::AlignCenter,
               QCoreApplication::translate("artwork::Splash", "кодеров и декодеров ПЦК"));

    // The big word as large as fits with a margin of 24 pixels on each side.
    const QFont big = label_font(fitting_pixel_size(big_word, splash_width - 48), true);
    p.setFont(big);
    const QColor colours[] = {QColor(255, 255, 0), QColor(255, 0, 0),   QColor(0, 255, 0),
                              QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 255, 255)};
    const QFontMetrics fm(big);
    int x = (splash_width - fm.horizontalAdvance(big_word)) / 2;
    const int baseline = 150 + fm.ascent() / 2 - fm.descent();
    int colour_index = 0;
    for (const QChar ch : big_word) {
        if (ch != QLatin1Char(' ')) {
            // A dark shadow under each letter keeps the colours apart on the blue.
            p.setPen(QColor(0, 0, 96));
            p.drawText(x + 3, baseline + 3, QString(ch));
            p.setPen(colours[colour_index % 6]);
            p.drawText(x, baseline, QString(ch));
            ++colour_index;
        }
        x += fm.horizontalAdvance(ch);
    }

    p.setFont(label_font(12, false));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 280, splash_width - 14, 16), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("artwork::Splash", "Версия 2.0"));
}

}  // namespace

int fitting_pixel_size(const QString& word, int room) {
    constexpr int largest = 64;
    constexpr int smallest = 13;
    // A word's advance grows in proportion to the pixel size, to within a fraction of a
    // pixel (advances are not hinted): the size is computed from the word's width at the
    // titles' size, whose font the titles have loaded already. Only where the proportion
    // leaves a size within a pixel of the room does the font of that size decide.
    const double per_pixel =
        QFontMetricsF(label_font(title_pixel_size, true)).horizontalAdvance(word) /
        title_pixel_size;
    if (per_pixel <= 0)
        return largest;
    // A width is rounded to whole pixels before it is held against the room.
    const double edge = room + 0.5;
    auto near_edge = [&](int size) { return std::abs(per_pixel * size - edge) < 1.0; };
    auto fits = [&](int size) {
        return QFontMetrics(label_font(size, true)).horizontalAdvance(word) <= room;
    };
    int size = std::clamp(static_cast<int>(std::floor(edge / per_pixel)), smallest, largest);
    if (size > smallest && near_edge(size) && !fits(size))
        --size;
    else if (size < largest && near_edge(size + 1) && fits(size + 1))
        ++size;
    return size;
}

platform::Canvas make_splash_picture(const QString& big_word, double scale) {
    platform::Canvas canvas(splash_width, splash_height, platform::clBlue, scale);
    canvas.paint_device({0, 0, splash_width, splash_height},
                        [&](std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
                            QImage image(reinterpret_cast<uchar*>(pixels), width, height,
                                         static_cast<qsizetype>(stride) * 4, QImage::Format_RGB32);
                            // The painter speaks in picture pixels; lines and glyphs are drawn for
                            // the device.
                            image.setDevicePixelRatio(canvas.scale());
                            draw_splash_texts(image, big_word);
                        });
    return canvas;
}

QImage to_image(const platform::Canvas& canvas) {
    QImage image(canvas.device_width(), canvas.device_height(), QImage::Format_RGB32);
    if (!image.isNull()) {
        canvas.copy_device(0, 0, image.width(), image.height(),
                           reinterpret_cast<std::uint32_t*>(image.bits()),
                           image.bytesPerLine() / 4);
    }
    return image;
}

}  // namespace artwork
