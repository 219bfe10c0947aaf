// SPDX-License-Identifier: MIT
#pragma once
// The splash window of both trainers: the program's title picture with a progress bar that
// fills in about 1.7 seconds, after which the window hides for good. It is visible from
// its creation, has no border and stays on top of the other windows.
//
// One class for both programs: each gives its picture, its place on the screen and its
// window class name ("TForm2" in the encoder trainer, "TForm4" in the decoder trainer; the
// object is then named "Form2" or "Form4").
//
// Made with a drawing routine while the program starts (before the event loop runs), the
// window does not hold up the main window: visible from its creation, it shows its blue
// until a tick of its timer finds the main window painted (or, once the event loop runs,
// none waiting to be), and its picture is drawn then.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

#include "common/platform/canvas/canvas.h"

class QProgressBar;
class QTimer;

namespace platform {
class PictureWidget;
}

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // The picture drawn when the window is first painted, for its screen.
    SplashWindow(std::function<platform::Canvas(double scale)> picture, const QPoint& position,
                 const QString& class_name, QWidget* parent = nullptr);
    // A picture drawn already.
    SplashWindow(platform::Canvas picture, const QPoint& position, const QString& class_name,
                 QWidget* parent = nullptr);
    SplashWindow(const QImage& picture, const QPoint& position, const QString& class_name,
                 QWidget* parent = nullptr);

    const QString& class_name() const { return class_name_; }

    void FormCreate();
    // One tick of the 50 ms timer: the bar grows by 3 up to its maximum; when full, the
    // window hides and the timer stops (the 34th tick).
    void Timer1Timer();

    platform::PictureWidget* Image1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window and its controls around the picture, then the picture and the start.
    SplashWindow(const QPoint& position, const QString& class_name, QWidget* parent);
    void start();
    // The picture is drawn once the main window is on the screen (now, or after its first
    // paint).
    void draw_picture_after_main_window();

    QString class_name_;
    bool waiting_for_main_window_ = false;
    int ticks_held_ = 0;
};
