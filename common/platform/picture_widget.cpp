// SPDX-License-Identifier: MIT
#include "common/platform/picture_widget.h"

#include <QEvent>
#include <QHideEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/platform/accessibility.h"

namespace platform {

namespace {

// The device pixels of the canvas as an image: at scale 1 its pixels themselves, without a
// copy (0xFFRRGGBB rows are RGB32); at a scale composed.
QImage image_of(const Canvas& canvas) {
    if (canvas.device_width() <= 0 || canvas.device_height() <= 0 || canvas.bits() == nullptr) {
        return {};
    }
    if (canvas.scale() == 1.0) {
        const auto* data = reinterpret_cast<const uchar*>(canvas.bits());
        return QImage(data, canvas.device_width(), canvas.device_height(),
                      static_cast<qsizetype>(canvas.device_width()) * 4, QImage::Format_RGB32);
    }
    QImage image(canvas.device_width(), canvas.device_height(), QImage::Format_RGB32);
    canvas.copy_device(0, 0, image.width(), image.height(),
                       reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4);
    return image;
}

// The smallest whole number of widget pixels that is a whole number of device pixels at
// this ratio (1 at ratio 1 or 2, 2 at 1.5, 4 at 1.25); 0 where none is near.
int aligned_step(double ratio) {
    for (int k = 1; k <= 64; ++k) {
        if (std::abs(k * ratio - std::round(k * ratio)) < 1e-9) {
            return k;
        }
    }
    return 0;
}

int scaled(int v, double zoom) {
    return static_cast<int>(std::lround(v * zoom));
}

// An overlay's fills sorted into strips of device rows, so that a band of the picture
// being composed meets only the fills of its strips; laid in their own order, so that a
// later fill stays over an earlier one.
class FillStrips {
  public:
    FillStrips(std::vector<DeviceFill> fills, int strip_rows)
        : fills_(std::move(fills)), rows_(std::max(1, strip_rows)) {
        for (std::size_t i = 0; i < fills_.size(); ++i) {
            const Area& a = fills_[i].area;
            if (a.empty() || a.bottom <= 0)
                continue;
            const auto last = static_cast<std::size_t>((a.bottom - 1) / rows_);
            if (strips_.size() <= last)
                strips_.resize(last + 1);
            for (auto s = static_cast<std::size_t>(std::max(0, a.top) / rows_); s <= last; ++s)
                strips_[s].push_back(i);
        }
    }

    // Lays the fills over the device pixels `at`, held in `pixels` (`stride` apart) from
    // at.left, at.top on.
    void lay(const Area& at, std::uint32_t* pixels, std::ptrdiff_t stride) {
        if (at.empty() || strips_.empty())
            return;
        met_.clear();
        const auto first = static_cast<std::size_t>(std::max(0, at.top) / rows_);
        const auto last = static_cast<std::size_t>((at.bottom - 1) / rows_);
        for (std::size_t s = first; s <= last && s < strips_.size(); ++s) {
            for (std::size_t i : strips_[s]) {
                const Area& a = fills_[i].area;
                if (a.left < at.right && a.right > at.left && a.top < at.bottom &&
                    a.bottom > at.top)
                    met_.push_back(i);
            }
        }
        if (first != last) {
            std::sort(met_.begin(), met_.end());
            met_.erase(std::unique(met_.begin(), met_.end()), met_.end());
        }
        for (std::size_t i : met_) {
            const Area& a = fills_[i].area;
            const std::uint32_t colour = 0xff000000u | fills_[i].colour;
            const int left = std::max(a.left, at.left) - at.left;
            const int right = std::min(a.right, at.right) - at.left;
            for (int y = std::max(a.top, at.top); y < std::min(a.bottom, at.bottom); ++y) {
                std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y - at.top) * stride;
                std::fill(row + left, row + right, colour);
            }
        }
    }

