// SPDX-License-Identifier: MIT
// The circuit pictures write their words (Input, Information symbols, Error detection...)
// in the language of the run; everything else on them, the names of the parts included,
// is the same in both languages, and Russian pictures stay exactly as they were drawn. The
// English picture's legend says what the names of the parts stand for.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

#include "common/artwork/legend.h"
#include "common/artwork/splash_picture.h"
#include "common/platform/translations.h"
#include "decoder/artwork/pictures.h"
#include "encoder/artwork/pictures.h"
#include "tests/support/languages.h"

namespace {

using platform::Language;

int differing_pixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

TEST(CircuitPictures, WordsFollowTheLanguageAndNothingElseChanges) {
    pck_test::LanguageGuard guard;
    struct Picture {
        const char* name;
        std::function<platform::Canvas()> make;
    };
    std::vector<Picture> pictures;
    for (int n = 1; n <= 6; ++n)
        pictures.push_back({"encoder", [n] { return encoder::make_scheme_picture(n); }});
    for (int n = 1; n <= 2; ++n)
        pictures.push_back({"decoder", [n] { return decoder::make_scheme_picture(n); }});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(std::string(pictures[i].name) + " picture " + std::to_string(i));
        platform::set_language(Language::russian);
        const QImage russian = artwork::to_image(pictures[i].make());
        platform::set_language(Language::english);
        const QImage english = artwork::to_image(pictures[i].make());
        platform::set_language(Language::russian);
        EXPECT_EQ(artwork::to_image(pictures[i].make()), russian);

        ASSERT_EQ(english.size(), russian.size());
        const int changed = differing_pixels(english, russian);
        // Every picture has at least one word; the words are a small part of it.
        EXPECT_GT(changed, 0);
        EXPECT_LT(changed, russian.width() * russian.height() / 50);
    }
}

// The legend of the English picture says what the names of the parts stand for, in the
// strip it has to itself (under the step buttons of an encoder, above the top wire of a
// decoder), and nowhere else; without it a picture is as drawn.
TEST(CircuitPictures, TheLegendOfTheEnglishPictureStaysInItsStrip) {
    pck_test::LanguageGuard guard;
    platform::set_language(Language::english);
    struct Picture {
        const char* name;
        std::function<platform::Canvas(bool)> make;
        int first_row;  // the legend's strip: rows first_row..last_row
        int last_row;
    };
    std::vector<Picture> pictures;
    for (int n = 1; n <= 6; ++n) {
        pictures.push_back({"encoder",
                            [n](bool legend) {
                                return encoder::make_scheme_picture(n, {1.0, true, legend});
                            },
                            505, 542});
    }
    for (int n = 1; n <= 2; ++n) {
        pictures.push_back({"decoder",
                            [n](bool legend) {
                                return decoder::make_scheme_picture(n, {1.0, true, legend});
                            },
                            0, 34});
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(std::string(pictures[i].name) + " picture " + std::to_string(i));
        const QImage plain = artwork::to_image(pictures[i].make(false));
        const QImage with_legend = artwork::to_image(pictures[i].make(true));
        ASSERT_EQ(plain.size(), with_legend.size());
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == with_legend.pixel(x, y))
                    continue;
                const bool in_strip = y >= pictures[i].first_row && y <= pictures[i].last_row;
                (in_strip ? inside : outside) += 1;
                // The strip was empty: the legend covers nothing of the circuit.
                if (in_strip) {
                    EXPECT_EQ(plain.pixel(x, y), plain.pixel(0, pictures[i].last_row))
                        << x << "," << y;
                }
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
    }
    EXPECT_EQ(artwork::legend_lines({PictureLabel::check_register}, 3),
              QStringList{QStringLiteral("РПС: check register   Кл1–Кл3: keys")});
    EXPECT_EQ(artwork::legend_lines({PictureLabel::syndrome_register, PictureLabel::buffer_register,
                                     PictureLabel::syndrome_logic, PictureLabel::control_unit},
                                    3, 3),
              (QStringList{QStringLiteral("РС: syndrome register   РПК: buffer register   КЛС: "
                                          "syndrome logic"),
                           QStringLiteral("БУ: control unit   Кл1–Кл3: keys")}));
    EXPECT_EQ(artwork::legend_lines({}, 1), QStringList{QStringLiteral("Кл1: key")});
}

}  // namespace
