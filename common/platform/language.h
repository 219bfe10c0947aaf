// SPDX-License-Identifier: MIT
#pragma once
// The language the trainers speak. Their texts are written in Russian, which is also the
// language they start in; English is the one translation. Which one a run uses is decided
// once, at start-up, from the command line and the environment; nothing here needs Qt or a
// display, so the rules are tested as a table.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Language { russian, english };

struct LanguageChoice {
    Language language = Language::russian;
    // Not empty when the command line asked for a language wrongly: what to tell the user
    // (one line in Russian, one in English). The run then stays Russian.
    std::string complaint;
};

// The value of an environment variable, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// asked: the value of every --lang of the command line, in order (none for one that ended
// the command line without its value), as the program's option table read them. The rules,
// first match wins:
//  1. "--lang en" or "--lang ru" (also "--lang=en"): that language. The value must be one
//     of the two, exactly; any other value, or none, is complained about and the run stays
//     Russian. When the option is given more than once, the last one counts, and every one
//     must be right.
//  2. A plain C or POSIX locale for messages (LC_ALL, else LC_MESSAGES, else LANG; unset
//     counts as C): Russian, whatever LANGUAGE says, as the system's own programs do.
//  3. LANGUAGE, a list like "de:en_GB:ru": the first entry in English or Russian decides.
//  4. The locale for messages: English when its language is "en" (en_US.UTF-8, en_GB...).
//  5. Otherwise Russian.
LanguageChoice choose_language(const std::vector<std::optional<std::string>>& asked,
                               const EnvironmentLookup& environment);

// The process's own environment (getenv).
EnvironmentLookup process_environment();

// The two-letter code of the language: "ru", "en".
const char* language_code(Language language);

// The name of a language's variant of a data file: the file itself in Russian, the code
// before the last dot otherwise ("1.HLP" -> "1.en.HLP"; "notes" -> "notes.en").
std::string localized_file_name(const std::string& file_name, Language language);

}  // namespace platform
