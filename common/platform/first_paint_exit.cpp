// SPDX-License-Identifier: MIT
#include "common/platform/first_paint_exit.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace platform {

const char* const first_paint_exit_variable = "PCK_EXIT_AFTER_FIRST_PAINT";

namespace {

// Watches every event of the application until a widget of the main window is painted.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(QApplication& app) : QObject(&app) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !fired_ && is_in_main_window(watched)) {
            fired_ = true;
            // From the next round of events on, after the whole repaint of the window (flush
            // to the screen included), every event loop that runs is ended: the program's,
            // and also the loop of a box opened at start that waits for its answer before the
            // program's loop begins, and the program's loop begun after that box.
            auto* ender = new QTimer(this);
            ender->setInterval(0);
            connect(ender, &QTimer::timeout, ender, [] { QCoreApplication::exit(0); });
            ender->start();
        }
        return false;
    }

  private:
    static bool is_in_main_window(QObject* object) {
        const auto* widget = qobject_cast<QWidget*>(object);
        return widget != nullptr && qobject_cast<const QMainWindow*>(widget->window()) != nullptr;
    }

    bool fired_ = false;
};

}  // namespace

bool first_paint_exit_asked() {
    const QByteArray value = qgetenv(first_paint_exit_variable);
    return !value.isEmpty() && value != "0";
}

void exit_after_first_paint(QApplication& app) {
    app.installEventFilter(new FirstPaintWatch(app));
}

bool exit_after_first_paint_if_asked(QApplication& app) {
    if (!first_paint_exit_asked()) {
        return false;
    }
    exit_after_first_paint(app);
    return true;
}

}  // namespace platform
