// SPDX-License-Identifier: MIT
#include "common/platform/program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// After the main window's first paint: the theme's icon in the place of the drawn one.
class ThemeIcon : public QObject {
  public:
    ThemeIcon(const QString& name, const QIcon& drawn)
        : QObject(QCoreApplication::instance()), name_(name), drawn_(drawn) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !waiting_ && in_main_window(watched)) {
            waiting_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // Once the window stands and its first events are through.
            QTimer::singleShot(100, this, [this] {
                apply();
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

    void apply() const {
        if (!QIcon::hasThemeIcon(name_)) {
            return;
        }
        const QIcon themed = QIcon::fromTheme(name_);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowIcon().cacheKey() == drawn_.cacheKey()) {
                window->setWindowIcon(themed);
            }
        }
        QApplication::setWindowIcon(themed);
    }

    QString name_;
    QIcon drawn_;
    bool waiting_ = false;
};

}  // namespace

void set_program_icon(const QString& name, const QIcon& drawn) {
    QApplication::setWindowIcon(drawn);
    QCoreApplication::instance()->installEventFilter(new ThemeIcon(name, drawn));
}

}  // namespace platform
