// SPDX-License-Identifier: MIT
// Which language a run speaks: the command line first (the values of --lang as the
// program's option table read them, strictly en or ru), then the environment the way the
// desktop sets it, Russian whenever nothing asks for English.
#include "common/platform/language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Language;

// Checks the choice of language and the file names that follow from it as plain functions, with no
// window and no change to the process environment. Each row of the first table gives its arguments
// and a map of variables; lookup_in turns the map into the lookup that choose_language asks, and
// the result is compared for both the language and the presence of a complaint. The complaint's
// wording has a test of its own, and so has the placing of the language code in a file name.
constexpr Language ru = Language::russian;
constexpr Language en = Language::english;

struct Case {
    const char* what;
    std::vector<std::optional<std::string>> asked;  // the value of each --lang
    std::map<std::string, std::string> environment;
    Language expected;
    bool complaint;
};

// Answers as getenv does: null for a missing name, and an empty string for a variable set to
// nothing, so the two stay distinct for the caller. The map is held by reference and the returned
// pointer points into it, so the map must outlive the lookup.
platform::EnvironmentLookup lookup_in(const std::map<std::string, std::string>& variables) {
    return [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(ChooseLanguage, CommandLineThenEnvironmentRussianByDefault) {
    const std::map<std::string, std::string> english_desktop = {{"LANG", "en_US.UTF-8"}};
    const std::map<std::string, std::string> russian_desktop = {{"LANG", "ru_RU.UTF-8"}};
    const Case cases[] = {
        // what                               --lang values          environment  language complaint
        {"nothing set", {}, {}, ru, false},
        {"Russian desktop", {}, russian_desktop, ru, false},
        {"English desktop", {}, english_desktop, en, false},
        {"British English", {}, {{"LANG", "en_GB"}}, en, false},
        {"English with a modifier", {}, {{"LANG", "en@shaw"}}, en, false},
        {"German desktop", {}, {{"LANG", "de_DE.UTF-8"}}, ru, false},
        {"a language that only starts like en", {}, {{"LANG", "eno_XX.UTF-8"}}, ru, false},
        {"upper case is not a locale name", {}, {{"LANG", "EN_US.UTF-8"}}, ru, false},
        // LC_ALL overrides LC_MESSAGES, which overrides LANG; empty counts as unset.
        {"messages in English",
         {},
         {{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
         en,
         false},
        {"messages in Russian",
         {},
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}},
         ru,
         false},
        {"LC_ALL over LC_MESSAGES",
         {},
         {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
         ru,
         false},
        {"empty LC_ALL is unset", {}, {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, en, false},
        // A plain C or POSIX locale keeps Russian, LANGUAGE notwithstanding.
        {"C locale", {}, {{"LANG", "C"}}, ru, false},
        {"C.UTF-8 locale", {}, {{"LANG", "C.UTF-8"}}, ru, false},
        {"POSIX locale", {}, {{"LC_ALL", "POSIX"}}, ru, false},
        {"LANGUAGE under C", {}, {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, ru, false},
        {"LANGUAGE without a locale", {}, {{"LANGUAGE", "en"}}, ru, false},
        // LANGUAGE: the first of our languages in the list decides.
        {"LANGUAGE en on a German desktop",
         {},
         {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}},
         en,
         false},
        {"LANGUAGE list, English first of ours",
         {},
         {{"LANGUAGE", "de:en_GB:ru"}, {"LANG", "de_DE.UTF-8"}},
         en,
         false},
        {"LANGUAGE list, Russian first of ours",
         {},
         {{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}},
         ru,
         false},
        {"LANGUAGE without ours", {}, {{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, en, false},
        {"LANGUAGE with empty entries",
         {},
         {{"LANGUAGE", "::en:"}, {"LANG", "de_DE.UTF-8"}},
         en,
         false},
        // The command line wins over the environment.
        {"--lang en", {"en"}, russian_desktop, en, false},
        {"--lang en without a locale", {"en"}, {}, en, false},
        {"--lang ru", {"ru"}, english_desktop, ru, false},
        {"the last --lang counts", {"en", "ru"}, english_desktop, ru, false},
        // Anything else given to --lang is complained about, and the run is Russian.
        {"unknown language", {"de"}, english_desktop, ru, true},
        {"English spelt out", {"english"}, english_desktop, ru, true},
        {"a locale name", {"en_US"}, english_desktop, ru, true},
        {"upper case", {"EN"}, english_desktop, ru, true},
        {"empty value", {""}, english_desktop, ru, true},
        {"no value at the end", {std::nullopt}, english_desktop, ru, true},
        {"a wrong one before a right one", {"xx", "en"}, {}, ru, true},
        {"a wrong one after a right one", {"en", "xx"}, {}, ru, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::LanguageChoice dut =
            platform::choose_language(c.asked, lookup_in(c.environment));
        EXPECT_EQ(dut.language, c.expected);
        EXPECT_EQ(!dut.complaint.empty(), c.complaint) << dut.complaint;
    }
}

TEST(ChooseLanguage, TheComplaintNamesTheValueSafelyInBothLanguages) {
    struct Row {
        std::string value;
        std::string named;  // how the value appears in the complaint
    };
    const Row rows[] = {
        {"de", "\"de\""},
        // A terminal shows the complaint: control characters must not reach it.
        {"e\x1b]0;x\x07n", "\"e?]0;x?n\""},
        {std::string(100, 'x'), "\"" + std::string(40, 'x') + "...\""},
    };
    for (const Row& row : rows) {
        const std::string complaint =
            platform::choose_language({row.value}, lookup_in({})).complaint;
        SCOPED_TRACE(complaint);
        EXPECT_NE(complaint.find(row.named), std::string::npos);
        EXPECT_EQ(complaint.find('\x1b'), std::string::npos);
        EXPECT_NE(complaint.find("en (English) or ru (Russian)"), std::string::npos);
        EXPECT_NE(complaint.find("en (английский) или ru (русский)"), std::string::npos);
    }
    const std::string missing = platform::choose_language({std::nullopt}, lookup_in({})).complaint;
    EXPECT_NE(missing.find("--lang needs a language"), std::string::npos) << missing;
}

TEST(LocalizedFileName, TheLanguageCodeGoesBeforeTheExtension) {
    struct Row {
        const char* file;
        Language language;
        const char* expected;
    };
    // The code goes before the last dot of the last path component: "help.tar.gz" splits at ".gz",
    // while the dot in "dir.d/notes" belongs to the directory and does not count. A leading dot
    // starts no extension, so ".hidden" has the code appended, as "notes" has. Russian leaves the
    // name as it is.
    const Row rows[] = {
        {"1.HLP", ru, "1.HLP"},
        {"1.HLP", en, "1.en.HLP"},
        {"notes", en, "notes.en"},
        {"help.tar.gz", en, "help.tar.en.gz"},
        {".hidden", en, ".hidden.en"},
        {"dir.d/notes", en, "dir.d/notes.en"},
        {"dir.d/1.HLP", en, "dir.d/1.en.HLP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(platform::localized_file_name(row.file, row.language), row.expected);
    }
}

}  // namespace
