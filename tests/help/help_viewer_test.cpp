// SPDX-License-Identifier: MIT
// The help viewer as a reader meets it: what it shows for every kind of help file it may
// find (and that a broken or planted one is never parsed), and its search, zoom and print.
#include "common/platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <cstdlib>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "common/platform/help_pictures.h"
#include "tests/help/help_location.h"

namespace {

using platform::HelpProblem;

bool write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray random_bytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(18);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// ---------------------------------------------------------------------------------------
// What the viewer shows for the help file it finds

struct FileCase {
    const char* name;
    std::function<bool(const QString& path)> make;  // puts the entry at path
    HelpProblem problem;
    QString says;  // on the page shown; empty: the system's reason for an unreadable file
    bool parsed;   // whether the file's content went to the text layout
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

const FileCase file_cases[] = {
    {"missing", [](const QString&) { return true; }, HelpProblem::not_found,
     QStringLiteral("не найден"), false},
    {"no_read_permission",
     [](const QString& path) {
         return write_file(path, "<p>Справка</p>") &&
                QFile::setPermissions(path, QFileDevice::Permissions());
     },
     HelpProblem::unreadable, QString(), false},
    // A link that leads round to itself cannot be opened by anyone, root included.
    {"link_loop", [](const QString& path) { return QFile::link(path, path); },
     HelpProblem::unreadable, QString(), false},
    {"empty", [](const QString& path) { return write_file(path, ""); }, HelpProblem::empty,
     QStringLiteral("файл справки пуст"), false},
    {"blanks_only", [](const QString& path) { return write_file(path, " \n\t\r\n"); },
     HelpProblem::empty, QStringLiteral("файл справки пуст"), false},
    {"directory", [](const QString& path) { return QDir().mkdir(path); }, HelpProblem::directory,
     QStringLiteral("папка"), false},
#ifdef Q_OS_UNIX
    // Opening a pipe waits for a writer: it must be refused before that.
    {"pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path), 0644) == 0; },
     HelpProblem::not_a_file, QStringLiteral("устройство или канал"), false},
#endif
    {"random_5_MiB",
     [](const QString& path) { return write_file(path, random_bytes(5 * 1024 * 1024)); },
     HelpProblem::too_large, QStringLiteral("слишком велик (5 МБ, а справка занимает меньше 1 МБ)"),
     false},
    {"random_600_KiB",
     [](const QString& path) { return write_file(path, random_bytes(600 * 1024)); },
     HelpProblem::not_text, QStringLiteral("не текст в кодировке UTF-8"), false},
    {"text_in_an_8_bit_code_page",
     [](const QString& path) {
         return write_file(path, QByteArray("<p>\xd1\xef\xf0\xe0\xe2\xea\xe0</p>"));
     },
     HelpProblem::not_text, QStringLiteral("не текст в кодировке UTF-8"), false},
    {"the_help", [](const QString& path) { return QFile::copy(help_test::help_path(), path); },
     HelpProblem::none, QStringLiteral("Моделирование кодеров и декодеров ПЦК"), true},
};

class HelpFileKinds : public testing::TestWithParam<FileCase> {};

TEST_P(HelpFileKinds, ShowThePageThatSaysWhatIsWrongWithoutParsingABrokenFile) {
    const FileCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("1.HLP"));
    ASSERT_TRUE(c.make(path)) << "could not make " << path.toStdString();
    QString says = c.says;
    if (c.problem == HelpProblem::unreadable) {
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            GTEST_SKIP() << "this process reads files without read permission (it runs as "
                            "root); the link loop case stands in for an unreadable file";
        }
        says = probe.errorString();
    }

