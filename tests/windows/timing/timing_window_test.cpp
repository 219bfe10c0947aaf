// SPDX-License-Identifier: MIT
// The timing diagram's window, driven with the tables of real runs: a column per clock, one
// fewer after a clock taken back, the traces drawn where the values are, a table for
// screen readers, saving as PNG (twice the pixels, sharp) and SVG (one row per signal),
// through a file dialog that runs no loop of its own, a failed write told in a box, print,
// the zoom, and English.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include "common/platform/zoom.h"
#include "common/windows/timing_diagram.h"
#include "common/windows/timing_diagram_widget.h"
#include "common/windows/timing_print.h"
#include "common/windows/timing_window.h"
#include "decoder/model/self_check.h"
#include "decoder/model/timing_table.h"
#include "encoder/model/self_check.h"
#include "encoder/model/timing_table.h"
#include "tests/model/decoder/run_helpers.h"
#include "tests/model/encoder/encoder_fixtures.h"
#include "tests/model/encoder/worked_tables.h"
#include "tests/support/languages.h"
#include "tests/support/scripted_boxes.h"
#include "tests/support/ui_helpers.h"

namespace {

// Encoder 1 with parallel input, (7,4), the worked input 1, 0, 0, 1, ready to run.
void load_encoder_run(encoder::ProgramState& state, int scheme = 1, int k = 4) {
    // The steps keep this order: the scheme number comes before state.selected() is used,
    // begin_input() gives the code size that fields_with_symbols() needs, and start_run() comes
    // once the symbols are in.
    state.scheme_no = scheme;
    encoder_test::place_only(*state.selected(), encoder_test::example_spots(scheme, k));
    const encoder::CodeSize c = encoder::begin_input(state);
    // A k of 4 enters "1001", and any other k enters "100", so only 3 and 4 give an input of the
    // right length.
    encoder::load_symbols(
        *state.selected(),
        encoder::fields_with_symbols(scheme, c, encoder_test::symbols_of(k == 4 ? "1001" : "100")));
    // No clock has run after this: the callers run the clocks themselves, so a table taken now has
    // 0 columns.
    encoder::start_run(state);
}

// Decoder 1, (7,4), the worked combination with symbol 6 wrong, ready to run.
void load_decoder_run(decoder::ProgramState& state) {
    decoder_test::set_up(state, 1, 1);
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it. That test would
    // go on with a run that was never started.
    ASSERT_TRUE(decoder_test::enter(state, "1001001"));
    decoder::start_run(state);
}

// Gives null when the diagram has no accessible interface. Qt's accessibility cache owns the
// interface, so callers must not delete it.
QAccessibleTableInterface* table_of(platform::TimingWindow& w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.diagram());
    return face != nullptr ? face->tableInterface() : nullptr;
}

// Gives each test a new, still hidden window. Tests work out a timing table from a run's state and
// hand it over with show_table(), which has to be called again after every change of the run.
class TimingWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The window goes first, and its child dialogs with it, so that the check below finds only
        // windows that a test left open on their own. Locals of the test body, such as a main
        // window, are already gone by now.
        delete window;
        EXPECT_TRUE(pck_test::visible_windows().isEmpty())
            << pck_test::visible_windows().join(QLatin1Char(' ')).toStdString();
    }

    // A plain pointer, so that a test can delete this window and put another in its place.
    // TearDown() deletes whichever window it points to at the end.
    platform::TimingWindow* window = new platform::TimingWindow;
};

