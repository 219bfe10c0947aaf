// SPDX-License-Identifier: MIT
// The circuit pictures write the names of their parts (РПС, РИС, РС, РПК, КЛС, БУ, Кл1...)
// in Russian in both languages; in English the picture's description says what each name
// the picture writes stands for, and the Russian description stays as it was.

#include <gtest/gtest.h>

#include <string>

#include "common/platform/translations.h"
#include "decoder/model/accessible_texts.h"
#include "decoder/model/state.h"
#include "encoder/model/accessible_texts.h"
#include "encoder/model/state.h"
#include "tests/support/languages.h"

namespace {

const std::string encoders_1_and_2 =
    "Labels on the diagram: РПС, the check register; РИС, the information register; Кл1, Кл2, "
    "Кл3, keys 1, 2, 3.";
const std::string serial_1_and_2 =
    "Labels on the diagram: РПС, the check register; Кл1, Кл2, Кл3, keys 1, 2, 3.";
const std::string decoders =
    "Labels on the diagram: РС, the syndrome register; РПК, the buffer register; КЛС, the "
    "syndrome logic; БУ, the control unit; Кл1, Кл2, Кл3, keys 1, 2, 3.";

TEST(PictureLabels, TheEnglishSaysWhatEachNameOnThePictureStandsFor) {
    pck_test::LanguageGuard guard;
    platform::set_language(platform::Language::english);
    // circuit  what its picture writes
    const std::string encoder_rows[] = {
        encoders_1_and_2,
        serial_1_and_2,
        encoders_1_and_2,
        serial_1_and_2,
        "Labels on the diagram: Кл1, key 1.",  // encoder 3: one key, its register unnamed
        "Labels on the diagram: Кл1, Кл2, keys 1, 2.",
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(encoder::picture_labels(n, platform::model_piece), encoder_rows[n - 1]);
    }
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(decoder::picture_labels(n, platform::model_piece), decoders) << n;
    EXPECT_EQ(encoder::picture_labels(7, platform::model_piece), "");
    EXPECT_EQ(decoder::picture_labels(0, platform::model_piece), "");
}

TEST(PictureLabels, TheRussianSentenceOfTheSameNames) {
    EXPECT_EQ(encoder::picture_labels(1),
              "Обозначения на схеме: РПС — регистр проверочных символов; РИС — регистр "
              "информационных символов; Кл1, Кл2, Кл3 — ключи 1, 2, 3.");
    EXPECT_EQ(encoder::picture_labels(5), "Обозначения на схеме: Кл1 — ключ 1.");
}

}  // namespace
