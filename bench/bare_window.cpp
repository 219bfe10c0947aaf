// SPDX-License-Identifier: MIT
// The yardstick of the start-up figures: a plain Qt 6 Widgets program with none of this
// project's code, a main window of the trainers' size with a menu bar, a label and a
// status bar. It is started and ended as the trainers are: with PCK_EXIT_AFTER_FIRST_PAINT
// set (to anything but empty or "0") the event loop ends once the main window has been
// painted for the first time and that paint has reached the screen.

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QString>

namespace {

// Ends the event loop after the first paint of a widget of the main window, queued so that
// the whole repaint, the flush to the screen included, comes first.
class ExitAfterFirstPaint : public QObject {
  public:
    explicit ExitAfterFirstPaint(QMainWindow* window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !fired_) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == window_) {
                fired_ = true;
                QMetaObject::invokeMethod(
                    this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

  private:
    QMainWindow* window_;
    bool fired_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Окно"));
    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    window.setCentralWidget(new QLabel(QStringLiteral("Окно без схемы")));
    window.statusBar()->showMessage(QStringLiteral("Готово"));
    window.resize(800, 580);
    ExitAfterFirstPaint exit_after_paint(&window);
    const QByteArray asked = qgetenv("PCK_EXIT_AFTER_FIRST_PAINT");
    if (!asked.isEmpty() && asked != "0") {
        app.installEventFilter(&exit_after_paint);
    }
    window.show();
    return QApplication::exec();
}
