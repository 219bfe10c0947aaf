// SPDX-License-Identifier: MIT
// One face for every text of the windows and pictures, resolved once: a family the font
// database holds (so a text loads one font engine per size and weight and looks for no
// fallbacks), the very face the generic sans-serif name stands for here.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "common/artwork/sketch.h"
#include "common/platform/fonts.h"

namespace {

TEST(Fonts, OneFaceTheFontDatabaseHoldsForWindowsAndPictures) {
    const QString family = artwork::text_family();
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic));
    QFont generic(QStringLiteral("Sans Serif"));
    generic.setStyleHint(QFont::SansSerif);
    EXPECT_EQ(QFontInfo(generic).family(), family);

    struct Size {
        int pixels;
        bool bold;
    };
    for (const Size s : {Size{11, false}, Size{16, false}, Size{13, true}, Size{50, true}}) {
        SCOPED_TRACE(testing::Message() << s.pixels << (s.bold ? " bold" : ""));
        const QFont window = platform::sans_serif_font(s.pixels, s.bold);
        const QFont label = artwork::label_font(s.pixels, s.bold);
        EXPECT_EQ(window.families(), QStringList{family});
        EXPECT_EQ(label.families(), QStringList{family});
        EXPECT_EQ(window.pixelSize(), s.pixels);
        EXPECT_EQ(label.bold(), s.bold);
        EXPECT_EQ(QFontInfo(window).family(), family);
    }
}

}  // namespace
