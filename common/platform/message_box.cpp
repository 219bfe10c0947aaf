// SPDX-License-Identifier: MIT
#include "common/platform/message_box.h"

#include "common/platform/shell.h"
#include "common/platform/zoom.h"

#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

MessageBoxAnswerer& answerer() {
    static MessageBoxAnswerer instance;
    return instance;
}

QMessageBox* show_real_box(const MessageBoxRequest& request, BoxAnswered answered,
                           BoxModality modality) {
    // Without an owner: the main window stays usable while the box is open, as a box of the
    // system without owner window leaves it, unless the program cannot go on.
    auto* box = new QMessageBox;
    box->setWindowTitle(request.caption);
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowModality(modality == BoxModality::application ? Qt::ApplicationModal
                                                                : Qt::NonModal);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    // As large as the program's windows are zoomed.
    if (zoom_factor() != 1.0) {
        box->setFont(zoomed_font(box->font(), zoom_factor()));
    }

    QAbstractButton* ok = nullptr;
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    if (request.buttons == Buttons::yes_no) {
        yes = box->addButton(QCoreApplication::translate("platform::MessageBox", "Да"),
                             QMessageBox::YesRole);
        no = box->addButton(QCoreApplication::translate("platform::MessageBox", "Нет"),
                            QMessageBox::NoRole);
        // The first letter of each answer answers, with or without Alt (Д and Н in Russian);
        // Enter is the yes, Esc the no.
        yes->setShortcut(QKeySequence(Qt::ALT | Qt::Key(yes->text().at(0).toUpper().unicode())));
        no->setShortcut(QKeySequence(Qt::ALT | Qt::Key(no->text().at(0).toUpper().unicode())));
        box->setDefaultButton(qobject_cast<QPushButton*>(yes));
        box->setEscapeButton(no);
    } else {
        ok = box->addButton(QCoreApplication::translate("platform::MessageBox", "OK"),
                            QMessageBox::AcceptRole);
        box->setDefaultButton(qobject_cast<QPushButton*>(ok));
        box->setEscapeButton(ok);
    }
    // The answer, when the student gives it; the box goes with it.
    QObject::connect(box, &QDialog::finished, box,
                     [box, ok, yes, no, answered = std::move(answered)](int) {
                         QAbstractButton* const clicked = box->clickedButton();
                         box->deleteLater();
                         const int answer = clicked == nullptr ? 0
                                            : clicked == yes   ? IDYES
                                            : clicked == no    ? IDNO
                                            : clicked == ok    ? IDOK
                                                               : 0;
                         if (answered) {
                             answered(answer);
                         }
                     });
    box->adjustSize();
    place_clear_of_main_window(box);
    bring_to_front(box);
    return box;
}

}  // namespace

QMessageBox* open_message_box(const MessageBoxRequest& request, BoxAnswered answered,
                              BoxModality modality) {
    if (answerer()) {
        // A copy: the answerer may replace itself while it runs.
        const MessageBoxAnswerer current = answerer();
        const int answer = current(request);
        if (answered) {
            answered(answer);
        }
        return nullptr;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        if (answered) {
            answered(0);
        }
        return nullptr;
    }
    return show_real_box(request, std::move(answered), modality);
}

void close_message_box(QMessageBox* box) {
    if (box == nullptr) {
        return;
    }
    // No answer: the question no longer applies.
    QObject::disconnect(box, &QDialog::finished, nullptr, nullptr);
    box->hide();
    box->deleteLater();
}

namespace {

QRect& fake_screen() {
    static QRect area;
    return area;
}

// Area of `inner` that lies inside `outer`.
long long covered(const QRect& outer, const QRect& inner) {
    const QRect common = outer.intersected(inner);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// x or y of a box of length `length` moved as little as possible to lie within [low, high]
// (the low edge wins where the box is longer than the room).
int clamped(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high - length + 1));
}

}  // namespace

QPoint clear_place(const QRect& keep_clear, const QSize& box, const QRect& screen) {
    // A little air between the main window and the box.
    constexpr int gap = 8;
    const QRect& k = keep_clear;
    const int centre_x = k.left() + (k.width() - box.width()) / 2;
    const int centre_y = k.top() + (k.height() - box.height()) / 2;
    const std::array<QPoint, 4> wanted = {
        QPoint(centre_x, k.bottom() + 1 + gap),          // below
        QPoint(k.right() + 1 + gap, centre_y),           // right
        QPoint(k.left() - gap - box.width(), centre_y),  // left
        QPoint(centre_x, k.top() - gap - box.height()),  // above
    };
    QPoint best;
    long long best_covered = -1;
    for (const QPoint& w : wanted) {
        const QPoint on_screen(clamped(w.x(), box.width(), screen.left(), screen.right()),
                               clamped(w.y(), box.height(), screen.top(), screen.bottom()));
        const long long c = covered(k, QRect(on_screen, box));
        if (best_covered < 0 || c < best_covered) {
            best = on_screen;
            best_covered = c;
        }
        if (c == 0) {
            break;
        }
    }
    return best;
}

void place_clear_of_main_window(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    const QMainWindow* main_window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<const QMainWindow*>(w); m != nullptr && m->isVisible()) {
            main_window = m;
            break;
        }
    }
    if (main_window == nullptr) {
        return;
    }
    QRect screen = fake_screen();
    if (screen.isEmpty()) {
        const QScreen* s = main_window->screen();
        if (s == nullptr) {
            return;
        }
        screen = s->availableGeometry();
    }
    // The box gets the same frame as the main window: the title bar and borders the window
    // system adds to its size.
    const QRect main_frame = main_window->frameGeometry();
    const QSize frame_extra = main_frame.size() - main_window->geometry().size();
    const QSize box = window->size() + frame_extra;
    window->move(clear_place(main_frame, box, screen));
}

QRect set_placement_screen(const QRect& area) {
    return std::exchange(fake_screen(), area);
}

void set_message_box_answerer(MessageBoxAnswerer new_answerer) {
    answerer() = std::move(new_answerer);
}

MessageBoxAnswerer message_box_answerer() {
    return answerer();
}

}  // namespace platform