    platform::HelpViewer dut;
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), {dir.path()});

    EXPECT_EQ(dut.problem(), c.problem);
    EXPECT_EQ(dut.files_parsed(), c.parsed ? 1 : 0);
    const QString page = dut.browser()->toPlainText();
    EXPECT_TRUE(page.contains(says, Qt::CaseInsensitive))
        << "page:\n"
        << page.toStdString() << "\nexpected: " << says.toStdString();
    if (c.problem == HelpProblem::not_found) {
        EXPECT_TRUE(page.contains(QDir::toNativeSeparators(dir.path()))) << page.toStdString();
        EXPECT_TRUE(dut.current_path().isEmpty());
    } else {
        EXPECT_EQ(dut.current_path(), QFileInfo(path).absoluteFilePath());
    }
    if (c.problem != HelpProblem::none) {
        EXPECT_TRUE(page.contains(QStringLiteral("Справка недоступна"))) << page.toStdString();
        if (c.problem != HelpProblem::not_found) {
            EXPECT_TRUE(page.contains(QDir::toNativeSeparators(path))) << page.toStdString();
        }
    } else {
        EXPECT_EQ(dut.browser()->source().fragment(), QStringLiteral("beg"));
    }
    // A file far larger than any help is refused on its size: not a byte of it is read.
    if (c.problem == HelpProblem::too_large) {
        EXPECT_EQ(platform::read_help_file(path).bytes_read, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, HelpFileKinds, testing::ValuesIn(file_cases),
                         [](const testing::TestParamInfo<FileCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST(HelpFileSearch, ABrokenCopyBesideTheProgramGivesWayToAGoodOneFurtherOn) {
    QTemporaryDir near;
    QTemporaryDir installed;
    ASSERT_TRUE(near.isValid() && installed.isValid());
    ASSERT_TRUE(write_file(near.filePath(QStringLiteral("1.HLP")), ""));
    const QStringList dirs = {near.path(), installed.path()};

    // Nothing better further on: the broken copy is the one reported, not "not found".
    platform::HelpViewer dut;
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), dirs);
    EXPECT_EQ(dut.problem(), HelpProblem::empty);
    EXPECT_EQ(dut.current_path(), near.filePath(QStringLiteral("1.HLP")));

    const QString good = installed.filePath(QStringLiteral("1.HLP"));
    ASSERT_TRUE(write_file(good, "<p><a name=\"beg\"></a>Справка</p>"));
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), dirs);
    EXPECT_EQ(dut.problem(), HelpProblem::none);
    EXPECT_EQ(dut.current_path(), good);
    EXPECT_EQ(dut.browser()->toPlainText().trimmed(), QStringLiteral("Справка"));

    // The file is read again each time help is asked for: a mended file shows at once.
    ASSERT_TRUE(write_file(good, "<p><a name=\"beg\"></a>Справка, исправленная</p>"));
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), dirs);
    EXPECT_EQ(dut.browser()->toPlainText().trimmed(), QStringLiteral("Справка, исправленная"));
}

// ---------------------------------------------------------------------------------------
// Search, zoom and print

// Types text into widget key by key, as a Russian keyboard does (QTest's own typing knows
// only the Latin letters).
void type_into(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A small help with a picture, shown in an active viewer window so that its keyboard
// shortcuts work as they do for the reader.
class ViewerWindow : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::cyan);
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("pictures/circuit.png"))));
        QByteArray text =
            "<html><body><h1><a name=\"beg\">Содержание</a></h1>"
            "<p>Первая альфа.</p>"
            "<p align=\"center\"><img src=\"pictures/circuit.png\"></p>";
        for (int i = 0; i < 40; ++i)
            text += "<p>Строка текста между находками.</p>";
        text += "<p>Вторая Альфа и гамма.</p></body></html>";
        ASSERT_TRUE(write_file(dir.filePath(QStringLiteral("1.HLP")), text));

        dut.resize(600, 400);
        dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), {dir.path()});
        ASSERT_EQ(dut.problem(), HelpProblem::none);
        dut.show();
        dut.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dut));
    }

    QString selected() const { return dut.browser()->textCursor().selectedText(); }
    int selection_at() const { return dut.browser()->textCursor().selectionStart(); }
    QString status() const { return dut.findChild<QLabel*>(QStringLiteral("find_status"))->text(); }
    // The width at which the picture is laid out (its natural width when none is set).
    double picture_width() const {
        for (QTextBlock b = dut.browser()->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()) {
                    const double width = it.fragment().charFormat().toImageFormat().width();
                    return width > 0 ? width : 200;
                }
            }
        }
        return -1;
    }

    QTemporaryDir dir;
    platform::HelpViewer dut;
};