TEST_F(TimingWindowTest, ShowsAColumnPerClockAndLosesOneAtStepBack) {
    encoder::ProgramState state;
    load_encoder_run(state);
    window->show_table(encoder::timing_table(state));
    window->open_beside_main_window();
    ASSERT_TRUE(window->isVisible());
    // The table of a run that has started but not clocked is valid: it has its rows and no
    // columns.
    EXPECT_EQ(window->diagram()->layout().clocks(), 0);
    // widths[n] is the diagram's width after n clocks. The first entry is the width before any
    // clock, and the steps back below look their widths up here.
    std::vector<int> widths{window->diagram()->width()};
    for (int done = 1; encoder::has_clock(state); ++done) {
        run_clocks::clock(state);
        window->show_table(encoder::timing_table(state));
        EXPECT_EQ(window->table().clocks, done);
        EXPECT_EQ(window->diagram()->layout().clocks(), done);
        EXPECT_EQ(table_of(*window)->columnCount(), done);
        // Clocks add columns only; the number of signals stays at 12 throughout the run.
        EXPECT_EQ(table_of(*window)->rowCount(), 12);
        widths.push_back(window->diagram()->width());
        EXPECT_GT(widths.back(), widths[widths.size() - 2]) << "a column more at clock " << done;
    }
    // "Шаг назад" twice: the table of the run taken back, two columns fewer.
    for (int back = 1; back <= 2; ++back) {
        ASSERT_TRUE(run_clocks::step_back(state));
        window->show_table(encoder::timing_table(state));
        EXPECT_EQ(window->table().clocks, 7 - back);
        EXPECT_EQ(table_of(*window)->columnCount(), 7 - back);
        // The run has 7 clocks, so the first step back must give the width noted after 6 clocks
        // and the second the width after 5. A diagram that only grew would fail here.
        EXPECT_EQ(window->diagram()->width(), widths[static_cast<std::size_t>(7 - back)]);
    }
    // Only the end of the title is compared, so the words before the name of the run are left
    // open.
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Кодер 1 с параллельным вводом")));
}

