// SPDX-License-Identifier: MIT
#include "common/platform/language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// Picks Russian or English for a run and builds the file name of a translation. choose_language()
// goes through the --lang values first and turns to the environment only when there were none.
// There the locale variables come first, then the LANGUAGE list, and each entry is cut down to its
// language part before it is compared. Codes match exactly, in lower case.
std::optional<Language> language_of_code(std::string_view code) {
    if (code == "ru")
        return Language::russian;
    if (code == "en")
        return Language::english;
    return std::nullopt;
}

// The language part of a locale name: "en" of "en_GB.UTF-8", of "en@euro" and of "en".
std::string_view language_part(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool plain_locale(std::string_view locale) {
    const std::string_view language = language_part(locale);
    return language == "C" || language == "POSIX";
}

// An empty variable counts as unset, so LC_ALL="" lets LC_MESSAGES decide. With an empty lookup
// function, every variable counts as unset.
const char* set_value(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment ? environment(name) : nullptr;
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The value as it may be shown on a terminal: printable ASCII only, and not too long.
std::string shown(std::string_view value) {
    constexpr std::size_t longest = 40;
    std::string text;
    for (const char c : value.substr(0, longest))
        text += c >= 0x20 && c < 0x7f ? c : '?';
    if (value.size() > longest)
        text += "...";
    return text;
}

std::string complaint_about(const std::optional<std::string>& value) {
    if (!value) {
        return "после --lang не указан язык: можно en (английский) или ru (русский); "
               "программа работает по-русски\n"
               "--lang needs a language: en (English) or ru (Russian); the program runs in "
               "Russian";
    }
    const std::string text = shown(*value);
    return "неизвестный язык «" + text +
           "» в --lang: можно en (английский) или ru (русский); программа работает "
           "по-русски\n"
           "unknown language \"" +
           text + "\" in --lang: use en (English) or ru (Russian); the program runs in Russian";
}

}  // namespace

LanguageChoice choose_language(const std::vector<std::optional<std::string>>& asked,
                               const EnvironmentLookup& environment) {
    LanguageChoice choice;
    for (const std::optional<std::string>& value : asked) {
        const std::optional<Language> language =
            value ? language_of_code(*value) : std::optional<Language>();
        if (!language) {
            // The first wrong one is the one reported; the run stays Russian.
            if (choice.complaint.empty())
                choice.complaint = complaint_about(value);
            continue;
        }
        // The last valid value wins: en, then ru, gives Russian.
        choice.language = *language;
    }
    // One bad value overrules the valid ones wherever it stands, because the complaint tells the
    // user that the program runs in Russian.
    if (!choice.complaint.empty())
        choice.language = Language::russian;
    if (!asked.empty())
        return choice;

    // This pointer is still read after LANGUAGE has been looked up, so a lookup must not reuse one
    // buffer for its answers.
    const char* messages = set_value(environment, "LC_ALL");
    if (messages == nullptr)
        messages = set_value(environment, "LC_MESSAGES");
    if (messages == nullptr)
        messages = set_value(environment, "LANG");
    // A plain locale ends the choice before LANGUAGE is read; "C.UTF-8" counts as plain too, since
    // the part after the dot is cut off.
    if (messages == nullptr || plain_locale(messages))
        return choice;

    if (const char* list = set_value(environment, "LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            // The first known entry wins: "de:en_GB:ru" skips de and gives English.
            if (const std::optional<Language> language = language_of_code(language_part(entry))) {
                choice.language = *language;
                return choice;
            }
            // Without the npos case, colon + 1 would wrap to 0 and the last entry would be read
            // forever.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (language_part(messages) == "en")
        choice.language = Language::english;
    return choice;
}

EnvironmentLookup process_environment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

const char* language_code(Language language) {
    return language == Language::english ? "en" : "ru";
}

std::string localized_file_name(const std::string& file_name, Language language) {
    if (language == Language::russian)
        return file_name;
    const std::string code = language_code(language);
    const std::size_t name_start = file_name.rfind('/') + 1;  // 0 without a folder
    // Searches the whole path, so the dot may lie in a folder name: in "help.d/notes" it is at 4,
    // before name_start 7, and the result is "help.d/notes.en".
    const std::size_t dot = file_name.rfind('.');
    // No dot in the name, or only the one that starts it (".notes"): the code goes last.
    if (dot == std::string::npos || dot <= name_start)
        return file_name + "." + code;
    // Only the last dot counts: "a.b.txt" becomes "a.b.en.txt".
    return file_name.substr(0, dot) + "." + code + file_name.substr(dot);
}

}  // namespace platform
