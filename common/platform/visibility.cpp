// SPDX-License-Identifier: MIT
#include "common/platform/visibility.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

class VisibilityWatcher : public QObject {
  public:
    VisibilityWatcher(QWidget* widget, std::function<void(bool)> changed)
        : QObject(widget), widget_(widget), changed_(std::move(changed)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent to a child widget whenever its own visibility changes, whether its window is
        // on the screen or not.
        if (watched == widget_ &&
            (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
            changed_(!widget_->isHidden());
        }
        return false;
    }

  private:
    QWidget* widget_;
    std::function<void(bool)> changed_;
};

}  // namespace

void on_visibility_change(QWidget* widget, std::function<void(bool shown)> changed) {
    if (widget != nullptr)
        new VisibilityWatcher(widget, std::move(changed));
}

}  // namespace platform
