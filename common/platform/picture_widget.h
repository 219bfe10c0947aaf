// SPDX-License-Identifier: MIT
#pragma once
// The picture control of the windows: shows a picture in a Canvas, repaints the part of
// it that is drawn on, and reports the mouse in picture coordinates. While disabled it
// ignores the mouse but looks exactly as when enabled.
//
// A picture given as a drawing routine (set_picture) is drawn when it is first needed,
// shown or drawn on, at the scale its screen and the window's zoom ask for: every picture
// pixel a whole block of device pixels, the labels at the device's resolution, so the
// picture is sharp at any scale. When the scale changes the picture is drawn anew and
// what was drawn on it since is carried over; a picture the program hides gives its
// memory back and keeps only what was drawn on it. At zoom 1 on a screen of ratio 1 every
// pixel is shown as drawn.
//
// Over the picture an overlay may be painted (a keyboard focus mark, say): it is painted
// after the canvas at every repaint and never touches the canvas.
//
// It is also the picture for the keyboard and for screen readers: the window hands it the
// spots the keyboard reaches (jumper spots, switches) in the order the arrow keys walk
// them, each with its box in picture coordinates and what a screen reader says about it.
// While enabled and given spots the picture takes the focus with Tab; a focus mark,
// painted after the overlay in picture coordinates (so it follows the zoom as the picture
// does) and never into the canvas, stands around the current spot while it has the focus
// from the keyboard (not while the student is on the mouse: the first key then shows the
// mark where it stands); Space or Enter presses that spot. Screen readers meet every spot
// as a child of the picture.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "common/platform/canvas/canvas.h"

class QPainter;

namespace platform {

// A place on the picture that the keyboard reaches.
struct PictureSpot {
    QRect box;               // picture coordinates; the focus mark stands around it
    QString name;            // what a screen reader calls it
    QString description;     // its state in words
    bool checkable = false;  // a jumper spot, placed (checked) or open
    bool checked = false;

    bool operator==(const PictureSpot& other) const {
        return box == other.box && name == other.name && description == other.description &&
               checkable == other.checkable && checked == other.checked;
    }
};

class PictureWidget : public QWidget {
    Q_OBJECT
  public:
    // Draws the picture at a scale: device pixels per picture pixel.
    using PictureSource = std::function<Canvas(double scale)>;

    explicit PictureWidget(QWidget* parent = nullptr);

    // The picture of width x height picture pixels that `draw` draws; the widget takes
    // that size times the zoom as its fixed size.
    void set_picture(PictureSource draw, int width, int height);
    // A picture that is there already: shown as it is, enlarged where the screen or the
    // zoom ask for more pixels. Replace it only here: a canvas assigned to canvas() would
    // not repaint the widget.
    void set_canvas(Canvas canvas);
    // The picture to draw on, in picture coordinates; drawn first when it is not yet.
    Canvas& canvas();
    // Whether the picture is held in memory now.
    bool picture_drawn() const { return drawn_; }
    // Until allow_drawing(), a picture not drawn yet is not drawn for a repaint: the widget
    // shows `colour` in its place (canvas() still draws it at once). So a window shown
    // while the program starts costs no drawing before the program's main window is on
    // the screen.
    void hold_drawing(const QColor& colour);
    void allow_drawing();
    bool drawing_held() const { return held_colour_.isValid(); }

    // Size of the picture in picture pixels.
    int picture_width() const { return picture_width_; }
    int picture_height() const { return picture_height_; }

    // Shows the picture `zoom` times its size (1 to 3).
    void set_zoom(double zoom);
    double zoom() const { return zoom_; }
    // Device pixels per picture pixel the picture is drawn at: zoom times the screen's
    // device pixel ratio.
    double wanted_scale() const;

    // The picture pixel under a point of the widget, and the widget point at the top left
    // of a picture pixel.
    QPoint picture_point(const QPointF& widget_point) const;
    QPoint widget_point(int x, int y) const;
    // The widget rectangle that shows a rectangle of picture pixels.
    QRect widget_rect(const QRect& box) const;

    // Painted over the picture after every repaint, in picture coordinates. Where the
    // overlay is a set of opaque rectangles on the device pixels, `fills` gives them for a
    // scale (device pixels per picture pixel): a picture composed on the device pixels lays
    // them into its pixels as it composes them, one pass over those pixels less than a
    // painter over them, and paints `paint` only when it is not on the device pixels (the
    // two must show the same).
    using Fills = std::function<std::vector<DeviceFill>(double scale)>;
    void set_overlay(std::function<void(QPainter&)> paint, Fills fills = {});
    // Repaints the part of the widget that shows these picture pixels.
    void update_area(const Area& area);

    // The spots in the order the arrow keys walk them; none: the picture takes no focus.
    // The current spot stays where it was when the spots are handed again (their states
    // changed), within the new number of spots.
    void set_spots(std::vector<PictureSpot> spots);
    const std::vector<PictureSpot>& spots() const { return spots_; }
    // The spot the focus mark stands on when the picture has the focus; -1 without spots.
    int current_spot() const { return spots_.empty() ? -1 : current_; }
    void set_current_spot(int index);
    // Whether the focus mark is on the screen now.
    bool focus_mark_shown() const;
    // Presses spot `index` as Space does on the current one (a screen reader's action).
    void press_spot(int index);

  signals:
    void mouse_pressed(Qt::MouseButton button, int x, int y);
    void mouse_moved(int x, int y);
    // Space or Enter on the current spot, or a screen reader's press of spot `index`.
    void spot_pressed(int index);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void watch_canvas();
    void note_drawing(const Area& area);
    void fit_size();
    // Draws the picture at the wanted scale, with what was kept of the drawing over it.
    void draw_picture();
    // Keeps what was drawn over the picture and lets the canvas go.
    void release_picture();
    // Draws the picture anew when the scale it is wanted at has changed.
    void follow_scale();
    // Whether the canvas lies pixel for pixel on the device.
    bool canvas_on_device_pixels() const;
    // Paints the focus mark over the picture, in picture coordinates.
    void paint_focus_mark(QPainter& painter) const;
    // Tells screen readers which spot has the focus.
    void announce_current_spot();
    void show_focus_mark(bool shown);

    PictureSource source_;
    Canvas canvas_;
    int picture_width_ = 0;
    int picture_height_ = 0;
    double zoom_ = 1.0;
    bool drawn_ = true;
    // Drawn on since it was drawn: only then is there anything to keep.
    bool touched_ = false;
    std::vector<PaintRun> kept_;
    std::function<void(QPainter&)> overlay_;
    Fills overlay_fills_;
    QColor held_colour_;
    std::vector<PictureSpot> spots_;
    int current_ = 0;
    // The focus came, or a key was pressed since, from the keyboard.
    bool keyboard_focus_ = false;
};

}  // namespace platform
