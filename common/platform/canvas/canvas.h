#pragma once
// A 32-bit pixel bitmap with the drawing operations the circuit pictures need: a pen
// (colour, width, style), a brush, a current position, lines, ellipses and flood fill.
// Pure C++, so every drawing can be checked pixel by pixel without a display.
//
// Drawing is deterministic: the same call with the same pen always paints the same pixels,
// which is what lets a picture be erased by drawing the same thing again in clAqua.
// Coordinates outside the bitmap are clipped.

#include <cstdint>
#include <functional>
#include <vector>

#include "common/platform/canvas/colours.h"

namespace platform {

enum class PenStyle { solid, dash, dot, clear };

class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height, Colour background = clAqua);

    int width() const { return width_; }
    int height() const { return height_; }

    void set_pen_colour(Colour c) { pen_colour_ = c; }
    Colour pen_colour() const { return pen_colour_; }
    void set_pen_width(int w);
    int pen_width() const { return pen_width_; }
    void set_pen_style(PenStyle s) { pen_style_ = s; }
    PenStyle pen_style() const { return pen_style_; }
    void set_brush_colour(Colour c) { brush_colour_ = c; }
    Colour brush_colour() const { return brush_colour_; }

    int pen_x() const { return pen_x_; }
    int pen_y() const { return pen_y_; }

    void move_to(int x, int y);
    // Draws from the current position up to, but not including, (x, y), which then becomes
    // the current position. Width w > 1 paints a w-wide stroke centred on the thin line:
    // for every pixel of the thin line, the pixels at offsets -(w-1)/2 .. w/2 across the
    // line's major axis (vertical runs for a line that is wider than high, horizontal runs
    // otherwise). Styled pens restart their pattern with every line_to: dash is 6 on, 3 off;
    // dot is 2 on, 2 off; clear paints nothing but still moves the current position.
    void line_to(int x, int y);
    // Ellipse inscribed in the box from (x1, y1) to (x2, y2), right and bottom edge
    // excluded: a pixel belongs to it when its centre lies inside the ellipse with that box.
    // The outline is the part within pen-width pixels of the outside (8-connected, so a
    // flood fill from inside stops at it), painted with the pen unless the pen is clear
    // (any other style paints the outline solid); the rest is painted with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    // Fills with the brush the region around (x, y) bounded by pixels of the colour border.
    void flood_fill(int x, int y, Colour border);
    // Fills the rectangle from (x1, y1) to (x2, y2), right and bottom edge excluded, with
    // the brush.
    void fill_rect(int x1, int y1, int x2, int y2);

    Colour pixel(int x, int y) const;  // 0 for a point outside the bitmap
    void set_pixel(int x, int y, Colour c);

    // Pixels as 0xFFRRGGBB, row by row, width() pixels a row (the layout of an RGB32 image).
    const std::uint32_t* bits() const { return pixels_.data(); }
    std::uint32_t* bits() { return pixels_.data(); }

    // Called after every drawing operation, so that a widget showing the canvas can
    // schedule a repaint. Also call changed() after writing into bits() directly.
    void set_on_change(std::function<void()> f) { on_change_ = std::move(f); }
    void changed() const {
        if (on_change_)
            on_change_();
    }

  private:
    void plot(int x, int y, Colour c);  // one pixel, clipped, no on_change

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    Colour pen_colour_ = clBlack;
    int pen_width_ = 1;
    PenStyle pen_style_ = PenStyle::solid;
    Colour brush_colour_ = clWhite;
    int pen_x_ = 0;
    int pen_y_ = 0;
    std::function<void()> on_change_;
};

}  // namespace platform
