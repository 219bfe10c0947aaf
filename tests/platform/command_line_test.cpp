// SPDX-License-Identifier: MIT
// One option table per trainer reads its whole command line: the options every trainer has
// (--lang, --help, --version), the program's own on top, and every other argument refused
// by name. The same table makes --help.

#include "common/platform/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace {

// A trainer with the options every trainer has, as tessaril is, and one with its own on
// top, as morvelin is.
const platform::ProgramCommandLine shared_only{"trainer", "A trainer.", {}};
const platform::ProgramCommandLine with_own{
    "trainer",
    "A trainer with options of its own.",
    {{"received", "SEVEN", "a received combination"}, {"from-encoder", nullptr, "its origin"}}};

using Languages = std::vector<std::optional<std::string>>;

TEST(ProgramCommandLine, EveryArgumentIsAnOptionOfTheTableOrItsValue) {
    // arguments                                       --lang values  own options as read
    const struct {
        QStringList arguments;
        Languages languages;
        QStringList own;
    } cases[] = {
        {{}, {}, {}},
        {{"--lang", "en"}, {"en"}, {}},
        {{"--lang=en"}, {"en"}, {}},
        {{"-lang", "ru"}, {"ru"}, {}},
        {{"--lang", "en", "--lang=ru"}, {"en", "ru"}, {}},
        // A value that is no language is the language rules' to complain about.
        {{"--lang", "fr"}, {"fr"}, {}},
        {{"--lang"}, {std::nullopt}, {}},
        // The program's own, in the order given, each with its value.
        {{"--received", "1011000", "--lang", "en"}, {"en"}, {"--received", "1011000"}},
        {{"--lang=en", "--received=1011000", "--from-encoder"},
         {"en"},
         {"--received", "1011000", "--from-encoder"}},
        {{"--received", "1", "--received", "2"}, {}, {"--received", "1", "--received", "2"}},
        // What follows an option that takes a value is its value, whatever it looks like.
        {{"--received", "--lang", "--lang", "en"}, {"en"}, {"--received", "--lang"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const platform::GivenArguments given = platform::read_arguments(with_own, c.arguments);
        EXPECT_TRUE(given.accepted()) << given.refused;
        EXPECT_EQ(given.languages, c.languages);
        EXPECT_EQ(given.own, c.own);
    }
}

TEST(ProgramCommandLine, TheFirstArgumentNoOptionTakesIsRefusedAsGiven) {
    // table        arguments                              refused              why
    const struct {
        const platform::ProgramCommandLine& table;
        QStringList arguments;
        const char* refused;
        const char* reason;
    } cases[] = {
        {shared_only, {"--lnag", "en"}, "--lnag", command_line::unknown_option_reason},
        {shared_only, {"--received", "1011000"}, "--received", command_line::unknown_option_reason},
        {shared_only, {"-x"}, "-x", command_line::unknown_option_reason},
        {shared_only,
         {"--bogus=1", "--lang", "en"},
         "--bogus=1",
         command_line::unknown_option_reason},
        {shared_only, {"--language", "en"}, "--language", command_line::unknown_option_reason},
        {shared_only, {"en"}, "en", command_line::not_an_option_reason},
        {shared_only,
         {"--lang", "en", "--", "--lang"},
         "--lang",
         command_line::not_an_option_reason},
        {with_own,
         {"--received", "1011000", "--bogus"},
         "--bogus",
         command_line::unknown_option_reason},
        // An unknown option is named before a stray word, wherever each stands.
        {with_own, {"1011000", "--recieved"}, "--recieved", command_line::unknown_option_reason},
        {with_own,
         {"--lang", "en", "--received"},
         "--received",
         command_line::value_missing_reason},
        {with_own,
         {"--from-encoder=yes"},
         "--from-encoder=yes",
         command_line::value_not_taken_reason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const platform::GivenArguments given = platform::read_arguments(c.table, c.arguments);
        EXPECT_EQ(given.refused, c.refused);
        EXPECT_STREQ(given.reason, c.reason);
        // Nothing of the program's own is taken then: it starts as without arguments.
        EXPECT_TRUE(given.own.isEmpty());
    }
}

TEST(ProgramCommandLine, TheRefusalNamesTheArgumentSafelyAndEveryOption) {
    const platform::GivenArguments unknown =
        platform::read_arguments(with_own, {QStringLiteral("--\x1b[31mx")});
    QString text = platform::refused_argument_text(with_own, unknown);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Аргумент командной строки «--\\x1b[31mx» не "
                                       "принят: такого параметра нет; программа "
                                       "понимает --received, --from-encoder, --lang, "
                                       "--help, --version.")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Программа запускается как обычно.")))
        << text.toStdString();
    EXPECT_EQ(platform::refused_argument_caption(), QStringLiteral("Ошибка"));
    EXPECT_EQ(platform::refused_argument_text(with_own, platform::read_arguments(with_own, {})),
              QString());
}

TEST(ProgramCommandLine, TheHelpIsMadeFromTheTable) {
    const QString help = platform::help_text(with_own);
    EXPECT_TRUE(
        help.startsWith(QStringLiteral("Usage: trainer [options]\n"
                                       "A trainer with options of its own.\n")))
        << help.toStdString();
    // Its own options first, then those of every trainer, each with what it does.
    const QStringList lines = {
        QStringLiteral("  --received <SEVEN>  a received combination"),
        QStringLiteral("  --from-encoder      its origin"),
        QStringLiteral("  --lang <en|ru>      the language of the windows"),
        QStringLiteral("  -h, --help          show this help and exit"),
        QStringLiteral("  --version           show the version and exit"),
    };
    qsizetype at = 0;
    for (const QString& line : lines) {
        const qsizetype found = help.indexOf(QLatin1Char('\n') + line, at);
        EXPECT_GT(found, at) << line.toStdString() << " in\n" << help.toStdString();
        at = std::max(at, found);
    }
    EXPECT_TRUE(help.contains(QStringLiteral("See also: trainer(1), pcktrace(1).\n")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("\n")));
    EXPECT_TRUE(help.section(QLatin1Char('\n'), -2, -2)
                    .startsWith(QStringLiteral("Report problems at https://")))
        << help.toStdString();
    EXPECT_TRUE(
        platform::version_text(with_own).startsWith(QStringLiteral("trainer (pck-trainers) ")));
}

TEST(ProgramCommandLine, HelpAndVersionAreAnsweredBeforeTheProgramStarts) {
    // arguments, program's name first                  answered
    const struct {
        std::vector<const char*> argv;
        int answered;
    } cases[] = {
        {{"trainer"}, -1},
        {{"trainer", "--lang", "en"}, -1},
        {{"trainer", "--bogus"}, -1},
        {{"trainer", "--", "--help"}, -1},
        // What the table refuses does not keep the answer back.
        {{"trainer", "--bogus", "--version"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "none");
        EXPECT_EQ(platform::answer_command_line(static_cast<int>(c.argv.size()), c.argv.data(),
                                                shared_only),
                  c.answered);
    }
}

}  // namespace