TEST_F(ViewerWindow, CtrlFFindsEveryPlaceRoundTheEndAndSaysWhenThereIsNone) {
    auto* bar = dut.findChild<QWidget*>(QStringLiteral("find_bar"));
    auto* field = dut.findChild<QLineEdit*>(QStringLiteral("find_field"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(bar->isVisible());

    QTest::keyClick(&dut, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(field->hasFocus());

    // Typing finds as it goes, and case does not matter.
    type_into(field, QStringLiteral("альф"));
    EXPECT_EQ(selected(), QStringLiteral("альф"));
    const int first = selection_at();
    QTest::keyClick(field, Qt::Key_A);  // not a Cyrillic letter: nothing has "альфa"
    EXPECT_EQ(status(), QStringLiteral("Не найдено"));
    QTest::keyClick(field, Qt::Key_Backspace);
    type_into(field, QStringLiteral("а"));
    EXPECT_EQ(selected(), QStringLiteral("альфа"));
    EXPECT_EQ(selection_at(), first);
    EXPECT_EQ(status(), QString());

    // Enter and F3: the next place; past the last one, round to the first.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selected(), QStringLiteral("Альфа"));
    const int second = selection_at();
    EXPECT_GT(second, first);
    QTest::keyClick(&dut, Qt::Key_F3);
    EXPECT_EQ(selection_at(), first);
    EXPECT_EQ(status(), QStringLiteral("Продолжено с начала"));
    // Shift: back again, round the start to the last place.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selection_at(), second);
    EXPECT_EQ(status(), QStringLiteral("Продолжено с конца"));

    field->setText(QStringLiteral("бета"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(status(), QStringLiteral("Не найдено"));
    EXPECT_EQ(selection_at(), second) << "the last place found stays marked";

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(dut.browser()->hasFocus());
}

TEST_F(ViewerWindow, FindStartsWhereTheReaderIsNotAtTheTop) {
    // The reader scrolled down past the first place without searching: the search starts
    // at what the window shows, and goes round to the first place after the last.
    QScrollBar* bar = dut.browser()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int top = dut.browser()->cursorForPosition(QPoint(0, 0)).position();
    QTest::keyClick(&dut, Qt::Key_F, Qt::ControlModifier);
    auto* field = dut.findChild<QLineEdit*>(QStringLiteral("find_field"));
    type_into(field, QStringLiteral("альфа"));
    EXPECT_EQ(selected(), QStringLiteral("Альфа"));
    EXPECT_GT(selection_at(), top) << "found above the place read";
    const int second = selection_at();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_LT(selection_at(), second);
    EXPECT_EQ(status(), QStringLiteral("Продолжено с начала"));

    // Scrolled away from the place found: Shift+F3 looks back from the foot of the page
    // in sight, which still lies above the second place.
    bar->setValue(0);
    const int shown_foot = dut.browser()
                               ->cursorForPosition(dut.browser()->viewport()->rect().bottomRight())
                               .position();
    ASSERT_LT(shown_foot, second);
    bar->setValue(bar->maximum());
    QTest::keyClick(&dut, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection_at(), second);
}

TEST_F(ViewerWindow, ClosedItLetsTheHelpAndItsPicturesGoAndReadsThemAgainWhenAsked) {
    ASSERT_GT(picture_width(), 0);
    dut.close();
    EXPECT_TRUE(dut.browser()->document()->isEmpty());
    EXPECT_EQ(picture_width(), -1);
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), {dir.path()});
    dut.show();
    EXPECT_EQ(picture_width(), 200);
    EXPECT_TRUE(dut.browser()->toPlainText().contains(QStringLiteral("Первая альфа.")));
}

TEST_F(ViewerWindow, EscClosesTheFindBarThenTheWindow) {
    QTest::keyClick(&dut, Qt::Key_F, Qt::ControlModifier);
    auto* bar = dut.findChild<QWidget*>(QStringLiteral("find_bar"));
    ASSERT_TRUE(bar->isVisible());
    QTest::keyClick(dut.findChild<QLineEdit*>(QStringLiteral("find_field")), Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(dut.isVisible());
    ASSERT_TRUE(dut.browser()->hasFocus());
    QTest::keyClick(dut.browser(), Qt::Key_Escape);
    EXPECT_FALSE(dut.isVisible());
}

TEST_F(ViewerWindow, ClosesOnTheFirstCloseRequestWhateverItShows) {
    // The window system's close request (the title bar's close button, a window manager's
    // WM_DELETE_WINDOW) reaches the window as a close event of its QWindow.
    const struct {
        const char* state;
        std::function<void()> make;
    } states[] = {
        {"as opened", [] {}},
        {"find bar open, typing in it",
         [this] {
             QTest::keyClick(&dut, Qt::Key_F, Qt::ControlModifier);
             type_into(dut.findChild<QLineEdit*>(QStringLiteral("find_field")),
                       QStringLiteral("альф"));
         }},
        {"zoomed", [this] { dut.set_zoom(150); }},
        {"text selected with the mouse",
         [this] {
             QWidget* page = dut.browser()->viewport();
             QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
             QTest::mouseMove(page, QPoint(200, 40));
             QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(200, 40));
         }},
        {"scrolled to the end",
         [this] {
             dut.browser()->verticalScrollBar()->setValue(
                 dut.browser()->verticalScrollBar()->maximum());
         }},
    };
    for (int round = 1; round <= 2; ++round) {
        for (const auto& s : states) {
            SCOPED_TRACE(testing::Message() << s.state << ", round " << round);
            dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), {dir.path()});
            dut.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dut));
            s.make();
            QCloseEvent request;
            QCoreApplication::sendEvent(dut.windowHandle(), &request);
            EXPECT_TRUE(request.isAccepted());
            EXPECT_FALSE(dut.isVisible());
        }
    }
}

