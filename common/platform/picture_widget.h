#pragma once
// The picture control of the main windows: shows a Canvas at its natural size, pixel for
// pixel (crisp on high-density screens), repaints whenever the canvas is drawn on, and
// reports the mouse in picture coordinates. While disabled it ignores the mouse but looks
// exactly as when enabled.
//
// It is also the picture for the keyboard and for screen readers: the window hands it the
// spots the keyboard reaches (jumper spots, switches) in the order the arrow keys walk
// them, each with its box and what a screen reader says about it. While enabled and given
// spots the picture takes the focus with Tab; a focus mark, painted over the picture and
// never into the canvas, stands around the current spot while it has the focus from the
// keyboard (not while the student is on the mouse: the first key then shows the mark
// where it stands); Space or Enter presses that spot. Screen readers meet every spot as a
// child of the picture.

#include <QRect>
#include <QString>
#include <QWidget>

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
    explicit PictureWidget(QWidget* parent = nullptr);

    // Replaces the picture; the widget takes the canvas's size as its fixed size. Replace
    // it only here: a canvas assigned to canvas() would not repaint the widget.
    void set_canvas(Canvas canvas);
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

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
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void watch_canvas();
    // Paints the focus mark over the picture, in picture coordinates.
    void paint_focus_mark(QPainter& painter) const;
    // Tells screen readers which spot has the focus.
    void announce_current_spot();
    void show_focus_mark(bool shown);

    Canvas canvas_;
    std::vector<PictureSpot> spots_;
    int current_ = 0;
    // The focus came, or a key was pressed since, from the keyboard.
    bool keyboard_focus_ = false;
};

}  // namespace platform
