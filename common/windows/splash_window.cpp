// SPDX-License-Identifier: MIT
#include "common/windows/splash_window.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "common/platform/picture_widget.h"
#include "common/platform/zoom.h"

namespace {

// Shows a borderless title window whose timer both fills the progress bar and decides when a held
// picture may be drawn. The public constructors set the picture and then call start(), which shows
// the window, so anything that must hold at the first paint is set before it. A picture given as a
// routine is held back until no visible main window is still waiting to appear, or until one gets
// its first paint, which an application-wide event filter notices. The bar runs on regardless of
// that wait, and when full it hides the window.
constexpr int client_width = 451;
constexpr int client_height = 305;

platform::Canvas canvas_of(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    platform::Canvas canvas(rgb.width(), rgb.height());
    // Rows are copied one by one because a QImage may pad its scan lines, while the canvas rows
    // are addressed as exactly one width apart. A null image has no rows, so nothing is copied.
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::copy(line, line + rgb.width(),
                  canvas.bits() + static_cast<std::ptrdiff_t>(y) * rgb.width());
    }
    return canvas;
}

}  // namespace

SplashWindow::SplashWindow(std::function<platform::Canvas(double scale)> picture,
                           const QPoint& position, const QString& class_name, QWidget* parent)
    : SplashWindow(position, class_name, parent) {
    Image1->set_picture(std::move(picture), client_width, client_height);
    // A splash is painted as it is shown (Qt does so for a splash screen), before anything
    // else: its large letters wait for the next round of events, and for the main window's
    // first paint. Until then it shows its blue.
    Image1->hold_drawing(QColor(0, 0, 255));
    start();
    // With an event loop already running, the check need not wait for a 50 ms tick. Otherwise the
    // ticks of Timer1 make it.
    if (QThread::currentThread()->loopLevel() > 0) {
        QTimer::singleShot(0, this, &SplashWindow::draw_picture_after_main_window);
    }
}

SplashWindow::SplashWindow(platform::Canvas picture, const QPoint& position,
                           const QString& class_name, QWidget* parent)
    : SplashWindow(position, class_name, parent) {
    Image1->set_canvas(std::move(picture));
    start();
}

SplashWindow::SplashWindow(const QImage& picture, const QPoint& position, const QString& class_name,
                           QWidget* parent)
    : SplashWindow(canvas_of(picture), position, class_name, parent) {}

SplashWindow::SplashWindow(const QPoint& position, const QString& class_name, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      class_name_(class_name) {
    // "TForm2" names the class, "Form2" the object.
    setObjectName(class_name.startsWith(QLatin1Char('T')) ? class_name.mid(1) : class_name);
    setWindowTitle(tr("Привет участникам соревнований"));
    // Qt does not count this window when it decides whether the last window has closed and the
    // program should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(client_width, client_height);
    move(position);

    // The controls are children of the window, which deletes them. They are made here so that the
    // public constructors can fill Image1 before start().
    Image1 = new platform::PictureWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(24, 248, 409, 21);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // What screen readers meet while the program starts: the title the picture shows.
    Image1->setAccessibleName(tr("Программа моделирования работы кодеров и декодеров ПЦК"));
    Image1->setAccessibleDescription(tr("Версия 2.0"));
    ProgressBar1->setAccessibleName(tr("Запуск программы"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1Timer);
}

void SplashWindow::start() {
    FormCreate();
    platform::follow_zoom(this, false);
    Timer1->start();
    show();
}

void SplashWindow::FormCreate() {
    ProgressBar1->setStyleSheet(
        QStringLiteral("QProgressBar { background-color: #0000ff; border: 1px solid #000080; }"
                       "QProgressBar::chunk { background-color: #ffff00; }"));
}

void SplashWindow::draw_picture_after_main_window() {
    // The first ticks while the program still builds its windows (no event loop yet): the
    // main window may not even be shown.
    constexpr int build_ticks = 3;
    // Only calls outside an event loop are counted: the first two return and the third goes on to
    // look at the windows. Inside a loop the check is made at once.
    if (QThread::currentThread()->loopLevel() == 0 && ++ticks_held_ < build_ticks) {
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A window can be visible to Qt yet have no native handle, or one not exposed on the
        // screen. Only such a main window is waited for; with none, the picture is released
        // straight away.
        if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible() &&
            (w->windowHandle() == nullptr || !w->windowHandle()->isExposed())) {
            if (!waiting_for_main_window_) {
                // The flag keeps the filter from being installed twice and stops later ticks from
                // repeating the check.
                waiting_for_main_window_ = true;
                qApp->installEventFilter(this);
            }
            return;
        }
    }
    Image1->allow_drawing();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && waiting_for_main_window_) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Paints of child widgets count too, since window() leads to their top-level window. The
        // splash's own paints do not, as it is no QMainWindow.
        if (widget != nullptr && qobject_cast<QMainWindow*>(widget->window()) != nullptr) {
            // The filter sees the paint before its target does, so the release is queued and the
            // event is passed on. Removing the filter at once spares the other events of the
            // application.
            waiting_for_main_window_ = false;
            qApp->removeEventFilter(this);
            // After the main window's whole repaint has reached the screen.
            QMetaObject::invokeMethod(Image1, &platform::PictureWidget::allow_drawing,
                                      Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::Timer1Timer() {
    if (Image1->drawing_held() && !waiting_for_main_window_) {
        draw_picture_after_main_window();
    }
    // The cap is needed because QProgressBar ignores values outside its range: after 33 ticks the
    // bar is at 99, and setting 102 would leave it there, so the window would never hide.
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 3, ProgressBar1->maximum()));
    if (ProgressBar1->value() == ProgressBar1->maximum()) {
        hide();
        Timer1->stop();
    }
}
