// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the help page at the size the reader needs: grown or shrunk with the text
// when the page is zoomed, no wider than the window or the paper; and the pages of a print,
// where no heading stands alone at the foot of a page.

#include <QList>

class QPagedPaintDevice;
class QTextDocument;

namespace platform {

// Sets every picture of document to factor times its natural size, then shrinks any that is
// wider than max_width (in the document's units; 0: no bound) to that width, keeping its
// proportions. A picture that cannot be loaded keeps its place as it is.
void scale_pictures(QTextDocument& document, double factor, double max_width);

// The width of the text on a printed page in the units of the document being printed: the
// page's printable width less the margins that printing a document leaves on each side.
double printable_width(QPagedPaintDevice& printer);

// The headings (block numbers of document) that printing the document on printer would
// leave alone at the foot of a page, their text beginning on the next one. The document is
// laid out as QTextDocument::print() lays out its copy: on the printer, in pages of its
// size, between margins of 2 cm.
QList<int> headings_at_page_foot(const QTextDocument& document, QPagedPaintDevice& printer);

// Moves every heading that would stand alone at the foot of a printed page to the top of
// the next page, with its text.
void keep_headings_with_their_text(QTextDocument& document, QPagedPaintDevice& printer);

}  // namespace platform
