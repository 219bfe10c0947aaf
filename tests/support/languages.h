// SPDX-License-Identifier: MIT
#pragma once
// For the tests that switch the language of the run: a guard that leaves the binary in
// Russian, the programs' own language, whatever the test asserted on the way, and the
// check for Russian words in a text.

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include <string>

#include "common/platform/translations.h"

namespace pck_test {

class LanguageGuard {
  public:
    LanguageGuard() = default;
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
    ~LanguageGuard() { platform::set_language(platform::Language::russian); }
};

// For a window test run in each language: put it first among the fixture's bases, so that
// the language of the parameter is installed before the fixture makes its windows (as the
// programs install theirs before their first window), and Russian is back afterwards.
//
//     class Road : public pck_test::InLanguageOfParam, public SomeWindowFixture {};
//     INSTANTIATE_TEST_SUITE_P(Both, Road, pck_test::both_languages, pck_test::language_name);
class InLanguageOfParam : public ::testing::WithParamInterface<platform::Language> {
  public:
    InLanguageOfParam() { platform::set_language(GetParam()); }
    ~InLanguageOfParam() { platform::set_language(platform::Language::russian); }
    InLanguageOfParam(const InLanguageOfParam&) = delete;
    InLanguageOfParam& operator=(const InLanguageOfParam&) = delete;
};

inline const auto both_languages =
    ::testing::Values(platform::Language::russian, platform::Language::english);

// "Russian", "English": the test names of the two runs.
inline std::string language_name(const ::testing::TestParamInfo<platform::Language>& param) {
    return param.param == platform::Language::english ? "English" : "Russian";
}

// Whether the text holds a Cyrillic letter.
inline bool has_cyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

}  // namespace pck_test
