// SPDX-License-Identifier: MIT
// The parts both programs share speak the language of the run: the message boxes' buttons,
// the help viewer (its own captions and Qt's context menu), its pages about a help file it
// cannot show, the about window and the splash picture. Windows are made after the language
// is set, as the programs make theirs.
#include "common/platform/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include "common/artwork/splash_picture.h"
#include "common/platform/help_file.h"
#include "common/platform/help_viewer.h"
#include "common/platform/message_box.h"
#include "common/windows/about_window.h"
#include "decoder/artwork/pictures.h"
#include "encoder/artwork/pictures.h"
#include "tests/support/languages.h"
#include "tests/support/ui_helpers.h"

namespace {

using pck_test::has_cyrillic;

using platform::Language;

// One Latin letter is enough to answer yes. Digits, blanks and punctuation belong to no particular
// script, so a text such as "1/3" counts as having none.
bool has_latin_word(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Latin)
            return true;
    }
    return false;
}

// The button captions of a real box of the given kind, read while it is open.
QStringList box_buttons(platform::Buttons buttons) {
    QStringList seen;
    // Queued before the box is opened, so that it runs once events are handled and the box is on
    // the screen. Waiting for the box first would not do if opening it blocked until an answer.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Other top-level widgets, and boxes already closed but not yet deleted, are passed
            // over.
            if (box == nullptr || !box->isVisible())
                continue;
            for (QAbstractButton* b : box->buttons())
                seen << b->text();
            // Some button has to be pressed to close the box and let the answer arrive; which one
            // does not matter, since the answer's value is ignored.
            box->buttons().constLast()->click();
        }
    });
    bool answered = false;
    platform::open_message_box({QStringLiteral("?"), QStringLiteral("c"), buttons},
                               [&answered](int) { answered = true; });
    // Both callbacks hold references to locals of this function, so it must not return before the
    // answer has come.
    EXPECT_TRUE(pck_test::wait_until([&answered] { return answered; }));
    // The order of the buttons depends on the platform's style. Sorting makes the result
    // comparable, and the expected rows are sorted as well: "No" before "Yes".
    seen.sort();
    return seen;
}

