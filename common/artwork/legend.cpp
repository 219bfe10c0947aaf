// SPDX-License-Identifier: MIT
#include "common/artwork/legend.h"

#include <QCoreApplication>

namespace artwork {

namespace {

QString meaning_of(PictureLabel label) {
    switch (label) {
        case PictureLabel::check_register:
            //: a legend entry of the English picture, %1 the name the picture writes
            return QCoreApplication::translate("artwork::Circuit",
                                               "%1: регистр проверочных символов");
        case PictureLabel::information_register:
            //: a legend entry of the English picture, %1 the name the picture writes
            return QCoreApplication::translate("artwork::Circuit",
                                               "%1: регистр информационных символов");
        case PictureLabel::syndrome_register:
            //: a legend entry of the English picture, %1 the name the picture writes
            return QCoreApplication::translate("artwork::Circuit", "%1: регистр синдрома");
        case PictureLabel::buffer_register:
            //: a legend entry of the English picture, %1 the name the picture writes
            return QCoreApplication::translate("artwork::Circuit", "%1: буферный регистр");
        case PictureLabel::syndrome_logic:
            //: a legend entry of the English picture, %1 the name the picture writes
            return QCoreApplication::translate("artwork::Circuit",
                                               "%1: схема распознавания синдрома");
        case PictureLabel::control_unit:
            //: a legend entry of the English picture, %1 the name the picture writes
            return QCoreApplication::translate("artwork::Circuit", "%1: блок управления");
    }
    return {};
}

}  // namespace

QStringList legend_lines(const std::vector<PictureLabel>& labels, int keys, std::size_t per_line) {
    QStringList entries;
    for (PictureLabel label : labels)
        entries << meaning_of(label).arg(QString::fromUtf8(picture_symbol(label)));
    if (keys == 1) {
        //: a legend entry of the English picture, %1 the key's name
        entries << QCoreApplication::translate("artwork::Circuit", "%1: ключ")
                       .arg(QStringLiteral("Кл1"));
    } else if (keys == 2) {
        //: a legend entry of the English picture, %1 the keys' names
        entries << QCoreApplication::translate("artwork::Circuit", "%1: ключи")
                       .arg(QStringLiteral("Кл1, Кл2"));
    } else if (keys > 2) {
        //: a legend entry of the English picture, %1 the keys' names
        entries << QCoreApplication::translate("artwork::Circuit", "%1: ключи")
                       .arg(QStringLiteral("Кл1–Кл%1").arg(keys));
    }
    QStringList lines;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (per_line == 0 ? i == 0 : i % static_cast<qsizetype>(per_line) == 0)
            lines << entries[i];
        else
            lines.back() += QStringLiteral("   ") + entries[i];
    }
    return lines;
}

}  // namespace artwork
