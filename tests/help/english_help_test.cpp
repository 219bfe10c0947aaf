// SPDX-License-Identifier: MIT
// The English help "1.en.HLP", which "Справка" opens when the program runs in English: a
// translation of "1.HLP" that offers the reader exactly the same topics, links and
// pictures, in English but for the labels the circuit pictures carry, and that quotes the
// programs' messages and buttons as the English program shows them.
#include "common/platform/help_viewer.h"
#include "common/platform/shell.h"
#include "common/platform/translations.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "tests/help/help_location.h"
#include "tests/help/help_topics.h"
#include "tests/support/languages.h"

namespace {

using help_test::english_help_path;
using help_test::help_path;
using help_test::read_bytes;
using help_test::topics_of;

class EnglishHelp : public ::testing::Test {
  protected:
    void SetUp() override {
        bytes = read_bytes(english_help_path());
        ASSERT_FALSE(bytes.isEmpty()) << "cannot read " << english_help_path().toStdString();
        english.setSource(QUrl::fromLocalFile(english_help_path()));
        russian.setSource(QUrl::fromLocalFile(help_path()));
        text = english.document()->toPlainText();
    }

    QByteArray bytes;
    QString text;
    QTextBrowser english;
    QTextBrowser russian;
};

TEST_F(EnglishHelp, HasTheSameTopicsLinksAndPicturesAsTheRussianHelp) {
    const help_test::Topics en = topics_of(*english.document());
    const help_test::Topics ru = topics_of(*russian.document());
    ASSERT_FALSE(ru.names.isEmpty());
    EXPECT_EQ(en.names, ru.names) << "the topics, each as often";
    // The same links in the same order: a reader who knows one help finds the other.
    EXPECT_EQ(en.hrefs, ru.hrefs);
    EXPECT_EQ(en.pictures, ru.pictures) << "the same pictures under the same topics";
    EXPECT_TRUE(en.preformatted.isEmpty())
        << "topics inside <pre>: " << en.preformatted.join(", ").toStdString();
    // The pictures are found beside the help, where the viewer loads them from.
    for (auto it = en.pictures.cbegin(); it != en.pictures.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_FALSE(
            english.document()->resource(QTextDocument::ImageResource, QUrl(it.key())).isNull());
    }
}

TEST_F(EnglishHelp, IsEnglishUtf8RichTextButForTheLabelsOfThePictures) {
    const QString decoded = QString::fromUtf8(bytes);
    EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(bytes.contains("<meta charset=\"utf-8\">"));
    EXPECT_EQ(english.documentTitle(),
              QStringLiteral("Help: simulation of cyclic code encoders and decoders"));
    const QRegularExpression bare_lt(QStringLiteral("<(?![a-zA-Z/!])"));
    EXPECT_FALSE(bare_lt.match(decoded).hasMatch()) << "a bare '<'";
    EXPECT_EQ(decoded.count(QStringLiteral("<pre>")), decoded.count(QStringLiteral("</pre>")));

    // Russian words are left only where the reader sees them in Russian: the labels of the
    // circuit pictures, and what pcktrace prints.
    const QSet<QString> labels = {
        // circuit pictures
        "ПЦК", "РПС", "РИС", "РС", "РПК", "КЛС", "Кл1", "Кл2", "Кл3", "Вход", "Выход",
        "Информационные", "символы", "Кодовая", "комбинация", "Регистр", "задержки", "Обнаружение",
        "ошибок", "от", "БУ", "Сброс",
        // pcktrace's messages
        "Схема", "для", "кода", "с", "собрана", "верно", "неверно", "Перемычки", "многочлена",
        "Переключатели", "синдрома"};
    const QRegularExpression word(QStringLiteral("[\\x{0400}-\\x{04FF}][\\x{0400}-\\x{04FF}0-9]*"));
    QSet<QString> others;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (!labels.contains(found))
            others.insert(found);
    }
    EXPECT_TRUE(others.isEmpty()) << "Russian left in the English help: "
                                  << QStringList(others.values()).join(", ").toStdString();
}

