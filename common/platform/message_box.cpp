#include "common/platform/message_box.h"

#include "common/platform/shell.h"
#include "common/platform/zoom.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace platform {

namespace {

MessageBoxAnswerer& answerer() {
    static MessageBoxAnswerer instance;
    return instance;
}

int show_real_box(const QString& text, const QString& caption, Buttons buttons) {
    // Without an owner and without modality: the main window stays usable while the box is
    // open, as a box of the system without owner window leaves it. A local event loop keeps
    // timers (the splash progress, the error lamp) ticking until the box is answered.
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    // As large as the program's windows are zoomed.
    if (zoom_factor() != 1.0) {
        box.setFont(zoomed_font(box.font(), zoom_factor()));
    }

    QAbstractButton* ok = nullptr;
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    if (buttons == Buttons::yes_no) {
        yes = box.addButton(QCoreApplication::translate("platform::MessageBox", "Да"),
                            QMessageBox::YesRole);
        no = box.addButton(QCoreApplication::translate("platform::MessageBox", "Нет"),
                           QMessageBox::NoRole);
        // The first letter of each answer answers, with or without Alt (Д and Н in Russian);
        // Enter is the yes, Esc the no.
        yes->setShortcut(QKeySequence(Qt::ALT | Qt::Key(yes->text().at(0).toUpper().unicode())));
        no->setShortcut(QKeySequence(Qt::ALT | Qt::Key(no->text().at(0).toUpper().unicode())));
        box.setDefaultButton(qobject_cast<QPushButton*>(yes));
        box.setEscapeButton(no);
    } else {
        ok = box.addButton(QCoreApplication::translate("platform::MessageBox", "OK"),
                           QMessageBox::AcceptRole);
        box.setDefaultButton(qobject_cast<QPushButton*>(ok));
        box.setEscapeButton(ok);
    }

    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    bring_to_front(&box);
    // Leaves early only when the application is told to quit: no answer then.
    if (box.isVisible()) {
        loop.exec();
    }
    QAbstractButton* const clicked = box.clickedButton();
    box.hide();

    if (clicked == nullptr) {
        return 0;
    }
    if (clicked == yes) {
        return IDYES;
    }
    if (clicked == no) {
        return IDNO;
    }
    if (clicked == ok) {
        return IDOK;
    }
    return 0;
}

}  // namespace

int message_box(const QString& text, const QString& caption, Buttons buttons) {
    if (answerer()) {
        // A copy: the answerer may replace itself while it runs.
        const MessageBoxAnswerer current = answerer();
        return current(MessageBoxRequest{text, caption, buttons});
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return 0;
    }
    return show_real_box(text, caption, buttons);
}

void set_message_box_answerer(MessageBoxAnswerer new_answerer) {
    answerer() = std::move(new_answerer);
}

MessageBoxAnswerer message_box_answerer() {
    return answerer();
}

}  // namespace platform
