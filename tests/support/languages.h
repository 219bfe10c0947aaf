#pragma once
// For the tests that switch the language of the run: a guard that leaves the binary in
// Russian, the programs' own language, whatever the test asserted on the way, and the
// check for Russian words in a text.

#include <QChar>
#include <QString>

#include "common/platform/translations.h"

namespace pck_test {

class LanguageGuard {
  public:
    LanguageGuard() = default;
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
    ~LanguageGuard() { platform::set_language(platform::Language::russian); }
};

// Whether the text holds a Cyrillic letter.
inline bool has_cyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

}  // namespace pck_test
