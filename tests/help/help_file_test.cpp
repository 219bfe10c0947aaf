// SPDX-License-Identifier: MIT
// The help file "1.HLP": both programs open it at the topic "beg" in the built-in viewer,
// and the reader moves around it only through its internal links, so a broken link or a
// lost anchor is a dead end for the student.
//
// The file under test is the one help_location.h names: the copy the programs would find.
#include "common/platform/help_viewer.h"
#include "common/platform/shell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QVariant>

#include "tests/help/help_location.h"
#include "tests/help/help_topics.h"

namespace {

using help_test::help_path;
using help_test::read_bytes;
using help_test::Topics;
using help_test::topics_of;

class HelpFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path = help_path();
        bytes = read_bytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << "cannot read " << path.toStdString();
        viewer.setSource(QUrl::fromLocalFile(path));
    }

    QString path;
    QByteArray bytes;
    QTextBrowser viewer;
};

TEST_F(HelpFile, IsUtf8RichTextInRussian) {
    // Anything but valid UTF-8 would show as garbage in the viewer.
    const QString decoded = QString::fromUtf8(bytes);
    EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(decoded.toUtf8(), bytes);
    EXPECT_TRUE(bytes.contains("<meta charset=\"utf-8\">"));

    const QString text = viewer.document()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Содержание")));
    EXPECT_EQ(viewer.documentTitle(),
              QStringLiteral("Справка: моделирование кодеров и декодеров ПЦК"));
    EXPECT_FALSE(text.contains(QStringLiteral("<a "))) << "markup shown as text";
}

TEST_F(HelpFile, MarkupIsClosedWhereItShouldBe) {
    // A bare "<" in the text opens a tag that swallows what follows: after a "<-" inside a
    // <pre> example every later topic showed as one preformatted block.
    const QString source = QString::fromUtf8(bytes);
    const QRegularExpression bare_lt(QStringLiteral("<(?![a-zA-Z/!])"));
    const QRegularExpressionMatch bare = bare_lt.match(source);
    EXPECT_FALSE(bare.hasMatch()) << "bare '<' at offset " << bare.capturedStart();
    EXPECT_EQ(source.count(QStringLiteral("<pre>")), source.count(QStringLiteral("</pre>")));

    const Topics topics = topics_of(*viewer.document());
    EXPECT_TRUE(topics.preformatted.isEmpty())
        << "topics inside <pre>: " << topics.preformatted.join(", ").toStdString();
}

TEST_F(HelpFile, OpensAtBegWithTheContents) {
    const Topics topics = topics_of(*viewer.document());
    ASSERT_TRUE(topics.names.contains(QStringLiteral("beg")));

    // The viewer scrolls to "beg" at the top of the contents; a topic further down moves it.
    viewer.resize(600, 400);
    viewer.show();
    viewer.scrollToAnchor(QStringLiteral("faq"));
    ASSERT_GT(viewer.verticalScrollBar()->value(), 0);
    viewer.scrollToAnchor(QStringLiteral("beg"));
    EXPECT_LT(viewer.verticalScrollBar()->value(), viewer.fontMetrics().height() * 2);
}

TEST_F(HelpFile, EveryLinkLandsOnATopicAndEveryTopicIsLinked) {
    const Topics topics = topics_of(*viewer.document());
    ASSERT_FALSE(topics.hrefs.isEmpty());

    QSet<QString> linked;
    for (const QString& href : topics.hrefs) {
        SCOPED_TRACE(href.toStdString());
        // One file, one viewer: links are internal only.
        ASSERT_TRUE(href.startsWith(QLatin1Char('#')));
        const QString target = href.mid(1);
        EXPECT_TRUE(topics.names.contains(target)) << "no topic " << target.toStdString();
        linked.insert(target);
    }
    for (auto it = topics.names.cbegin(); it != topics.names.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(it.value(), 1) << "topic defined more than once";
        if (it.key() != QStringLiteral("beg")) {
            EXPECT_TRUE(linked.contains(it.key())) << "topic nobody links to";
        }
    }
}