TEST_F(ViewerWindow, CtrlPlusAndMinusZoomTextAndPicturesAndCtrl0RestoresThem) {
    const double normal_font = dut.browser()->font().pointSizeF();
    auto* zoom_label = dut.findChild<QPushButton*>(QStringLiteral("zoom_reset_button"));
    ASSERT_NE(zoom_label, nullptr);
    EXPECT_EQ(zoom_label->text(), QStringLiteral("100 %"));

    // step keys  zoom  (picture 200 pixels wide at 100 %)
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    // The reader is halfway down the text; the line at the top stays there.
    QTextBrowser* browser = dut.browser();
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum() / 2);
    const int top = browser->cursorForPosition(QPoint(0, 0)).position();
    ASSERT_GT(top, 0);
    const auto top_line_offset = [&] {
        QTextCursor at(browser->document());
        at.setPosition(top);
        return std::abs(browser->cursorRect(at).top());
    };
    ASSERT_LT(top_line_offset(), browser->fontMetrics().height());

    const Step steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 110},  {Qt::Key_Equal, Qt::ControlModifier, 125},
        {Qt::Key_Minus, Qt::ControlModifier, 110}, {Qt::Key_Minus, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 90},  {Qt::Key_0, Qt::ControlModifier, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.zoom);
        QTest::keyClick(&dut, step.key, step.modifiers);
        EXPECT_EQ(dut.zoom(), step.zoom);
        EXPECT_DOUBLE_EQ(dut.browser()->font().pointSizeF(), normal_font * step.zoom / 100);
        EXPECT_DOUBLE_EQ(picture_width(), 2.0 * step.zoom);
        EXPECT_EQ(zoom_label->text(), QStringLiteral("%1 %").arg(step.zoom));
        EXPECT_LT(top_line_offset(), browser->fontMetrics().height());
    }

    // The zoom has ends, and stays for the next help asked for.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&dut, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(dut.zoom(), 300);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&dut, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(dut.zoom(), 50);
    dut.set_zoom(150);
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"), {dir.path()});
    EXPECT_EQ(dut.zoom(), 150);
    EXPECT_DOUBLE_EQ(picture_width(), 300);
}

