#include "common/platform/picture_widget.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "common/platform/accessibility.h"

namespace platform {

namespace {

// The canvas pixels seen as an image, without a copy: 0xFFRRGGBB rows are RGB32.
QImage image_of(const Canvas& canvas) {
    if (canvas.width() <= 0 || canvas.height() <= 0 || canvas.bits() == nullptr) {
        return {};
    }
    const auto* data = reinterpret_cast<const uchar*>(canvas.bits());
    return QImage(data, canvas.width(), canvas.height(), static_cast<qsizetype>(canvas.width()) * 4,
                  QImage::Format_RGB32);
}

}  // namespace

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    // Moves must arrive without a button held: the setup handlers draw hover marks.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without spots the picture takes no focus; set_spots() opens it to the keyboard.
    setFocusPolicy(Qt::NoFocus);
    install_accessibility();
    watch_canvas();
}

void PictureWidget::set_canvas(Canvas canvas) {
    canvas_ = std::move(canvas);
    watch_canvas();
    setFixedSize(canvas_.width(), canvas_.height());
    update();
}

void PictureWidget::watch_canvas() {
    // A copy of the canvas taken elsewhere keeps this callback; the guard keeps it harmless
    // once the widget is gone.
    QPointer<PictureWidget> self(this);
    canvas_.set_on_change([self] {
        if (self) {
            self->update();
        }
    });
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Nearest neighbour: on a high-density screen every picture pixel becomes a crisp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage image = image_of(canvas_);
    if (image.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(QRectF(0, 0, image.width(), image.height()), image);
    // Outside the picture (a widget larger than its canvas) stays in the picture's
    // background colour rather than showing garbage.
    if (width() > image.width()) {
        painter.fillRect(QRect(image.width(), 0, width() - image.width(), height()),
                         palette().window());
    }
    if (height() > image.height()) {
        painter.fillRect(QRect(0, image.height(), image.width(), height() - image.height()),
                         palette().window());
    }
    paint_focus_mark(painter);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // Back on the mouse: the keyboard's mark gives way to the mouse's marks.
    show_focus_mark(false);
    const QPoint p = event->position().toPoint();
    emit mouse_pressed(event->button(), p.x(), p.y());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    emit mouse_moved(p.x(), p.y());
}

void PictureWidget::changeEvent(QEvent* event) {
    // A disabled picture looks exactly like an enabled one: nothing here depends on the
    // enabled state, so only a plain repaint follows.
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace platform
