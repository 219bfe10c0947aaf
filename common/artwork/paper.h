// SPDX-License-Identifier: MIT
#pragma once
// A circuit picture for paper: the screen's aqua background made white, the labels' edges
// blended into white rather than aqua, so that a printed sheet or protocol carries no
// solid cyan.

#include <QImage>

#include "common/platform/canvas/canvas.h"

namespace artwork {

// `labelled` and `bare` are the same drawing at the same scale, with and without its
// labels. Every background pixel becomes white; a pixel of a label's edge, where the glyph
// was blended into the aqua, is blended into white instead. Every label colour of the
// pictures has no green (navy, red, purple), and aqua and white differ in red alone, so the
// red lacking at the edge is the green the aqua left there.
QImage on_paper(const platform::Canvas& labelled, const platform::Canvas& bare);

}  // namespace artwork
