// SPDX-License-Identifier: MIT
// The picture for the keyboard: the spots it walks with the arrow keys, the focus mark
// painted over the picture around the current spot, and Space or Enter pressing it.

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <utility>

#include "common/platform/accessibility.h"
#include "common/platform/keyboard.h"
#include "common/platform/picture_widget.h"

namespace platform {

void PictureWidget::set_spots(std::vector<PictureSpot> spots) {
    std::vector<PictureSpot> before = std::exchange(spots_, std::move(spots));
    current_ = std::clamp(current_, 0, std::max(0, static_cast<int>(spots_.size()) - 1));
    setFocusPolicy(spots_.empty() ? Qt::NoFocus : Qt::TabFocus);
    notify_spot_changes(this, before);
    if (hasFocus()) {
        update();
    }
}

void PictureWidget::set_current_spot(int index) {
    if (spots_.empty()) {
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(spots_.size()) - 1);
    if (index == current_) {
        return;
    }
    current_ = index;
    if (hasFocus()) {
        update();
        announce_current_spot();
    }
}

bool PictureWidget::focus_mark_shown() const {
    return keyboard_focus_ && hasFocus() && isEnabled() && isVisible() && !spots_.empty();
}

void PictureWidget::show_focus_mark(bool shown) {
    if (keyboard_focus_ != shown) {
        keyboard_focus_ = shown;
        update();
    }
}

void PictureWidget::press_spot(int index) {
    if (isEnabled() && index >= 0 && index < static_cast<int>(spots_.size())) {
        emit spot_pressed(index);
    }
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
    if (spots_.empty() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The focus came with the mouse, unseen: the first key shows where it stands before
    // any arrow moves it.
    const bool only_show = !focus_mark_shown();
    show_focus_mark(true);
    // The spots are in reading order: right and down lead on, left and up back; the walk
    // stops at either end rather than jumping round.
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            set_current_spot(only_show ? current_ : current_ + 1);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            set_current_spot(only_show ? current_ : current_ - 1);
            break;
        case Qt::Key_Home:
            set_current_spot(only_show ? current_ : 0);
            break;
        case Qt::Key_End:
            set_current_spot(only_show ? current_ : static_cast<int>(spots_.size()) - 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key presses once: a jumper would flicker in and out.
            if (!event->isAutoRepeat()) {
                press_spot(current_);
            }
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PictureWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Tab brings the keyboard here; the focus a window hands on when it is activated or a
    // menu closes shows its mark only while the student is on the keyboard.
    const Qt::FocusReason reason = event->reason();
    show_focus_mark(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                    reason == Qt::ShortcutFocusReason || keyboard_in_use());
    update();
    announce_current_spot();
}

void PictureWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureWidget::paint_focus_mark(QPainter& painter) const {
    if (!focus_mark_shown()) {
        return;
    }
    // The spot's box is in picture coordinates and is mapped as a click is, so the mark
    // keeps to its spot at every zoom and pixel ratio; its lines grow with the zoom as the
    // picture's do.
    const QRectF box = widget_rect(spots_[static_cast<std::size_t>(current_)].box);
    const double pen = 2.0 * zoom();
    const QRectF frame = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Black dashes on a white line: the mark stands out on the aqua background, on the
    // wires and on the red hover marks alike.
    painter.setPen(QPen(Qt::white, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, pen, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(frame);
    painter.restore();
}

void PictureWidget::announce_current_spot() {
    if (!hasFocus() || spots_.empty()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current_);
    QAccessible::updateAccessibility(&event);
}

}  // namespace platform
