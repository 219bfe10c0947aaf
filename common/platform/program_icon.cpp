// SPDX-License-Identifier: MIT
#include "common/platform/program_icon.h"

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "common/platform/first_paint.h"

namespace platform {

namespace {

// The theme's icon in the place of the drawn one, on every window that shows the drawn one.
void apply_theme_icon(const QString& name, const QIcon& drawn) {
    if (!QIcon::hasThemeIcon(name)) {
        return;
    }
    const QIcon themed = QIcon::fromTheme(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowIcon().cacheKey() == drawn.cacheKey()) {
            window->setWindowIcon(themed);
        }
    }
    QApplication::setWindowIcon(themed);
}

}  // namespace

void set_program_icon(const QString& name, const QIcon& drawn) {
    QApplication::setWindowIcon(drawn);
    // Once the main window stands and its first events are through.
    QCoreApplication* app = QCoreApplication::instance();
    after_first_paint(app, [app, name, drawn] {
        QTimer::singleShot(100, app, [name, drawn] { apply_theme_icon(name, drawn); });
    });
}

}  // namespace platform
