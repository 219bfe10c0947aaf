// SPDX-License-Identifier: MIT
#include "common/platform/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// Watches every event of the application until a widget of the main window is painted.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QObject* context, std::function<void()> then)
        : QObject(QCoreApplication::instance()), context_(context), then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_ && in_main_window(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            // A timer started now runs once this round of events is through: the paint of
            // the whole window, its flush to the screen included.
            QTimer::singleShot(0, this, [this, then = std::exchange(then_, nullptr)] {
                if (context_ != nullptr)
                    then();
                deleteLater();
            });
        }
        return false;
    }

  private:
    static bool in_main_window(QObject* object) {
        const auto* widget = qobject_cast<QWidget*>(object);
        return widget != nullptr && qobject_cast<const QMainWindow*>(widget->window()) != nullptr;
    }

    QPointer<QObject> context_;
    std::function<void()> then_;
};

}  // namespace

void after_first_paint(QObject* context, std::function<void()> then) {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(context, std::move(then)));
}

void after_first_paint_settled(QObject* context, std::function<void()> then) {
    const QPointer<QObject> guard(context);
    after_first_paint(context, [guard, then = std::move(then)] {
        if (guard != nullptr)
            QTimer::singleShot(0, guard.data(), then);
    });
}

}  // namespace platform
