// SPDX-License-Identifier: MIT
#include "common/platform/zoom_room.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/platform/zoom.h"

namespace platform {

namespace {

// What the title bar and borders of a window system add to a window, until the window is
// on view and the window system has told its own: a window that fits with these fits on
// every desktop we know, so a remembered zoom does not start too large.
constexpr QSize assumed_frame(8, 40);

QRect& fake_room() {
    static QRect area;
    return area;
}

// The window at a zoom: its size at 100 % times the zoom, rounded up. The menu bar's
// height grows a little less than its font, every control placed by the zoom as much.
QSize zoomed(const QSize& size, double zoom) {
    return {static_cast<int>(std::ceil(size.width() * zoom)),
            static_cast<int>(std::ceil(size.height() * zoom))};
}

// One main window the zoom keeps on its screen.
class Keeper : public QObject {
  public:
    explicit Keeper(QWidget* window) : QObject(window), window_(window), size_(window->sizeHint()) {
        window->installEventFilter(this);
    }

    QWidget* window() const { return window_; }

    int step() const { return largest_fitting_step(size_, frame(), room().size()); }

    void move_into_room(double zoom) const {
        if (!window_->isVisible())
            return;
        const QRect area = room();
        const QSize wanted = zoomed(size_, zoom) + frame();
        const QPoint at = window_->frameGeometry().topLeft();
        // Left and top edges stay on the screen where the window is wider or taller than it.
        const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - wanted.width()));
        const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - wanted.height()));
        if (QPoint(x, y) != at)
            window_->move(x, y);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show) {
            watch_screen();
            seen_frame_ = frame();
            zoom_room_changed();
        } else if (event->type() == QEvent::Move && frame() != seen_frame_) {
            // The window system has framed the window.
            seen_frame_ = frame();
            zoom_room_changed();
        }
        return false;
    }

  private:
    QSize frame() const {
        const QWindow* handle = window_->windowHandle();
        if (!window_->isVisible() || handle == nullptr)
            return assumed_frame;
        const QMargins m = handle->frameMargins();
        return {m.left() + m.right(), m.top() + m.bottom()};
    }

    QRect room() const {
        if (!fake_room().isEmpty())
            return fake_room();
        const QScreen* screen = window_->screen();
        if (screen == nullptr)
            screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    }

    void watch_screen() {
        QWindow* handle = window_->windowHandle();
        if (handle == nullptr || watched_ == handle)
            return;
        watched_ = handle;
        connect(handle, &QWindow::screenChanged, this, [] { zoom_room_changed(); });
    }

    QWidget* window_;
    QSize size_;
    QSize seen_frame_;
    QPointer<QWindow> watched_;
};

std::vector<QPointer<Keeper>>& keepers() {
    static std::vector<QPointer<Keeper>> all;
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    return all;
}

}  // namespace

int largest_fitting_step(const QSize& size, const QSize& frame, const QSize& room) {
    int fitting = zoom_steps.front();
    for (int percent : zoom_steps) {
        const QSize whole = zoomed(size, percent / 100.0) + frame;
        if (whole.width() <= room.width() && whole.height() <= room.height())
            fitting = percent;
    }
    return fitting;
}

QRect set_zoom_screen(const QRect& area) {
    const QRect before = std::exchange(fake_room(), area);
    zoom_room_changed();
    return before;
}

void keep_in_room(QWidget* window) {
    keepers().emplace_back(new Keeper(window));
}

int zoom_room_step() {
    int step = zoom_steps.back();
    for (const QPointer<Keeper>& k : keepers()) {
        if (const Keeper* keeper = k.data())
            step = std::min(step, keeper->step());
    }
    return step;
}

void keep_windows_in_room(double zoom) {
    for (const QPointer<Keeper>& k : keepers()) {
        if (const Keeper* keeper = k.data())
            keeper->move_into_room(zoom);
    }
}

}  // namespace platform
