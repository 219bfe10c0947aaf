// SPDX-License-Identifier: MIT
// The timing diagram as the bytes of a PNG or SVG file (timing_diagram.h): the drawing of
// the window with the table's title above it, at 100 %.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

#include "common/windows/timing_diagram.h"

namespace platform {

QByteArray timing_png(const timing::Table& table, double pixel_ratio) {
    const double ratio = pixel_ratio > 0 ? pixel_ratio : 1.0;
    const DiagramLayout layout(table, 1.0, true);
    QImage image(QSize(static_cast<int>(std::lround(layout.size().width() * ratio)),
                       static_cast<int>(std::lround(layout.size().height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint_diagram(painter, table, layout);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray timing_svg(const timing::Table& table) {
    const DiagramLayout layout(table, 1.0, true);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(layout.size());
    svg.setViewBox(QRect(QPoint(0, 0), layout.size()));
    svg.setTitle(QString::fromStdString(table.title));
    {
        QPainter painter(&svg);
        paint_diagram(painter, table, layout);
    }
    return bytes;
}

}  // namespace platform
