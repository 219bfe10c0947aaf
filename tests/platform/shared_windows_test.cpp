// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "common/platform/picture_widget.h"
#include "common/windows/about_window.h"
#include "common/windows/splash_window.h"
#include "tests/support/ui_helpers.h"

namespace {

// Builds the splash and about windows directly and compares them with exact places, sizes, texts
// and flags. The splash takes its picture either ready made or as a function that draws it later,
// and its timer is driven by hand in one test and by the event loop in others. The picture made
// here is plain blue with one white pixel, so a single pixel tells whether the real picture or
// just the blue ground is showing. Several tests end by checking that their windows are hidden
// again.
QImage splash_picture() {
    QImage picture(451, 305, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    picture.setPixel(10, 10, qRgb(255, 255, 255));
    return picture;
}

// ---------------------------------------------------------------------------------------
// Splash window

TEST(SplashWindow, AsCreated) {
    SplashWindow dut(splash_picture(), QPoint(202, 153), QStringLiteral("TForm2"));

    // The object name is the class name without its leading T: TForm2 gives Form2, and TForm4
    // below gives Form4.
    EXPECT_EQ(dut.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(dut.class_name(), QStringLiteral("TForm2"));
    EXPECT_EQ(dut.windowTitle(), QStringLiteral("Привет участникам соревнований"));
    EXPECT_TRUE(dut.isVisible());
    EXPECT_TRUE(dut.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dut.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dut.size(), QSize(451, 305));
    EXPECT_EQ(dut.pos(), QPoint(202, 153));

    EXPECT_EQ(dut.ProgressBar1->geometry(), QRect(24, 248, 409, 21));
    EXPECT_EQ(dut.ProgressBar1->minimum(), 0);
    EXPECT_EQ(dut.ProgressBar1->maximum(), 100);
    EXPECT_EQ(dut.ProgressBar1->value(), 0);
    // The same blue as the ground of the picture.
    EXPECT_TRUE(dut.ProgressBar1->styleSheet().contains(QStringLiteral("#0000ff")));
    EXPECT_EQ(dut.Timer1->interval(), 50);
    // The timer runs from construction on; nobody has to start it.
    EXPECT_TRUE(dut.Timer1->isActive());

    EXPECT_EQ(dut.Image1->geometry(), QRect(0, 0, 451, 305));
    EXPECT_EQ(dut.Image1->canvas().pixel(10, 10), platform::clWhite);
    // The white pixel at (10, 10) with a blue neighbour shows that the picture was taken over
    // without a shift or a change of scale.
    EXPECT_EQ(dut.Image1->canvas().pixel(11, 10), platform::clBlue);

    // The other program's splash: its own class name and place.
    SplashWindow other(platform::Canvas(451, 305, platform::clBlue), QPoint(190, 147),
                       QStringLiteral("TForm4"));
    EXPECT_EQ(other.objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(other.pos(), QPoint(190, 147));
}

TEST(SplashWindow, ScreenReadersMeetTheTitleOfThePicture) {
    SplashWindow dut(splash_picture(), QPoint(202, 153), QStringLiteral("TForm2"));
    // The title is drawn into the picture as pixels, so a screen reader can get it only from the
    // accessible name.
    EXPECT_EQ(dut.Image1->accessibleName(),
              QStringLiteral("Программа моделирования работы кодеров и декодеров ПЦК"));
    EXPECT_EQ(dut.Image1->accessibleDescription(), QStringLiteral("Версия 2.0"));
    EXPECT_FALSE(dut.ProgressBar1->accessibleName().isEmpty());
}

TEST(SplashWindow, ThirtyFourTicksFillTheBarThenItHidesForGood) {
    SplashWindow dut(splash_picture(), QPoint(202, 153), QStringLiteral("TForm2"));
    // With the real timer stopped, the bar moves only through the direct calls below.
    dut.Timer1->stop();
    // tick  position  visible
    for (int tick = 1; tick <= 33; ++tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        dut.Timer1Timer();
        // Each tick adds 3, so tick 33 stands at 99. Another full step would give 102, beyond the
        // maximum of 100, and the last tick is expected to end at exactly 100.
        EXPECT_EQ(dut.ProgressBar1->value(), 3 * tick);
        EXPECT_TRUE(dut.isVisible());
    }
    // Started again so that the final check means something: the timer has to be stopped by the
    // last tick, not by the stop() above.
    dut.Timer1->start();
    dut.Timer1Timer();
    EXPECT_EQ(dut.ProgressBar1->value(), 100);
    EXPECT_FALSE(dut.isVisible());
    EXPECT_FALSE(dut.Timer1->isActive());
}

TEST(SplashWindow, RealTimerTicksExactlyThirtyFourTimes) {
    SplashWindow dut(splash_picture(), QPoint(202, 153), QStringLiteral("TForm2"));
    int ticks = 0;
    // Connected after the window's own handler, so it runs second. The tick that hides the window
    // is still counted, which gives 34 and not 33.
    QObject::connect(dut.Timer1, &QTimer::timeout, [&ticks] { ++ticks; });

    // 34 ticks of 50 ms take about 1.7 seconds, so the wait has to allow for more than that.
    ASSERT_TRUE(pck_test::wait_until([&dut] { return !dut.isVisible(); }));
    EXPECT_EQ(ticks, 34);
    EXPECT_EQ(dut.ProgressBar1->value(), 100);
    EXPECT_FALSE(dut.Timer1->isActive());
    // No further ticks once hidden.
    pck_test::run_events(120);
    // An unchanged count shows that hiding ended the ticks for good.
    EXPECT_EQ(ticks, 34);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

TEST(SplashWindow, WhileTheProgramStartsItsPictureWaitsForTheMainWindow) {
    // Made before the event loop runs, as the programs make it: the main window shown just
    // before, not yet painted. The splash is there at once, blue, and its picture (the
    // expensive large letters) is drawn only once a tick finds the main window painted.
    QMainWindow main_window;
    main_window.resize(200, 100);
    main_window.show();
    // Counts the calls of the drawing function: 0 while the picture is held back, 1 once it has
    // been drawn.
    int drawn = 0;
    SplashWindow dut(
        [&drawn](double scale) {
            ++drawn;
            platform::Canvas picture(451, 305, platform::clBlue, scale);
            picture.set_pixel(10, 10, platform::clWhite);
            return picture;
        },
        QPoint(202, 153), QStringLiteral("TForm2"));
    EXPECT_TRUE(dut.isVisible());
    // repaint() paints at once without returning to the event loop, so no tick can have come in
    // between and the picture must still be undrawn.
    dut.repaint();
    EXPECT_EQ(drawn, 0);
    // Blue where the finished picture is white: the splash shows its ground only.
    EXPECT_EQ(dut.grab().toImage().pixelColor(10, 10), QColor(0, 0, 255));

    ASSERT_TRUE(pck_test::wait_until([&] { return drawn > 0; }));
    pck_test::run_events(0);
    EXPECT_EQ(dut.grab().toImage().pixelColor(10, 10), QColor(255, 255, 255));
    // Painting and grabbing again reuse the drawn picture and do not call the function a second
    // time.
    EXPECT_EQ(drawn, 1);
    // Asked for, the picture is there at any time, held or not.
    EXPECT_EQ(dut.Image1->canvas().pixel(10, 10), platform::clWhite);
    main_window.close();
}

// ---------------------------------------------------------------------------------------
// About window

TEST(AboutWindow, AsCreated) {
    TForm3 dut(QPoint(336, 208));

    // Unlike the splash, this window stays hidden until Show() is called.
    EXPECT_FALSE(dut.isVisible());
    EXPECT_EQ(dut.objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(dut.windowTitle(), QStringLiteral("О программе..."));
    // 324 x 215, or wider where this platform's font needs it for the title line: every
    // line is read whole.
    EXPECT_GE(dut.width(), 324);
    EXPECT_EQ(dut.height(), 215);
    EXPECT_EQ(pck_test::cut_labels(&dut), QStringList());
    // 16 is the title's margin of 8 on both sides. A title 300 wide needs 316, so the window stays
    // at 324. A title 340 wide gives 356, and the shift below becomes 16, moving the second line
    // from 72 to 88.
    EXPECT_EQ(dut.width(), std::max(324, dut.Label1->sizeHint().width() + 16))
        << "no wider than the title line needs";
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(dut.minimumSize(), dut.maximumSize());
    EXPECT_EQ(dut.pos(), QPoint(336, 208));
    const Qt::WindowFlags flags = dut.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    // Without a close button in the frame, the OK button is the way to put the window away.
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dut.isModal());

    struct LabelCase {
        QLabel* label;
        QPoint place;
        int pixel_height;
        const char* text;
    };
    // Under the title everything keeps its place in the middle of the window.
    const int shift = (dut.width() - 324) / 2;
    // label      place               font  text
    const LabelCase labels[] = {
        {dut.Label1, {8, 8}, 14, "Программная система моделирования работы"},
        {dut.Label2, {72 + shift, 24}, 14, "кодеров и декодеров ПЦК"},
        {dut.Label6, {128 + shift, 48}, 11, "Версия 2.0"},
    };
    for (const LabelCase& c : labels) {
        SCOPED_TRACE(c.text);
        // Checked before the label is used, since a null pointer would crash the run instead of
        // failing this case.
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->pos(), c.place);
        EXPECT_EQ(c.label->font().pixelSize(), c.pixel_height);
    }
    EXPECT_EQ(dut.Label1->objectName(), QStringLiteral("Label1"));

    // The credits, between the version line and the button: a teaching program on cyclic
    // codes, and its year.
    QString credits;
    for (QLabel* label : dut.findChildren<QLabel*>()) {
        // The band lies between the version line at 48 and the button at 176. The credit labels
        // are found by place, so their number and names are free to change.
        if (label->y() >= 72 && label->y() <= 152) {
            credits += label->text() + QLatin1Char('\n');
            // right() is the last column inside the label, so the furthest it may reach is the
            // width less one.
            EXPECT_LE(label->geometry().right(), dut.width() - 1) << label->text().toStdString();
        }
    }
    EXPECT_TRUE(credits.contains(QStringLiteral("Учебная программа"))) << credits.toStdString();
    EXPECT_TRUE(credits.contains(QStringLiteral("циклических кодов"))) << credits.toStdString();
    // A whole number from 2000 to 2099, so the year may change without touching the test.
    EXPECT_TRUE(credits.contains(QRegularExpression(QStringLiteral("\\b20\\d\\d\\b"))))
        << credits.toStdString();

    ASSERT_NE(dut.OK, nullptr);
    EXPECT_EQ(dut.OK->text(), QStringLiteral("OK"));
    EXPECT_EQ(dut.OK->geometry(), QRect(128 + shift, 176, 75, 25));
}

TEST(AboutWindow, ShownTwiceIsTheSameWindowAndOkHidesIt) {
    TForm3 dut(QPoint(240, 185));
    // Counts only visible windows of this type, so a second copy opened by Show() would be
    // noticed.
    auto about_windows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += (qobject_cast<TForm3*>(w) != nullptr && w->isVisible()) ? 1 : 0;
        }
        return n;
    };

    dut.Show();
    dut.Show();
    EXPECT_TRUE(dut.isVisible());
    EXPECT_EQ(about_windows(), 1);
    // Showing the window must not block the other windows of the program.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    dut.OK->click();
    EXPECT_FALSE(dut.isVisible());

    // OK only hides the window. The same object can be shown again, and there is still just one.
    dut.Show();
    EXPECT_TRUE(dut.isVisible());
    EXPECT_EQ(about_windows(), 1);
    dut.OK->click();
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

}  // namespace
