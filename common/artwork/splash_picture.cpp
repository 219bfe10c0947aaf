#include "common/artwork/splash_picture.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace artwork {

namespace {

QFont sans_serif(int pixel_size, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

}  // namespace

platform::Canvas make_splash_picture(const QString& big_word) {
    platform::Canvas canvas(splash_width, splash_height, platform::clBlue);
    QImage image(reinterpret_cast<uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                 canvas.width() * 4, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setFont(sans_serif(19, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 14, splash_width, 26), Qt::AlignCenter,
               QCoreApplication::translate("artwork::Splash", "Программа моделирования работы"));
    p.drawText(QRect(0, 40, splash_width, 26), Qt::AlignCenter,
               QCoreApplication::translate("artwork::Splash", "кодеров и декодеров ПЦК"));

    // The big word as large as fits with a margin of 24 pixels on each side.
    QFont big = sans_serif(64, true);
    for (int size = 64; size > 12; --size) {
        big.setPixelSize(size);
        if (QFontMetrics(big).horizontalAdvance(big_word) <= splash_width - 48)
            break;
    }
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

    p.setFont(sans_serif(12, false));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 280, splash_width - 14, 16), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("artwork::Splash", "Версия 2.0"));
    p.end();
    canvas.changed();
    return canvas;
}

QImage to_image(const platform::Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32)
        .copy();
}

}  // namespace artwork
