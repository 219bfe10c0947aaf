// SPDX-License-Identifier: MIT
// The yardstick of the start-up figures: the least a Qt Widgets program of this kind
// shows, a main window of the trainers' size with a menu bar, a label and a status bar,
// started through the same shell as the trainers (so PCK_EXIT_AFTER_FIRST_PAINT ends it
// the same way).

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QString>

#include "common/platform/shell.h"

int main(int argc, char** argv) {
    return platform::run_application(argc, argv, [] {
        auto* window = new QMainWindow;
        window->setWindowTitle(QStringLiteral("Окно"));
        window->menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
        window->setCentralWidget(new QLabel(QStringLiteral("Окно без схемы")));
        window->statusBar()->showMessage(QStringLiteral("Готово"));
        window->resize(800, 580);
        window->show();
    });
}
