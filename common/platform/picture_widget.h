#pragma once
// The picture control of the main windows: shows a Canvas at its natural size, pixel for
// pixel (crisp on high-density screens), repaints whenever the canvas is drawn on, and
// reports the mouse in picture coordinates. While disabled it ignores the mouse but looks
// exactly as when enabled.

#include <QWidget>

#include "common/platform/canvas/canvas.h"

namespace platform {

class PictureWidget : public QWidget {
    Q_OBJECT
  public:
    explicit PictureWidget(QWidget* parent = nullptr);

    // Replaces the picture; the widget takes the canvas's size as its fixed size. Replace
    // it only here: a canvas assigned to canvas() would not repaint the widget.
    void set_canvas(Canvas canvas);
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

  signals:
    void mouse_pressed(Qt::MouseButton button, int x, int y);
    void mouse_moved(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void watch_canvas();

    Canvas canvas_;
};

}  // namespace platform