TEST_F(EnglishHelp, QuotesTheMessagesAndButtonsAsTheEnglishProgramShowsThem) {
    pck_test::LanguageGuard guard;
    platform::set_language(platform::Language::english);
    QStringList quoted;
    // Messages and captions of the models, line by line as the boxes show them.
    for (const char* source :
         {"\nСхема собрана неверно!\n\n     Исправьте схему.", "Ввод некорректен!",
          "Моделирование закончено!", "Шаг моделирования - 0", "Кодер 1 с параллельным вводом",
          "Кодер 3 с последовательным вводом", "верно", "неверно!"}) {
        for (const QString& line : platform::model_text(source).split(QLatin1Char('\n')))
            quoted << line.trimmed();
    }
    // The window texts the help quotes: prompts and questions of the status bar and the
    // boxes, which the workflows give, ...
    for (const char* source :
         {"Переходите к настройке", "Переходите к моделированию", "Моделирование закончено",
          "Вы действительно хотите выйти из программы?",
          "Вы действительно хотите перейти к декодеру?",
          "Вы действительно хотите перейти к кодеру?",
          "Показать правильную настройку? Текущая настройка будет заменена.",
          "Настройте схему и переходите к вводу информационных символов",
          "Введите информационные символы", "Выберите декодер", "Выберите порождающий многочлен",
          "Переходите к вводу кодовой комбинации", "Введите кодовую комбинацию"}) {
        quoted << platform::model_text(source);
    }
    // ... and the menus, items and buttons of the main windows, without their access keys.
    for (const char* caption : {"&Выбор",
                                "&Настройка",
                                "Вв&од",
                                "&Моделирование",
                                "В&ид",
                                "&Увеличить",
                                "У&меньшить",
                                "&Временная диаграмма",
                                "&Режим",
                                "&Демонстрация",
                                "&Самопроверка",
                                "&Помощь",
                                "&Подсказка",
                                "Показать &решение",
                                "&Справка",
                                "Вы&ход",
                                "Закончить настройку",
                                "Закончить ввод",
                                "Шаг назад",
                                "Показать"}) {
        quoted << QCoreApplication::translate("TrainerWindow", caption).remove(QLatin1Char('&'));
    }
    // The viewer's buttons, which the help explains.
    for (const char* button :
         {"Назад", "Вперёд", "Содержание", "Найти...", "Крупнее", "Мельче", "Печать..."}) {
        quoted << QCoreApplication::translate("platform::HelpViewer", button);
    }
    // The timing diagram's window and its buttons.
    for (const char* label : {"Временная диаграмма", "Сохранить как…", "Печать…"})
        quoted << QCoreApplication::translate("platform::TimingWindow", label);
    quoted.removeAll(QString());
    for (const QString& caption : quoted) {
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    }
}

TEST(EnglishHelpFromTheProgram, ShowHelpOpensTheHelpOfTheLanguage) {
    pck_test::LanguageGuard guard;
    struct Row {
        platform::Language language;
        QString file;
        QString title;
    };
    const Row rows[] = {
        {platform::Language::english, english_help_path(),
         "Help: simulation of cyclic code encoders and decoders"},
        {platform::Language::russian, help_path(),
         "Справка: моделирование кодеров и декодеров ПЦК"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        platform::set_language(row.language);
        platform::show_help(QStringLiteral("1.HLP"), QStringLiteral("beg"));
        platform::HelpViewer* dut = platform::help_viewer();
        ASSERT_NE(dut, nullptr);
        EXPECT_EQ(QFileInfo(dut->current_path()).canonicalFilePath(),
                  QFileInfo(row.file).canonicalFilePath());
        EXPECT_EQ(dut->browser()->source().fragment(), QStringLiteral("beg"));
        EXPECT_EQ(dut->browser()->documentTitle(), row.title);
        // The viewer speaks the language it was made in; a new one for the next row.
        delete dut;
    }
}

}  // namespace
