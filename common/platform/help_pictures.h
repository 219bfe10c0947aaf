// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the help page at the size the reader needs: grown or shrunk with the text
// when the page is zoomed, and no wider than the paper when it is printed.

class QPrinter;
class QTextDocument;

namespace platform {

// Sets every picture of document to factor times its natural size, then shrinks any that is
// wider than max_width (in the document's units; 0: no bound) to that width, keeping its
// proportions. A picture that cannot be loaded keeps its place as it is.
void scale_pictures(QTextDocument& document, double factor, double max_width);

// The width of the text on a printed page in the units of the document being printed: the
// page's printable width less the margins that printing a document leaves on each side.
double printable_width(QPrinter& printer);

}  // namespace platform