TEST_F(TimingWindowTest, OpensBesideTheMainWindowWithoutCoveringIt) {
    QMainWindow main;
    // The size leaves the frame out. On the screen of 1280 x 1024 set below, this leaves at most
    // 480 pixels to the right and 424 beneath for the other window.
    main.setGeometry(0, 0, 800, 600);
    main.show();
    // The call returns the setting it replaces, which the last line of the test puts back. The
    // checks in between are EXPECTs, which do not end the test, so a failed one cannot skip that
    // line.
    const QRect before = platform::set_placement_screen(QRect(0, 0, 1280, 1024));
    encoder::ProgramState state;
    // The run goes to its last clock before the window opens, so the diagram has its full width
    // when the place beside the main window is chosen.
    load_encoder_run(state, 6, 4);
    while (encoder::has_clock(state))
        run_clocks::clock(state);
    window->show_table(encoder::timing_table(state));
    window->open_beside_main_window();
    // Frames are compared, not the inner areas, as two windows whose contents are apart can still
    // overlap by a border or a title bar.
    EXPECT_FALSE(window->frameGeometry().intersects(main.frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    // All of the diagram on view: nothing to scroll.
    EXPECT_GE(window->width(), window->diagram()->width());
    EXPECT_GE(window->height(), window->diagram()->height());
    platform::set_placement_screen(before);
}

TEST_F(TimingWindowTest, DrawsEveryTraceHighForOneAndLowForZero) {
    decoder::ProgramState state;
    load_decoder_run(state);
    while (decoder::has_clock(state))
        run_clocks::clock(state);
    const timing::Table table = decoder::timing_table(state);
    window->show_table(table);
    // grab() renders the widget even though this test never shows the window.
    const QImage shown = window->diagram()->grab().toImage();
    const platform::DiagramLayout& layout = window->diagram()->layout();
    // The layout counts in widget pixels and the grabbed image in device pixels, so each position
    // is multiplied by this ratio before a pixel is read.
    const double ratio = shown.devicePixelRatio();
    // The trace of a 1 runs along the top of its cell, that of a 0 along the bottom: the
    // pixel a quarter into the cell, 6 and 20 pixels below its top (the trace's lines), is
    // coloured exactly where the value puts the trace.
    auto ink = [&](int x, int y) {
        const QColor c = shown.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
        // Lightness runs from 0 to 255. Below 160 counts as the trace, so the background and any
        // pale filling must stay lighter than that.
        return c.lightness() < 160;
    };
    for (int r = 0; r < layout.rows(); ++r) {
        for (int s = 1; s <= layout.clocks(); ++s) {
            const cell v =
                table.rows[static_cast<std::size_t>(r)].values[static_cast<std::size_t>(s - 1)];
            // The layout counts rows from 0 but clocks from 1, while the table's values count from
            // 0: clock 1 is cell(r, 1) here and values[0] above.
            const QRect box = layout.cell(r, s);
            const int x = box.left() + box.width() / 4;
            SCOPED_TRACE(table.rows[static_cast<std::size_t>(r)].name + " clock " +
                         std::to_string(s));
            // For a 1 the upper place must be dark and the lower light, for a 0 the other way
            // round. A value that is neither must leave both places light, so a trace drawn for it
            // fails too.
            EXPECT_EQ(ink(x, box.top() + 6), v == 1);
            EXPECT_EQ(ink(x, box.top() + 20), v == 0);
        }
    }
}

TEST_F(TimingWindowTest, AScreenReaderMeetsATableWithHeadersAndCells) {
    encoder::ProgramState state;
    load_encoder_run(state);
    // Three clocks give three columns, and with the column of row headers four, which the child
    // index below counts on.
    for (int i = 0; i < 3; ++i)
        run_clocks::clock(state);
    window->show_table(encoder::timing_table(state));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window->diagram());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Временная диаграмма"));
    QAccessibleTableInterface* cells = face->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 12);
    ASSERT_EQ(cells->columnCount(), 3);
    EXPECT_EQ(cells->columnDescription(2), QStringLiteral("Такт 3"));
    EXPECT_EQ(cells->rowDescription(1), QStringLiteral("Ячейка РПС 2"));
    // РПС after clocks 1..3 of the worked table: ·010, ·001, ·110.
    const char* const rps2 = "001";
    // Accessible columns count from 0, so column s is clock s + 1. In the states above the dot
    // stands for the first cell, so РПС 2 is the second character: 0, 0, 1.
    for (int s = 0; s < 3; ++s) {
        QAccessibleInterface* cell = cells->cellAt(1, s);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString(QLatin1Char(rps2[s])));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), 1);
        EXPECT_EQ(place->columnIndex(), s);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells().front()->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name),
                  QStringLiteral("Такт %1").arg(s + 1));
        ASSERT_EQ(place->rowHeaderCells().size(), 1);
        EXPECT_EQ(place->rowHeaderCells().front()->text(QAccessible::Name),
                  QStringLiteral("Ячейка РПС 2"));
        // The children are numbered row by row with the headers among them: a row takes 1 + 3
        // places, and the row of column headers comes first. Row 1 thus begins at 2 * 4 = 8 with
        // its own header, and its cells are 9, 10 and 11.
        EXPECT_EQ(face->indexOfChild(cell), (1 + 1) * 4 + s + 1);
    }
    // Кл1 is closed during clocks 1..3, and the input was 1, 0, 0.
    EXPECT_EQ(cells->cellAt(8, 0)->text(QAccessible::Name), QStringLiteral("замкнут"));
    // Row 0 is the input, and column 1 is its second symbol.
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("0"));
    // The description names the row and the clock together, so that a cell makes sense without its
    // headers being read.
    EXPECT_EQ(cells->cellAt(11, 0)->text(QAccessible::Description),
              QStringLiteral("Выходной символ, Такт 1"));

    // The keyboard walks the cells; the table's focused child is the keyboard's cell.
    window->open_beside_main_window();
    window->diagram()->setFocus();
    // Focus arrives through the event loop, and the keys sent below need it, so the test waits and
    // stops if it never comes.
    ASSERT_TRUE(pck_test::wait_until([&] { return window->diagram()->hasFocus(); }));
    // The keyboard's cell starts at the newest clock. current_clock() counts from 1 and
    // current_row() from 0, so row 1 at clock 1 below is cellAt(1, 0).
    EXPECT_EQ(window->diagram()->current_clock(), 3);
    pck_test::type_key(window->diagram(), Qt::Key_Home);
    pck_test::type_key(window->diagram(), Qt::Key_Down);
    EXPECT_EQ(window->diagram()->current_row(), 1);
    EXPECT_EQ(window->diagram()->current_clock(), 1);
    EXPECT_EQ(face->focusChild(), cells->cellAt(1, 0));

    // A clock taken back: a reader meets the table of two columns, with its cells anew.
    ASSERT_TRUE(run_clocks::step_back(state));
    // The interfaces fetched at the start are kept on purpose: a screen reader holds on to them as
    // well, so they must answer for the new table.
    window->show_table(encoder::timing_table(state));
    EXPECT_EQ(cells->columnCount(), 2);
    // 12 signals and the header row make 13 rows, each with a header and 2 cells: 39 children,
    // where three clocks had 52.
    EXPECT_EQ(face->childCount(), 13 * 3);
    // The column of the clock taken back is out of range now and gives null, not a leftover cell.
    EXPECT_EQ(cells->cellAt(1, 2), nullptr);
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("0"));
}

