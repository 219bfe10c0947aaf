// SPDX-License-Identifier: MIT
#include "common/platform/help_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPixmap>
#include <QScreen>
#include <QSizeF>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>
#include <QUrl>
#include <QVariant>

#include <cmath>
#include <memory>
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

double printable_width(QPagedPaintDevice& printer) {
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

namespace {

// Margins of 2 cm in the screen's resolution, pages of the printer's size: the copy that
// QTextDocument::print() lays out for a document without pages of its own.
std::unique_ptr<QTextDocument> laid_out_for_print(const QTextDocument& document,
                                                  QPagedPaintDevice& printer) {
    // A child of the document, so that its pictures load as the document's do.
    std::unique_ptr<QTextDocument> copy(
        document.clone(const_cast<QTextDocument*>(&document)));  // NOLINT: parent only
    copy->documentLayout()->setPaintDevice(&printer);
    const double dpi = screen_dpi();
    const int margin = static_cast<int>((2 / 2.54) * dpi);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(margin);
    frame.setRightMargin(margin);
    frame.setTopMargin(margin);
    frame.setBottomMargin(margin);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    return copy;
}

// The heading standing alone at the foot of a page, from block `from` on; -1 for none.
int next_heading_at_page_foot(const QTextDocument& laid_out, int from) {
    const double page = laid_out.pageSize().height();
    QAbstractTextDocumentLayout* layout = laid_out.documentLayout();
    for (QTextBlock block = laid_out.findBlockByNumber(from); block.isValid();
         block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() <= 0 || !next.isValid() || page <= 0)
            continue;
        const QRectF heading = layout->blockBoundingRect(block);
        const QRectF text = layout->blockBoundingRect(next);
        const QTextLayout* lines = next.layout();
        const double text_top = lines != nullptr && lines->lineCount() > 0
                                    ? text.top() + lines->lineAt(0).y()
                                    : text.top();
        const auto page_of = [page](double y) { return static_cast<int>(std::floor(y / page)); };
        if (page_of(text_top) > page_of(heading.bottom() - 1))
            return block.blockNumber();
    }
    return -1;
}

}  // namespace

QList<int> headings_at_page_foot(const QTextDocument& document, QPagedPaintDevice& printer) {
    const std::unique_ptr<QTextDocument> laid_out = laid_out_for_print(document, printer);
    QList<int> headings;
    for (int at = next_heading_at_page_foot(*laid_out, 0); at >= 0;
         at = next_heading_at_page_foot(*laid_out, at + 1)) {
        headings << at;
    }
    return headings;
}

void keep_headings_with_their_text(QTextDocument& document, QPagedPaintDevice& printer) {
    // In the order of the pages: a heading moved down moves everything after it, so the
    // pages after it are laid out afresh before looking further.
    int from = 0;
    for (;;) {
        const std::unique_ptr<QTextDocument> laid_out = laid_out_for_print(document, printer);
        const int at = next_heading_at_page_foot(*laid_out, from);
        if (at < 0)
            return;
        // A heading right above it (a section's title over its first subsection's) goes to
        // the next page with it, or it would stand alone at the foot instead.
        QTextBlock first = document.findBlockByNumber(at);
        while (first.previous().isValid() && first.previous().blockFormat().headingLevel() > 0)
            first = first.previous();
        QTextCursor cursor(first);
        QTextBlockFormat format = cursor.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
        from = at + 1;
    }
}

}  // namespace platform
