// SPDX-License-Identifier: MIT
#include "common/platform/help_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QSizeF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QVariant>

#include <vector>

namespace platform {

namespace {

QSizeF natural_size(const QTextDocument& document, const QString& name) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    switch (resource.typeId()) {
        case QMetaType::QImage:
            return qvariant_cast<QImage>(resource).size();
        case QMetaType::QPixmap:
            return qvariant_cast<QPixmap>(resource).size();
        case QMetaType::QByteArray:
            return QImage::fromData(resource.toByteArray()).size();
        default:
            return {};
    }
}

// The resolution documents are laid out in on screen, as printing a document assumes it.
double screen_dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInchX()) : 100;
}

}  // namespace

void scale_pictures(QTextDocument& document, double factor, double max_width) {
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                pictures.push_back({fragment.position(), fragment.length(),
                                    fragment.charFormat().toImageFormat()});
            }
        }
    }
    if (pictures.empty())
        return;
    // A change of size is no edit the reader could undo.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (Picture& picture : pictures) {
        QSizeF size = natural_size(document, picture.format.name());
        if (size.isEmpty())
            continue;
        size *= factor;
        if (max_width > 0 && size.width() > max_width)
            size *= max_width / size.width();
        picture.format.setWidth(size.width());
        picture.format.setHeight(size.height());
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

double printable_width(QPrinter& printer) {
    // Printing a document gives a page without margins 2 mm of them, and lays the text out
    // in screen pixels between margins of 2 cm; a few pixels more for the frames around.
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    const double dpi = screen_dpi();
    const double page = printer.width() * dpi / printer.logicalDpiX();
    const double margins = 2 * int(2 / 2.54 * dpi);
    const double frames = 8;
    return page - margins - frames;
}

}  // namespace platform
