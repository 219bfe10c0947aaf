// SPDX-License-Identifier: MIT
// What the hand-over passes to the sibling program: its arguments as given, one by one,
// never read by a command interpreter; the seed of a program's random choices; and a
// control that follows the visibility of another.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <vector>

#include "common/platform/random_seed.h"
#include "common/platform/shell.h"
#include "tests/support/ui_helpers.h"

namespace {

// Checks how sibling programs are started at two depths, then how a seed is read. A recorder first
// takes the place of the real starter, so no process runs; after that a real script is started
// from a temporary directory and reports back through a file. The recorder and the seed's
// environment variable are state shared beyond one test, so the tests that change them put the
// earlier value back at the end.
TEST(HandOverArguments, ARecorderSeesTheArgumentsAndTheCallerCloses) {
    QWidget main_window;
    main_window.show();
    std::vector<std::pair<QString, QStringList>> asked;
    const platform::SiblingStarterWithArguments before =
        platform::set_sibling_starter_with_arguments(
            [&asked](const QString& name, const QStringList& arguments) {
                asked.emplace_back(name, arguments);
                return true;
            });
    const QStringList arguments = {QStringLiteral("--received"), QStringLiteral("0111001")};
    EXPECT_TRUE(platform::hand_over(QStringLiteral("sibling"), arguments, &main_window));
    // Asserted rather than expected, since the indexing below needs an element to be there.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, QStringLiteral("sibling"));
    // The language of this run goes first, then the arguments as given.
    EXPECT_EQ(asked[0].second, QStringList({"--lang", "ru"}) + arguments);
    EXPECT_FALSE(main_window.isVisible());
    // A hand-over without arguments reaches the same recorder with the language only.
    EXPECT_TRUE(platform::hand_over(QStringLiteral("sibling"), nullptr));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].second, QStringList({"--lang", "ru"}));
    // The recorder refers to the local list, so the previous starter returns before that list is
    // destroyed.
    platform::set_sibling_starter_with_arguments(before);
}

#ifdef Q_OS_UNIX

TEST(HandOverArguments, EachArgumentArrivesAsGivenWithoutAShell) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString marker = temp.filePath(QStringLiteral("arguments"));
    const QString name = QStringLiteral("pck-echo-%1").arg(QCoreApplication::applicationPid());
    // The stand-in writes every argument it gets on a line of its own.
    const QString script_path = QDir(temp.path()).filePath(name);
    {
        QFile script(script_path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Output goes to a .part file that is renamed when complete, because the wait below looks
        // only for the marker's existence and could otherwise read half a file. The quoted "$@"
        // keeps "two words" a single argument.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                     QFile::encodeName(marker) + ".part'\nmv '" + QFile::encodeName(marker) +
                     ".part' '" + QFile::encodeName(marker) + "'\n");
        // Closing flushes the text and ends the write access; Linux refuses to execute a file
        // still open for writing.
        script.close();
        ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner));
    }
    const QString never = temp.filePath(QStringLiteral("never"));
    // A shell reading these would split "two words" and run either touch, creating the file
    // checked for at the end.
    const QStringList arguments = {QStringLiteral("--received"),
                                   QStringLiteral("0111001"),
                                   QStringLiteral("two words"),
                                   QStringLiteral("; touch ") + never,
                                   QStringLiteral("$(touch ") + never + QStringLiteral(")"),
                                   QStringLiteral("«кодер»")};
    ASSERT_TRUE(platform::start_sibling(name, arguments, QStringList{temp.path()}));
    ASSERT_TRUE(pck_test::wait_until([&marker] { return QFile::exists(marker); }));
    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), arguments.join(QLatin1Char('\n')) + "\n");
    EXPECT_FALSE(QFile::exists(never));
}

#endif  // Q_OS_UNIX

// Only decimal digits that fit 32 bits count: 4294967295 is 2^32 - 1, and one more must give no
// seed rather than wrap to 0.
TEST(RandomSeed, OnlyAWholeNumberInRangeFixesIt) {
    // text            seed
    const struct {
        const char* text;
        std::optional<std::uint32_t> seed;
    } cases[] = {
        {"0", 0u},
        {"42", 42u},
        {"4294967295", 4294967295u},
        {"4294967296", {}},
        {"", {}},
        {"-1", {}},
        {" 7", {}},
        {"7 ", {}},
        {"0x10", {}},
        {"12a", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::seed_from_text(c.text), c.seed) << '"' << c.text << '"';
    }
    EXPECT_EQ(platform::seed_from_text(nullptr), std::nullopt);

    const QByteArray saved = qgetenv("PCK_RANDOM_SEED");
    qputenv("PCK_RANDOM_SEED", "1234");
    EXPECT_EQ(platform::random_seed(), 1234u);
    // Null means the variable was unset before; writing it back would leave it set but empty, so
    // it is removed.
    if (saved.isNull()) {
        qunsetenv("PCK_RANDOM_SEED");
    } else {
        qputenv("PCK_RANDOM_SEED", saved);
    }
}

}  // namespace