  private:
    std::vector<DeviceFill> fills_;
    int rows_;
    std::vector<std::vector<std::size_t>> strips_;
    std::vector<std::size_t> met_;
};

// The window's own pixels under a painter, where they are an image of 32-bit opaque
// pixels that the painter reaches one device pixel to one (a raster backing store at
// the screen's ratio): a picture composed there needs no copy of its own on the way.
struct DirectPixels {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;  // in pixels
    QPoint origin;              // the device pixel of the widget's top left corner
    QRegion clip;               // the device pixels this paint may change
};

std::optional<DirectPixels> direct_pixels(QPainter& painter, double ratio) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping())
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform t = painter.deviceTransform();
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - ratio) > 1e-9 ||
        std::abs(t.m22() - ratio) > 1e-9 || !whole(t.dx()) || !whole(t.dy()))
        return std::nullopt;
    DirectPixels direct;
    direct.bits = reinterpret_cast<std::uint32_t*>(image->bits());
    direct.stride = image->bytesPerLine() / 4;
    direct.origin =
        QPoint(static_cast<int>(std::lround(t.dx())), static_cast<int>(std::lround(t.dy())));
    const QRect all(QPoint(0, 0), image->size());
    const QRegion system = engine->systemClip();
    direct.clip = system.isEmpty() ? QRegion(all) : system & all;
    return direct;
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

void PictureWidget::set_picture(PictureSource draw, int width, int height) {
    source_ = std::move(draw);
    canvas_ = Canvas();
    kept_.clear();
    drawn_ = false;
    touched_ = false;
    picture_width_ = std::max(0, width);
    picture_height_ = std::max(0, height);
    fit_size();
    update();
}

void PictureWidget::set_canvas(Canvas canvas) {
    source_ = nullptr;
    canvas_ = std::move(canvas);
    kept_.clear();
    drawn_ = true;
    touched_ = false;
    picture_width_ = canvas_.width();
    picture_height_ = canvas_.height();
    watch_canvas();
    fit_size();
    update();
}

Canvas& PictureWidget::canvas() {
    if (!drawn_) {
        draw_picture();
    }
    return canvas_;
}

void PictureWidget::fit_size() {
    setFixedSize(scaled(picture_width_, zoom_), scaled(picture_height_, zoom_));
}

void PictureWidget::set_zoom(double zoom) {
    zoom = std::clamp(zoom, 1.0, 3.0);
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    fit_size();
    follow_scale();
    update();
}

double PictureWidget::wanted_scale() const {
    return zoom_ * devicePixelRatioF();
}

void PictureWidget::draw_picture() {
    canvas_ = source_(wanted_scale());
    // What is drawn from now on is told from the picture as drawn, without a copy of it.
    canvas_.start_tracking();
    canvas_.paint_runs(kept_);
    touched_ = !kept_.empty();
    kept_.clear();
    drawn_ = true;
    watch_canvas();
}

void PictureWidget::release_picture() {
    if (!drawn_ || !source_) {
        return;
    }
    if (touched_) {
        kept_ = canvas_.drawn_since_tracking();
    }
    canvas_ = Canvas();
    drawn_ = false;
    touched_ = false;
}

void PictureWidget::follow_scale() {
    if (!drawn_ || !source_ || canvas_.scale() == effective_scale(wanted_scale())) {
        return;
    }
    // A hidden picture waits until it is needed again; a shown one is drawn at once.
    release_picture();
    if (isVisible()) {
        draw_picture();
    }
}

bool PictureWidget::canvas_on_device_pixels() const {
    return canvas_.scale() == effective_scale(wanted_scale()) && canvas_.width() == picture_width_;
}

void PictureWidget::watch_canvas() {
    // A copy of the canvas taken elsewhere keeps this callback; the guard keeps it harmless
    // once the widget is gone.
    QPointer<PictureWidget> self(this);
    canvas_.set_on_change([self](const Area& area) {
        if (PictureWidget* widget = self.data()) {
            widget->note_drawing(area);
        }
    });
}

void PictureWidget::note_drawing(const Area& area) {
    touched_ = true;
    update_area(area);
}

