// SPDX-License-Identifier: MIT
// The circuit pictures write their words (Input, Information symbols, Error detection...)
// in the language of the run; everything else on them, the names of the parts included,
// is the same in both languages, and Russian pictures stay exactly as they were drawn.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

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

}  // namespace
