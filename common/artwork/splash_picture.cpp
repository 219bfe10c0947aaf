// SPDX-License-Identifier: MIT
#include "common/artwork/splash_picture.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>

#include "common/artwork/sketch.h"

namespace artwork {

namespace {

// The two title lines, in the bold face the big word uses too.
constexpr int title_pixel_size = 19;

}  // namespace

int fitting_pixel_size(const QString& word, int room) {
    constexpr int largest = 64;
    constexpr int smallest = 13;
    QFont font = label_font(title_pixel_size, true);
    auto width_at = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).horizontalAdvance(word);
    };
    // The width grows about in proportion to the size. Estimated from the size the titles
    // have loaded already, the search then loads only the size it ends on and one more.
    int size = std::clamp(title_pixel_size * room / std::max(width_at(title_pixel_size), 1),
                          smallest, largest);
    if (width_at(size) <= room) {
        while (size < largest && width_at(size + 1) <= room)
            ++size;
        return size;
    }
    while (size > smallest) {
        --size;
        if (width_at(size) <= room)
            return size;
    }
    return smallest;
}

platform::Canvas make_splash_picture(const QString& big_word, double scale) {
    platform::Canvas canvas(splash_width, splash_height, platform::clBlue, scale);
    QImage image(reinterpret_cast<uchar*>(canvas.bits()), canvas.device_width(),
                 canvas.device_height(), static_cast<qsizetype>(canvas.device_width()) * 4,
                 QImage::Format_RGB32);
    // The painter speaks in picture pixels; lines and glyphs are drawn for the device.
    image.setDevicePixelRatio(canvas.scale());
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
    p.end();
    canvas.changed();
    return canvas;
}

QImage to_image(const platform::Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.device_width(),
                  canvas.device_height(), static_cast<qsizetype>(canvas.device_width()) * 4,
                  QImage::Format_RGB32)
        .copy();
}

}  // namespace artwork
