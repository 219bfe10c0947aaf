// A tour of the trainer that saves screenshots of the whole screen at its telling moments:
// setup, the setup-result dialog, a run mid-way, a correction step and the blinking lamp
// under the real closing message. Runs only on a real display with MORVELIN_SCREENSHOTS
// set to the folder for the pictures:
//
//     Xvfb :98 -screen 0 1024x768x24 &
//     export DISPLAY=:98 QT_QPA_PLATFORM=xcb MORVELIN_SCREENSHOTS=/tmp/shots
//     ./morvelin_window_tests --gtest_filter='*ScreenshotTour*'
//
// On a screen of 800 x 580 the pictures show just the main window with its dialogs, as
// docs/screenshots has them (morvelin-setup is the wrong-switch dialog, morvelin-run the
// correction step, morvelin-lamp the lamp).

#include "tests/windows/decoder/morvelin_fixture.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <memory>

#include "common/windows/splash_window.h"
#include "decoder/program.h"

namespace morvelin_test {
namespace {

class ScreenshotTour : public MorvelinWindow {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable("MORVELIN_SCREENSHOTS");
        if (folder.isEmpty() || QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            GTEST_SKIP() << "needs a display and MORVELIN_SCREENSHOTS";
        }
        QDir().mkpath(folder);
    }

    void shot(const QString& name) {
        pck_test::run_events(150);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(screen.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    QString folder;
};

TEST_F(ScreenshotTour, TheTellingMoments) {
    // The polynomials of the code (7,4) offered in "Настройка".
    choose(dut.N74);
    choose(dut.N9);
    const QRect item = dut.menuBar()->actionGeometry(dut.N3);
    dut.MainMenu_N3->popup(dut.menuBar()->mapToGlobal(item.bottomLeft()));
    shot(QStringLiteral("morvelin-menu"));
    dut.MainMenu_N3->hide();

    // Setup of decoder 1 for X^3 + X + 1, the mouse over the open gap of g0.
    select(1, 1);
    set_up_admissibly(1);
    const QPoint g0 = gap_centre(scheme().jumpers[0]);
    pck_test::move_on_picture(dut.Image1, g0.x(), g0.y());
    shot(QStringLiteral("morvelin-setup"));

    // A switch turned one terminal too far: the dialog names the switches.
    const QPoint row2 = switch_centre(scheme().switches[1]);
    pck_test::click_picture(dut.Image1, row2.x(), row2.y());
    pck_test::move_on_picture(dut.Image1, 5, 5);
    dut.Button1->click();
    shot(QStringLiteral("morvelin-dialog-wrong"));
    pck_test::click_picture(dut.Image1, row2.x(), row2.y());
    dut.Button1->click();
    shot(QStringLiteral("morvelin-dialog-right"));
    form2.Button1->click();

    // The received word 1001001 (an error in Edit6), five clocks in; then the clock that
    // recognises the syndrome and corrects the symbol.
    enter(QStringLiteral("1001001"));
    choose(dut.N5);
    for (int i = 0; i < 5; ++i) {
        dut.Button3->click();
    }
    shot(QStringLiteral("morvelin-run"));
    for (int i = 0; i < 4; ++i) {
        dut.Button3->click();
    }
    shot(QStringLiteral("morvelin-correction"));
    for (int i = 0; i < 5; ++i) {
        dut.Button3->click();
    }

    // Decoder 2, (7,3), two errors: the lamp blinks under the real closing message.
    prepare(2, 3);
    enter(QStringLiteral("0001001"));
    choose(dut.N5);
    for (int i = 0; i < 13; ++i) {
        dut.Button3->click();
    }
    platform::set_message_box_answerer({});
    bool grabbed = false;
    QTimer* watcher = new QTimer(&dut);
    watcher->setInterval(50);
    QObject::connect(watcher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) {
                continue;
            }
            // Wait for a lit phase, then keep the picture and close the message.
            if (state.lamp_phase == 0 && !grabbed) {
                shot(QStringLiteral("morvelin-lamp"));
                grabbed = true;
            }
            if (grabbed) {
                watcher->stop();
                box->buttons().first()->click();
            }
        }
    });
    watcher->start();
    dut.Button3->click();
    EXPECT_TRUE(grabbed);
    EXPECT_FALSE(dut.Timer1->isActive());
}

// The program as it starts: the splash in front of the main window in its first stage.
TEST(ScreenshotTourStart, TheProgramStarts) {
    const QString folder = qEnvironmentVariable("MORVELIN_SCREENSHOTS");
    if (folder.isEmpty() || QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        GTEST_SKIP() << "needs a display and MORVELIN_SCREENSHOTS";
    }
    QDir().mkpath(folder);
    decoder::ProgramState state;
    const MorvelinWindows w = create_windows(state);
    std::unique_ptr<TForm1> form1(w.Form1);
    std::unique_ptr<TForm2> form2(w.Form2);
    std::unique_ptr<TForm4> form4(w.Form4);
    std::unique_ptr<TForm3> form3(w.Form3);
    pck_test::run_events(600);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(screen.save(folder + QStringLiteral("/morvelin-start.png")));
    EXPECT_TRUE(pck_test::wait_until([&] { return !form4->isVisible(); }));
    form1->close();
}

}  // namespace
}  // namespace morvelin_test