// The texts of the SVG's <text> elements, and whether it parsed as XML with an <svg> root.
struct SvgTexts {
    bool valid = false;
    QString root;
    // A multiset keeps repeated texts, so that a signal drawn twice shows as a count of 2.
    std::multiset<QString> texts;
};

SvgTexts read_svg(const QByteArray& bytes) {
    SvgTexts out;
    QXmlStreamReader xml(bytes);
    bool first = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first start element of a document is its root. Its name is noted before the reader
        // moves on.
        if (first) {
            out.root = xml.name().toString();
            first = false;
        }
        // The text may be split into child elements, so their contents are joined in. Reading it
        // takes the reader to the closing tag, and the loop goes on from there.
        if (xml.name() == QLatin1String("text"))
            out.texts.insert(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    // atEnd() is also true after a parse error, so the loop ends on broken XML as well, and only
    // hasError() tells the two apart.
    out.valid = !xml.hasError();
    return out;
}

TEST_F(TimingWindowTest, SavesValidSvgWithOneRowPerSignal) {
    for (const bool encoder_run : {true, false}) {
        SCOPED_TRACE(encoder_run ? "encoder" : "decoder");
        // Declared outside the branches because the state it is worked out from lives only within
        // its branch.
        timing::Table table;
        if (encoder_run) {
            encoder::ProgramState state;
            load_encoder_run(state, 2, 3);
            for (int i = 0; i < 5; ++i)
                run_clocks::clock(state);
            table = encoder::timing_table(state);
        } else {
            decoder::ProgramState state;
            load_decoder_run(state);
            for (int i = 0; i < 9; ++i)
                run_clocks::clock(state);
            table = decoder::timing_table(state);
        }
        window->show_table(table);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diagram.svg"));
        QString error;
        // The call names no format; the path's ending .svg is all it says about it.
        ASSERT_TRUE(window->save_to(path, &error)) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const SvgTexts svg = read_svg(bytes);
        EXPECT_TRUE(svg.valid);
        // Qt's own reader of SVG takes it, at the diagram's size.
        const QSvgRenderer renderer(bytes);
        EXPECT_TRUE(renderer.isValid());
        // The size is compared with a layout at zoom 1.0, since a saved diagram has its natural
        // size whatever the zoom of the window.
        EXPECT_EQ(renderer.viewBox().size(), platform::DiagramLayout(table, 1.0, true).size());
        EXPECT_EQ(svg.root, QStringLiteral("svg"));
        // Every signal's name once: one row per signal; the title; a number per clock.
        for (const timing::Row& row : table.rows)
            EXPECT_EQ(svg.texts.count(QString::fromStdString(row.name)), 1u) << row.name;
        EXPECT_EQ(svg.texts.count(QString::fromStdString(table.title)), 1u);
        // Two rows sharing a name would each find both texts and add 4 to the sum instead of 2.
        std::size_t names = 0;
        for (const timing::Row& row : table.rows)
            names += svg.texts.count(QString::fromStdString(row.name));
        EXPECT_EQ(names, table.rows.size());
        // "At least once" leaves room for the same number elsewhere in the picture.
        for (int s = 2; s <= table.clocks; ++s)
            EXPECT_GE(svg.texts.count(QString::number(s)), 1u) << "clock " << s;
    }
}

TEST_F(TimingWindowTest, PngAtPixelRatioTwoHasTwiceThePixelsAndSharpLines) {
    encoder::ProgramState state;
    load_encoder_run(state);
    while (encoder::has_clock(state))
        run_clocks::clock(state);
    const timing::Table table = encoder::timing_table(state);
    // The size in pixels at ratio 1, the measure for both pictures.
    const QSize natural = platform::DiagramLayout(table, 1.0, true).size();
    const QImage one = QImage::fromData(platform::timing_png(table, 1.0), "PNG");
    const QImage two = QImage::fromData(platform::timing_png(table, 2.0), "PNG");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(one.size(), natural);
    EXPECT_EQ(two.size(), natural * 2);
    // Down a cell of РПС 4 that holds 1 (clock 2: ·001), a quarter into it: white, the
    // trace, the band of a 1, the low line's place without a line... no colour between
    // them, as lines smoothed over half pixels would leave.
    const platform::DiagramLayout layout(table, 1.0, true);
    // Row index 3 and clock 2, which is values[1] of that row. The two ASSERTs below make sure
    // that this cell is the one meant and holds a 1, as all that follows measures the line of a 1.
    const QRect box = layout.cell(3, 2);
    ASSERT_EQ(table.rows[3].name, "РПС 4");
    ASSERT_EQ(table.rows[3].values[1], 1);
    // The layout is in pixels of ratio 1, so positions are doubled to find the same spot in the
    // larger picture.
    const int x = 2 * (box.left() + box.width() / 4);
    std::set<QRgb> colours;
    // QRect::bottom() is the last pixel row inside the box, so the loop stops just short of that
    // row and does not read it.
    for (int y = 2 * box.top(); y < 2 * box.bottom(); ++y)
        colours.insert(two.pixel(x, y));
    EXPECT_LE(colours.size(), 3u) << "white, trace and band, nothing blurred between";
    // The trace is exactly twice its 2 pixels thick.
    int trace = 0;
    // The colour is taken from the upper line's place, 6 pixels below the top. Counting its equals
    // down the cell gives the thickness: 2 pixels at ratio 2 are 4, and a smoothed edge would
    // change the count.
    const QRgb trace_colour = two.pixel(x, 2 * (box.top() + 6));
    for (int y = 2 * box.top(); y < 2 * box.bottom(); ++y)
        trace += two.pixel(x, y) == trace_colour ? 1 : 0;
    EXPECT_EQ(trace, 4);
}

TEST_F(TimingWindowTest, SaveAsOpensTheDialogWithoutALoopAndWritesTheChosenFile) {
    encoder::ProgramState state;
    load_encoder_run(state);
    run_clocks::clock(state);
    window->show_table(encoder::timing_table(state));
    window->open_beside_main_window();
    window->save_button()->click();  // returns: the dialog runs no loop of its own
    QFileDialog* dialog = window->file_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters().size(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.png"));
    // Sending the signal stands in for the user's choice. The file is written before this returns,
    // as it is read right below, but the dialog stays open until it is closed.
    emit dialog->fileSelected(path);
    dialog->close();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_GE(saved.width(),
              2 * platform::DiagramLayout(window->table(), 1.0, true).size().width());
    // A name without an ending takes that of the filter chosen.
    window->save_as();
    // Fetched anew, since the pointer from the first save belongs to a dialog already closed.
    dialog = window->file_dialog();
    ASSERT_NE(dialog, nullptr);
    // The second filter is the SVG one. It has to be selected before the signal, because the name
    // "plain" says nothing about the format.
    dialog->selectNameFilter(dialog->nameFilters().at(1));
    emit dialog->fileSelected(dir.filePath(QStringLiteral("plain")));
    dialog->close();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plain.svg"))));
    // Once the events have run, the closed dialog must be gone and file_dialog() must give null
    // again.
    pck_test::run_events(0);
    EXPECT_EQ(window->file_dialog(), nullptr);
}

TEST_F(TimingWindowTest, AFailedWriteIsToldInABoxAndKeepsTheOldFile) {
    encoder::ProgramState state;
    load_encoder_run(state);
    run_clocks::clock(state);
    window->show_table(encoder::timing_table(state));
    QTemporaryDir dir;
    // A file where the folder should be.
    const QString blocker = dir.filePath(QStringLiteral("not_a_folder"));
    {
        // The inner scope closes the file, so "keep" is on the disk before the save is tried.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // In place before the save, so that the error box is caught here and does not wait for a user.
    pck_test::ScriptedBoxes boxes;
    window->save_as();
    QFileDialog* dialog = window->file_dialog();
    ASSERT_NE(dialog, nullptr);
    // This path leads through a plain file, so it cannot be opened whatever rights the test runs
    // with; a folder made read-only would not stop an administrator.
    emit dialog->fileSelected(blocker + QStringLiteral("/diagram.png"));
    dialog->close();
    ASSERT_EQ(boxes.count(), 1);
    // The first line is fixed. What follows it must name the path, so that the user sees which
    // place failed.
    EXPECT_TRUE(
        boxes.last().text.startsWith(QStringLiteral("Временная диаграмма не сохранена.\n")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("not_a_folder")));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
    QFile kept(blocker);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

TEST_F(TimingWindowTest, PrintsOnOnePageAndItsDialogRunsNoLoop) {
    decoder::ProgramState state;
    load_decoder_run(state);
    while (decoder::has_clock(state))
        run_clocks::clock(state);
    window->show_table(decoder::timing_table(state));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // Printing into a PDF needs no printer on the machine and leaves a file whose pages can be
    // counted.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("diagram.pdf")));
    ASSERT_TRUE(platform::print_diagram_to(printer, window->table()));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The newline or space after "/Page" keeps the "/Type /Pages" node of the page tree out of the
    // count.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);

    window->open_beside_main_window();
    window->print_button()->click();
    // The printing plugin's dialog, over the diagram's window.
    auto* dialog = window->findChild<QPrintDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Rejecting closes the dialog without printing.
    dialog->reject();
    pck_test::run_events(0);
}

TEST_F(TimingWindowTest, FollowsTheZoom) {
    decoder::ProgramState state;
    load_decoder_run(state);
    for (int i = 0; i < 4; ++i)
        run_clocks::clock(state);
    window->show_table(decoder::timing_table(state));
    const QSize at_100 = window->diagram()->size();
    platform::set_zoom_percent(200, false);
    pck_test::run_events(0);
    EXPECT_EQ(window->diagram()->layout().zoom(), 2.0);
    // The width may miss the double by up to 24 pixels, while the height must be exactly twice.
    EXPECT_NEAR(window->diagram()->width(), 2 * at_100.width(), 24);
    EXPECT_EQ(window->diagram()->height(), 2 * at_100.height());
    // The zoom holds for the whole program, so it has to be put back or the windows of later tests
    // would start at 200 %. The size must then return exactly, with no rounding left over.
    platform::set_zoom_percent(100, false);
    pck_test::run_events(0);
    EXPECT_EQ(window->diagram()->size(), at_100);
}

TEST_F(TimingWindowTest, SpeaksEnglishUnderEnglish) {
    pck_test::LanguageGuard guard;
    platform::set_language(platform::Language::english);
    // The fixture built its window before the language changed, so a new one is made under
    // English. TearDown() deletes it like the first.
    delete window;
    window = new platform::TimingWindow;
    decoder::ProgramState state;
    load_decoder_run(state);
    run_clocks::clock(state);
    // The table takes its wording from the function passed here. The other tests leave it out and
    // get the Russian names.
    const timing::Table table = decoder::timing_table(state, platform::model_piece);
    window->show_table(table);
    EXPECT_FALSE(pck_test::has_cyrillic(QString::fromStdString(table.title)));
    for (const timing::Row& row : table.rows) {
        EXPECT_FALSE(pck_test::has_cyrillic(QString::fromStdString(row.name))) << row.name;
        EXPECT_FALSE(pck_test::has_cyrillic(QString::fromStdString(row.spoken))) << row.spoken;
    }
    EXPECT_EQ(table.rows.front().name, "Input");
    EXPECT_EQ(window->save_button()->text(), QStringLiteral("Save As…"));
    EXPECT_EQ(window->print_button()->text(), QStringLiteral("Print…"));
    EXPECT_FALSE(pck_test::has_cyrillic(window->windowTitle()));
    QAccessibleTableInterface* cells = table_of(*window);
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Clock 1"));
    // Row 12 is read only from a table of 14 rows or more, and row 11 from a shorter one.
    EXPECT_FALSE(pck_test::has_cyrillic(
        cells->cellAt(table.rows.size() > 13 ? 12 : 11, 0)->text(QAccessible::Name)));
}

}  // namespace