void PictureWidget::update_area(const Area& area) {
    if (area.empty()) {
        return;
    }
    // Outward to whole widget pixels, and one more where the scale splits a pixel: not at a
    // whole zoom on a screen of a whole ratio, where every picture pixel is whole widget
    // and device pixels.
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    const double ratio = devicePixelRatioF();
    const int margin =
        effective_scale(wanted_scale()) == 1.0 || (whole(zoom_) && whole(ratio)) ? 0 : 1;
    const int left = static_cast<int>(std::floor(area.left * zoom_)) - margin;
    const int top = static_cast<int>(std::floor(area.top * zoom_)) - margin;
    const int right = static_cast<int>(std::ceil(area.right * zoom_)) + margin;
    const int bottom = static_cast<int>(std::ceil(area.bottom * zoom_)) + margin;
    update(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & rect());
}

void PictureWidget::set_overlay(std::function<void(QPainter&)> paint, Fills fills) {
    overlay_ = std::move(paint);
    overlay_fills_ = std::move(fills);
    update();
}

QPoint PictureWidget::picture_point(const QPointF& p) const {
    if (source_) {
        const double ratio = devicePixelRatioF();
        const double s = wanted_scale();
        return {picture_coordinate(s, static_cast<int>(std::floor(p.x() * ratio))),
                picture_coordinate(s, static_cast<int>(std::floor(p.y() * ratio)))};
    }
    return {static_cast<int>(std::floor(p.x() / zoom_)),
            static_cast<int>(std::floor(p.y() / zoom_))};
}

QRect PictureWidget::widget_rect(const QRect& box) const {
    return {widget_point(box.left(), box.top()),
            widget_point(box.left() + box.width(), box.top() + box.height()) - QPoint(1, 1)};
}

QPoint PictureWidget::widget_point(int x, int y) const {
    if (source_) {
        const double ratio = devicePixelRatioF();
        const double s = wanted_scale();
        return {static_cast<int>(std::ceil(device_edge(s, x) / ratio)),
                static_cast<int>(std::ceil(device_edge(s, y) / ratio))};
    }
    return {static_cast<int>(std::ceil(x * zoom_)), static_cast<int>(std::ceil(y * zoom_))};
}

bool PictureWidget::event(QEvent* event) {
    // Moved to a screen of another pixel ratio: drawn anew for it.
    if (event->type() == QEvent::ScreenChangeInternal) {
        follow_scale();
        update();
    }
    return QWidget::event(event);
}

void PictureWidget::hold_drawing(const QColor& colour) {
    held_colour_ = colour;
}