// ---------------------------------------------------------------------------------------
// Printing, without the print dialog: the path behind it, to a PDF file

struct Pdf {
    QByteArray bytes;
    int pages = 0;
    int pictures = 0;
};

Pdf print_to_pdf(platform::HelpViewer& viewer, const QString& path,
                 QPrinter::PrintRange range = QPrinter::AllPages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    viewer.print_to(printer, range == QPrinter::Selection);
    Pdf pdf;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pdf;
    pdf.bytes = file.readAll();
    pdf.pages = int(pdf.bytes.count("/Type /Page\n") + pdf.bytes.count("/Type /Page\r") +
                    pdf.bytes.count("/Type /Page/") + pdf.bytes.count("/Type /Page "));
    pdf.pictures = int(pdf.bytes.count("/Subtype /Image"));
    return pdf;
}

TEST(HelpPrint, TheHelpGoesToAPdfFileWithItsPicturesWhateverTheZoom) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    platform::HelpViewer dut;
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"),
             {QFileInfo(help_test::help_path()).absolutePath()});
    ASSERT_EQ(dut.problem(), HelpProblem::none);

    const Pdf normal = print_to_pdf(dut, out.filePath(QStringLiteral("normal.pdf")));
    ASSERT_TRUE(normal.bytes.startsWith("%PDF-")) << "no PDF written";
    EXPECT_GT(normal.pages, 10);
    EXPECT_GE(normal.pictures, 8);

    // The zoom is the window's: the paper gets the normal size.
    dut.set_zoom(200);
    const Pdf zoomed = print_to_pdf(dut, out.filePath(QStringLiteral("zoomed.pdf")));
    EXPECT_EQ(zoomed.pages, normal.pages);

    // A selection alone, when the print asks for it.
    QTextCursor cursor(dut.browser()->document());
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 3);
    dut.browser()->setTextCursor(cursor);
    const Pdf selection =
        print_to_pdf(dut, out.filePath(QStringLiteral("selection.pdf")), QPrinter::Selection);
    EXPECT_EQ(selection.pages, 1);
}

QPrinter* a4_pdf_printer() {
    static QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return &printer;
}

TEST(HelpPrint, NoHeadingStandsAloneAtTheFootOfAPage) {
    // Headings after one, two, three... paragraphs: some of them fall on the last line of
    // a page, their text on the next one.
    QString html;
    for (int i = 1; i <= 40; ++i) {
        for (int p = 0; p < i % 7 + 1; ++p)
            html += QStringLiteral("<p>Строка текста %1, абзац %2, и ещё немного слов.</p>")
                        .arg(i)
                        .arg(p);
        html += QStringLiteral("<h2>Раздел %1</h2><p>Текст раздела %1.</p>").arg(i);
    }
    QTextDocument document;
    document.setHtml(html);
    QPrinter& printer = *a4_pdf_printer();
    const QList<int> alone = platform::headings_at_page_foot(document, printer);
    ASSERT_FALSE(alone.isEmpty()) << "the example has no heading at the foot of a page";

    platform::keep_headings_with_their_text(document, printer);
    EXPECT_EQ(platform::headings_at_page_foot(document, printer), QList<int>());
    for (int block : alone) {
        EXPECT_TRUE(document.findBlockByNumber(block).blockFormat().pageBreakPolicy() &
                    QTextFormat::PageBreak_AlwaysBefore)
            << "block " << block << " begins a page";
    }

    // And in the help as it is printed.
    platform::HelpViewer dut;
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"),
             {QFileInfo(help_test::help_path()).absolutePath()});
    ASSERT_EQ(dut.problem(), HelpProblem::none);
    const std::unique_ptr<QTextDocument> printed = dut.document_to_print(printer, false);
    EXPECT_EQ(platform::headings_at_page_foot(*printed, printer), QList<int>());
}

