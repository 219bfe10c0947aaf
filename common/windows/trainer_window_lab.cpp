// SPDX-License-Identifier: MIT
// The main window's part in lab work: the menu "Задание" acted on by LabWork, the task's
// variant in the title bar and the status bar, a box the program asks in a dialog of its
// own, and the work ended with the program.

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

#include "common/platform/message_box.h"
#include "common/windows/lab_work.h"
#include "common/windows/trainer_window.h"

QDialog* TrainerWindow::open_own_box(const workflow::Box&, std::function<void(int)>) {
    return nullptr;
}

void TrainerWindow::close_box(QDialog* box) {
    if (box == nullptr)
        return;
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        platform::close_message_box(message);
        return;
    }
    // No answer: the question no longer applies.
    QObject::disconnect(box, nullptr, nullptr, nullptr);
    box->hide();
    box->deleteLater();
}

bool TrainerWindow::perform_lab(workflow::Effect effect) {
    if (lab_ == nullptr)
        return false;
    // Once the view of the action that asked is shown: the work shows views of its own.
    void (LabWork::*act)() = nullptr;
    switch (effect) {
        case workflow::Effect::open_task:
            act = &LabWork::ask_for_task;
            break;
        case workflow::Effect::save_protocol:
            act = &LabWork::ask_where_to_save;
            break;
        case workflow::Effect::end_work:
            act = &LabWork::end_work;
            break;
        default:
            return false;
    }
    QTimer::singleShot(0, lab_, act);
    return true;
}

void TrainerWindow::lab_end() {
    lab_->program_closing();
}

void TrainerWindow::show_title() {
    setWindowTitle(task_caption_.isEmpty() ? base_title_
                                           : task_caption_ + QStringLiteral(" — ") + base_title_);
}

void TrainerWindow::show_task(const QString& caption, const QStringList& panel_texts) {
    task_caption_ = caption;
    show_title();
    if (panel_row_ == nullptr)
        return;
    if (task_panel_ == nullptr) {
        task_panel_ = new QLabel(prompt_panel_->parentWidget());
        task_panel_->setObjectName(QStringLiteral("task_panel"));
        task_panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        task_panel_->setContentsMargins(2, 0, 2, 0);
        panel_row_->insertWidget(0, task_panel_);
    }
    task_panel_->setVisible(!caption.isEmpty());
    task_panel_->setToolTip(caption);
    task_panel_->setAccessibleName(caption);
    if (caption.isEmpty())
        return;
    // The room the row leaves beside the panels of fixed width, the longest prompt and the
    // spacing between the panels. A panel takes its text's width and as much again as an
    // empty one; it follows the zoom with its font.
    task_panel_->setText(QString());
    const int empty = task_panel_->sizeHint().width();
    const QFontMetrics metrics = prompt_panel_->fontMetrics();
    int room = prompt_panel_->parentWidget()->width() - panel_row_->contentsMargins().left() -
               panel_row_->contentsMargins().right();
    for (QLabel* p : panels_) {
        if (p != prompt_panel_)
            room -= p->width() + panel_row_->spacing();
    }
    int longest = 0;
    for (const QString& prompt : longest_prompts_)
        longest = std::max(longest, metrics.horizontalAdvance(prompt) + empty);
    room -= longest + panel_row_->spacing();
    QString shown = panel_texts.isEmpty() ? caption : panel_texts.back();
    for (const QString& text : panel_texts) {
        if (metrics.horizontalAdvance(text) + empty <= room) {
            shown = text;
            break;
        }
    }
    task_panel_->setText(shown);
}
