// SPDX-License-Identifier: MIT
#include "common/platform/first_paint_exit.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>

#include "common/platform/first_paint.h"

namespace platform {

const char* const first_paint_exit_variable = "PCK_EXIT_AFTER_FIRST_PAINT";

bool first_paint_exit_asked() {
    const QByteArray value = qgetenv(first_paint_exit_variable);
    return !value.isEmpty() && value != "0";
}

void exit_after_first_paint(QApplication& app) {
    // From then on, every event loop that runs is ended: the program's, and also the loop
    // of a box opened at start that waits for its answer before the program's loop begins,
    // and the program's loop begun after that box.
    after_first_paint(&app, [&app] {
        QCoreApplication::exit(0);
        auto* ender = new QTimer(&app);
        ender->setInterval(0);
        QObject::connect(ender, &QTimer::timeout, ender, [] { QCoreApplication::exit(0); });
        ender->start();
    });
}

bool exit_after_first_paint_if_asked(QApplication& app) {
    if (!first_paint_exit_asked()) {
        return false;
    }
    exit_after_first_paint(app);
    return true;
}

}  // namespace platform