TEST(HelpPrint, PicturesWiderThanThePaperAreShrunkToItKeepingTheirShape) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const double width = platform::printable_width(printer);
    // A4 less the margins, in the screen pixels a printed document is laid out in: the
    // 800-pixel circuit pictures would not fit as they are.
    EXPECT_GT(width, 400);
    EXPECT_LT(width, 800);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage wide(800, 400, QImage::Format_RGB32);
    QImage narrow(100, 50, QImage::Format_RGB32);
    wide.fill(Qt::cyan);
    narrow.fill(Qt::cyan);
    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wide.png")), wide);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("narrow.png")), narrow);
    document.setHtml(
        QStringLiteral("<p><img src=\"wide.png\"></p><p><img src=\"narrow.png\"></p>"));

    platform::scale_pictures(document, 1.0, width);
    QList<QSizeF> sizes;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            if (f.isValid())
                sizes << QSizeF(f.width(), f.height());
        }
    }
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_DOUBLE_EQ(sizes[0].width(), width);
    EXPECT_DOUBLE_EQ(sizes[0].height(), width / 2);
    EXPECT_EQ(sizes[1], QSizeF(100, 50));
}

}  // namespace

namespace {

TEST(HelpPrint, PrintAsksWithTheSystemsDialogThenPrintsWhatTheStudentChose) {
    platform::HelpViewer dut;
    dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"),
             {QFileInfo(help_test::help_path()).absolutePath()});
    ASSERT_EQ(dut.problem(), HelpProblem::none);
    dut.show();
    QTextCursor cursor(dut.browser()->document());
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 3);
    dut.browser()->setTextCursor(cursor);

    dut.findChild<QAction*>(QStringLiteral("print"))->trigger();
    auto* dialog = dut.findChild<QPrintDialog*>();
    ASSERT_NE(dialog, nullptr) << "no print dialog";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Печать справки"));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString path = out.filePath(QStringLiteral("chosen.pdf"));
    // The student chooses a file and the selection alone, as on the dialog's own controls.
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* selection_only = dialog->findChild<QRadioButton*>(QStringLiteral("printSelection"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(selection_only, nullptr);
    file->setText(path);
    selection_only->setChecked(true);
    dialog->accept();
    QTest::qWait(50);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "nothing printed to the file chosen";
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(
        bytes.count("/Type /Page\n") + bytes.count("/Type /Page/") + bytes.count("/Type /Page "), 1)
        << "the selection alone fits on one page";
    EXPECT_EQ(dut.findChild<QPrintDialog*>(), nullptr) << "the dialog goes once answered";
}

}  // namespace

namespace {

TEST(HelpViewerZoom, UpTo125PerCentThePageNeedsNoSidewaysScrolling) {
    // The circuit pictures are wider than the window at 125 %: they are shown no wider than
    // the page. Both at the viewer's own size on this screen and at its size on a larger one.
    for (const QSize size : {QSize(), QSize(880, 700)}) {
        platform::HelpViewer dut;
        dut.open(QStringLiteral("1.HLP"), QStringLiteral("beg"),
                 {QFileInfo(help_test::help_path()).absolutePath()});
        ASSERT_EQ(dut.problem(), HelpProblem::none);
        if (size.isValid())
            dut.resize(size);
        dut.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dut));
        for (int zoom : {50, 100, 110, 125}) {
            SCOPED_TRACE(testing::Message() << dut.width() << " pixels wide, zoom " << zoom);
            dut.set_zoom(zoom);
            // The whole page laid out, as the reader scrolling through it has it.
            dut.browser()->document()->size();
            QTest::qWait(50);
            EXPECT_EQ(dut.browser()->horizontalScrollBar()->maximum(), 0);
        }
        // Made narrower, the pictures follow.
        dut.resize(dut.width() - 150, dut.height());
        dut.browser()->document()->size();
        QTest::qWait(50);
        EXPECT_EQ(dut.browser()->horizontalScrollBar()->maximum(), 0);
    }
}

}  // namespace