void PictureWidget::allow_drawing() {
    if (held_colour_.isValid()) {
        held_colour_ = QColor();
        update();
    }
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    if (!drawn_ && held_colour_.isValid()) {
        QPainter(this).fillRect(rect(), held_colour_);
        return;
    }
    if (!drawn_) {
        draw_picture();
    } else if (source_ && !canvas_on_device_pixels()) {
        follow_scale();
    }
    QPainter painter(this);
    // Nearest neighbour: a picture shown larger than it is drawn becomes crisp blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (canvas_.device_width() <= 0 || canvas_.device_height() <= 0) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const double ratio = devicePixelRatioF();
    QRect inside;
    const int step = aligned_step(ratio);
    bool overlay_laid = false;
    if (canvas_on_device_pixels() && canvas_.scale() != 1.0 && step > 0) {
        FillStrips fills(
            overlay_fills_ ? overlay_fills_(canvas_.scale()) : std::vector<DeviceFill>(), 64);
        overlay_laid = static_cast<bool>(overlay_fills_);
        // Only what is repainted is composed, the device pixels one to one: each part from
        // a widget pixel that is a whole device pixel.
        inside = QRectF(0, 0, canvas_.device_width() / ratio, canvas_.device_height() / ratio)
                     .toAlignedRect();
        std::vector<std::uint32_t> band_pixels;
        const std::optional<DirectPixels> direct = direct_pixels(painter, ratio);
        for (const QRect& part : event->region()) {
            const int left = part.left() - part.left() % step;
            const int top = part.top() - part.top() % step;
            const int device_left = static_cast<int>(std::lround(left * ratio));
            const int device_top = static_cast<int>(std::lround(top * ratio));
            const int device_right = std::min(
                static_cast<int>(std::ceil((part.right() + 1) * ratio)), canvas_.device_width());
            const int device_bottom = std::min(
                static_cast<int>(std::ceil((part.bottom() + 1) * ratio)), canvas_.device_height());
            if (device_right <= device_left || device_bottom <= device_top) {
                continue;
            }
            if (direct) {
                // Composed in the window's pixels, where this paint may change them.
                const QRect wanted = QRect(QPoint(device_left, device_top),
                                           QPoint(device_right - 1, device_bottom - 1))
                                         .translated(direct->origin);
                for (const QRect& r : direct->clip& wanted) {
                    std::uint32_t* at = direct->bits +
                                        static_cast<std::ptrdiff_t>(r.top()) * direct->stride +
                                        r.left();
                    const int x = r.left() - direct->origin.x();
                    const int y = r.top() - direct->origin.y();
                    canvas_.copy_device(x, y, r.width(), r.height(), at, direct->stride);
                    fills.lay({x, y, x + r.width(), y + r.height()}, at, direct->stride);
                }
                continue;
            }
            // In bands of whole widget pixels some 64 device rows high, so that no more than
            // a band of the picture is ever held at the device's resolution.
            const int band_step = static_cast<int>(std::lround(step * ratio));
            const int band_rows = std::max(1, 64 / band_step) * band_step;
            // One buffer for every band of every part of this paint.
            const int band_width = device_right - device_left;
            band_pixels.resize(std::max(
                band_pixels.size(),
                static_cast<std::size_t>(band_width) * static_cast<std::size_t>(band_rows)));
            QImage band(reinterpret_cast<uchar*>(band_pixels.data()), band_width, band_rows,
                        static_cast<qsizetype>(band_width) * 4, QImage::Format_RGB32);
            band.setDevicePixelRatio(ratio);
            for (int band_top = device_top; band_top < device_bottom; band_top += band_rows) {
                const int rows = std::min(band_rows, device_bottom - band_top);
                canvas_.copy_device(device_left, band_top, band.width(), rows,
                                    reinterpret_cast<std::uint32_t*>(band.bits()),
                                    band.bytesPerLine() / 4);
                fills.lay({device_left, band_top, device_right, band_top + rows},
                          reinterpret_cast<std::uint32_t*>(band.bits()), band.bytesPerLine() / 4);
                const double y = top + (band_top - device_top) / ratio;
                painter.drawImage(QPointF(left, y), band, QRectF(0, 0, band.width(), rows));
            }
        }
    } else {
        const QImage image = image_of(canvas_);
        // A picture drawn for this screen and zoom lies on the device pixels one to one.
        const QRectF target = canvas_on_device_pixels()
                                  ? QRectF(0, 0, image.width() / ratio, image.height() / ratio)
                                  : QRectF(0, 0, canvas_.width() * zoom_, canvas_.height() * zoom_);
        painter.drawImage(target, image);
        inside = target.toAlignedRect();
    }
    // Outside the picture (a widget larger than its canvas) stays in the picture's
    // background colour rather than showing garbage.
    if (width() > inside.width()) {
        painter.fillRect(QRect(inside.width(), 0, width() - inside.width(), height()),
                         palette().window());
    }
    if (height() > inside.height()) {
        painter.fillRect(QRect(0, inside.height(), inside.width(), height() - inside.height()),
                         palette().window());
    }
    if (overlay_ && !overlay_laid) {
        painter.scale(zoom_, zoom_);
        overlay_(painter);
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
    const QPoint p = picture_point(event->position());
    emit mouse_pressed(event->button(), p.x(), p.y());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    const QPoint p = picture_point(event->position());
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

void PictureWidget::hideEvent(QHideEvent* event) {
    // Hidden by the program (another circuit chosen, the splash over): its memory goes back
    // until the picture is needed again. A window minimised keeps its pictures.
    if (!event->spontaneous()) {
        release_picture();
    }
    QWidget::hideEvent(event);
}

}  // namespace platform