TEST(SharedWindows, MessageBoxButtons) {
    pck_test::LanguageGuard guard;
    // These checks read a real box, so no answerer may be installed to reply in its place.
    ASSERT_FALSE(platform::message_box_answerer());
    struct Row {
        Language language;
        QStringList yes_no;
        QStringList ok;
    };
    const Row rows[] = {
        {Language::russian, {"Да", "Нет"}, {"OK"}},
        {Language::english, {"No", "Yes"}, {"OK"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(platform::language_code(row.language));
        platform::set_language(row.language);
        EXPECT_EQ(box_buttons(platform::Buttons::yes_no), row.yes_no);
        EXPECT_EQ(box_buttons(platform::Buttons::ok), row.ok);
    }
    // Each box opened above must be gone, or it would show up in the tests that follow.
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

// Every caption a reader sees on the viewer: title, buttons, tool tips, the find bar.
QStringList viewer_texts(const platform::HelpViewer& viewer) {
    QStringList texts{viewer.windowTitle()};
    // findChildren searches the whole tree below the viewer, so buttons nested in the find bar are
    // included without being named here.
    for (const QAbstractButton* b : viewer.findChildren<QAbstractButton*>())
        texts << b->text() << b->toolTip();
    for (const QLineEdit* e : viewer.findChildren<QLineEdit*>())
        texts << e->placeholderText();
    for (const QLabel* l : viewer.findChildren<QLabel*>())
        texts << l->text();
    for (const QAction* a : viewer.actions())
        texts << a->text();
    // Many widgets have no tool tip or placeholder; their empty strings say nothing about the
    // language and are dropped.
    texts.removeAll(QString());
    return texts;
}

TEST(SharedWindows, HelpViewerAndItsContextMenu) {
    pck_test::LanguageGuard guard;
    struct Row {
        Language language;
        QString title;
        QString back;
        // Qt's own context menu of the text, from Qt's translation under Russian.
        QString copy;
        QString select_all;
    };
    const Row rows[] = {
        {Language::russian, "Справка", "Назад", "&Копировать", "Выделить всё"},
        {Language::english, "Help", "Back", "&Copy", "Select All"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(platform::language_code(row.language));
        platform::set_language(row.language);
        platform::HelpViewer dut;
        EXPECT_EQ(dut.windowTitle(), row.title);
        auto* back = dut.findChild<QPushButton*>(QStringLiteral("back"));
        // The button is found by its object name, not its caption, so the lookup works in both
        // languages; without it the next line would read a null pointer.
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), row.back);

        // Qt leaves the deletion of this menu to the caller, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(dut.browser()->createStandardContextMenu());
        QStringList menu_texts;
        // Without the shortcut that follows a tab ("&Copy\tCtrl+C").
        for (const QAction* a : menu->actions())
            menu_texts << a->text().section(QLatin1Char('\t'), 0, 0);
        // The ampersand that marks the mnemonic is part of the action's text, so the expected
        // "&Copy" carries it too.
        EXPECT_TRUE(menu_texts.contains(row.copy)) << menu_texts.join(" | ").toStdString();
        EXPECT_TRUE(menu_texts.contains(row.select_all)) << menu_texts.join(" | ").toStdString();

        for (const QString& text : viewer_texts(dut) + menu_texts) {
            SCOPED_TRACE(text.toStdString());
            // English allows no Cyrillic at all. Russian is looser: a caption passes with any
            // Cyrillic letter, with no Latin letter, or when it names the Esc, Ctrl or Alt key.
            // "Назад" passes by the first rule and a bare "Back" fails them all.
            if (row.language == Language::english)
                EXPECT_FALSE(has_cyrillic(text));
            else
                EXPECT_TRUE(has_cyrillic(text) || !has_latin_word(text) ||
                            text.contains(QStringLiteral("Esc")) || text.contains("Ctrl") ||
                            text.contains("Alt"))
                    << "English left in the Russian viewer";
        }
    }
}

TEST(SharedWindows, PagesAboutAHelpFileThatCannotBeShown) {
    pck_test::LanguageGuard guard;
    // Left as constructed: the page made from it is the one for a file that was not found.
    platform::HelpFile missing;
    platform::HelpFile too_large;
    too_large.problem = platform::HelpProblem::too_large;
    // 5 × 1,048,576 + 1,000 is 5,243,880 bytes, about 5.001 MB, which the page rounds to 5.0.
    too_large.size = 5 * 1024 * 1024 + 1000;
    too_large.path = QStringLiteral("/tmp/1.HLP");

    platform::set_language(Language::english);
    // The page names the file by the second argument and lists the folders of the third as the
    // places searched.
    const QString not_found = platform::help_problem_page(missing, "1.en.HLP", {"/a", "/b"});
    EXPECT_TRUE(not_found.contains("Help is not available")) << not_found.toStdString();
    EXPECT_TRUE(not_found.contains("“1.en.HLP” was not found")) << not_found.toStdString();
    EXPECT_TRUE(not_found.contains("<li>/a</li>")) << not_found.toStdString();
    const QString large = platform::help_problem_page(too_large, "1.en.HLP", {});
    EXPECT_TRUE(large.contains("(5.0 MB, whereas the help takes less than 1 MB)"))
        << large.toStdString();
    EXPECT_FALSE(has_cyrillic(not_found + large));

    platform::set_language(Language::russian);
    // The number follows the language as well as the words: a decimal comma here, a point in the
    // English page.
    EXPECT_TRUE(platform::help_problem_page(too_large, "1.HLP", {}).contains("(5,0 МБ, а справка"));
}

TEST(SharedWindows, TheHelpInTheLanguageWhereThereIsOne) {
    pck_test::LanguageGuard guard;
    QTemporaryDir only_russian;
    QTemporaryDir both;
    ASSERT_TRUE(only_russian.isValid() && both.isValid());
    // ASSERT_TRUE returns from the lambda only, so a failed write is reported but does not stop
    // the test. The QFile goes out of scope at the end of each call, which closes it and puts the
    // bytes on disk before the lookup.
    const auto write = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>help</p>");
    };
    write(QDir(only_russian.path()).filePath("1.HLP"));
    write(QDir(both.path()).filePath("1.HLP"));
    write(QDir(both.path()).filePath("1.en.HLP"));
    struct Row {
        Language language;
        QStringList dirs;
        QString expected;
    };
    // In the last row the first folder already holds 1.HLP, yet the translation in the second is
    // chosen: all folders are tried for 1.en.HLP before the Russian name is used. The result is a
    // bare file name, not a path.
    const Row rows[] = {
        {Language::russian, {both.path()}, "1.HLP"},
        {Language::english, {both.path()}, "1.en.HLP"},
        // Without a translation the reader still gets the help as written.
        {Language::english, {only_russian.path()}, "1.HLP"},
        // The translation found anywhere along the way wins over the file itself.
        {Language::english, {only_russian.path(), both.path()}, "1.en.HLP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dirs.join(", ").toStdString());
        platform::set_language(row.language);
        EXPECT_EQ(platform::help_file_in_language(QStringLiteral("1.HLP"), row.dirs), row.expected);
    }
}

TEST(SharedWindows, AboutWindow) {
    pck_test::LanguageGuard guard;
    platform::set_language(Language::english);
    TForm3 dut(QPoint(336, 208));
    EXPECT_EQ(dut.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(dut.Label6->text(), QStringLiteral("Version 2.0"));
    EXPECT_EQ(dut.OK->text(), QStringLiteral("OK"));
    // All labels are checked, not just the named ones, so a label added later is covered. English
    // wording may be longer than the Russian, hence the check of the right edge: a label at x = 10
    // with width 100 ends at 109.
    for (const QLabel* label : dut.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(has_cyrillic(label->text())) << label->text().toStdString();
        // Every line stays inside the window.
        EXPECT_LE(label->geometry().right(), dut.width()) << label->text().toStdString();
    }
}

TEST(SharedWindows, SplashPicturesInEnglishAndBackInRussian) {
    pck_test::LanguageGuard guard;
    platform::set_language(Language::russian);
    // Each picture is drawn afresh after the language is set, and the images are kept for
    // comparison after the switches below.
    const QImage encoder_russian = artwork::to_image(encoder::make_splash_picture());
    const QImage decoder_russian = artwork::to_image(decoder::make_splash_picture());
    platform::set_language(Language::english);
    const QImage encoder_english = artwork::to_image(encoder::make_splash_picture());
    const QImage decoder_english = artwork::to_image(decoder::make_splash_picture());
    EXPECT_NE(encoder_english, encoder_russian);
    EXPECT_NE(decoder_english, decoder_russian);
    // The two programs must also differ from each other, so one of them showing the other's splash
    // picture would be noticed.
    EXPECT_NE(encoder_english, decoder_english);
    platform::set_language(Language::russian);
    // Drawing again after English must give the first image pixel for pixel, so nothing of the
    // English picture may linger between calls.
    EXPECT_EQ(artwork::to_image(encoder::make_splash_picture()), encoder_russian);
}

}  // namespace
