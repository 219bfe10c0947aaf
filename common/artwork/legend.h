// SPDX-License-Identifier: MIT
#pragma once
// The legend of a circuit picture in another language than the names of its parts: the
// picture writes РПС, РС, КЛС, Кл1... as they are in every language, and the legend, in
// the picture's label font, says what each stands for ("РПС: check register"). The same
// names as the description a screen reader hears (labels_sentence, spoken_words.h).

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

#include "common/model/spoken_words.h"

namespace artwork {

// The entries of the legend, the parts in their order and then the keys Кл1..Кл`keys`,
// `per_line` entries to a line (all on one line for 0), three blanks between entries.
QStringList legend_lines(const std::vector<PictureLabel>& labels, int keys,
                         std::size_t per_line = 0);

}  // namespace artwork
