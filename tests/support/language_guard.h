#pragma once
// A test that switches the language leaves the binary in Russian, the programs' own
// language, whatever it asserted on the way.

#include "common/platform/translations.h"

namespace pck_test {

class LanguageGuard {
  public:
    LanguageGuard() = default;
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
    ~LanguageGuard() { platform::set_language(platform::Language::russian); }
};

}  // namespace pck_test
