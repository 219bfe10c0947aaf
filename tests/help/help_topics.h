// SPDX-License-Identifier: MIT
#pragma once
// What a help file offers the reader once the viewer has parsed it: its topics (named
// anchors), its links, and its pictures with the topic each stands under.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace help_test {

// Anchor names and link targets as the viewer sees them after parsing: an anchor the
// parser drops (an empty <a name>, for one) cannot be scrolled to.
struct Topics {
    QMap<QString, int> names;  // name -> how often it is defined
    QStringList hrefs;
    QStringList preformatted;         // topics whose heading shows as preformatted text
    QMap<QString, QString> pictures;  // picture file as named -> the topic it stands under
};

inline Topics topics_of(const QTextDocument& doc) {
    Topics topics;
    QString topic;
    for (QTextBlock block = doc.begin(); block != doc.end(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                topics.pictures.insert(format.toImageFormat().name(), topic);
            if (format.isAnchor() && !format.anchorNames().isEmpty())
                topic = format.anchorNames().constLast();
            if (!format.isAnchor())
                continue;
            for (const QString& name : format.anchorNames()) {
                ++topics.names[name];
                if (block.blockFormat().nonBreakableLines() || format.fontFixedPitch())
                    topics.preformatted << name;
            }
            if (!format.anchorHref().isEmpty())
                topics.hrefs << format.anchorHref();
        }
    }
    return topics;
}

}  // namespace help_test
