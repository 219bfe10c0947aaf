#include "common/artwork/splash_picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>

#include "common/artwork/sketch.h"

namespace artwork {

int fitting_pixel_size(const QString& word, int room) {
    constexpr int largest = 64;
    constexpr int smallest = 13;
    QFont font = label_font(largest, true);
    auto width_at = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).horizontalAdvance(word);
    };
    const int widest = width_at(largest);
    if (widest <= room)
        return largest;
    // The width grows about in proportion to the size: start there, then step to the
    // exact size, so that only two or three sizes of the font are ever loaded.
    int size = std::clamp(largest * room / std::max(widest, 1), smallest, largest - 1);
    if (width_at(size) <= room) {
        while (size + 1 < largest && width_at(size + 1) <= room)
            ++size;
    } else {
        while (size > smallest && width_at(size - 1) > room)
            --size;
        size = std::max(smallest, size - 1);
    }
    return size;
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

    p.setFont(label_font(19, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 14, splash_width, 26), Qt::AlignCenter,
               QStringLiteral("Программа моделирования работы"));
    p.drawText(QRect(0, 40, splash_width, 26), Qt::AlignCenter,
               QStringLiteral("кодеров и декодеров ПЦК"));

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
               QStringLiteral("Версия 2.0"));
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