TEST_F(HelpFile, HasATopicForEveryCircuitAndEveryStage) {
    const Topics topics = topics_of(*viewer.document());
    const QStringList expected = {
        // encoder trainer: stages and the six circuits
        "enc", "enc_stages", "enc_choose", "enc_setup", "enc_input", "enc_sim", "coder1", "coder2",
        "coder3", "coder4", "coder5", "coder6",
        // decoder trainer: stages, the setup dialog, the two decoders and the lamp
        "dec", "dec_stages", "dec_choose", "dec_setup", "dec_result", "dec_input", "dec_sim",
        "decoder1", "decoder2", "dec_lamp",
        // theory and the companion tool
        "theory", "th_cyclic", "th_factor", "th_gh", "th_sys", "th_divider", "th_syndrome",
        "th_decoder", "th_detect", "trace"};
    for (const QString& name : expected) {
        EXPECT_TRUE(topics.names.contains(name)) << name.toStdString();
    }

    // The student meets these captions on the screen and looks them up here.
    const QString text = viewer.document()->toPlainText();
    const QStringList captions = {"Выбор",
                                  "Настройка",
                                  "Ввод",
                                  "Моделирование",
                                  "Закончить настройку",
                                  "Закончить ввод",
                                  "Шаг моделирования",
                                  "Результат настройки",
                                  "Схема собрана неверно!",
                                  "Ввод некорректен!",
                                  "Моделирование закончено!",
                                  "Кодер 1 с параллельным вводом",
                                  "Кодер 3 с последовательным вводом",
                                  "РПС",
                                  "РИС",
                                  "РС",
                                  "РПК",
                                  "КЛС",
                                  "pcktrace"};
    for (const QString& caption : captions) {
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    }
}

TEST_F(HelpFile, EveryCircuitIsShownBesideItsDescriptionFromAPictureThatIsThere) {
    const Topics topics = topics_of(*viewer.document());
    const QMap<QString, QString> expected = {
        {"pictures/encoder_1.png", "coder1"},   {"pictures/encoder_2.png", "coder2"},
        {"pictures/encoder_3.png", "coder3"},   {"pictures/encoder_4.png", "coder4"},
        {"pictures/encoder_5.png", "coder5"},   {"pictures/encoder_6.png", "coder6"},
        {"pictures/decoder_1.png", "decoder1"}, {"pictures/decoder_2.png", "decoder2"}};
    EXPECT_EQ(topics.pictures, expected);

    // Every picture named, in the build tree and installed alike, lies beside the file and
    // is a picture of the circuit's full width.
    const QDir help_dir = QFileInfo(path).dir();
    for (auto it = topics.pictures.cbegin(); it != topics.pictures.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString file = help_dir.filePath(it.key());
        ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        const QImage image(file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 800);
        EXPECT_GT(image.height(), 300);
        // ... and the viewer loads it from where the file names it.
        const QVariant loaded =
            viewer.document()->resource(QTextDocument::ImageResource, QUrl(it.key()));
        EXPECT_FALSE(loaded.isNull());
    }
}

// What "Справка" does in both programs: show_help("1.HLP", "beg").
TEST(HelpViewer, ShowHelpFindsTheFileAndOpensItAtBeg) {
    platform::show_help(QStringLiteral("1.HLP"), QStringLiteral("th_detect"));
    platform::HelpViewer* dut = platform::help_viewer();
    ASSERT_NE(dut, nullptr);
    ASSERT_FALSE(dut->file_missing())
        << "looked in " << platform::help_search_dirs().join(", ").toStdString();
    EXPECT_EQ(QFileInfo(dut->current_path()).canonicalFilePath().toStdString(),
              QFileInfo(help_path()).canonicalFilePath().toStdString());
    EXPECT_TRUE(dut->isVisible());
    const int deep_down = dut->browser()->verticalScrollBar()->value();
    EXPECT_GT(deep_down, 0);

    platform::show_help(QStringLiteral("1.HLP"), QStringLiteral("beg"));
    EXPECT_EQ(platform::help_viewer(), dut) << "one viewer window, reused";
    EXPECT_EQ(dut->browser()->source().fragment(), QStringLiteral("beg"));
    EXPECT_EQ(dut->browser()->documentTitle(),
              QStringLiteral("Справка: моделирование кодеров и декодеров ПЦК"));
    EXPECT_LT(dut->browser()->verticalScrollBar()->value(), deep_down);
    EXPECT_LT(dut->browser()->verticalScrollBar()->value(),
              dut->browser()->fontMetrics().height() * 2);

    delete dut;
    EXPECT_EQ(platform::help_viewer(), nullptr);
}

TEST(HelpBuildCopy, ProgramsInTheBuildTreeFindTheCurrentFile) {
    // The programs in the build tree look next to themselves first: that copy must follow
    // every edit of the source. (Installed, the file is compared by the install test.)
    // The same for the English help.
    if (!qEnvironmentVariableIsEmpty("PCK_HELP_FILE"))
        GTEST_SKIP() << "installed copy";
    const char* const copies[][2] = {{PCK_HELP_SOURCE, PCK_HELP_BUILD_COPY},
                                     {PCK_HELP_EN_SOURCE, PCK_HELP_EN_BUILD_COPY}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy[0]);
        const QByteArray source = read_bytes(QString::fromUtf8(copy[0]));
        ASSERT_FALSE(source.isEmpty());
        EXPECT_EQ(read_bytes(QString::fromUtf8(copy[1])), source);
    }
}

}  // namespace
