// SPDX-License-Identifier: MIT
// The English translation, i18n/pck_en.ts, and what the programs carry of it: every text
// in the file is translated, keeps its placeholders and its line breaks, and is what the
// program looks up under English; under Russian every text stays exactly as written.
#include "common/platform/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

#include "tests/support/languages.h"

namespace {

using pck_test::has_cyrillic;

// One message element of the translation file, with the context it stands in. Context and source
// together are the key Qt looks a text up by.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Reads the file as a stream and returns the messages in file order. On failure the error is set
// and the list may be empty or cut short, so a caller has to look at the error first.
std::vector<Message> read_messages(const QString& path, QString& error) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // The end is also reached when the XML is broken; the loop then stops early and the error is
    // picked up after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context gives its name once, ahead of its messages, so the name is kept until the next
        // one is read.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from a clean record, so that nothing of the previous message is carried over.
            message = Message{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Finished translations have no type attribute; the file marks the others with one,
            // such as "unfinished".
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
            // The message is stored when its translation is read, which relies on the source
            // standing before the translation.
            messages.push_back(message);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// Sorted, because a translation may put the values in another order: "%1 of %2" and "%2: %1" both
// give %1, %2. Repeats are kept, so a placeholder used twice must be used twice in both texts.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Every test gets its own fixture object, and so its own reading of the file and its own guard.
class TranslationFile : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        messages = read_messages(QStringLiteral(PCK_TRANSLATION_FILE), error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // With no messages the loops of the tests would pass without checking anything, so an
        // empty list is a failure; a failed ASSERT here also keeps the test body from running.
        ASSERT_FALSE(messages.empty());
    }
    std::vector<Message> messages;
    pck_test::LanguageGuard guard;
};

TEST_F(TranslationFile, EveryTextIsTranslatedWholeIntoEnglish) {
    for (const Message& m : messages) {
        SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
        EXPECT_TRUE(m.finished) << "unfinished";
        EXPECT_FALSE(m.translation.trimmed().isEmpty());
        EXPECT_FALSE(has_cyrillic(m.translation)) << m.translation.toStdString();
        // Whatever a program fills in must have its place in the English text as well.
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        // The messages are laid out with line breaks; English keeps the same lines.
        EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')));
        // The count alone would not notice a line break moved away from the start of the text.
        EXPECT_EQ(m.translation.startsWith(QLatin1Char('\n')),
                  m.source.startsWith(QLatin1Char('\n')));
        EXPECT_EQ(m.translation.endsWith(QLatin1Char(' ')), m.source.endsWith(QLatin1Char(' ')))
            << "a text that is continued keeps its blank at the end";
    }
}

TEST_F(TranslationFile, IsWhatTheProgramLooksUpUnderEnglishAndNothingUnderRussian) {
    for (const platform::Language language :
         {platform::Language::english, platform::Language::russian}) {
        platform::set_language(language);
        const bool english = language == platform::Language::english;
        for (const Message& m : messages) {
            SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
            // When Qt finds no translation it returns the source text itself, and that is the
            // result wanted under Russian.
            EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(),
                                                  m.source.toUtf8().constData()),
                      english ? m.translation : m.source);
        }
    }
}

TEST_F(TranslationFile, SwitchingBackAndForthLeavesOneTranslationOfEachKind) {
    // Qt's Russian menus are there under Russian (when the system has them), never under
    // English; our English never under Russian.
    const char* copy_context = "QWidgetTextControl";
    // The second round would show a translator that the first one left installed.
    for (int round = 0; round < 2; ++round) {
        platform::set_language(platform::Language::english);
        EXPECT_EQ(platform::current_language(), platform::Language::english);
        EXPECT_FALSE(platform::qt_translation_installed());
        // "&Copy" is the source text in Qt itself, so getting it back means that no Russian
        // translation answers any more.
        EXPECT_EQ(QCoreApplication::translate(copy_context, "&Copy"), QStringLiteral("&Copy"));
        EXPECT_EQ(platform::model_text("Ошибка"), QStringLiteral("Error"));

        platform::set_language(platform::Language::russian);
        EXPECT_EQ(platform::current_language(), platform::Language::russian);
        // This depends on the machine: the test fails where Qt's own Russian translation is not
        // installed.
        EXPECT_TRUE(platform::qt_translation_installed())
            << "Qt's Russian translation (qtbase_ru.qm) is missing";
        EXPECT_EQ(QCoreApplication::translate(copy_context, "&Copy"),
                  QStringLiteral("&Копировать"));
        EXPECT_EQ(platform::model_text("Ошибка"), QStringLiteral("Ошибка"));
    }
}

}  // namespace
