// SPDX-License-Identifier: MIT
// The language a whole program starts in: run_application chooses it from the command line
// and the environment before any window exists, loads our English translation or Qt's
// Russian one, and complains on stderr about a --lang it does not know.
#include "common/platform/shell.h"
#include "common/platform/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "tests/support/child_probe.h"

namespace {

// Runs a small program in a child process for each row of a table and searches its output for the
// expected lines. The probe is the child's side: it starts through run_application, prints what
// the chosen language gives for four lookups, and quits. The test is the parent's side: it sets
// the arguments and environment, waits for the child and checks its exit code and text. The two
// meet only in the probe's name and the printed lines.
void say(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

PCK_CHILD_PROBE(language_at_start_up) {
    return platform::run_application(argc, argv, [] {
        say(QStringLiteral("language %1")
                .arg(QString::fromLatin1(platform::language_code(platform::current_language()))));
        // The Russian text is itself the key: it comes back unchanged in a Russian run and as
        // "Invalid input!" in an English one. Qt's own key below is English, so there the Russian
        // run is the one that needs a translation.
        say(QStringLiteral("ours: ") + platform::model_text("Ввод некорректен!"));
        // What the context menu of a text field says.
        say(QStringLiteral("qt: ") + QCoreApplication::translate("QWidgetTextControl", "&Copy"));
        say(QStringLiteral("help: ") + platform::localized_file_name(QStringLiteral("1.HLP")));
        // Calling exit() before the event loop runs has no effect, so it is queued for the loop's
        // first turn; without it the child would go on running.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
}

TEST(LanguageAtStartUp, ChosenBeforeTheWindowsWithQtsOwnTranslation) {
    struct Case {
        const char* what;
        QStringList arguments;
        QMap<QString, QString> environment;
        QStringList expected;
    };
    const QStringList russian = {"language ru", "ours: Ввод некорректен!", "qt: &Копировать",
                                 "help: 1.HLP"};
    const QStringList english = {"language en", "ours: Invalid input!", "qt: &Copy",
                                 "help: 1.en.HLP"};
    const Case cases[] = {
        {"plain C locale", {}, {{"LANG", "C.UTF-8"}}, russian},
        {"Russian desktop", {}, {{"LANG", "ru_RU.UTF-8"}}, russian},
        {"English desktop", {}, {{"LANG", "en_US.UTF-8"}}, english},
        {"LANGUAGE on a German desktop",
         {},
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}},
         english},
        {"--lang en on a Russian desktop", {"--lang", "en"}, {{"LANG", "ru_RU.UTF-8"}}, english},
        {"--lang=ru on an English desktop", {"--lang=ru"}, {{"LANG", "en_US.UTF-8"}}, russian},
        {"--lang fr",
         {"--lang", "fr"},
         {{"LANG", "en_US.UTF-8"}},
         russian + QStringList{"unknown language \"fr\" in --lang"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pck_test::ChildSetup setup;
        setup.arguments = c.arguments;
        // The machine's own locale must not decide a row. LANG is also set by each row and has to
        // end up set: otherwise "English desktop" would come out Russian.
        setup.unset = QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        setup.environment = c.environment;
        const auto child = pck_test::run_child_probe("language_at_start_up", setup);
        ASSERT_TRUE(child.finished) << child.output.toStdString();
        EXPECT_EQ(child.exit_code, 0) << child.output.toStdString();
        for (const QString& line : c.expected) {
            EXPECT_TRUE(child.output.contains(line)) << line.toStdString() << " in\n"
                                                     << child.output.toStdString();
        }
        // Only the "fr" row may mention the option in its output. The size is tested first because
        // "--lang=ru" is a single argument and has no second one to look at.
        EXPECT_EQ(child.output.contains(QStringLiteral("--lang")),
                  c.arguments.size() == 2 && c.arguments[1] == "fr")
            << child.output.toStdString();
    }
}

}  // namespace
